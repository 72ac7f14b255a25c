// The cash session recount the session screen runs every ten seconds: one desk's session of
// 2,000 journal lines among the lines of many other sessions, on each backend. Target: at most
// 10 ms. Then the closing of that session (its row held, recounted, the next one opened), a
// save: target 50 ms. The journal's size is WELKARA_BENCH_SESSION_LINES (default 100,000 lines; the
// reception load of bench_reception holds 20,000,000).
//
//   build/bench/bench_sessions        SQLite (PostgreSQL too when WELKARA_TEST_PGHOST/PORT are set)
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "frame/ledger/locationcodes.h"
#include "frame/ledger/sessionstore.h"
#include "platform/db/transaction.h"
#include "support/testdb.h"
#include "timedruns.h"

namespace {

constexpr int SessionLines = 2000;
constexpr int CountedSession = 4242;
const int Codes[] = {frame::Loc::Sale, frame::Loc::SaleReturn, frame::Loc::OpdLaboratory, frame::Loc::OpdConsultation,
                     frame::Loc::RoomCharges, frame::Loc::Admission, frame::Loc::GeneralVoucher, frame::Loc::Purchase};

// Lines spread over sessions of 1,000 lines each, then the counted session's own.
void seedJournal(int otherLines) {
    db::Connection &c = db::mainConnection();
    db::Transaction tx(c);
    const QString sql = QStringLiteral("insert into AccTransactions (AccTID, LOC, SnID, DR, CR, TrDate, Description) values (1, ?, ?, ?, ?, ?, 'cash')");
    auto line = [&](int i, int session) {
        const int loc = Codes[i % 8];
        const double amount = 10 + i % 900;
        c.execute(sql, {loc, session, loc == frame::Loc::SaleReturn ? 0.0 : amount, loc == frame::Loc::SaleReturn ? amount : 0.0,
                        QDate(2024, 1, 1).addDays(i % 365)});
    };
    for (int i = 0; i < otherLines; ++i) line(i, 1 + i / 1000 + (i / 1000 >= CountedSession - 1 ? 1 : 0));
    for (int i = 0; i < SessionLines; ++i) line(i, CountedSession);
    tx.commit();
}

// The counted session open at the reception, as the closing finds it.
void reopenCountedSession() {
    db::Connection &c = db::mainConnection();
    db::Transaction tx(c);
    const int desk = int(frame::CashDesk::Reception);
    c.execute(QStringLiteral("delete from AccSessions where SecID = ?"), {desk});
    c.execute(QStringLiteral("insert into AccSessions (SnID, SecID, SecName, StDate, StTime, UID, Act) values (?, ?, ?, ?, ?, 1, 1)"),
              {CountedSession, desk, frame::deskName(frame::CashDesk::Reception), QDate(2024, 1, 1), QTime(8, 0)});
    tx.commit();
}

double closeMs(frame::SessionStore &store, db::Money total) {
    reopenCountedSession();
    QElapsedTimer t;
    t.start();
    const frame::ClosingOutcome outcome = store.close({.desk = frame::CashDesk::Reception, .session = CountedSession, .shownTotal = total,
                                                       .counted = total, .depositor = QStringLiteral("Desk"),
                                                       .receiver = QStringLiteral("Accounts"), .userId = 1,
                                                       .at = QDateTime(QDate(2024, 1, 2), QTime(20, 0))});
    const double ms = t.nsecsElapsed() / 1e6;
    if (outcome.kind != frame::ClosingOutcome::Closed) std::fprintf(stderr, "the session did not close (%d)\n", int(outcome.kind));
    return ms;
}

double recountMs(frame::SessionStore &store) {
    QElapsedTimer t;
    t.start();
    benchmark::DoNotOptimize(store.total(frame::CashDesk::Reception, CountedSession));
    benchmark::DoNotOptimize(store.total(frame::CashDesk::Admission, CountedSession));
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int otherLines = qEnvironmentVariableIsSet("WELKARA_BENCH_SESSION_LINES") ? qEnvironmentVariableIntValue("WELKARA_BENCH_SESSION_LINES") : 100000;
    std::printf("%-9s %-40s %10s %10s %8s\n", "backend", "what", "best ms", "mean ms", "target");
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        if (!testdb::available(backend)) continue;
        testdb::fresh(backend);
        seedJournal(otherLines);
        frame::SessionStore store;
        recountMs(store);  // the first run prepares the statements
        const bench::RunTimes recount = bench::timeRuns(50, [&] { return recountMs(store); });
        const QString what = QStringLiteral("both desks' recount, %1 journal lines").arg(otherLines + SessionLines);
        std::printf("%-9s %-40s %10.2f %10.2f %8s\n", qPrintable(db::backendName(backend)), qPrintable(what), recount.best, recount.mean, "10");

        const db::Money takings = store.total(frame::CashDesk::Reception, CountedSession);
        closeMs(store, takings);
        const bench::RunTimes closing = bench::timeRuns(15, [&] { return closeMs(store, takings); });
        std::printf("%-9s %-40s %10.2f %10.2f %8s\n", qPrintable(db::backendName(backend)), "the reception session's closing", closing.best,
                    closing.mean, "50");
        db::mainConnection().close();
    }
    benchmark::Shutdown();
    return 0;
}
