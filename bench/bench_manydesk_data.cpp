/*
 * Prepares the data a many-desk run works on, then audits its stock afterwards. openData hands the
 * loads to realdata::open, among them buildStock, which writes opening quantities and lets the
 * stores' refreshes derive the current ones. The small readers after it give each desk its visits,
 * item codes, names and reception session. checkStock goes back over the same stock tables and
 * sets each stored quantity against a recount, changing nothing.
 */
#include "bench_manydesk_data.h"

#include <QDate>

#include "frame/core/session.h"
#include "frame/ledger/opensession.h"
#include "platform/db/transaction.h"
#include "realdata.h"
#include "realdata_journal.h"
#include "bench_manydesk_later.h"
#include "sales/patientkind.h"
#include "stores/netquantity.h"
#include "stores/pointrebuild.h"
#include "stores/quantityrefresh.h"

namespace manydesk {

namespace {

// Raised when the shape of the stock load changes: a kept one is built again.
constexpr int StockVersion = 2;
constexpr qint64 BatchOpening = 1000000;     // packs of each main-store batch
constexpr qint64 CounterOpening = 1000000;   // packs of each item at the sale counter
// Splits the item's opening evenly, 1000000 / 4 = 250000 a batch, so that the batch rows add up to
// the item's row. A batch count that does not divide CounterOpening would break that.
constexpr qint64 CounterBatchOpening = CounterOpening / Batches;

// Main-store batches of every item and the sale counter's rows of every item and batch (general
// stock, as most patients are sold), then every quantity recounted by the program's own refresh,
// so that each starts equal to its lines. An older shape's rows are replaced.
void buildStock(db::Connection &c, const realdata::Size &) {
    const QString batches = realdata::series(c.backend());
    db::Transaction tx(c);
    // The batch names are spelled out here but generated from Batches in the inserts, so the two
    // must change together.
    c.execute("delete from BatchExpiry where Batch in ('B0', 'B1', 'B2', 'B3')");
    c.execute("delete from StockIssued where IssID = ?", {stores::SaleCounterPoint});
    c.execute("delete from BatchExpIssued where IssID = ?", {stores::SaleCounterPoint});
    // The statement shows two placeholders but gets three values: the last, Batches, belongs to
    // the series text appended at the end, so that text must stay last. The opening goes into
    // OpQty, while Qty starts at 0.
    c.execute(QStringLiteral("insert into BatchExpiry (SNO, Code, Batch, ExpDate, Qty, Bon, OpQty, OpBon, Retail, TP, Cost) "
                             "select s.SNO, s.Code, 'B' || ser.n, ?, 0, 0, ?, 0, s.Retail, s.TP, s.Cost from Stock s cross join ") + batches,
              {QDate(2030, 12, 1), BatchOpening, Batches});
    // The packing text '10s' and the Pack value CounterPack describe the same pack and must agree.
    c.execute(QStringLiteral("insert into StockIssued (IssID, Code, Name, Retail, CDisc, TP, Disc, Cost, Stax, OpQty, OpUnit, Qty, Units, "
                             "MinQty, Packing, ReqQty, Location, Pack, GID, PType) "
                             "select ?, Code, Name, Retail, 0, TP, 0, Cost, 0, ?, 0, 0, 0, 0, '10s', 0, '.', ?, 0, ? from Stock"),
              {stores::SaleCounterPoint, CounterOpening, CounterPack, sales::GeneralKind});
    c.execute(QStringLiteral("insert into BatchExpIssued (SNO, IssID, Code, Batch, Qty, Units, OpQty, OpUnit) "
                             "select s.SNO, ?, s.Code, 'B' || ser.n, 0, 0, ?, 0 from Stock s cross join ") + batches,
              {stores::SaleCounterPoint, CounterBatchOpening, Batches});
    tx.commit();
    // The rows were committed with Qty still 0; these refreshes run after that transaction and
    // fill it in from the openings and the documents.
    stores::refreshMainStoreQuantities(c);
    stores::refreshPointQuantities(stores::SaleCounterPoint, c);
    stores::refreshPointQuantities(IssuePoint, c);
}

// Joins both parts of a quantity so that one comparison covers them: 12 packs and 3 others give
// "12+3". The second part is the bonus in the main store and loose units at a point.
QString quantityText(qint64 packs, qint64 other) { return QStringLiteral("%1+%2").arg(packs).arg(other); }

}  // namespace

bool openData(db::Backend backend, QString *why) {
    // Must come before realdata::open; a scale already in the environment is kept.
    if (!qEnvironmentVariableIsSet("WELKARA_BENCH_SCALE")) qputenv("WELKARA_BENCH_SCALE", "0.1");
    return realdata::open(backend, why, {benchdata::journalLoad(JournalPairs), {QStringLiteral("manydesk stock"), StockVersion, buildStock}, laterDesksLoad()});
}

QList<Visit> recentVisits(int count, db::Connection &c) {
    QList<Visit> out;
    // Cuts by serial number, not by row count: with a highest SNO of 300000 and a count of 2000 it
    // reads 298001 to 300000, and gaps make the list shorter. An empty table gives a null maximum
    // and so an empty list.
    db::Result r = c.query("select PID, PRNO from PHistory where SNO > (select max(SNO) from PHistory) - ? order by SNO", {count});
    while (r.next()) out.append({r.value(0).toLongLong(), r.value(1).toString()});
    return out;
}

QStringList itemCodes(db::Connection &c) {
    QStringList out;
    // The order matters: a desk's item() treats the first fifth of this list as the busy items.
    db::Result r = c.query("select Code from Stock order by SNO");
    while (r.next()) out << r.value(0).toString();
    return out;
}

QHash<QString, QString> namesByKey(const QString &sql, db::Connection &c) {
    QHash<QString, QString> out;
    // Keys are kept as read and only names are trimmed. A number is keyed by its text, and a
    // repeated key keeps the last name read.
    db::Result r = c.query(sql);
    while (r.next()) out.insert(r.value(0).toString(), r.value(1).toString().trimmed());
    return out;
}

int receptionSession(db::Connection &c) {
    if (const int open = frame::openSession(frame::CashDesk::Reception, c)) return open;
    db::Transaction tx(c);
    // Numbers run separately for each SecID; coalesce makes the first one 1.
    const int next = c.scalar("select coalesce(max(SnID), 0) + 1 from AccSessions where SecID = ?", {int(frame::CashDesk::Reception)}).toInt();
    c.execute("insert into AccSessions (SnID, SecID, SecName, StDate, StTime, UID, Act) values (?, ?, ?, ?, ?, ?, 1)",
              {next, int(frame::CashDesk::Reception), QStringLiteral("Reception"), QDate::currentDate(), QTime(8, 0), 1});
    tx.commit();
    return next;
}

// The stored figure and its recount come from separate statements, so stock must not move during
// the check, or a sale in between can show up as a difference.
StockCheck checkStock(db::Connection &c) {
    StockCheck check;
    const auto compare = [&](const QString &what, const QString &stored, const QString &counted) {
        // Counts one figure a row, although its text holds two numbers.
        ++check.figures;
        if (stored != counted) check.differing << QStringLiteral("%1: stored %2, recount %3").arg(what, stored, counted);
    };
    // The main store: the stored packs against the net of its documents.
    const auto net = [&](const db::Statement &s) {
        db::Result r = c.query(s);
        // No row counts as 0+0, so an item without documents agrees with stored zeros.
        return r.next() ? quantityText(r.value(0).toLongLong(), r.value(1).toLongLong()) : quantityText(0, 0);
    };
    for (const QVariantList &row : c.query("select Code, Qty, Bonus from Stock order by Code").rows())
        compare(QStringLiteral("Stock %1").arg(row[0].toString()), quantityText(row[1].toLongLong(), row[2].toLongLong()),
                net(stores::netQuantityOfItem(row[0].toString())));
    for (const QVariantList &row : c.query("select Code, Batch, Qty, Bon from BatchExpiry order by Code, Batch").rows())
        compare(QStringLiteral("BatchExpiry %1/%2").arg(row[0].toString(), row[1].toString()), quantityText(row[2].toLongLong(), row[3].toLongLong()),
                net(stores::netQuantityOfBatch(row[0].toString(), row[1].toString())));
    // The points: the stored packs and units against what their rebuild would write.
    const auto counted = [&](const stores::PointLines &lines) {
        const std::optional<stores::CountedPointRow> row = stores::countedPointRow(lines, c);
        // This text can never equal a stored quantity, so a point row that the rebuild would not
        // write is reported even when it holds 0+0.
        return row ? quantityText(row->quantity.packs, row->quantity.units) : QStringLiteral("no row");
    };
    for (const QVariantList &row : c.query("select IssID, Code, Qty, Units from StockIssued order by IssID, Code").rows())
        compare(QStringLiteral("StockIssued %1@%2").arg(row[1].toString()).arg(row[0].toInt()), quantityText(row[2].toLongLong(), row[3].toLongLong()),
                counted({row[0].toInt(), row[1].toString()}));
    for (const QVariantList &row : c.query("select IssID, Code, Batch, Qty, Units from BatchExpIssued order by IssID, Code, Batch").rows())
        compare(QStringLiteral("BatchExpIssued %1/%2@%3").arg(row[1].toString(), row[2].toString()).arg(row[0].toInt()),
                quantityText(row[3].toLongLong(), row[4].toLongLong()), counted({row[0].toInt(), row[1].toString(), row[2].toString(), true}));
    return check;
}

}  // namespace manydesk
