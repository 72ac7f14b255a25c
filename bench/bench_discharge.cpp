// The discharge of an admission with 500 ledger lines of every kind (room charges of its stays,
// general charges, receipts, laboratory and special-diagnostics rows, pharmacy sales and
// returns) on a journal of 1,000,000 lines: the visit, bed and stay closed, the stays recounted,
// the room-charge rows rebuilt, the balance read and the settlement row and journal lines
// written, in one transaction. Each iteration discharges a new admission made outside the
// timing. One backend per run; WELKARA_BENCH_JOURNAL_LINES sets a smaller journal for a trial:
//
//   QT_QPA_PLATFORM=offscreen WELKARA_TEST_BACKEND=sqlite WELKARA_BENCH_JOURNAL_LINES=50000 bench_discharge
//   . /tmp/wkpg/env.sh; QT_QPA_PLATFORM=offscreen WELKARA_TEST_BACKEND=postgres bench_discharge
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "frame/core/session.h"
#include "frame/ledger/locationcodes.h"
#include "inpatient/finalsettlement.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "support/allmodules.h"
#include "support/savecontext.h"
#include "support/testdb.h"

namespace {

qint64 journalLines() {
    const qint64 n = qEnvironmentVariableIntValue("WELKARA_BENCH_JOURNAL_LINES");
    return n > 0 ? n : 1000000;
}

const QDate Admitted(2024, 3, 1);
const QDate Today(2024, 3, 9);
constexpr int LedgerLines = 500;
constexpr int Beds = 1000;

db::Connection &conn() { return db::mainConnection(); }
bool postgres() { return conn().backend() == db::Backend::Postgres; }

QString series() {
    return postgres() ? QStringLiteral("generate_series(1, ?) as s(n)")
                      : QStringLiteral("(with recursive s(n) as (select 1 union all select n + 1 from s where n < ?) select n from s) s");
}

QString dayAfter(const QString &first, const QString &days) {
    return postgres() ? QStringLiteral("(date '%1' + %2)").arg(first, days)
                      : QStringLiteral("date('%1', '+' || (%2) || ' days')").arg(first, days);
}

void generate() {
    testsupport::registerAllModules();
    testdb::fresh();
    frame::session().computerName = QStringLiteral("BENCH");
    frame::session().userId = 1;
    QElapsedTimer t;
    t.start();
    db::Transaction tx(conn());
    conn().execute(QStringLiteral("insert into RoomTypes (RTID, RoomType) values (1, 'General Ward')"));
    conn().execute(QStringLiteral("insert into Rooms (RTID, RoomID, RoomName, Charges) values (1, 1, 'Ward A', 1500)"));
    conn().execute(QStringLiteral("insert into Beds (RTID, RoomID, BedID, BedRefName, PID) select 1, 1, n, 'Bed ' || n, 0 from ") + series(),
                   {Beds});
    // Pairs of a cash desk's takings over three years, with their day totals kept by the journal.
    conn().execute(QStringLiteral("insert into AccTransactions (Acc_pID, AccTID, RefID, PerID, RNDT, LOC, TrDate, Description, DR, CR, "
                                  "RSNO, UID, PRNo, SnID) select 1, case when n % 2 = 0 then 107 else 108 end, "
                                  "case when n % 2 = 0 then 108 else 107 end, 1000 + n % 5000, 'T' || (n / 2), 11, ") +
                       dayAfter(QStringLiteral("2021-03-01"), QStringLiteral("(n / 2) % 1090")) +
                       QStringLiteral(", 'Sale', case when n % 2 = 0 then 100 + n % 900 else 0 end, "
                                      "case when n % 2 = 1 then 100 + (n - 1) % 900 else 0 end, 1, 1, '202103-00001', 1 from ") +
                       series(),
                   {journalLines()});
    tx.commit();
    if (postgres()) conn().executeDirect(QStringLiteral("analyze"));
    qInfo("generated a journal of %lld lines in %.0f s", journalLines(), t.elapsed() / 1000.0);
}

// Admission i: two stays (the first closed after three days in another bed), then 500 ledger
// rows spread over the kinds a stay collects.
QString admit(int i) {
    const QString prNo = QStringLiteral("202403-%1").arg(i, 5, 10, QChar(u'0'));
    const int bed = 1 + i % Beds;
    conn().execute(QStringLiteral("insert into PHistory (Mont, MSNO, PRNO, PID, RgDate, EID, DepID, admitted, admType) "
                                  "values ('Mar-2024', ?, ?, ?, ?, 1, 1, 1, 1)"),
                   {i, prNo, 100000 + i, Admitted});
    conn().execute(QStringLiteral("update Beds set PID = ? where BedID = ?"), {100000 + i, bed});
    conn().execute(QStringLiteral("insert into Admissions (PRNO, RTID, RoomID, BedID, Rate, Disc, Net, Dys, FDate, TDate, TAmount) "
                                  "values (?, 1, 1, ?, 1500, 0, 1500, 3, ?, ?, 4500), (?, 1, 1, ?, 1500, 100, 1400, 1, ?, null, 1400)"),
                   {prNo, 1 + (bed + 1) % Beds, Admitted, Admitted.addDays(3), prNo, bed, Admitted.addDays(3)});
    conn().execute(QStringLiteral("insert into PAccount (PRNO, LOC, ActNo, RefNO, CODE, dat, Details, Amount, Disc, AmountIn, AmtRec, RNDT, SnID) "
                                  "select ?, case n % 8 when 0 then 5 when 4 then 11 when 5 then 12 when 6 then 18 when 7 then 19 else 6 end, "
                                  "case n % 8 when 0 then 134 when 3 then 107 else 119 end, n, cast(n as varchar(10)), ?, 'Line', "
                                  "case n % 8 when 3 then 0 else 100 + n end, 0, case n % 8 when 3 then 0 else 100 + n end, "
                                  "case n % 8 when 3 then 200 + n else 0 end, 'BENCHTOKEN', 1 from ") +
                       series(),
                   {prNo, Admitted.addDays(2), LedgerLines});
    return prNo;
}

void BM_Discharge(benchmark::State &state) {
    static bool generated = false;
    if (!generated) generate();
    generated = true;
    const frame::SaveContext ctx = testsupport::saveContext(1, QStringLiteral("BENCH"), QDateTime(Today, QTime(10, 0)));
    int i = int(conn().scalar(QStringLiteral("select count(*) from PHistory")).toLongLong());
    for (auto _ : state) {
        state.PauseTiming();
        ++i;
        const QString prNo = admit(i);
        inpatient::DischargeEntry e;
        e.settlement = {prNo, inpatient::AdmissionType::General, 1, QStringLiteral("BENCHRECEIPT%1").arg(i, 8, 10, QChar(u'0'))};
        e.pid = 100000 + i;
        e.day = Today;
        e.remarks = QStringLiteral("Bench");
        state.ResumeTiming();
        const auto done = inpatient::dischargePatient(e, ctx);
        if (!done.isSaved()) state.SkipWithError("discharge refused");
    }
    state.counters["journal_lines"] = double(journalLines());
}

}  // namespace

BENCHMARK(BM_Discharge)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
