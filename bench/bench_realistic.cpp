// The desks' reads at a hospital's ten years (bench/realdata.h: 1,000,000 patients with common
// names, 3,000,000 visits, 6,000,000 patient-ledger lines, 5,000,000 sale lines on 10,000
// items, 1,000,000 invoices), through the stores the screens call, on both backends:
//   - the sale receipt's header of one invoice (target 10 ms, a lookup);
//   - the sale desk's patient search by number and by a common name start (50 ms a keystroke;
//     for the name, the first screenful the grid shows and a page far down as it scrolls);
//   - the visit search by a common name start, newest 200, and by part of a contact number or
//     an address (50 ms);
//   - the patient search's first page: opening list, part of a name, a serial typed (50 ms).
//
//   scripts/bench bench_realistic                       both backends, the load kept in build/bench-data
//   WELKARA_BENCH_SCALE=0.1 scripts/bench bench_realistic   a tenth of every count
//
// Each benchmark reports its median over the repetitions, its worst run (worst_ms) and its first
// run on the newly opened connection (first_ms).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <vector>

#include "frame/data/receiptstore.h"
#include "frame/widgets/searchrows.h"
#include "platform/db/connection.h"
#include "realdata.h"
#include "reception/visitsearch.h"
#include "sales/salestore.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }
db::Backend backendOf(const benchmark::State &state) { return db::Backend(state.range(0)); }

template <typename Run>
void timed(benchmark::State &state, Run run) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count() / 1000.0);
        ms.push_back(elapsed.count());
    }
    if (ms.empty()) return;
    // The backends alternate from one benchmark to the next, so each opens its connection anew:
    // the first run is a desk's first search after it connects, whose pages a new session (or
    // a new map of the file) touches for the first time, and is often the worst. The other
    // backend's run before it may also have pushed its file's pages out of the operating
    // system's cache, as no server running one of them would: for a backend's own figures run
    // it alone (--benchmark_filter=/0/ for SQLite, /1/ for PostgreSQL).
    state.counters["first_ms"] = ms.front();
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
}

// Reads every row of the statement; gives the count.
int readAll(const db::Statement &s) {
    db::Result r = conn().query(s);
    int n = 0;
    while (r.next()) {
        benchmark::DoNotOptimize(r.value(0));
        ++n;
    }
    return n;
}

qint64 spread(qint64 i, qint64 count) { return 1 + (i * 7919 + 104729) % count; }

void BM_SaleReceiptHeader(benchmark::State &state) {
    if (!realdata::open(backendOf(state), state)) return;
    const realdata::Size z = realdata::Size::fromEnvironment();
    qint64 i = 0;
    frame::ReceiptStore store;
    timed(state, [&] {
        const frame::ReceiptHeader h = store.header(frame::ReceiptDocument::Sale, int(spread(++i, z.invoices)));
        if (!h.found) state.SkipWithError("invoice not found");
    });
}

void BM_SaleDeskPatientByNumber(benchmark::State &state) {
    if (!realdata::open(backendOf(state), state)) return;
    const realdata::Size z = realdata::Size::fromEnvironment();
    qint64 i = 0;
    sales::SaleStore store;
    timed(state, [&] {
        if (readAll(store.patientSearch(QString::number(spread(++i, z.patients)))) == 0) state.SkipWithError("patient not found");
    });
}

// The counter's grid reads a page as its fill does: the rows asked for and one more, which
// tells whether another page follows. Gives the rows read and leaves the last in `lastRow`.
int readPage(const sales::SaleStore &store, const QString &typed, QVariantList &lastRow, int rows) {
    db::Result r = conn().query(store.patientSearchPage(typed, lastRow, rows + 1));
    int n = 0;
    while (r.next()) {
        if (++n > rows) break;
        lastRow.clear();
        for (int c = 0; c < r.columnCount(); ++c) lastRow << r.value(c);
    }
    return qMin(n, rows);
}

// "Ali": one patient in twenty, three visits each; the first screenful of the grid.
void BM_SaleDeskNameFirstScreen(benchmark::State &state) {
    if (!realdata::open(backendOf(state), state)) return;
    sales::SaleStore store;
    timed(state, [&] {
        QVariantList lastRow;
        if (readPage(store, realdata::CommonNameStart, lastRow, 100) < 100) state.SkipWithError("too few rows");
    });
}

// A page of 300 far down the same list, as scrolling reads it: after the 120,000th row.
void BM_SaleDeskNameLaterPage(benchmark::State &state) {
    if (!realdata::open(backendOf(state), state)) return;
    sales::SaleStore store;
    QVariantList after;
    const int before = qMin<qint64>(120000, realdata::Size::fromEnvironment().visits / 25);
    for (int read = 0; read < before;) read += readPage(store, realdata::CommonNameStart, after, qMin(10000, before - read));
    timed(state, [&] {
        QVariantList lastRow = after;
        if (readPage(store, realdata::CommonNameStart, lastRow, 300) < 300) state.SkipWithError("too few rows");
    });
}

// Every visit of the "Ali" patients, as scrolling to the grid's end reads them: the first page,
// then 300 at a time.
void BM_SaleDeskNameAllRows(benchmark::State &state) {
    if (!realdata::open(backendOf(state), state)) return;
    sales::SaleStore store;
    timed(state, [&] {
        QVariantList lastRow;
        int rows = readPage(store, realdata::CommonNameStart, lastRow, 100);
        for (int got = rows; got > 0; rows += got) got = readPage(store, realdata::CommonNameStart, lastRow, 300);
        state.counters["rows"] = rows;
    });
}

void BM_VisitSearchCommonName(benchmark::State &state) {
    if (!realdata::open(backendOf(state), state)) return;
    timed(state, [&] {
        reception::VisitSearch s;
        s.name = realdata::CommonNameStart;
        state.counters["rows"] = readAll(reception::visitSearch(s));
    });
}

// A name and surname start that finds a few thousand patients.
void BM_VisitSearchFullName(benchmark::State &state) {
    if (!realdata::open(backendOf(state), state)) return;
    timed(state, [&] {
        reception::VisitSearch s;
        s.name = QStringLiteral("Fatima Kh");
        state.counters["rows"] = readAll(reception::visitSearch(s));
    });
}

void BM_VisitSearchContactPart(benchmark::State &state) {
    if (!realdata::open(backendOf(state), state)) return;
    int i = 0;
    timed(state, [&] {
        reception::VisitSearch s;
        s.contact = QStringLiteral("%1").arg(1000 + (++i * 7919) % 9000);  // four digits found anywhere in the number
        state.counters["rows"] = readAll(reception::visitSearch(s));
    });
}

void BM_VisitSearchAddressPart(benchmark::State &state) {
    if (!realdata::open(backendOf(state), state)) return;
    static const QStringList parts{QStringLiteral("bahria"), QStringLiteral("Street 17,"), QStringLiteral("house 88"), QStringLiteral("Valenc")};
    int i = 0;
    timed(state, [&] {
        reception::VisitSearch s;
        s.address = parts[++i % parts.size()];
        state.counters["rows"] = readAll(reception::visitSearch(s));
    });
}

// A part no address holds: the search must still answer at once.
void BM_VisitSearchAddressMissing(benchmark::State &state) {
    if (!realdata::open(backendOf(state), state)) return;
    timed(state, [&] {
        reception::VisitSearch s;
        s.address = QStringLiteral("Karachi");
        state.counters["rows"] = readAll(reception::visitSearch(s));
    });
}

// The patient search as its grid fills: the first page of rows the grid reads at once, on a day
// of the kept years.
int fillFinder(reception::FinderPurpose purpose, const reception::FinderBoxes &typed) {
    return readAll(frame::statementPage(reception::finderSearch(purpose, typed, QDate(2026, 6, 2)), 0, frame::SearchRows::FirstPage + 1));
}

// Opened for a new entry: the newest 50 visits not admitted and not of the day.
void BM_FinderOpening(benchmark::State &state) {
    if (!realdata::open(backendOf(state), state)) return;
    timed(state, [&] { state.counters["rows"] = fillFinder(reception::FinderPurpose::NewEntry, {}); });
}

// A part inside a name: one first name and surname pair, a thousandth of the patients.
void BM_FinderNamePart(benchmark::State &state) {
    if (!realdata::open(backendOf(state), state)) return;
    static const QStringList parts{QStringLiteral("tima Qure"), QStringLiteral("san Lodh"), QStringLiteral("ran Durr")};
    int i = 0;
    timed(state, [&] {
        reception::FinderBoxes typed;
        typed.name = parts[++i % parts.size()];
        state.counters["rows"] = fillFinder(reception::FinderPurpose::Editing, typed);
    });
}

// "00012": visit 12 of every month.
void BM_FinderSerial(benchmark::State &state) {
    if (!realdata::open(backendOf(state), state)) return;
    timed(state, [&] {
        reception::FinderBoxes typed;
        typed.prNo = QStringLiteral("00012");
        state.counters["rows"] = fillFinder(reception::FinderPurpose::NewEntry, typed);
    });
}

// 15 runs each; WELKARA_BENCH_RUNS sets fewer for a slow "before".
void both(benchmark::internal::Benchmark *b) {
    const int runs = qEnvironmentVariableIntValue("WELKARA_BENCH_RUNS");
    b->Arg(int(db::Backend::Sqlite))->Arg(int(db::Backend::Postgres))->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(runs > 0 ? runs : 15);
}

}  // namespace

BENCHMARK(BM_SaleReceiptHeader)->Apply(both);
BENCHMARK(BM_SaleDeskPatientByNumber)->Apply(both);
BENCHMARK(BM_SaleDeskNameFirstScreen)->Apply(both);
BENCHMARK(BM_SaleDeskNameLaterPage)->Apply(both);
BENCHMARK(BM_SaleDeskNameAllRows)->Apply(both);
BENCHMARK(BM_VisitSearchCommonName)->Apply(both);
BENCHMARK(BM_VisitSearchFullName)->Apply(both);
BENCHMARK(BM_VisitSearchContactPart)->Apply(both);
BENCHMARK(BM_VisitSearchAddressPart)->Apply(both);
BENCHMARK(BM_VisitSearchAddressMissing)->Apply(both);
BENCHMARK(BM_FinderOpening)->Apply(both);
BENCHMARK(BM_FinderNamePart)->Apply(both);
BENCHMARK(BM_FinderSerial)->Apply(both);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
