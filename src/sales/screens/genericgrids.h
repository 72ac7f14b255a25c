#pragma once
#include "frame/widgets/flexgrid.h"

namespace sales {

// Empties a grid of the generics screen down to its header row.
inline void clearGrid(frame::FlexGrid *grid) { grid->setRows(1); }

}  // namespace sales
