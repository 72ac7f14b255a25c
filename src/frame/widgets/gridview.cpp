/*
 * Shows a model as a grid whose row 0 is the header, so data row r is the model's row r - 1.
 * Widths arrive in twips and are remembered per column, then turned into pixels through the column
 * fits, both when they are given and again after a model reset. Setting a model also prepares its
 * typing: a lines model with editable columns brings its own cell editor, declares those columns
 * and switches the edit triggers on. Opening a cell then still depends on its column being
 * declared.
 */
#include "frame/widgets/gridview.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/linesmodel.h"
#include "frame/widgets/listdelete.h"
#include "frame/widgets/storedcells.h"

namespace frame {

namespace {

// The editor of a lines model's editable cell: an amount or a count takes digits only.
class LineCellDelegate : public QStyledItemDelegate {
public:
    LineCellDelegate(const LinesModel &lines, QObject *parent) : QStyledItemDelegate(parent), m_lines(lines) {}
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *box = qobject_cast<QLineEdit *>(editor); box && m_lines.digitsOnly(index.column()))
            box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
        return editor;
    }

private:
    // Held by reference, so the lines must outlive any use of this delegate.
    const LinesModel &m_lines;
};

}  // namespace

GridView::GridView(QWidget *parent) : QTableView(parent) {
    verticalHeader()->setVisible(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setHighlightSections(false);
    makeOneTabStop(this);
}

void GridView::setModel(QAbstractItemModel *model) {
    // Done while model() still returns the old model; setting the same model twice would otherwise
    // connect applyWidths twice.
    if (this->model()) disconnect(this->model(), &QAbstractItemModel::modelReset, this, &GridView::applyWidths);
    QTableView::setModel(model);
    // Connected after the base class has attached the view, so on a reset the widths are applied
    // once the view has reset itself.
    if (model) connect(model, &QAbstractItemModel::modelReset, this, &GridView::applyWidths);
    // Lines with an editable column are typed into where they are shown.
    const auto *lines = qobject_cast<const LinesModel *>(model);
    if (lines && lines->hasEditableColumns()) setItemDelegate(new LineCellDelegate(*lines, this));
    if (lines) lines->declareTypedCells(this);
    // Each new model switches typing back on where its lines allow it, so a screen showing a
    // read-only document calls setCellsEditable(false) after setModel.
    setCellsEditable(true);
    applyWidths();
}

void GridView::applyWidths() {
    for (auto it = m_twips.cbegin(); it != m_twips.cend(); ++it) {
        // A width for a column this model lacks stays remembered for a later model that has it.
        if (it.key() >= Cols()) continue;
        setColumnHidden(it.key(), it.value() <= 0);
        if (it.value() > 0) setColumnWidth(it.key(), m_fits.pixels(this, it.key(), FlexGrid::twipsToPixels(it.value(), this)));
    }
}

int GridView::Rows() const { return model() ? model()->rowCount() + 1 : 1; }

int GridView::Cols() const { return model() ? model()->columnCount() : 0; }

QString GridView::TextMatrix(int row, int col) const {
    if (!model() || col < 0 || col >= Cols()) return {};
    if (row == 0) return model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    if (row < 0 || row >= Rows()) return {};
    return model()->index(row - 1, col).data(Qt::DisplayRole).toString();
}

// Gives the width in use, not the one stored: a column widened by its fit reports the wider
// figure.
int GridView::ColWidth(int col) const {
    if (col < 0 || col >= Cols() || isColumnHidden(col)) return 0;
    return FlexGrid::pixelsToTwips(columnWidth(col), this);
}

void GridView::setColWidth(int col, int twips) {
    if (col < 0) return;
    // Remembered before the range check, so widths may be given before the model is set.
    m_twips.insert(col, twips);
    if (col >= Cols()) return;
    setColumnHidden(col, twips <= 0);
    if (twips > 0) setColumnWidth(col, m_fits.pixels(this, col, FlexGrid::twipsToPixels(twips, this)));
}

void GridView::fitColumn(int col, const QString &longest) {
    m_fits.fit(col, longest);
    // Only columns that were given a width are resized here.
    applyWidths();
}

void GridView::setColWidths(const LinesModel &lines) {
    for (int c = 0; c < lines.columnCount(); ++c) setColWidth(c, lines.columnWidth(c));
}

int GridView::Row() const { return currentIndex().isValid() ? currentIndex().row() + 1 : 0; }

void GridView::setRow(int row) {
    if (!model() || row < 1 || row >= Rows()) return;
    // The current cell is never in a hidden column: the arrow keys would not move from there.
    int column = qMax(currentIndex().column(), 0);
    while (column < Cols() - 1 && isColumnHidden(column)) ++column;
    // With column 0 hidden and no current cell, setRow(2) makes model row 1, column 1 current.
    setCurrentIndex(model()->index(row - 1, column));
}

void GridView::setCellsEditable(bool editable) {
    const auto *lines = qobject_cast<const LinesModel *>(model());
    setEditTriggers(editable && lines && lines->hasEditableColumns()
                        ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                        : QAbstractItemView::NoEditTriggers);
}

void GridView::commitEdit() {
    if (state() != QAbstractItemView::EditingState) return;
    // The open editor is the viewport's child that has the focus there.
    QWidget *editor = viewport()->focusWidget();
    if (!editor || editor->parentWidget() != viewport()) return;
    // The text must reach the model before closeEditor lets the editor go.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool GridView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) {
    if (!cellsTakeTyping(this, index.column())) return false;
    return QTableView::edit(index, trigger, event);
}

void GridView::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QTableView::currentChanged(current, previous);
    // Moving sideways within a row stays silent; going from model row 0 to 2 emits 3, and losing
    // the current cell emits 0.
    if (current.row() != previous.row() || !previous.isValid()) Q_EMIT rowChanged(current.isValid() ? current.row() + 1 : 0);
}

}  // namespace frame
