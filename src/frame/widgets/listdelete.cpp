/*
 * Finds the chosen row of a list and asks whether to delete it; the deletion itself is left to the
 * caller, who goes by the returned answer. Rows are counted from 1 with 0 for none, so the result
 * of chosenRow or rowToDelete can be handed on to askToDeleteRow unchanged.
 */
#include "frame/widgets/listdelete.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include "platform/ui/ui.h"

namespace frame {

QString nothingChosenText() { return QStringLiteral("No row of the list is chosen, so nothing was deleted."); }

int chosenRow(const QAbstractItemView *grid) {
    const QItemSelectionModel *selection = grid->selectionModel();
    if (!selection) return 0;
    const QModelIndex current = selection->currentIndex();
    // A view can have a current cell that is not selected, so being current is not enough to count
    // as chosen.
    if (!current.isValid() || !selection->isSelected(current)) return 0;
    return current.row() + 1;
}

void sayNothingChosen(const QString &title) { ui::message(nothingChosenText(), title, ui::Icon::Information); }

int rowToDelete(const QAbstractItemView *grid, const QString &title) {
    const int row = chosenRow(grid);
    if (row == 0) sayNothingChosen(title);
    return row;
}

QString rowAsShown(const QAbstractItemView *grid, int row) {
    const QAbstractItemModel *model = grid->model();
    if (!model || row < 1 || row > model->rowCount()) return {};
    const auto *table = qobject_cast<const QTableView *>(grid);
    QStringList cells;
    for (int visual = 0; visual < model->columnCount(); ++visual) {
        // Walks the columns in their order on the screen, so the text matches the list even after
        // columns were moved.
        const int column = table ? table->horizontalHeader()->logicalIndex(visual) : visual;
        if (column < 0 || (table && table->isColumnHidden(column))) continue;
        const QString text = model->index(row - 1, column).data(Qt::DisplayRole).toString().simplified();
        if (!text.isEmpty()) cells << text;
    }
    return cells.join(QStringLiteral(", "));
}

bool askToDeleteRow(const QAbstractItemView *grid, int row, const QString &question, const QString &title) {
    return ui::questionDefaultNo(question, title, ui::Icon::Question, rowAsShown(grid, row)) == ui::Answer::Yes;
}

bool askToDeleteRow(const QAbstractItemView *grid, int row, const QString &question, const RowStanding &standing, const QString &title) {
    // Asked before the question, not learned from the removal after it: a Yes to a row that is
    // gone would delete nothing.
    if (const std::optional<Refusal> gone = standing.gone()) {
        ui::message(gone->text, gone->title.isEmpty() ? title : gone->title, ui::Icon::Information);
        if (standing.refill) standing.refill();
        return false;
    }
    // An empty question counts as a Yes without a dialog, but only after the check that the row
    // still stands.
    return question.isEmpty() || askToDeleteRow(grid, row, question, title);
}

void makeOneTabStop(QAbstractItemView *grid) { grid->setTabKeyNavigation(false); }

// clear() drops the current index along with the selection, so chosenRow gives 0 until a row is
// chosen again.
void forgetChosenRow(QAbstractItemView *grid) {
    if (QItemSelectionModel *selection = grid->selectionModel()) selection->clear();
}

}  // namespace frame
