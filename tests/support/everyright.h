#pragma once
// A workstation started and signed in through the login window, as a user holding every right
// would sign in (user 1, "amina", password "a"), with the login's database update left out.
//
//   ws.emplace();
//   testsupport::signInHoldingEveryRight(*ws);
//   QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
#include <QTest>

#include "frame/shell/frmMD.h"
#include "support/users.h"
#include "support/workstation.h"

namespace testsupport {

inline void signInHoldingEveryRight(Workstation &ws) {
    ws.setDatabaseUpdate([](db::Connection &) {});
    QList<frame::Right> all;
    for (const frame::RightDef &d : frame::rightTable()) all << d.right;
    seedUser(1, QStringLiteral("amina"), all, QStringLiteral("a"));
    ws.start();
    QVERIFY(QTest::qWaitForWindowActive(ws.main()));
    ws.signIn(QStringLiteral("1"), QStringLiteral("amina"), QStringLiteral("a"));
}

}  // namespace testsupport
