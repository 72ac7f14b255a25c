// A 20-line sale receipt made ready to print: the header read from InvLog, the lines read and
// the thermal roll laid out, on each backend. Target: at most 20 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "frame/core/session.h"
#include "frame/data/receiptstore.h"
#include "frame/printing/receipts.h"
#include "frame/printing/reportrunner.h"
#include "platform/db/transaction.h"
#include "reports/frame/rptInvTherm1.h"
#include "support/testdb.h"
#include "timedruns.h"

namespace {

constexpr int Lines = 20;

// One patient with an admission and one saved invoice of 20 lines; gives its number.
int seedInvoice() {
    db::Connection &c = db::mainConnection();
    db::Transaction tx(c);
    c.execute("insert into Users (UID, Name, Act) values (77, 'amina', 1)");
    // The generated PID ties the visit and the invoice header below to this patient, so the
    // patient goes in first.
    const qint64 pid = c.insertReturningKey("insert into Patients (PName, Address) values ('Zara Khan', 'Mall Road')", {}, "PID");
    c.execute("insert into PHistory (PRNO, PID, admType) values ('PR-0001', ?, 1)", {pid});
    // The header comes before its lines because they carry its generated InvNo as well as the
    // shared RNDT text.
    const int no = int(c.insertReturningKey("insert into InvM (RNDT, dat, InvTime, PID, PRNO, DiscType, Disc, DiscAmount, Net, CompN, UID) "
                                            "values ('BENCH000000000000001', ?, ?, ?, 'PR-0001', 1, 10, 10, 0, 'DESK-1', 77)",
                                            {QDate(2024, 3, 5), QTime(10, 0), pid}, "InvNo"));
    // Net agrees with the other columns: 2 packs of 10 and 3 units are 2.3 packs, and 2.3 * 12.5 =
    // 28.75.
    for (int i = 1; i <= Lines; ++i)
        c.execute("insert into Invoice (SNO, RNDT, Code, Name, Batch, STP, Qty, Units, Stax, Disc, Net, Pack, InvNo) "
                  "values (?, 'BENCH000000000000001', ?, ?, 'B1', 12.5, 2, 3, 0, 0, 28.75, 10, ?)",
                  {i, QStringLiteral("C%1").arg(i), QStringLiteral("Medicine number %1 500mg tablets").arg(i), no});
    tx.commit();
    return no;
}

// Times one whole receipt in milliseconds, from building the request to the page count; nothing is
// sent to a printer.
double receiptMs(int invNo) {
    QElapsedTimer t;
    t.start();
    reports::ReportRequest r = frame::receiptRequest(frame::ReceiptDocument::Sale, reports::rptInvTherm1(), true, invNo, 1);
    // The lines' statement is set on the request before the run, inside the timed span.
    r.statement = frame::receiptLines(frame::ReceiptDocument::Sale, invNo, true);
    benchmark::DoNotOptimize(frame::RunReport(r).pageCount());
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char **argv) {
    // Set before QApplication is built, which picks its platform plugin then; a value already in
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No benchmark is registered here: bench::timeRuns does the measuring, and the library
    // supplies DoNotOptimize.
    benchmark::Initialize(&argc, argv);
    frame::session().settings.headerName = QStringLiteral("CITY HOSPITAL");
    std::printf("%-9s %-28s %10s %10s %8s\n", "backend", "what", "best ms", "mean ms", "target");
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        if (!testdb::available(backend)) continue;
        // Prepared anew for each backend, before the seed with its fixed UID, PRNO and RNDT.
        testdb::fresh(backend);
        const int no = seedInvoice();
        receiptMs(no);  // the first run loads fonts and prepares the statements
        const bench::RunTimes t = bench::timeRuns(50, [&] { return receiptMs(no); });
        // The target is only printed beside the times; a slower run still exits with 0.
        std::printf("%-9s %-28s %10.2f %10.2f %8s\n", qPrintable(db::backendName(backend)), "20-line receipt rendered", t.best, t.mean, "20");
        db::mainConnection().close();
    }
    benchmark::Shutdown();
    return 0;
}
