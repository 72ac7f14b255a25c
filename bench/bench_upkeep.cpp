// The database upkeep's figures, on each backend where they apply:
//   - a backup of the embedded database against a plain copy of its file (target: within 1.5 times);
//   - a posting repair that finds nothing to repair (target: <= 1 s, a day's batch job, at
//     1,000,000 sale invoices, 20,000,000 journal lines and 2,000,000 purchase and issue lines);
//   - the login's database update with nothing to change (target: <= 200 ms).
// WELKARA_BENCH_INVOICES sets the number of sale invoices (default 20,000; each has two journal
// lines, and there are as many purchase lines and issue lines as invoices), so that a busy
// machine can measure with small data.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <unistd.h>

#include "platform/db/backup.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"
#include "support/allschemas.h"
#include "support/testdb.h"
#include "upkeep/databaseupdate.h"
#include "upkeep/postingrepair.h"
#include "timedruns.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

QString sequence(qint64 n) { return QStringLiteral("with recursive seq(n) as (select 1 union all select n + 1 from seq where n < %1) ").arg(n); }

// What the login's update brings into line, already in line as this release keeps it: one sale
// return in twenty invoices (half of them of a sale, half typed), 200 suppliers whose stored
// balances agree with their payable lines over ten years, and as many point batches as
// invoices over ten points, their loose units below the pack.
void seedWhatTheUpdateBringsIntoLine(qint64 invoices) {
    const bool pg = conn().backend() == db::Backend::Postgres;
    const QString day = pg ? QStringLiteral("date '2026-01-05'") : QStringLiteral("'2026-01-05'");
    const QString time = pg ? QStringLiteral("time '10:00:00'") : QStringLiteral("'10:00:00'");
    const QString someDay = pg ? QStringLiteral("date '2017-01-01' + (n % 3652)::int") : QStringLiteral("date('2017-01-01', '+' || (n % 3652) || ' days')");
    conn().executeDirect(sequence(invoices / 20) + QStringLiteral("insert into InvR (RNDT, dat, InvTime, PID, PRNO, DiscAmount, Net, UID, Total, SaleInvNo) "
                                                                  "select 'R' || n, %1, %2, n, 'PR' || n, 0, 100, 1, 100, "
                                                                  "case when n % 2 = 0 then n else null end from seq")
                             .arg(day, time));
    conn().executeDirect(sequence(invoices / 20) + QStringLiteral("insert into InvoiceR (sno, InvNo, RNDT, Code, Name, Batch, Qty, Net, SaleSNO) "
                                                                  "select 1, m.InvNo, m.RNDT, 'I' || (n % 500), 'x', 'B1', 1, 100, "
                                                                  "case when n % 2 = 0 then 1 else null end from seq inner join InvR m on m.RNDT = 'R' || n"));
    conn().executeDirect(sequence(200) + QStringLiteral("insert into Supplier (SID, Name, Balance) select n, 'Supplier ' || n, 0 from seq"));
    conn().executeDirect(sequence(invoices / 5) + QStringLiteral("insert into AccTransactions (Acc_pID, AccTID, RefID, PerID, RNDT, LOC, TrDate, TrTime, "
                                                                 "Description, DR, CR, RSNO, UID, SnID) select 1, 104, 501, 1 + n % 200, 'P' || n, 5, "
                                                                 "%1, %2, 'purchase', case when n % 3 = 0 then 40 else 0 end, "
                                                                 "case when n % 3 = 0 then 0 else 100 end, 1 + n % 200, 1, 1 from seq")
                             .arg(someDay, time));
    conn().executeDirect(QStringLiteral("update Supplier set Balance = (select (sum(CrCents) - sum(DrCents)) / 100 from PayableDayTotals t "
                                        "where t.PerID = Supplier.SID) where SID > 0"));
    conn().executeDirect(sequence(500) + QStringLiteral("insert into StockIssued (IssID, Code, Name, Qty, Units, Pack) "
                                                        "select p.n, 'I' || (s.n - 1), 'x', 5, (s.n - 1) % 10, 10 from seq s cross join seq p where p.n <= 10"));
    conn().executeDirect(sequence(invoices) + QStringLiteral("insert into BatchExpIssued (SNO, IssID, Code, Batch, Qty, Units) "
                                                             "select 1, 1 + n % 10, 'I' || (n % 500), 'P' || n, 3, n % 10 from seq"));
}

// Sales, each posted in full, and purchase and issue lines whose batch rows exist: nothing to repair.
void seed(qint64 invoices) {
    const bool pg = conn().backend() == db::Backend::Postgres;
    const QString day = pg ? QStringLiteral("date '2026-01-05'") : QStringLiteral("'2026-01-05'");
    const QString time = pg ? QStringLiteral("time '10:00:00'") : QStringLiteral("'10:00:00'");
    const QString seq = sequence(invoices);
    db::Transaction tx(conn());
    conn().executeDirect(seq + QStringLiteral("insert into InvM (RNDT, dat, InvTime, PID, PRNO, DiscAmount, Net, UID) "
                                              "select 'S' || n, %1, %2, n, 'PR' || n, 0, 100, 1 from seq").arg(day, time));
    conn().executeDirect(seq + QStringLiteral("insert into Invoice (sno, InvNo, RNDT, Code, Name, Batch, Qty, Net) "
                                              "select 1, m.InvNo, m.RNDT, 'I' || (n % 500), 'x', 'B1', 1, 100 from seq inner join InvM m on m.RNDT = 'S' || n"));
    for (const auto &[title, ref, dr, cr] : {std::tuple{107, 108, 100, 0}, std::tuple{108, 107, 0, 100}})
        conn().executeDirect(seq + QStringLiteral("insert into AccTransactions (Acc_pID, AccTID, RefID, PerID, RNDT, LOC, TrDate, TrTime, Description, "
                                                  "DR, CR, RSNO, UID, PRNo, SnID, InvNo) select 1, %1, %2, m.PID, m.RNDT, 11, %3, %4, 'sale', %5, %6, "
                                                  "m.PID, 1, m.PRNO, 1, m.InvNo from seq inner join InvM m on m.RNDT = 'S' || n")
                                 .arg(title).arg(ref).arg(day, time).arg(dr).arg(cr));
    conn().executeDirect(sequence(500) + QStringLiteral("insert into BatchExpiry (SNO, Code, Batch, Qty, Bon) select 1, 'I' || (n - 1), 'B1', 0, 0 from seq"));
    conn().executeDirect(sequence(500) + QStringLiteral("insert into BatchExpIssued (SNO, IssID, Code, Batch, Qty, Units) select 1, 1, 'I' || (n - 1), 'B1', 0, 0 from seq"));
    conn().executeDirect(sequence(invoices / 50 + 1) + QStringLiteral("insert into PurchM (RNDT, dat, SID) select 'P' || n, %1, 1 from seq").arg(day));
    conn().executeDirect(sequence(invoices / 50 + 1) + QStringLiteral("insert into IssueM (IssDate, IssID) select %1, 1 from seq").arg(day));
    conn().executeDirect(seq + QStringLiteral("insert into Purchase (sno, Crd, CODE, name, Batch, Qty, Bon) select n, 1 + n % %1, 'I' || (n % 500), 'x', 'B1', 1, 0 from seq")
                                   .arg(invoices / 50 + 1));
    conn().executeDirect(seq + QStringLiteral("insert into IssueDet (sno, IssNo, Code, name, Batch, Qty) select n, 1 + n % %1, 'I' || (n % 500), 'x', 'B1', 1 from seq")
                                   .arg(invoices / 50 + 1));
    seedWhatTheUpdateBringsIntoLine(invoices);
    tx.commit();
    if (conn().backend() == db::Backend::Postgres) conn().executeDirect(QStringLiteral("ANALYZE"));
}

// A plain copy of the file, flushed to disk as the backup is.
bool copyFile(const QString &from, const QString &to) {
    QFile::remove(to);
    if (!QFile::copy(from, to)) return false;
    QFile copied(to);
    return copied.open(QIODevice::ReadWrite) && ::fsync(copied.handle()) == 0;
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    testsupport::registerAllSchemas();
    const qint64 invoices = qEnvironmentVariableIsSet("WELKARA_BENCH_INVOICES") ? qEnvironmentVariable("WELKARA_BENCH_INVOICES").toLongLong() : 20000;
    std::printf("%-9s %-58s %10s %10s\n", "backend", "what", "best ms", "target");
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        if (!testdb::available(backend)) continue;
        testdb::fresh(backend);
        seed(invoices);
        const QString data = QStringLiteral("%1 invoices, %2 journal lines, %3 purchase and issue lines").arg(invoices).arg(2 * invoices).arg(2 * invoices);

        const upkeep::RepairReport check = upkeep::mnuPosting_Click(conn(), {.accountPeriod = 1});
        if (check.total() != 0) std::printf("the seeded data needed %d repairs\n", check.total());
        const double repair = bench::bestMs(3, [] { benchmark::DoNotOptimize(upkeep::mnuPosting_Click(conn(), {.accountPeriod = 1}).total()); });
        std::printf("%-9s %-58s %10.1f %10s\n", qPrintable(db::backendName(backend)), qPrintable(QStringLiteral("repair, nothing to do (") + data + u')'),
                    repair, "1000*");

        upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true});
        const double update = bench::bestMs(5, [] { upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true}); });
        std::printf("%-9s %-58s %10.1f %10s\n", qPrintable(db::backendName(backend)), "login's update, nothing to change", update, "200");

        if (backend == db::Backend::Sqlite) {
            QTemporaryDir dir;
            const QString file = testdb::current().sqliteFile;
            conn().executeDirect(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            // Taken in turns, so that neither meets the disk's writing of the other's copies alone.
            double copy = std::numeric_limits<double>::infinity(), backup = copy;
            for (int run = 0; run < 3; ++run) {
                copy = std::min(copy, bench::bestMs(1, [&] { copyFile(file, dir.filePath(QStringLiteral("copy.sqlite"))); }));
                backup = std::min(backup, bench::bestMs(1, [&] { db::backupDatabase(conn(), dir.filePath(QStringLiteral("backup.bak"))); }));
            }
            std::printf("%-9s %-58s %10.1f %10s\n", "sqlite", qPrintable(QStringLiteral("plain copy of a %1 MB file, flushed").arg(QFileInfo(file).size() / 1e6, 0, 'f', 1)),
                        copy, "-");
            std::printf("%-9s %-58s %10.1f %10.1f\n", "sqlite", "backup (online backup, then renamed)", backup, 1.5 * copy);
        }
        conn().close();
    }
    std::printf("* the repair's target is for 1,000,000 invoices; WELKARA_BENCH_INVOICES sets the size measured here.\n");
    benchmark::Shutdown();
    return 0;
}
