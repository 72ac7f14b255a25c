#pragma once
// A workstation started and signed in through the login window, as a user holding every right
// would sign in (user 1, "amina", password "a"), with the login's database update left out.
//
//   ws.emplace();
//   testsupport::signInHoldingEveryRight(*ws);
//   QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "frame/shell/frmMD.h"
#include "support/users.h"
#include "support/workstation.h"

namespace testsupport {

// Every right the rights table holds.
inline QList<frame::Right> everyRight() {
    QList<frame::Right> all;
    for (const frame::RightDef &d : frame::rightTable()) all << d.right;
    return all;
}

inline void signInHoldingEveryRight(Workstation &ws) {
    ws.setDatabaseUpdate([](db::Connection &) {});
    seedUser(1, QStringLiteral("amina"), everyRight(), QStringLiteral("a"));
    ws.start();
    QVERIFY(QTest::qWaitForWindowActive(ws.main()));
    ws.signIn(QStringLiteral("1"), QStringLiteral("amina"), QStringLiteral("a"));
}

// Every screen closed, the launcher and the login left as they are, and every window of its own
// (a statement's preview) closed too: a row of a test over every screen starts from the frame alone.
inline void closeEveryScreen(Workstation &ws) {
    frame::frmMD *main = ws.main();
    for (QMdiSubWindow *sub : main->mdiArea()->subWindowList()) {
        const QString name = sub->widget() ? sub->widget()->objectName() : QString();
        if (name != QLatin1String("frmMain") && name != QLatin1String("frmLogin2")) sub->close();
    }
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != main && top->isVisible()) top->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ws.ui.clear();
}

}  // namespace testsupport
