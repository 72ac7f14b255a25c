/*
 * Maps grid rows to line numbers and back, pads the table with blank rows, and supplies defaults
 * under which no cell can be edited. It stores no lines: a subclass provides lineCount, codeOf and
 * data, and the rest is worked out from these on each call. Changing the order or the minimum
 * resets the model, as rows then move or change in number.
 */
#include "frame/widgets/linesmodel.h"

namespace frame {

void LinesModel::setMinimumRows(int rows) {
    beginResetModel();
    m_minimumRows = qMax(0, rows);
    endResetModel();
}

void LinesModel::setOrder(Order order) {
    beginResetModel();
    m_order = order;
    endResetModel();
}

// With a minimum of 14, 3 lines give 14 rows and 20 lines give 20. A valid parent gives 0, as a
// table has no child rows.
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

bool LinesModel::takesTyping(int) const { return false; }

void LinesModel::declareTypedCells(QAbstractItemView *) const {}

int LinesModel::numberAtRow(int row) const {
    const int n = lineCount();
    if (row < 0 || row >= n) return 0;
    return m_order == Order::NewestOnTop ? n - row : row + 1;
}

int LinesModel::rowOfNumber(int number) const {
    const int n = lineCount();
    if (number < 1 || number > n) return -1;
    return m_order == Order::NewestOnTop ? n - number : number - 1;
}

QString LinesModel::text(int row, int column) const { return data(index(row, column), Qt::DisplayRole).toString(); }

int LinesModel::numberWithCode(const QString &code) const {
    for (int row = 0; row < lineCount(); ++row)
        if (codeOf(numberAtRow(row)) == code) return numberAtRow(row);
    return 0;
}

}  // namespace frame
