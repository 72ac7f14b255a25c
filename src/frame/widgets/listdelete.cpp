#include "frame/widgets/listdelete.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include "platform/ui/ui.h"

namespace frame {

QString nothingChosenText() { return QStringLiteral("No row of the list is chosen, so nothing was deleted."); }

int chosenRow(const QAbstractItemView *grid) {
    const QItemSelectionModel *selection = grid->selectionModel();
    if (!selection) return 0;
    const QModelIndex current = selection->currentIndex();
    if (!current.isValid() || !selection->isSelected(current)) return 0;
    return current.row() + 1;
}

void sayNothingChosen(const QString &title) { ui::message(nothingChosenText(), title, ui::Icon::Information); }

int rowToDelete(const QAbstractItemView *grid, const QString &title) {
    const int row = chosenRow(grid);
    if (row == 0) sayNothingChosen(title);
    return row;
}

void forgetChosenRow(QAbstractItemView *grid) {
    if (QItemSelectionModel *selection = grid->selectionModel()) selection->clear();
}

}  // namespace frame
