#pragma once
// A Delete on a list acts only on a row the user chose: never the first row, nor the heading,
// when none is chosen (the list refilled since the user chose one, or it is empty).
//
//   const int row = frame::rowToDelete(MSD);
//   if (row == 0) return;          // said so; nothing asked, nothing deleted
//   ... the question, then the delete of that row by the name it shows ...
#include <QString>

namespace frame {

class FlexGrid;

// "No row of the list is chosen, so nothing was deleted."
QString nothingChosenText();

// The row the user chose in the grid (FlexGrid::chosenRow); none: says so (`title`) and gives 0.
int rowToDelete(const FlexGrid *grid, const QString &title = QStringLiteral("Delete"));

}  // namespace frame
