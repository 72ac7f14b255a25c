// Sale counter speed on a pharmacy's ten years: 10,000 items at the pharmacy and 5,000,000
// sale lines over them (500,000 invoices), generated on the embedded database and, when
// WELKARA_TEST_PGHOST/PGPORT are set, on PostgreSQL. Prints the time of one 20-line sale saved
// whole: header, lines, the items and batches locked and recounted at the pharmacy, the ledger
// row and the journal pair, and of a 20-line return saved the same way (target at most 50 ms each).
// The invoices are dated over ten years (about 40,000 lines a month): the sale viewer's
// ShowDocument (at most 10 ms) and rptSale over one month, rendered within ten times the time
// of reading its rows, are measured on them.
//
//   bench_sale                          SQLite only
//   scripts/bench bench_sale            also PostgreSQL
//   WELKARA_BENCH_BACKENDS=postgres     one backend only (sqlite, postgres; both when unset)
//   WELKARA_BENCH_SALE_LINES=200000     fewer sale lines, for a quick run on a busy machine
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>

#include "benchdb.h"
#include "frame/core/modules.h"
#include "frame/core/session.h"
#include "frame/data/receiptstore.h"
#include "frame/data/tokens.h"
#include "frame/printing/reportrunner.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "sales/saleinvoice.h"
#include "sales/salelisting.h"
#include "sales/saleviews.h"
#include "sales/salereturn.h"
#include "stores/movementtotals.h"
#include "support/allmodules.h"
#include "support/testdb.h"

namespace {

constexpr int Items = 10000;
constexpr int FullSaleLines = 5000000;
const int SaleLines = qEnvironmentVariableIsSet("WELKARA_BENCH_SALE_LINES") ? qEnvironmentVariableIntValue("WELKARA_BENCH_SALE_LINES") : FullSaleLines;
constexpr int Days = 3650;
constexpr int LinesPerInvoice = 10;
constexpr int LinesPerSale = 20;

QString databaseName() { return QStringLiteral("wk_bench_sale_%1").arg(QCoreApplication::applicationPid()); }

void fill(db::Connection &c, const QString &insert, int count, bool fromOne) {
    const QString numbers = fromOne ? QStringLiteral("with recursive n(k) as (select 1 union all select k + 1 from n where k < %1) ")
                                    : QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < %1) ");
    c.execute(numbers.arg(count) + insert);
}

void generate(db::Connection &c) {
    db::Transaction tx(c);
    c.execute(QStringLiteral("insert into Patients (PName, Gender, Address) values ('Amina', 'Female', 'Mall Road')"));
    c.execute(QStringLiteral("insert into PHistory (PRNO, PID, admType, DepID) values ('202403-00001', 1, 0, 1)"));
    fill(c, QStringLiteral("insert into Stock (Code, Name, cmp, PType, OpQty, OpBonus, Qty, Bonus, MinQty, ReqQty) "
                           "select 'I' || k, 'Item ' || k, 1, 1, 0, 0, 0, 0, 0, 0 from n"),
         Items, true);
    fill(c, QStringLiteral("insert into BatchExpiry (SNO, Code, Batch, OpQty, OpBon, Qty, Bon, Retail, TP, Cost) "
                           "select 1, 'I' || k, 'B1', 0, 0, 0, 0, 12.5, 10.5, 10 from n"),
         Items, true);
    fill(c, QStringLiteral("insert into StockIssued (IssID, Code, Name, PType, Pack, OpQty, OpUnit, Qty, Units, Retail, Cost, MinQty, ReqQty) "
                           "select 1, 'I' || k, 'Item ' || k, 1, 10, 10000000, 0, 0, 0, 12.5, 10, 0, 0 from n"),
         Items, true);
    fill(c, QStringLiteral("insert into BatchExpIssued (SNO, IssID, Code, Batch, OpQty, OpUnit, Qty, Units) "
                           "select 1, 1, 'I' || k, 'B1', 10000000, 0, 0, 0 from n"),
         Items, true);
    // The lines go in without the stock movement triggers; the schema run after the load makes
    // them again and fills the totals from the lines at once.
    stores::dropMovementTriggers(c);
    // Ten years of invoices from 1 January 2015, the same number each day.
    const QString day = QStringLiteral("((k - 1) * %1 / %2)").arg(Days).arg(SaleLines / LinesPerInvoice);
    const QString dated = c.backend() == db::Backend::Sqlite ? QStringLiteral("date('2015-01-01', '+' || %1 || ' days')").arg(day)
                                                             : QStringLiteral("date '2015-01-01' + %1").arg(day);
    fill(c, QStringLiteral("insert into InvM (InvNo, RNDT, dat, InvTime, PID, PRNO, DiscType, Disc, DiscAmount, Net, Total) "
                           "select k, 'S' || k, %1, '10:30:00', 1, '202403-00001', 1, 0, 0, 100, 100 from n")
                 .arg(dated),
         SaleLines / LinesPerInvoice, true);
    fill(c, QStringLiteral("insert into Invoice (SNO, RNDT, Code, Name, Batch, STP, Qty, Units, Stax, Disc, Net, Pack, InvNo, Cost, TP, Profit) "
                           "select i % 10 + 1, 'S' || (i / 10 + 1), 'I' || (i % %1 + 1), 'Item', 'B1', 12.5, i % 2, i % 7, 0, 0, 10, 10, "
                           "i / 10 + 1, 10, 10.5, 2 from n")
                 .arg(Items),
         SaleLines, false);
    tx.commit();
    frame::createOrUpgradeDatabase(c);
    if (c.backend() == db::Backend::Postgres) {
        // The identity goes on after the generated numbers, as on a database that made them.
        c.execute(QStringLiteral("select setval(pg_get_serial_sequence('invm', 'invno'), (select max(InvNo) from InvM))"));
        c.executeDirect(QStringLiteral("VACUUM ANALYZE"));
    } else {
        c.executeDirect(QStringLiteral("ANALYZE"));
    }
}

bool open(db::Backend backend, QTemporaryDir &dir) {
    testsupport::registerAllModules();
    return bench::openDatabase(backend, dir, databaseName());
}

void close(db::Backend backend) { bench::closeDatabase(backend, databaseName()); }

// 20 different items, scattered over all 10,000 from one sale to the next.
sales::SaleDocument nextSale() {
    static int k = 0;
    sales::SaleDocument d;
    d.pid = 1;
    d.prNo = QStringLiteral("202403-00001");
    d.received = db::Money::fromUnits(1000);
    for (int i = 0; i < LinesPerSale; ++i) {
        k = (k + 7919) % Items;
        sales::SaleLine line;
        line.code = QStringLiteral("I%1").arg(k + 1);
        line.name = QStringLiteral("Item");
        line.batch = QStringLiteral("B1");
        line.retail = db::Money::fromString(QStringLiteral("12.50"));
        line.packs = 1;
        line.units = 3;
        line.cost = db::Money::fromUnits(10);
        line.tradePrice = db::Money::fromString(QStringLiteral("10.50"));
        d.lines << line;
    }
    return d;
}

// The statements a save sends to the server (its round trips), per save.
void countStatements(benchmark::State &state, qint64 before) {
    state.counters["statements"] = benchmark::Counter(double(db::mainConnection().statementsRun() - before), benchmark::Counter::kAvgIterations);
}

void BM_SaveReturn(benchmark::State &state) {
    const qint64 before = db::mainConnection().statementsRun();
    for (auto _ : state) {
        const auto r = sales::SaveSaleReturn(nextSale(), frame::SaveContext::fromSession(), db::mainConnection());
        if (!r.saved()) state.SkipWithError(r.refusal() ? qPrintable(r.refusal()->text) : "not saved");
    }
    countStatements(state, before);
}

void BM_SaveSale(benchmark::State &state) {
    const qint64 before = db::mainConnection().statementsRun();
    for (auto _ : state) {
        const auto r = sales::SaveSaleInvoice(nextSale(), frame::SaveContext::fromSession(), db::mainConnection());
        if (!r.saved()) state.SkipWithError(r.refusal() ? qPrintable(r.refusal()->text) : "not saved");
    }
    countStatements(state, before);
}


double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What the invoice viewer reads to show one document: header, lines, totals and patient kind.
void BM_ShowDocument(benchmark::State &state) {
    qint64 n = 0;
    const qint64 invoices = SaleLines / LinesPerInvoice;
    for (auto _ : state) {
        n = (n + 7919) % invoices;
        const auto start = std::chrono::steady_clock::now();
        const sales::ViewedHeader h = sales::SaleViews::header(sales::ViewedDocument::Invoice, n + 1);
        const report::Table lines = frame::queryTable(sales::SaleViews::lines(sales::ViewedDocument::Invoice, n + 1));
        const sales::ViewedTotals t = sales::SaleViews::totals(sales::ViewedDocument::Invoice, n + 1);
        benchmark::DoNotOptimize(frame::ReceiptStore().visitKind(frame::ReceiptDocument::Sale, int(n + 1)));
        if (!h.found || lines.rows.size() != LinesPerInvoice || t.lines != LinesPerInvoice)
            throw db::Error(db::ErrorKind::Statement, QStringLiteral("invoice %1 not shown whole").arg(n + 1));
        state.SetIterationTime(msSince(start) / 1000.0);
    }
}

// June 2020, a month in the middle of the ten years.
sales::SaleFilter oneMonth() {
    sales::SaleFilter f;
    f.moments = {{QDateTime(QDate(2020, 6, 1), QTime(0, 0)), QDateTime(QDate(2020, 6, 30), QTime(23, 59, 59))}};
    return f;
}

double g_readMs = 0, g_renderMs = 0;
qsizetype g_monthLines = 0;

void BM_MonthRead(benchmark::State &state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const report::Table rows = frame::queryTable(sales::SaleListing::reportRows(oneMonth(), sales::SaleLayout::Detailed));
        g_readMs = msSince(start);
        g_monthLines = rows.rows.size();
        state.SetIterationTime(g_readMs / 1000.0);
    }
}

void BM_MonthRender(benchmark::State &state) {
    for (auto _ : state) {
        reports::ReportRequest request = sales::SaleListing::report(oneMonth(), sales::SaleLayout::Detailed, {}, QDate(2020, 7, 1));
        request.logo = false;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(frame::RunReport(request).pageCount());
        g_renderMs = msSince(start);
        state.SetIterationTime(g_renderMs / 1000.0);
    }
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    bench::SummaryReporter reporter;
    frame::session().computerName = QStringLiteral("BENCH");
    frame::session().userId = 1;
    frame::session().settings.accountPeriod = 1;
    std::vector<std::string> ran;
    std::vector<std::string> lines;
    const QString only = qEnvironmentVariable("WELKARA_BENCH_BACKENDS");
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        const std::string b = db::backendName(backend).toStdString();
        if (!only.isEmpty() && !only.contains(db::backendName(backend), Qt::CaseInsensitive)) continue;
        try {
            if (!open(backend, dir)) continue;
            const auto start = std::chrono::steady_clock::now();
            generate(db::mainConnection());
            std::printf("%s: %d items and %d sale lines generated in %.0f s\n", b.c_str(), Items, SaleLines,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            benchmark::ClearRegisteredBenchmarks();
            benchmark::RegisterBenchmark((b + "/SaveSale20").c_str(), BM_SaveSale)->Iterations(200)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((b + "/SaveReturn20").c_str(), BM_SaveReturn)->Iterations(200)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((b + "/ShowDocument").c_str(), BM_ShowDocument)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((b + "/MonthRead").c_str(), BM_MonthRead)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((b + "/MonthRender").c_str(), BM_MonthRender)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
            benchmark::RunSpecifiedBenchmarks(&reporter);
            char line[240];
            const double show = reporter.ms[b + "/ShowDocument/iterations:200/manual_time"];
            std::snprintf(line, sizeof line, "%-9s ShowDocument %8.2f ms (at most 10) %s\n", b.c_str(), show, show <= 10 ? "ok" : "SLOW");
            lines.push_back(line);
            std::snprintf(line, sizeof line, "%-9s rptSale, one month of %lld lines: read %.0f ms, rendered %.0f ms, ratio %.1f (at most 10) %s\n",
                          b.c_str(), qint64(g_monthLines), g_readMs, g_renderMs, g_renderMs / g_readMs, g_renderMs <= 10 * g_readMs ? "ok" : "SLOW");
            lines.push_back(line);
            ran.push_back(b);
            close(backend);
        } catch (const db::Error &e) {
            std::printf("%s failed: %s\n%s\n", b.c_str(), qPrintable(e.message()), qPrintable(e.sql()));
        }
    }
    std::printf("\n%-9s %-12s %10s %8s\n", "backend", "what", "ms", "target");
    for (const std::string &b : ran)
        for (const char *what : {"SaveSale20", "SaveReturn20"}) {
            const auto it = reporter.ms.find(b + "/" + what + "/iterations:200");
            if (it != reporter.ms.end()) std::printf("%-9s %-12s %10.2f %8d %s\n", b.c_str(), what, it->second, 50, it->second <= 50 ? "ok" : "SLOW");
        }
    for (const std::string &l : lines) std::printf("%s", l.c_str());
    benchmark::Shutdown();
    return 0;
}
