#pragma once
// What every document's lines grid shows, whatever its line struct: a table whose first row is
// the newest line, the line numbers counting down to 1 at the oldest (or, on a desk whose lines
// run downwards, line 1 on top), and blank rows below the lines so that the grid never shows
// fewer than its minimum. The typed lines are in
// frame::EntryLines<Line>; this base is what the grid, the desk and the work-row mirror need.
//
//   lines.lineCount();            // 3 lines: rows 0, 1, 2 show numbers 3, 2, 1
//   lines.numberAtRow(0);         // 3; a blank row gives 0
//   lines.rowOfNumber(1);         // 2
//   lines.text(0, 1);             // the cell as shown, as a grid reads it
//
// Signals follow every change, so the work rows and the totals keep in step:
// lineAdded(n) after a new line n, lineReplaced(n) after line n was edited, lineRemoved(n)
// after line n went (those behind it are one number down), linesReset() after the lines were
// emptied or set whole, and linesChanged() after each of them.
#include <QAbstractTableModel>

class QAbstractItemView;

namespace frame {

class LinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Where a new line shows: on top of the others (most desks) or below them.
    enum class Order { NewestOnTop, NewestBelow };
    Order order() const { return m_order; }
    void setOrder(Order order);

    // Typed lines, numbered 1 (the first typed) to lineCount().
    virtual int lineCount() const = 0;
    // The number the next new line takes.
    int nextNumber() const { return lineCount() + 1; }
    // Rows shown at least, blank ones included (the header not counted).
    int minimumRows() const { return m_minimumRows; }
    void setMinimumRows(int rows);

    // Row `row` (0: the top) shows this line number; 0 for a blank row.
    int numberAtRow(int row) const;
    // The row that shows line `number`; -1 when there is no such line.
    int rowOfNumber(int number) const;
    // The text a cell shows.
    QString text(int row, int column) const;

    // The duplicate key of line `number`, and whether a line has the code and batch (only the
    // code when the lines have no batch). Compared as typed, blanks around trimmed.
    virtual QString codeOf(int number) const = 0;
    virtual bool contains(const QString &code, const QString &batch) const = 0;
    // The first line from the top with exactly this code; 0 when none.
    int numberWithCode(const QString &code) const;

    virtual void remove(int number) = 0;
    virtual void clear() = 0;

    // Column layout for the grid.
    virtual int columnWidth(int column) const = 0;  // twips; 0: hidden

    // Cells that take typing: none unless a column has a setter (EntryLines).
    virtual bool isEditable(int row, int column) const;
    virtual bool hasEditableColumns() const { return false; }
    // The column takes digits only (an amount or a count).
    virtual bool digitsOnly(int column) const;
    // The column takes typing in the lines' cells (its lines not locked).
    virtual bool takesTyping(int column) const;
    // Declares on the grid what its editable columns store (storedcells.h): a text column the
    // column its LineColumn names, a number column no text. A text column that names none is
    // left undeclared, and the grid opens none of its cells.
    virtual void declareTypedCells(QAbstractItemView *grid) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    void lineAdded(int number);
    void lineReplaced(int number);
    void lineRemoved(int number);
    void linesReset();
    void linesChanged();
    // A typed value the line's rules refused (the line kept its value).
    void editRefused(int number, int column);

private:
    int m_minimumRows = 14;
    Order m_order = Order::NewestOnTop;
};

}  // namespace frame
