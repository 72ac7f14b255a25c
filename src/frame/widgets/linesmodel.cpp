#include "frame/widgets/linesmodel.h"

namespace frame {

void LinesModel::setMinimumRows(int rows) {
    beginResetModel();
    m_minimumRows = qMax(0, rows);
    endResetModel();
}

int LinesModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : qMax(lineCount(), m_minimumRows); }

Qt::ItemFlags LinesModel::flags(const QModelIndex &index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Blank rows below the lines can be the current row (the grid's arrows pass over them), but
    // hold nothing to edit or delete.
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return isEditable(index.row(), index.column()) ? shown | Qt::ItemIsEditable : shown;
}

bool LinesModel::isEditable(int, int) const { return false; }

bool LinesModel::digitsOnly(int) const { return false; }

int LinesModel::numberAtRow(int row) const {
    const int n = lineCount();
    return row >= 0 && row < n ? n - row : 0;
}

int LinesModel::rowOfNumber(int number) const {
    const int n = lineCount();
    return number >= 1 && number <= n ? n - number : -1;
}

QString LinesModel::text(int row, int column) const { return data(index(row, column), Qt::DisplayRole).toString(); }

int LinesModel::numberWithCode(const QString &code) const {
    for (int number = lineCount(); number >= 1; --number)
        if (codeOf(number) == code) return number;
    return 0;
}

}  // namespace frame
