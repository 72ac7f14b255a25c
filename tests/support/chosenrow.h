#pragma once
// Choosing a grid's row as a person does (a click on one of its cells, or the keys: each key
// pressed on the widget that has the focus, as a person's keys go), and what a Delete on the
// grid then tells: a question when a row is chosen, else that none is, asking nothing.
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include "frame/widgets/listdelete.h"
#include "support/scriptedui.h"

namespace testsupport {

// A click on the cell of data row `row` (1 the first, as the grids count) in `column`.
inline void clickRow(QAbstractItemView *grid, int row, int column = 1) {
    QVERIFY(grid && grid->model() && row >= 1 && row <= grid->model()->rowCount());
    const QModelIndex cell = grid->model()->index(row - 1, column);
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

// A key pressed on the widget that has the focus.
inline void pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "no widget has the focus");
    QTest::keyClick(focus, key, modifiers);
}

// Tab pressed until `target` has the focus (a few dozen presses at most); false when it never
// comes to it.
inline bool tabTo(const QWidget *target) {
    for (int i = 0; i < 80 && QApplication::focusWidget() != target; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus) return false;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

// What a Delete told since the counts given: with a row chosen, its question (`asks`: a Delete
// that asks before it removes) and no message; with none, frame::nothingChosenText alone.
inline void checkDeleteTold(const ScriptedUi &ui, qsizetype asked, qsizetype said, bool chosen, bool asks = true) {
    QCOMPARE(ui.questions.size(), asked + (chosen && asks ? 1 : 0));
    QCOMPARE(ui.messages.size(), said + (chosen ? 0 : 1));
    if (!chosen) QCOMPARE(ui.lastMessage(), frame::nothingChosenText());
}

}  // namespace testsupport
