#pragma once
// A pharmacy's ten years of stock for the benchmarks: 100,000 items with two main-store batches
// each, their rows at points 1 and 2, and 5,000,000 stock movement lines (purchases, purchase
// returns, issues, issue returns, sales, sale returns, consumption), about 50 per item. Item
// codes are "I1" to "I100000", batches "B1" and "B2".
//
//   if (bench::stockdata::open(backend, dir, "wk_bench_stock")) {      // a new database, whole schema
//       bench::stockdata::generate(db::mainConnection());                // one transaction, then statistics
//       ...
//       bench::stockdata::close(backend, "wk_bench_stock");
//   }
#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "frame/core/modules.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "stores/movementtotals.h"
#include "support/allmodules.h"
#include "support/testdb.h"
#include "benchdb.h"

namespace bench::stockdata {

constexpr int Items = 100000;
constexpr int LinesPerDocument = 10;

// The movement lines: table, its header, how many lines, and how a line's values are made
// from its number i (0-based). Together 5,000,000 lines, about 50 per item.
struct Movement {
    const char *header;
    const char *headerInsert;  // from the header number k
    const char *lines;
    const char *lineInsert;    // from the line number i
    int count;
};

inline const Movement movements[] = {
    {"PurchM", "insert into PurchM (Crd, RNDT, dat, SID) select k, 'P' || k, null, 0 from n",
     "Purchase", "insert into Purchase (sno, RNDT, CODE, name, Batch, Qty, Bon, Crd) "
                 "select i % 10 + 1, 'P' || (i / 10 + 1), 'I' || (i % 100000 + 1), 'Item', 'B' || ((i / 100000) % 2 + 1), 10 + i % 5, i % 3, i / 10 + 1 from n",
     1000000},
    {"PRetM", "insert into PRetM (Crd, RNDT, dat, SID) select k, 'R' || k, null, 0 from n",
     "PReturn", "insert into PReturn (sno, RNDT, CODE, name, Batch, Qty, Bon, Crd) "
                "select i % 10 + 1, 'R' || (i / 10 + 1), 'I' || (i % 100000 + 1), 'Item', 'B' || ((i / 100000) % 2 + 1), 1, 0, i / 10 + 1 from n",
     200000},
    {"IssueM", "insert into IssueM (IssNo, IssDate, IssID, UID) select k, null, k % 2 + 1, 1 from n",
     "IssueDet", "insert into IssueDet (sno, Code, name, Batch, Qty, IssNo) "
                 "select i % 10 + 1, 'I' || (i % 100000 + 1), 'Item', 'B' || ((i / 100000) % 2 + 1), 1 + i % 4, i / 10 + 1 from n",
     1500000},
    {"IssRM", "insert into IssRM (IRNo, IRDate, IssID, UID) select k, null, k % 2 + 1, 1 from n",
     "IssRetDet", "insert into IssRetDet (sno, Code, name, Batch, Qty, IRNo) "
                  "select i % 10 + 1, 'I' || (i % 100000 + 1), 'Item', 'B' || ((i / 100000) % 2 + 1), 1, i / 10 + 1 from n",
     200000},
    {"InvM", "insert into InvM (InvNo, RNDT, dat, PID) select k, 'S' || k, null, 1 from n",
     "Invoice", "insert into Invoice (SNO, RNDT, Code, Name, Batch, Qty, Units, Pack, InvNo) "
                "select i % 10 + 1, 'S' || (i / 10 + 1), 'I' || (i % 100000 + 1), 'Item', 'B' || ((i / 100000) % 2 + 1), i % 2, i % 7, 10, i / 10 + 1 from n",
     1500000},
    {"InvR", "insert into InvR (InvNo, RNDT, dat, PID) select k, 'T' || k, null, 1 from n",
     "InvoiceR", "insert into InvoiceR (SNO, RNDT, Code, Name, Batch, Qty, Units, Pack, InvNo) "
                 "select i % 10 + 1, 'T' || (i / 10 + 1), 'I' || (i % 100000 + 1), 'Item', 'B' || ((i / 100000) % 2 + 1), 0, 1 + i % 3, 10, i / 10 + 1 from n",
     200000},
    {"ConsM", "insert into ConsM (CSNo, CsDate, IssID, UID) select k, null, k % 2 + 1, 1 from n",
     "ConsumeDet", "insert into ConsumeDet (sno, CSNo, Code, name, Batch, Qty, Units) "
                   "select i % 10 + 1, i / 10 + 1, 'I' || (i % 100000 + 1), 'Item', 'B' || ((i / 100000) % 2 + 1), 0, 1 + i % 5 from n",
     400000},
};

// n(k) counting 1..count for headers, n(i) counting 0..count-1 for lines.
inline void fill(db::Connection &c, const char *insert, int count, bool fromOne) {
    const QString numbers = fromOne ? QStringLiteral("with recursive n(k) as (select 1 union all select k + 1 from n where k < %1) ")
                                    : QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < %1) ");
    c.execute(numbers.arg(count) + QLatin1String(insert));
}

// WELKARA_BENCH_LINES_DIVISOR=n makes 1/n of the movement lines (all items still): a quick
// small-data run on a busy machine. Unset, the full load.
inline int linesDivisor() { return std::max(1, qEnvironmentVariableIntValue("WELKARA_BENCH_LINES_DIVISOR")); }

inline void generate(db::Connection &c) {
    db::Transaction tx(c);
    fill(c, "insert into Company (ID, Name) select k, 'Company ' || k from n", 100, true);
    fill(c, "insert into Stock (Code, Name, cmp, PType, Packing, Retail, TP, Cost, Stax, OpQty, OpBonus, Qty, Bonus, MinQty, ReqQty, CmpSNO) "
            "select 'I' || k, 'Item ' || k, k % 100 + 1, 1, '10x10', 12.5, 10.5, 10, 0, 5, 0, 0, 0, 3, 20, k / 100 + 1 from n",
         Items, true);
    fill(c, "insert into BatchExpiry (SNO, Code, Batch, OpQty, OpBon, Qty, Bon, Retail, TP, Cost) "
            "select i % 2 + 1, 'I' || (i / 2 + 1), 'B' || (i % 2 + 1), 0, 0, 0, 0, 12.5, 10.5, 10 from n",
         2 * Items, false);
    fill(c, "insert into StockIssued (IssID, Code, Name, PType, Pack, OpQty, OpUnit, Qty, Units, Retail, Cost, MinQty, ReqQty) "
            "select i % 2 + 1, 'I' || (i / 2 + 1), 'Item ' || (i / 2 + 1), 1, 10, 0, 0, 0, 0, 12.5, 10, 0, 0 from n",
         2 * Items, false);
    fill(c, "insert into BatchExpIssued (SNO, IssID, Code, Batch, OpQty, OpUnit, Qty, Units) "
            "select (i / 2) % 2 + 1, i % 2 + 1, 'I' || (i / 4 + 1), 'B' || ((i / 2) % 2 + 1), 0, 0, 0, 0 from n",
         4 * Items, false);
    // The lines go in without the movement triggers; the schema run after the load makes them
    // again and fills the totals from the lines at once.
    stores::dropMovementTriggers(c);
    for (const Movement &m : movements) {
        const int lines = m.count / linesDivisor();
        fill(c, m.headerInsert, std::max(1, lines / LinesPerDocument), true);
        fill(c, m.lineInsert, lines, false);
    }
    // The headers were numbered here; the server numbers the documents saved after them.
    for (const auto &[table, column] : {std::pair{"PurchM", "Crd"}, {"PRetM", "Crd"}, {"IssueM", "IssNo"}, {"IssRM", "IRNo"},
                                        {"InvM", "InvNo"}, {"InvR", "InvNo"}, {"ConsM", "CSNo"}})
        db::resyncIdentity(c, QString::fromLatin1(table), QString::fromLatin1(column));
    tx.commit();
    frame::createOrUpgradeDatabase(c);
    if (c.backend() == db::Backend::Postgres) c.executeDirect(QStringLiteral("VACUUM ANALYZE"));
    else c.executeDirect(QStringLiteral("ANALYZE"));
}

// The database of this run on the test server: the name and the process id.
inline QString serverDatabase(const QString &name) { return name + QStringLiteral("_%1").arg(QCoreApplication::applicationPid()); }

// Opens db::mainConnection() on a new database with the whole schema (bench::openDatabase),
// named for this run on the server.
inline bool open(db::Backend backend, QTemporaryDir &dir, const QString &name) {
    testsupport::registerAllModules();
    return openDatabase(backend, dir, serverDatabase(name));
}

// Closes the connection; a server database is dropped.
inline void close(db::Backend backend, const QString &name) { closeDatabase(backend, serverDatabase(name)); }

}  // namespace bench::stockdata
