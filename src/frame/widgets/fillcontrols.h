#pragma once
// Filling grids, combo boxes and list boxes from a statement, in the layouts the screens read
// back. The statements come from the owner's store; a screen only passes them on:
//
//   db::Statement StockStore::itemsNamed(const QString &start) {
//       return {QStringLiteral("select Code, Name from Stock where Name like ?"), {start + u'%'}};
//   }
//   frame::FillGrid(store.itemsNamed(Text1->text()), MSF1);
//   Combo1->clear();
//   frame::FillCombo(DepartmentStore::codesAndNames(), Combo1, true, false);
//   const qint64 depId = frame::ComboCode(Combo1->currentText());
//
// A list entry is the first value, six blanks and the second value ("12      Surgery"), or the
// first value alone; a three-column entry adds six blanks and the third. ComboCode reads the
// code back. The grid layout: header row with "S.NO" over a hidden counter column, then the
// statement's columns headed by their names; a Null shows as 0.
//
// Every helper here throws db::Error to the calling handler, except FillComboSafe, which
// applies the failure convention itself (reopen quietly on a lost connection, else the
// "Error" box) and tells whether it completed.
#include <QString>

#include "frame/data/rowset.h"
#include "platform/db/statement.h"

class QComboBox;
class QListWidget;

namespace frame {

class FlexGrid;

// The blanks between the parts of a list entry.
inline constexpr QLatin1StringView EntrySeparator{"      "};

// Rebuilds the grid from the statement. On a failure the grid is left empty (header row only)
// and the error is thrown.
void FillGrid(const db::Statement &statement, FlexGrid *grid);
// Appends the statement's first maxRows rows below the grid's rows (after rebuilding its header
// from the statement when rebuild is set); gives the number of rows the statement returned.
// lastRow, when given, receives the values of the last row appended as read (left as it was
// when none was).
int AppendGridRows(const db::Statement &statement, FlexGrid *grid, bool rebuild, int maxRows, QVariantList *lastRow = nullptr);

enum class RowOrder { AsRead, LastFirst };
// Rebuilds the grid from rows already read, as FillGrid shows the statement they were read
// from (LastFirst: the statement's order turned round).
void FillGrid(const RowSet &rows, FlexGrid *grid, RowOrder order = RowOrder::AsRead);

// Appends one entry per row, after a blank entry ("  ") when blankFirst is set, then makes entry
// 0 current. No rows: the combo is left as it was (not even the blank entry is added). The combo
// is not emptied first; callers that refill it clear it themselves.
void FillCombo(const db::Statement &statement, QComboBox *combo, bool twoColumns, bool blankFirst);
bool FillComboSafe(const db::Statement &statement, QComboBox *combo, bool twoColumns, bool blankFirst);

// Empties the list, then appends one entry per row; no blank entry, nothing selected.
void FillList(const db::Statement &statement, QListWidget *list, bool twoColumns);

// Empties the combo, then as FillCombo with entries of three values (or the first alone).
// No rows: the combo stays empty with nothing current.
void FillComboThreeFields(const db::Statement &statement, QComboBox *combo, bool threeColumns, bool blankFirst);

// The code of a list entry: the whole number its left part starts with (leading blanks and a
// sign allowed, any number of digits); 0 when it starts with no number (the blank entry).
qint64 ComboCode(const QString &entry);
// The name part of a list entry, after its code ("12      Surgery" -> "Surgery"): headings
// name a choice without its number. Empty for an entry of one value and for the blank entry.
QString entryName(const QString &entry);
// Makes the entry of that code current; false, the combo left as it was, when no entry has it.
bool selectCode(QComboBox *combo, qint64 code);

}  // namespace frame
