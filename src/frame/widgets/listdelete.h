#pragma once
// A Delete on a list acts only on a row the user chose: never the first row, nor the heading,
// when none is chosen (the list refilled since the user chose one, or it is empty), and asks
// about that row by what it shows. One rule for every grid of the program, a list (FlexGrid), a
// document's lines (GridView) or a voucher's; and every grid is one stop in the tab order, so a
// keyboard reaches the Delete with the row its arrow keys chose.
//
//   const int row = frame::rowToDelete(MSD);
//   if (row == 0) return;          // said so; nothing asked, nothing deleted
//   if (!frame::askToDeleteRow(MSD, row, "Do you want to delete this record?",
//                              {[&] { return store.gone(id, shown); }, [&] { fillList(); }})) return;
//   ... the delete of that row by the name it shows ...
#include <QString>
#include <functional>
#include <optional>

#include "frame/core/refusal.h"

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

// What the grid's data row `row` (1 the first) shows, as a question names it: the texts of its
// shown cells in the order shown, blank ones left out, each on one line, joined by ", "
// ("1, Cardiology").
QString rowAsShown(const QAbstractItemView *grid, int row);

// Asks `question` about the grid's data row `row`, No the default: the question's words as they
// are, the row as the list shows it (rowAsShown) beneath them. True on Yes.
bool askToDeleteRow(const QAbstractItemView *grid, int row, const QString &question, const QString &title = QStringLiteral("Delete"));

// A row that may no longer stand: `gone` gives the words its removal would say of a row deleted at
// another desk since the list was filled (the store's own read of the row, as the removal reads
// it), nothing while it stands; `refill` lists what stands then.
struct RowStanding {
    std::function<std::optional<Refusal>()> gone;
    std::function<void()> refill;
};

// As above, once the row is known to stand: a row gone is said so in its removal's words, the
// list refilled, and nothing asked: false. An empty `question` asks nothing of a row that stands
// (a Delete without a question): true.
bool askToDeleteRow(const QAbstractItemView *grid, int row, const QString &question, const RowStanding &standing,
                    const QString &title = QStringLiteral("Delete"));

// The grid made one stop in the tab order: Tab and Shift+Tab leave it in one step, and the row
// chosen stays chosen when they do; the arrow keys move between its rows. A cell being typed
// into still hands Tab to the next cell, as a grid of typed lines does. Every grid of the frame
// is made so as it is built (FlexGrid, GridView, Form::table).
void makeOneTabStop(QAbstractItemView *grid);

// After a row is removed: nothing is chosen until the user chooses again, whatever row the grid
// would make current and selected in its place.
void forgetChosenRow(QAbstractItemView *grid);

}  // namespace frame
