#pragma once
// Choosing a grid's row as a person does: a click on one of its cells.
#include <QAbstractItemView>
#include <QTest>

namespace testsupport {

// A click on the cell of data row `row` (1 the first, as the grids count) in `column`.
inline void clickRow(QAbstractItemView *grid, int row, int column = 1) {
    QVERIFY(grid && grid->model() && row >= 1 && row <= grid->model()->rowCount());
    const QModelIndex cell = grid->model()->index(row - 1, column);
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

}  // namespace testsupport
