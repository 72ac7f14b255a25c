#pragma once
// The grids of the generics screen: rows to pick, whole rows selected, nothing typed in.
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"

namespace sales {

inline frame::FlexGrid *listGrid(frame::Form &form, const QString &name, const QString &caption) {
    frame::FlexGrid *grid = form.grid(name, frame::Caption::unlabelled(caption));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    return grid;
}

// Leaves only the header row.
inline void clearGrid(frame::FlexGrid *grid) { grid->setRows(1); }

}  // namespace sales
