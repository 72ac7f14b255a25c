#pragma once
// The cells of one column of a grid, top to bottom, below its heading row.
#include <QStringList>

#include "frame/widgets/flexgrid.h"

namespace testsupport {

inline QStringList gridColumn(const frame::FlexGrid *grid, int col) {
    QStringList cells;
    for (int r = 1; r < grid->Rows(); ++r) cells << grid->TextMatrix(r, col);
    return cells;
}

}  // namespace testsupport
