// The management view's doctors' details of one month: the month's visits and the revenue of
// the twelve charge heads, for every consultant and for one, read whole as the grids show
// them, on each backend. Target: at most 100 ms. Two years of visits with two patient-ledger
// lines each (one of a head outside the revenue grid); the visits of a month are
// WELKARA_BENCH_VISITS_PER_MONTH (default 2,000; the reception load of bench_reception holds
// about 25,000).
//
//   build/bench/bench_adminview       SQLite (PostgreSQL too when WELKARA_TEST_PGHOST/PORT are set)
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "frame/ledger/accountids.h"
#include "frame/ledger/adminviewstore.h"
#include "platform/db/transaction.h"
#include "support/testdb.h"
#include "timedruns.h"

namespace {

constexpr int Months = 24;
constexpr int Consultants = 40;
constexpr int Patients = 20000;
const QDate FirstDay(2023, 1, 1);
const int Heads[] = {frame::DoctorFeeHead, frame::LabTestsAccount, frame::XRayAccount, frame::RoomChargesHead};

void seed(int visitsPerMonth) {
    db::Connection &c = db::mainConnection();
    db::Transaction tx(c);
    c.execute(QStringLiteral("insert into Departments (DepID, DepName) values (1, 'Medicine')"));
    for (int e = 1; e <= Consultants; ++e)
        c.execute(QStringLiteral("insert into Staff (EID, EmpName, isConsultant, Act, DepID) values (?, ?, 1, 1, 1)"),
                  {e, QStringLiteral("Dr %1").arg(e)});
    for (int p = 1; p <= Patients; ++p)
        c.execute(QStringLiteral("insert into Patients (PID, PName, PContactNo) values (?, ?, '0300')"), {p, QStringLiteral("Patient %1").arg(p)});
    const QString visit = QStringLiteral("insert into PHistory (Mont, MSNO, PRNO, PID, RgDate, RTime, EID, DepID, admitted) values (?, ?, ?, ?, ?, ?, ?, 1, 0)");
    const QString charge = QStringLiteral("insert into PAccount (PRNO, LOC, ActNo, Details, dat, Amount, Disc, AmountIn, EID) values (?, 4, ?, ?, ?, ?, 0, ?, ?)");
    int n = 0;
    for (int m = 0; m < Months; ++m) {
        const QDate month = FirstDay.addMonths(m);
        const QString mont = month.toString(QStringLiteral("MMM-yyyy"));
        for (int v = 1; v <= visitsPerMonth; ++v, ++n) {
            const QDate day = month.addDays(v % month.daysInMonth());
            const QString prNo = month.toString(QStringLiteral("yyMM")) + QStringLiteral("-%1").arg(v, 5, 10, QLatin1Char('0'));
            const int eid = 1 + n % Consultants;
            c.execute(visit, {mont, v, prNo, 1 + n % Patients, day, QTime(8, 0).addSecs(v % 36000), eid});
            const int head = Heads[n % 4];
            c.execute(charge, {prNo, head, QStringLiteral("Charge %1").arg(head), day, 500 + n % 7, 500 + n % 7, eid});
            c.execute(charge, {prNo, frame::PatientAdvanceAccount, QStringLiteral("Advance"), day, 1000, 1000, eid});
        }
    }
    tx.commit();
}

// Both grids' rows read to the end, as FillGrid reads them.
qint64 readAll(db::Connection &c, const db::Statement &s) {
    db::Result r = c.query(s);
    qint64 rows = 0;
    while (r.next()) {
        benchmark::DoNotOptimize(r.value(0));
        ++rows;
    }
    return rows;
}

double detailsMs(frame::AdminViewStore &store, qint64 consultant) {
    const QDate from = FirstDay.addMonths(Months - 2), to = from.addMonths(1).addDays(-1);
    QElapsedTimer t;
    t.start();
    readAll(db::mainConnection(), frame::AdminViewStore::visits(from, to, consultant));
    readAll(db::mainConnection(), store.revenue(from, to, consultant));
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const int perMonth = qEnvironmentVariableIsSet("WELKARA_BENCH_VISITS_PER_MONTH") ? qEnvironmentVariableIntValue("WELKARA_BENCH_VISITS_PER_MONTH") : 2000;
    std::printf("%-9s %-48s %10s %10s %8s\n", "backend", "what", "best ms", "mean ms", "target");
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        if (!testdb::available(backend)) continue;
        testdb::fresh(backend);
        seed(perMonth);
        if (backend == db::Backend::Postgres) db::mainConnection().executeDirect(QStringLiteral("analyze"));
        frame::AdminViewStore store;
        for (qint64 consultant : {qint64(0), qint64(7)}) {
            detailsMs(store, consultant);  // the first run prepares the statements
            const bench::RunTimes t = bench::timeRuns(20, [&] { return detailsMs(store, consultant); });
            const QString what = QStringLiteral("doctors' details, %1 visits/month, %2").arg(perMonth).arg(consultant ? "one consultant" : "all");
            std::printf("%-9s %-48s %10.2f %10.2f %8s\n", qPrintable(db::backendName(backend)), qPrintable(what), t.best, t.mean, "100");
        }
        db::mainConnection().close();
    }
    benchmark::Shutdown();
    return 0;
}
