/*
 * Reads the session and the clock once into a SaveContext, so that journal lines built from it
 * share one user, accounting period, date and time.
 */
#include "frame/ledger/savecontext.h"

#include "frame/core/session.h"
#include "platform/ui/clock.h"

namespace frame {

SaveContext SaveContext::fromSession() {
    const Session &s = session();
    const QDateTime now = ui::Clock::now();
    SaveContext ctx;
    ctx.userId = s.userId;
    ctx.desk = s.computerName;
    ctx.day = now.date();
    ctx.time = QTime(now.time().hour(), now.time().minute(), now.time().second());
    ctx.accountPeriod = s.settings.accountPeriod;
    return ctx;
}

// The frame:: prefix is needed: the bare name would find this member, not the free function.
int SaveContext::openSession(db::Connection &connection) const { return frame::openSession(cashDesk, connection); }

TransactionParams SaveContext::journalLine() const {
    TransactionParams p;
    p.AccPr = accountPeriod;
    p.UD = userId;
    p.TrD = day;
    p.TrTm = time;
    return p;
}

}  // namespace frame
