#pragma once
// An item card opened as the signed-in user with the given rights, shown and active, so that
// the focus moves as on screen; a minimum typed into its grid as a person types it.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "stores/screens/minimumgrid.h"
#include "support/screen.h"
#include "support/workstation.h"

namespace cardtest {

template <typename Card>
std::unique_ptr<Card> openCard(testsupport::Workstation &ws, const QList<frame::Right> &rights) {
    ws.actAs(7, rights);
    auto card = std::make_unique<Card>();
    card->show();
    QApplication::setActiveWindow(card.get());
    return card;
}

// The minimum of the grid's row (1 the first below the headings) typed into its cell, Enter, and
// the editor's commit, which comes once the event loop runs, as on screen. The grid's tab shown.
inline void typeMinimum(QWidget *card, int row, const QString &value) {
    auto *grid = testsupport::child<stores::MinimumGrid>(card, "grdMin");
    QTableWidgetItem *cell = grid->item(row - 1, stores::MinimumGrid::MinQtyColumn);
    QVERIFY(cell);
    grid->setCurrentItem(cell);
    grid->editItem(cell);
    QLineEdit *editor = grid->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->clear();
    QTest::keyClicks(editor, value);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(grid->TextMatrix(row, stores::MinimumGrid::MinQtyColumn), value);
}

}  // namespace cardtest
