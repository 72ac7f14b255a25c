#pragma once
// The one grid of every screen: row 0 is the fixed header row, column 0 usually a hidden row
// counter headed "S.NO", and cells are addressed as TextMatrix(row, col) with row 0 the header.
//
//   frame::FlexGrid *grid = new frame::FlexGrid(this);
//   grid->setObjectName("MSFG");
//   grid->setCols(3);
//   grid->setTextMatrix(0, 1, "Name");      // header
//   grid->setRows(2);                       // header plus one data row
//   grid->setTextMatrix(1, 1, "Aspirin");
//   grid->setColWidth(1, 1500);             // in twips, as the screens give them
//
// Widths are given in twips (1440 to the inch) and turned into pixels at the screen's
// resolution; a width of 0 hides the column. The header row is the table's horizontal
// header, so it stays in place while the rows scroll.
//
// The grid is read, not typed into: a cell takes typing (by its editor, or a text set on it
// through the accessibility interface) only in a column declared with frame::storeCellsInto or
// frame::cellsStoreNoText, and no more than a text column's stored column holds.
#include <QHash>
#include <QTableWidget>
#include <initializer_list>

#include "frame/widgets/columnfit.h"

namespace frame {

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget *parent = nullptr);

    // Rows including the header row (at least 1); Cols including column 0.
    int Rows() const { return rowCount() + 1; }
    void setRows(int rows);
    int Cols() const { return columnCount(); }
    void setCols(int cols);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);

    // Column width in twips; 0 hides the column.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // Keeps the column wide enough for its heading and for `longest`, the longest form of its
    // values (a PR number, a date), whatever width it is given (columnfit.h).
    void fitColumn(int col, const QString &longest = {});
    // Widths of consecutive columns from `first` on (a filled grid's fields start at column 1).
    void setColWidths(int first, std::initializer_list<int> twips);

    // Alignment of a column's data cells; an empty alignment is the grid's general one (the
    // default). Setting it aligns the cells the column holds and those set through
    // setTextMatrix later; a refill (FillGrid) makes new cells, so screens set it after filling.
    Qt::Alignment ColAlignment(int col) const { return m_alignments.value(col); }
    void setColAlignment(int col, Qt::Alignment alignment);

    // The current cell in grid terms (row 0 is the header, so the first data row is 1);
    // 0 when no data row is current. A Delete reads the row the user chose instead
    // (frame::chosenRow, listdelete.h); setRow chooses the row.
    int Row() const;
    void setRow(int row);
    int Col() const { return currentColumn(); }

    // Empties every cell, the header included, keeping the size.
    void Clear();
    // Appends a data row whose cells are the tab-separated parts of text, from column 0.
    void AddItem(const QString &text);

    static int twipsToPixels(int twips, const QWidget *widget);
    static int pixelsToTwips(int pixels, const QWidget *widget);

    // A new data cell showing the text, of the kind that holds what is typed into it to its
    // column's declaration (every data cell of the grid is one).
    static QTableWidgetItem *newCell(const QString &text = {});

    using QTableWidget::edit;

protected:
    // Opens a cell to typing only in a declared column.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private:
    QTableWidgetItem *cellItem(int row, int col);

    QHash<int, Qt::Alignment> m_alignments;
    ColumnFits m_fits;
};

}  // namespace frame
