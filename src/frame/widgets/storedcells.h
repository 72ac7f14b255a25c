#pragma once
// Where the text typed into a grid's cells is stored, said once per grid beside its columns, as a
// screen's boxes say it (storedtext.h):
//
//   frame::storeCellsInto(grdLines, {{LineDes, laboratory::stored::LineDescription},
//                                    {LineUnit, laboratory::stored::LineUnit}});
//   frame::cellsStoreNoText(grdLines, {LineDpno});
//
// A cell of a text column takes no more characters than the schema declares the column to hold:
// the frame's delegate holds the cell's editor to the width (keys, paste, drop and the
// editor's accessibility interface), and the frame's grids cut to it a text set on the cell
// itself through the grid's accessibility interface. A column of another type, or a text column
// declared without a width, sets no limit.
//
// The frame's grids (FlexGrid, GridView) open a cell to typing only in a column declared here,
// whatever their edit triggers and the cell's flags say: a column that says nothing takes no
// typing, so none takes text beyond its column unnoticed. A GridView declares the columns its
// lines make editable itself (LineColumn::stores).
#include <QList>
#include <QVariant>

#include "frame/data/storedcolumn.h"

class QAbstractItemView;

namespace frame {

struct StoredCells {
    int column;  // the grid's column
    StoredColumn stored;
};

// Binds each of the grid's columns to the column its cells store into; a text column's cells
// take no more than its declared width.
void storeCellsInto(QAbstractItemView *grid, const QList<StoredCells> &columns);

// Declares the grid's columns as storing no text (a number, a quantity): they take typing with
// no limit of the frame's.
void cellsStoreNoText(QAbstractItemView *grid, const QList<int> &columns);

// What the grid's column was declared to store: the column ("Table.Column"), an empty string
// for one declared as storing no text, an invalid value for a column no one declared.
QVariant declaredCellStore(const QAbstractItemView *grid, int column);

// The grid's columns declared either way, in order.
QList<int> declaredCellColumns(const QAbstractItemView *grid);

// Whether the grid's column was declared either way, and so may take typing.
bool cellsTakeTyping(const QAbstractItemView *grid, int column);

// How many characters the column's cells take: its stored column's width, 0 for no limit.
int cellWidth(const QAbstractItemView *grid, int column);

}  // namespace frame
