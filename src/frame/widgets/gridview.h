#pragma once
// A table view over a model (a document's lines, a search result), read the way
// every grid of the program is read: row 0 is the header, data rows from 1, cells by
// TextMatrix(row, col), widths in twips (1440 to the inch; 0 hides the column).
//
//   auto *grid = new frame::GridView(this);
//   grid->setModel(&lines);
//   grid->setColWidths(lines);              // the model's own widths (a frame::LinesModel)
//   grid->TextMatrix(1, 1);                 // the first data row's code
//   grid->setRow(2);                        // the second data row current
//
// It is read-only unless its lines have an editable column (frame::editable): those cells are
// typed into where they are shown, digits only for an amount or a count, a text no longer than
// the column it is stored into (LineColumn::stores). A cell takes typing only in a column
// declared with frame::storeCellsInto or frame::cellsStoreNoText (storedcells.h), which the
// lines do for their own editable columns.
#include <QHash>
#include <QTableView>

#include "frame/widgets/columnfit.h"

namespace frame {

class LinesModel;

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget *parent = nullptr);

    // The widths given stay through the model's resets.
    void setModel(QAbstractItemModel *model) override;

    // Rows including the header row; columns.
    int Rows() const;
    int Cols() const;
    // The cell's text as shown; row 0 is the header's caption.
    QString TextMatrix(int row, int col) const;

    // Widths in twips; 0 hides the column.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // Keeps the column wide enough for its heading and for `longest`, the longest form of its
    // values (a PR number, a date), through the model's resets (columnfit.h).
    void fitColumn(int col, const QString &longest = {});
    // Every column's width as the lines model describes it.
    void setColWidths(const LinesModel &lines);

    // The current data row (1 is the first; 0 when none) and its change. A Delete reads the row
    // the user chose instead (frame::chosenRow, listdelete.h); setRow chooses the row.
    int Row() const;
    void setRow(int row);

    // Whether the lines' editable cells take typing (a right, a read-only document): never
    // without a lines model that has an editable column.
    void setCellsEditable(bool editable);

    // Takes the text of the cell being typed into, as leaving the cell does (a save or a print
    // about to read the lines).
    void commitEdit();

    using QTableView::edit;

Q_SIGNALS:
    // The current data row changed (1 is the first).
    void rowChanged(int row);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    // Opens a cell to typing only in a declared column.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private:
    void applyWidths();

    QHash<int, int> m_twips;
    ColumnFits m_fits;
};

}  // namespace frame
