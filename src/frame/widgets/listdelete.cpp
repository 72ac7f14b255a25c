#include "frame/widgets/listdelete.h"

#include "frame/widgets/flexgrid.h"
#include "platform/ui/ui.h"

namespace frame {

QString nothingChosenText() { return QStringLiteral("No row of the list is chosen, so nothing was deleted."); }

int rowToDelete(const FlexGrid *grid, const QString &title) {
    const int row = grid->chosenRow();
    if (row == 0) ui::message(nothingChosenText(), title, ui::Icon::Information);
    return row;
}

}  // namespace frame
