#pragma once
// A save's context made by hand: the saves read no global session, so a test states who saves
// where and when, and may leave the session elsewhere to show it.
//
//   const frame::SaveContext ctx = testsupport::saveContext(3, "DESK-1", QDateTime(QDate(2026, 3, 10), QTime(10, 30, 15)), 2);
//   const auto r = purchasing::savePurchase(card, ctx, conn());
#include <QDateTime>
#include <QString>

#include "frame/core/session.h"
#include "frame/ledger/savecontext.h"

namespace testsupport {

inline frame::SaveContext saveContext(int userId, const QString &desk, const QDateTime &at, int accountPeriod = 0) {
    frame::SaveContext ctx;
    ctx.userId = userId;
    ctx.desk = desk;
    ctx.day = at.date();
    ctx.time = QTime(at.time().hour(), at.time().minute(), at.time().second());
    ctx.accountPeriod = accountPeriod;
    return ctx;
}

// The signed-in session somewhere else than any test's context, so that a value the save took
// from it instead of its context shows.
inline void sessionElsewhere() {
    frame::Session &s = frame::session();
    s.userId = 990;
    s.computerName = QStringLiteral("NOT-THIS-DESK");
    s.settings.accountPeriod = 99;
}

}  // namespace testsupport
