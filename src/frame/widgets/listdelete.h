#pragma once
// A Delete on a list acts only on a row the user chose: never the first row, nor the heading,
// when none is chosen (the list refilled since the user chose one, or it is empty). One rule for
// every grid of the program, a list (FlexGrid), a document's lines (GridView) or a voucher's.
//
//   const int row = frame::rowToDelete(MSD);
//   if (row == 0) return;          // said so; nothing asked, nothing deleted
//   ... the question, then the delete of that row by the name it shows ...
#include <QString>

class QAbstractItemView;

namespace frame {

// "No row of the list is chosen, so nothing was deleted."
QString nothingChosenText();

// The data row the user chose in the grid (1 the first): the current row while it is selected,
// clicked, moved to with the keys or set by the grid's setRow. 0 when none is: after a refill or
// a removal (Qt would make the next row current and selected by itself), or when the grid only
// made its first row current as it took the focus.
int chosenRow(const QAbstractItemView *grid);

// The row the user chose in the grid; none: says so (`title`) and gives 0.
int rowToDelete(const QAbstractItemView *grid, const QString &title = QStringLiteral("Delete"));

// Says that nothing was deleted because no row is chosen (`title`).
void sayNothingChosen(const QString &title = QStringLiteral("Delete"));

// After a row is removed: nothing is chosen until the user chooses again, whatever row the grid
// would make current and selected in its place.
void forgetChosenRow(QAbstractItemView *grid);

}  // namespace frame
