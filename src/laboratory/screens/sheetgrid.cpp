/*
 * Lets rows of a result sheet be typed into in place and passes changed ones to the owner's
 * writer. A cell change marks its row in m_changedRow; leaving the row or pressing Enter leads to
 * commitRow(), which writes only the marked row. m_filling and m_writing keep the grid's own cell
 * changes from counting as the user's. Whether a row is stored or new is judged by its key column,
 * and that decides which right applies to it.
 */
#include "laboratory/screens/sheetgrid.h"

#include <QKeyEvent>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/guard.h"

namespace laboratory {

SheetGrid::SheetGrid(const QString &name, const QString &caption, QWidget *parent, SheetColumns columns)
    : frame::FlexGrid(parent), m_columns(std::move(columns)) {
    setObjectName(name);
    setAccessibleName(caption);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTableWidget::cellChanged, this, [this](int row, int) {
        // Qt counts rows from 0 and the grid's own methods count from 1 below the heading, hence
        // the added one here and in the handler below.
        if (!m_filling && !m_writing) m_changedRow = row + 1;
    });
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (previousRow >= 0 && previousRow != row) commitRow(previousRow + 1);
    });
}

void SheetGrid::fill(const db::Statement &statement, bool canAdd, bool canChange) {
    const QSignalBlocker quiet(this);
    m_filling = true;
    m_canAdd = canAdd;
    m_canChange = canChange;
    m_changedRow = 0;
    frame::FillGrid(statement, this);
    m_header.clear();
    for (int c = 0; c < columnCount(); ++c) m_header << TextMatrix(0, c);
    // Flags are set per row because stored and new rows fall under different rights.
    for (int r = 1; r < Rows(); ++r) setRowFlags(r);
    if (canAdd) addBlankRow();
    applyColumns();
    setEditTriggers(canAdd || canChange ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                                        : QAbstractItemView::NoEditTriggers);
    m_filling = false;
}

void SheetGrid::empty() {
    m_filling = true;
    // The heading counts as a row, so one row means no data.
    setRows(1);
    m_changedRow = 0;
    m_filling = false;
}

int SheetGrid::storedRows() const {
    int n = 0;
    for (int r = 1; r < Rows(); ++r) n += isStored(r) ? 1 : 0;
    return n;
}

void SheetGrid::applyColumns() {
    setColWidth(0, 0);
    for (int c : m_columns.hiddenColumns) setColWidth(c, 0);
}

void SheetGrid::setRowFlags(int row) {
    const bool typed = isStored(row) ? m_canChange : m_canAdd;
    for (int c = 0; c < columnCount(); ++c) {
        // A cell without an item has no flags to set; writing an empty text first makes sure that
        // there is one.
        if (!item(row - 1, c)) setTextMatrix(row, c, QString());
        QTableWidgetItem *cell = item(row - 1, c);
        const bool open = typed && c != 0 && !m_columns.closedColumns.contains(c) && !m_columns.hiddenColumns.contains(c);
        cell->setFlags(open ? cell->flags() | Qt::ItemIsEditable : cell->flags() & ~Qt::ItemIsEditable);
    }
}

void SheetGrid::addBlankRow() {
    // The former value is put back rather than false, since fill() calls this while its own
    // filling is still going on.
    const bool filling = m_filling;
    m_filling = true;
    setRows(Rows() + 1);
    setRowFlags(Rows() - 1);
    m_filling = filling;
}

void SheetGrid::setCellText(int row, int col, const QString &text) { setTextMatrix(row, col, text); }

void SheetGrid::commitRow(int row) {
    if (m_writing || row < 1 || row >= Rows() || row != m_changedRow || !m_writer) return;
    const bool stored = isStored(row);
    if (stored ? !m_canChange : !m_canAdd) return;
    // While this is set, cells the writer fills in do not mark the row as changed, and a commit
    // started from within the write returns at once.
    m_writing = true;
    m_changedRow = 0;
    const bool written = frame::guard([&] { m_writer(row); });
    // The writer has put a key into a new row, so it now falls under the right to change, and a
    // fresh blank row takes its place at the bottom.
    if (written && !stored && isStored(row)) {
        setRowFlags(row);
        if (row == Rows() - 1) addBlankRow();
    }
    m_writing = false;
}

void SheetGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) {
    frame::FlexGrid::closeEditor(editor, hint);
    // This hint is what Qt's delegate sends for Enter, after it has committed the cell's text, so
    // the row is already marked as changed.
    if (hint == QAbstractItemDelegate::SubmitModelCache) commitRow(Row());
}

void SheetGrid::keyPressEvent(QKeyEvent *event) {
    // Enter in an open editor is left to the base class; only a closed cell commits its row from
    // here.
    if (state() != QAbstractItemView::EditingState && frame::isEnterKey(event->key())) {
        commitRow(Row());
        event->accept();
        return;
    }
    frame::FlexGrid::keyPressEvent(event);
}

}  // namespace laboratory
