#pragma once
// Typing into a cell of a lines grid as a clerk does: the grid's tab brought to the front, the
// cell chosen (row 1 is the first data row), the first key opens its editor, Enter writes it.
// False when no editor opened (a locked line or a read-only grid: the keys go nowhere) or the
// editor did not close.
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include "frame/widgets/gridview.h"

namespace testsupport {

inline bool typeIntoCell(frame::GridView *grid, int row, int column, const QString &typed) {
    for (QWidget *page = grid; page->parentWidget(); page = page->parentWidget())
        if (auto *pages = qobject_cast<QStackedWidget *>(page->parentWidget())) pages->setCurrentWidget(page);
    const QModelIndex cell = grid->model()->index(row - 1, column);
    grid->setCurrentIndex(cell);
    grid->setFocus();
    QTest::keyClicks(grid, typed.left(1));
    auto *editor = grid->findChild<QLineEdit *>();
    if (!editor) return false;
    QTest::keyClicks(editor, typed.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over once the Enter has been handled.
    return QTest::qWaitFor([&] { return !grid->indexWidget(cell); });
}

}  // namespace testsupport
