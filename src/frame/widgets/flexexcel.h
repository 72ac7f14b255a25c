#pragma once
// The export of a grid to a spreadsheet file, one routine for every screen that offers
// "Export to Excel" or "Excel Report":
//
//   void frmPurchRep::Command4_Click() { frame::FlexExcel(MSG, PG); }
//
// The file goes to the Export folder under the workstation folder, named for the screen and
// the moment ("frmPurchRep-20240305-093015.xlsx"), and opens in the desktop's program for
// spreadsheets. It stays there after the program ends, so an export can be found again.
#include <QString>

#include "platform/export/sheetwriter.h"

class QProgressBar;

namespace frame {

class FlexGrid;

// The workstation's export folder (relative to SystemPath).
inline const QString ExportFolder = QStringLiteral("Export");

// The texts of the row's cells from column 0 to the last, joined by tabs; a row below 1
// stands for the grid's current row.
QString FlexGet(const FlexGrid *grid, int row);

// The n-th field (from 1) of the text split at the delimiter; "" when the text has fewer
// fields; a text without the delimiter is its own first field.
QString ParseLine(const QString &text, const QString &delimiter, int n);

// Writes the grid's header row and data rows into a new spreadsheet file and opens it; the
// progress bar counts the cells and is hidden again at the end. A grid without data rows is
// refused with "Zero records to export"; a failure shows its text (critical icon, the
// error's number as title) and leaves no file. Returns the file written, or "" when none.
QString FlexExcel(FlexGrid *grid, QProgressBar *progress,
                  spreadsheet::BorderWeight dataBorder = spreadsheet::BorderWeight::Hairline);

}  // namespace frame
