#pragma once
// A grid of a test's result sheet (headings or lines) typed into in place. A row is written
// through the owner's writer when Enter is pressed in it or when the cursor leaves it after a
// change. A row whose key column is blank is new: the blank row kept at the bottom takes a
// new heading or line, and exists only for a user who may add rows; stored rows take typing
// only for a user who may change them. Key columns never take typing, nor any column the screen
// does not declare to the frame (frame::storeCellsInto, frame::cellsStoreNoText), which holds
// a text column's cells to the column they are stored into.
//
//   grdHeadings = new SheetGrid(QStringLiteral("grdHeadings"), QStringLiteral("Headings"), page,
//                               {.keyColumn = 2, .closedColumns = {1, 2}});
//   grdHeadings->setWriter([this](int row) { writeHeadingRow(row); });
//   grdHeadings->fill(store.headings(code), canAdd, canChange);
#include <QSet>
#include <functional>

#include "frame/widgets/flexgrid.h"
#include "platform/db/statement.h"

namespace laboratory {

struct SheetColumns {
    int keyColumn = 0;          // blank in a new row
    QSet<int> closedColumns;    // shown, never typed into
    QSet<int> hiddenColumns;
};

class SheetGrid : public frame::FlexGrid {
    Q_OBJECT
public:
    SheetGrid(const QString &name, const QString &caption, QWidget *parent, SheetColumns columns);

    // Writes the data row (from 1) to the database and its numbers back into the row.
    void setWriter(std::function<void(int row)> writer) { m_writer = std::move(writer); }
    // Rebuilds the grid from the statement, with the blank new row when rows may be added. The
    // cells the fill moves through are not the user's: the grid says nothing of them (a screen's
    // query run from one would cut the fill's own short on the server); a current cell set after
    // the fill is heard as usual.
    void fill(const db::Statement &statement, bool canAdd, bool canChange);
    // No rows, no statement: the grid as it is before a test is loaded.
    void empty();
    // Stored rows (the blank new row not counted).
    int storedRows() const;
    bool isStored(int row) const { return !TextMatrix(row, m_columns.keyColumn).trimmed().isEmpty(); }
    // Writes the row when it was changed (a row left, or Enter).
    void commitRow(int row);
    // Puts text into a cell as typing would, so that the row is written with it.
    void setCellText(int row, int col, const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Enter in an open cell commits the cell and then the row.
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void applyColumns();
    void addBlankRow();
    void setRowFlags(int row);

    SheetColumns m_columns;
    std::function<void(int)> m_writer;
    QStringList m_header;
    bool m_canAdd = false;
    bool m_canChange = false;
    bool m_filling = false;
    bool m_writing = false;
    int m_changedRow = 0;
};

}  // namespace laboratory
