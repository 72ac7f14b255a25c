#pragma once
// Clicking the rows of a shown grid as a person does, and finding a row by its cells.
#include <QTest>

#include "frame/widgets/flexgrid.h"

namespace labfixture {

// The grid row (1 = first data row) whose cells in the columns hold the texts; 0 when none.
inline int rowWith(const frame::FlexGrid *grid, const QList<QPair<int, QString>> &cells) {
    for (int r = 1; r < grid->Rows(); ++r) {
        bool all = true;
        for (const auto &[col, text] : cells) all = all && grid->TextMatrix(r, col) == text;
        if (all) return r;
    }
    return 0;
}

inline QPoint cellCentre(frame::FlexGrid *grid, int row, int col) {
    return grid->visualItemRect(grid->item(row - 1, col)).center();
}

inline void clickCell(frame::FlexGrid *grid, int row, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, row, col));
}

// A double-click as a person makes it: the first click, then the second.
inline void doubleClickCell(frame::FlexGrid *grid, int row, int col) {
    clickCell(grid, row, col);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(grid, row, col));
}

}  // namespace labfixture
