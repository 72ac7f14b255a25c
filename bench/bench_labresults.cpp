// Result entry on a laboratory's result lines (default 5,000,000; WELKARA_BENCH_LABLINES sets
// another count): a result saved with its announcement taken off (target at most 50 ms),
// an order loaded as the screen loads it (target at most 20 ms: patient block, tests, numbering,
// lines and the first line's details), and the count of waiting announcements every timer tick
// reads, which an index serves. On the embedded database and, when WELKARA_TEST_PGHOST/PGPORT
// are set, on PostgreSQL.
//
//   WELKARA_BENCH_LABLINES=50000 bench_labresults     a quick run on small data
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include "benchdb.h"
#include "laboratory/resultentrystore.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "support/allmodules.h"
#include "support/testdb.h"

namespace {

constexpr int LinesPerOrder = 10;
constexpr int AnnouncedEvery = 50;  // one order in so many still waits for its results

db::Connection &conn() { return db::mainConnection(); }

int lineCount() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("WELKARA_BENCH_LABLINES", &ok);
    return ok && n >= LinesPerOrder ? n : 5000000;
}
int orderCount() { return lineCount() / LinesPerOrder; }

// Five tests of two lines each; every order takes all five, so ten result lines an order.
// Orders in blocks of one statement each, so that millions of lines load in minutes.
void generate(db::Backend backend) {
    testdb::fresh(backend);
    const int orders = orderCount();
    const QDate day(2024, 3, 5);
    conn().execute(QStringLiteral("insert into Patients (PID, RDate, PName, Gender) values (1, ?, 'Bench Patient', 'F')"), {day});
    conn().execute(QStringLiteral("insert into PHistory (PRNO, PID, RgDate, Age) values ('PR-1', 1, ?, '30')"), {day});
    for (int t = 1; t <= 5; ++t) {
        const QString code = QStringLiteral("T%1").arg(t);
        conn().execute(QStringLiteral("insert into TMain (SNO, CODE, NAME, HID, POP, Price) values (?, ?, ?, 1, 'A', 100)"),
                       {t, code, QStringLiteral("Test %1").arg(t)});
        conn().execute(QStringLiteral("insert into THeading (Code, HSNO, Heading, HPNO) values (?, 1, 'Heading', 1)"), {code});
        for (int d = 1; d <= 2; ++d)
            conn().execute(QStringLiteral("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO) values (?, 1, ?, 'Line', 'mg', 'nil', '', ?)"),
                           {code, d, d});
    }
    const QString seq = QStringLiteral("with recursive seq(n) as (select cast(? as integer) union all select n + 1 from seq where n < ?) ");
    constexpr int Block = 20000;
    for (int first = 1; first <= orders; first += Block) {
        const int last = std::min(orders, first + Block - 1);
        db::Transaction tx(conn());
        conn().execute(seq + QStringLiteral("insert into Lab (InvNo, PRNO, dat, DelDat, EID, EDT) select n, 'PR-1', ?, ?, 0, 0 from seq"),
                       {first, last, day, day});
        conn().execute(seq + QStringLiteral("insert into LabTest (RnSNO, SNO, InvNo, Code, HSNO, DSNO, Result, Remarks, PRT, TrackR) "
                                            "select (m.SNO - 1) * 2 + d.DSNO, m.SNO, s.n, m.CODE, d.HSNO, d.DSNO, d.RESULT, '...', 'Y', 0 "
                                            "from seq s cross join TMain m join TDes d on d.CODE = m.CODE"),
                       {first, last});
        conn().execute(seq + QStringLiteral("insert into TestAlert (InvNo, PRNO, Code, SNO, TestName, Sav) "
                                            "select s.n, 'PR-1', m.CODE, m.SNO, m.NAME, 1 from seq s cross join TMain m where s.n % ? = 0"),
                       {first, last, AnnouncedEvery});
        tx.commit();
    }
    if (backend == db::Backend::Postgres) conn().executeDirect(QStringLiteral("analyze"));
}

void ensureData(db::Backend backend) {
    static std::optional<db::Backend> generated;
    if (generated == backend) return;
    generate(backend);
    generated = backend;
}

int readAll(const db::Statement &statement) {
    int rows = 0;
    db::Result r = conn().query(statement);
    while (r.next()) {
        benchmark::DoNotOptimize(r.value(0));
        ++rows;
    }
    return rows;
}

void msPer(benchmark::State &state, qint64 elapsedNs, qint64 actions, const char *counter) {
    state.counters[counter] = actions ? double(elapsedNs) / 1e6 / double(actions) : 0;
}

// A result typed on a line of an announced order: the line written and the announcement gone.
void resultSave(benchmark::State &state, db::Backend backend) {
    ensureData(backend);
    laboratory::ResultEntryStore store;
    QRandomGenerator random(7);
    const int announced = orderCount() / AnnouncedEvery;
    qint64 saves = 0, savingNs = 0;
    for (auto _ : state) {
        const int order = AnnouncedEvery * (1 + int(random.bounded(std::max(announced, 1))));
        const int test = 1 + int(random.bounded(5));
        // What the screen read of the test when it showed the order: not part of the save.
        const frame::RecordRead read = frame::RecordRead::of(laboratory::ResultEntryStore::testLines(order, test, QStringLiteral("T%1").arg(test)));
        QElapsedTimer clock;
        clock.start();
        store.saveResult({order, test, (test - 1) * 2 + 1, QStringLiteral("T%1").arg(test), 1, 1}, QStringLiteral("O'Neil 5%"), read);
        savingNs += clock.nsecsElapsed();
        ++saves;
    }
    msPer(state, savingNs, saves, "ms/save");
}

// An order opened as the screen opens it.
void loadOrder(benchmark::State &state, db::Backend backend) {
    ensureData(backend);
    laboratory::ResultEntryStore store;
    QRandomGenerator random(11);
    qint64 loads = 0, lines = 0;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        const int order = 1 + int(random.bounded(orderCount()));
        benchmark::DoNotOptimize(store.header(order));
        benchmark::DoNotOptimize(store.testsRequired(order));
        store.NumberNewLines(order);
        const laboratory::TestReads reads = store.readTests(order);
        lines += readAll(store.resultLines(order, reads.keys()));
        readAll(store.lineDetails({order, 1, 1, QStringLiteral("T1"), 1, 1}));
        ++loads;
    }
    msPer(state, clock.nsecsElapsed(), loads, "ms/load");
    state.counters["lines/load"] = loads ? double(lines) / double(loads) : 0;
}

// The plan the embedded database chose for the count, printed once: an index, not the table.
// (The server's connection prepares every statement, and an explain cannot be prepared.)
void printCountPlan(db::Backend backend) {
    if (backend != db::Backend::Sqlite) return;
    db::Result r = conn().query(QStringLiteral("explain query plan select count(*) from TestAlert where Sav = 1"));
    while (r.next()) std::printf("  plan: %s\n", qPrintable(r.value(3).toString()));
}

// The timer's count of waiting announcements.
void alertCount(benchmark::State &state, db::Backend backend) {
    ensureData(backend);
    static std::optional<db::Backend> planned;
    if (planned != backend) {
        printCountPlan(backend);
        planned = backend;
    }
    laboratory::ResultEntryStore store;
    qint64 ticks = 0;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.alertCount());
        ++ticks;
    }
    msPer(state, clock.nsecsElapsed(), ticks, "ms/tick");
}

void registerFor(db::Backend backend, const char *label) {
    const auto add = [&](const char *name, void (*run)(benchmark::State &, db::Backend)) {
        benchmark::RegisterBenchmark(QStringLiteral("LabResults/%1/%2").arg(QLatin1String(label), QLatin1String(name)).toUtf8().constData(),
                                     [backend, run](benchmark::State &s) { run(s, backend); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(200);
    };
    add("ResultSave", resultSave);
    add("LoadOrder", loadOrder);
    add("AlertCount", alertCount);
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    testsupport::registerAllModules();
    registerFor(db::Backend::Sqlite, "sqlite");
    if (bench::havePostgres()) registerFor(db::Backend::Postgres, "postgres");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
