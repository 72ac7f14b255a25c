// A 10,000-row report grouped on three levels, rendered to PDF, against the plain read of the
// same rows from the embedded database. A desk should wait on the data, not on the engine:
// rendering is meant to stay within ten times the read.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "frame/printing/reportrunner.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "platform/report/report.h"
#include "support/testdb.h"
#include "timedruns.h"

namespace {

// The sort follows the three group levels of groupedLayout, outermost first, so the rows of one
// kind arrive together within their company and region; Name then orders the 50 rows inside it.
const db::Statement Sales{QStringLiteral("select Region, Company, Kind, Name, Qty, Amount from BenchSales "
                                         "order by Region, Company, Kind, Name"),
                         {}};

QTemporaryDir &folder() {
    static QTemporaryDir dir;
    return dir;
}

// Must run before anything reads Sales. Company names carry their region's number ("Company 3-7"),
// while "Kind 0" to "Kind 3" recur in each company, giving 5 regions, 50 companies and 200 kind
// groups of 50 rows. Item numbers are padded to three digits so that text order is number order:
// "Item 009" before "Item 010".
void fillDatabase() {
    testdb::fresh(testdb::Empty);
    db::Schema s;
    s.table("BenchSales")
        .column("Region", db::Type::Text, 30)
        .column("Company", db::Type::Text, 40)
        .column("Kind", db::Type::Text, 20)
        .column("Name", db::Type::Text, 60)
        .column("Qty", db::Type::Integer)
        .column("Amount", db::Type::Money);
    db::Connection &c = db::mainConnection();
    db::applySchema(c, s);
    // One transaction round all the inserts spares the embedded database a commit for each row.
    db::Transaction tx(c);
    // 5 regions x 10 companies x 4 kinds x 50 items = 10,000 rows.
    for (int r = 0; r < 5; ++r)
        for (int co = 0; co < 10; ++co)
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i < 50; ++i)
                    c.execute("insert into BenchSales (Region, Company, Kind, Name, Qty, Amount) values (?, ?, ?, ?, ?, ?)",
                              {QStringLiteral("Region %1").arg(r), QStringLiteral("Company %1-%2").arg(r).arg(co),
                               QStringLiteral("Kind %1").arg(k), QStringLiteral("Item %1 of kind %2").arg(i, 3, 10, QChar('0')).arg(k),
                               i + 1, QString::number((i + 1) * 12.5, 'f', 2)});
    tx.commit();
}

report::Layout groupedLayout() {
    using namespace report;
    Layout r("rptBench", "Sales by region", PageSetup::a4());
    r.reportHeader(14).label("LbSC", "CITY HOSPITAL", {0, 0, 190, 8}).size(14).bold().center();
    // The column titles share left edge and width with the detail fields below (10, 120 and 150
    // across); move them together.
    r.pageHeader(7)
        .label("Label1", "Item", {10, 1, 90, 5}).bold()
        .label("Label2", "Qty", {120, 1, 25, 5}).bold().right()
        .label("Label3", "Amount", {150, 1, 40, 5}).bold().right()
        .line("Line1", 0, 6.5, 190, 6.5);
    r.groupHeader("Section6", 7, {"Region"}).text("Text10", "Region", {0, 1, 120, 6}).size(11).bold();
    r.groupHeader("Section8", 6, {"Company"}).text("Text11", "Company", {4, 1, 120, 5}).bold();
    r.groupHeader("Section10", 5, {"Kind"}).text("Text12", "Kind", {8, 0, 120, 5}).italic();
    r.detail(4.5)
        .text("Text1", "Name", {10, 0, 100, 4.5})
        .text("Text2", "Qty", {120, 0, 25, 4.5}).format("#,##0").right()
        .text("Text3", "Amount", {150, 0, 40, 4.5}).format("#,##0.00").right();
    // The seeded amounts give totals to check by hand: a kind is 12.5 x (1 + ... + 50) =
    // 15,937.50, a company 63,750.00, a region 637,500.00 and the whole report 3,187,500.00.
    r.groupFooter("Section11", 5).sum("Function3", "Amount", {150, 0, 40, 5}).format("#,##0.00").right();
    r.groupFooter("Section9", 6).sum("Function2", "Amount", {150, 0, 40, 5}).format("#,##0.00").right().bold();
    r.groupFooter("Section7", 7).sum("Function1", "Amount", {150, 1, 40, 5}).format("#,##0.00").right().bold();
    r.pageFooter(6).label("Label20", "Page {page} of {pages}", {140, 0, 50, 5}).right();
    r.reportFooter(8).sum("Function0", "Amount", {150, 1, 40, 6}).format("#,##0.00").right().bold();
    return r;
}

void BM_ReadRows(benchmark::State &state) {
    for (auto _ : state) {
        report::Table t = frame::queryTable(Sales);
        benchmark::DoNotOptimize(t.rows.size());
    }
}
BENCHMARK(BM_ReadRows)->Unit(benchmark::kMillisecond);

void BM_RenderToPdf(benchmark::State &state) {
    // Read once outside the loop, so the timing covers layout and PDF writing but not the query.
    const report::Table t = frame::queryTable(Sales);
    const report::Layout layout = groupedLayout();
    int pages = 0;
    for (auto _ : state) {
        const report::Document doc = report::render(layout, t);
        report::writePdf(doc, folder().filePath("bench.pdf"));
        pages = doc.pageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_RenderToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    // Qt picks its platform plugin when QApplication is constructed, so this has to come first. A
    // value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fillDatabase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const report::Layout layout = groupedLayout();
    report::Table rows;
    // The lambda fills rows by reference; the renders below reuse that table without querying
    // again.
    const double read = bench::bestMs(3, [&] { rows = frame::queryTable(Sales); });
    const double render = bench::bestMs(3, [&] { report::writePdf(report::render(layout, rows), folder().filePath("bench.pdf")); });
    const report::Document doc = report::render(layout, rows);
    // Layout without the PDF, so the difference from render is roughly the cost of writing the
    // file.
    const double layoutOnly = bench::bestMs(3, [&] { benchmark::DoNotOptimize(report::render(layout, rows).pageCount()); });
    // The ratio sets layout and PDF writing together against the read: 20 ms read and 150 ms
    // rendered print 7.5. It is only printed; the exit code stays 0 above the target too.
    std::printf("read %d rows: %.1f ms; render to PDF: %.1f ms (layout %.1f ms, %d pages); ratio %.1f (target: at most 10)\n",
                int(rows.rows.size()), read, render, layoutOnly, doc.pageCount(), render / read);
    return 0;
}
