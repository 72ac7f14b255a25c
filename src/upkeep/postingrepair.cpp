#include "upkeep/postingrepair.h"

#include <array>
#include <optional>

#include "frame/data/settingsstore.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/dialect.h"
#include "platform/db/money.h"
#include "platform/db/sessionlock.h"
#include "platform/db/transaction.h"
#include "sales/patientkind.h"
#include "sales/saleinvoice.h"
#include "stores/quantityprocs.h"
#include "stores/stocklocks.h"
#include "upkeep/inforows.h"

namespace upkeep {

namespace {

using Rows = QList<QVariantList>;

bool exists(db::Connection &c, const QString &sql, const QVariantList &params) { return c.scalar(sql, params).toLongLong() > 0; }

// Purchased batches without a main-store batch row: the first line of the batch gives the row.
int repairPurchaseBatches(db::Connection &c, qint64 afterCard, qint64 upToCard) {
    const Rows missing = c.query(missingPurchaseBatches(afterCard, upToCard)).rows();
    int added = 0;
    for (const QVariantList &key : missing) {
        const QString code = key.value(0).toString(), batch = key.value(1).toString();
        db::Transaction tx(c);
        stores::StockRows held(c);
        held.item(code);
        held.batch(code, batch);
        stores::lockStockRows(held, c);
        if (exists(c, QStringLiteral("select count(*) from BatchExpiry where Code = ? and Batch = ?"), {code, batch})) continue;
        const Rows line = c.query(QStringLiteral("select Qty, Bon, Retail, TP, Expiry from Purchase where CODE = ? and Batch = ? order by Crd, sno"),
                                  {code, batch})
                              .rows();
        const QVariantList first = line.value(0);
        c.execute(QStringLiteral("insert into BatchExpiry (SNO, Code, Batch, Qty, Bon, Retail, TP, ExpDate, OpQty, OpBon) "
                                 "values (1, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                  {code, batch, first.value(0), first.value(1), first.value(2), first.value(3), first.value(4)});
        stores::UpdateBatchQtyM({.ITC = code, .BTC = batch}, c);
        tx.commit();
        ++added;
    }
    return added;
}

// Issued batches without a batch row at the point they were issued to.
int repairIssuedBatches(db::Connection &c, qint64 afterVoucher) {
    const Rows missing =
        c.query(QStringLiteral("select distinct m.IssID, d.Code, d.Batch from IssueDet d inner join IssueM m on m.IssNo = d.IssNo "
                               "where d.IssNo > ? and m.IssID is not null and d.Code is not null and d.Batch is not null and not exists "
                               "(select 1 from BatchExpIssued b where b.IssID = m.IssID and b.Code = d.Code and b.Batch = d.Batch)"),
                {afterVoucher})
            .rows();
    int added = 0;
    for (const QVariantList &key : missing) {
        const int point = key.value(0).toInt();
        const QString code = key.value(1).toString(), batch = key.value(2).toString();
        db::Transaction tx(c);
        stores::StockRows held(c);
        held.item(code);
        held.batch(code, batch);
        held.pointItem(point, code);
        held.pointBatch(point, code, batch);
        stores::lockStockRows(held, c);
        if (exists(c, QStringLiteral("select count(*) from BatchExpIssued where IssID = ? and Code = ? and Batch = ?"), {point, code, batch}))
            continue;
        const QVariant qty = c.scalar(QStringLiteral("select d.Qty from IssueDet d inner join IssueM m on m.IssNo = d.IssNo "
                                                     "where m.IssID = ? and d.Code = ? and d.Batch = ? order by d.IssNo, d.sno"),
                                      {point, code, batch});
        c.execute(QStringLiteral("insert into BatchExpIssued (SNO, IssID, Code, Batch, Qty, Units, OpQty, OpUnit) values (1, ?, ?, ?, ?, 0, 0, 0)"),
                  {point, code, batch, qty});
        stores::UpdateQty({.ITC = code}, c);
        stores::ChkQtyIssue({.ITC = code, .Isid = point}, c);
        stores::UpdateBatchQtyM({.ITC = code, .BTC = batch}, c);
        stores::ChkQtyIssueBatch({.ITC = code, .Isid = point, .BTC = batch}, c);
        tx.commit();
        ++added;
    }
    return added;
}

struct Invoice {
    qint64 number = 0;
    QString token;
    QDate day;
    QTime time;
    qint64 pid = 0;
    QString prNo;
    int user = 0;
    db::Money net;
};

std::optional<Invoice> readInvoice(db::Connection &c, const QString &token) {
    Rows rows = c.query(QStringLiteral("select m.InvNo, m.RNDT, m.dat, m.InvTime, m.PID, m.PRNO, m.UID, m.Net, m.DiscAmount, "
                                       "(select %1 from Invoice i where i.InvNo = m.InvNo) from InvM m where m.RNDT = ?")
                            .arg(db::dialect::moneySum(c.backend(), QStringLiteral("i.Net"))),
                        {token})
                  .rows();
    if (rows.isEmpty()) return std::nullopt;
    const QVariantList &r = rows.first();
    Invoice inv{r.value(0).toLongLong(), r.value(1).toString(), db::toDate(r.value(2)), db::toTime(r.value(3)), r.value(4).toLongLong(),
                r.value(5).toString().trimmed(), r.value(6).toInt(), {}};
    // The net the sale saved; an older header without one: its lines in whole units less its discount.
    inv.net = r.value(7).isNull() ? db::Money::fromVariant(r.value(9)).roundedToUnits() - db::Money::fromVariant(r.value(8))
                                  : db::Money::fromVariant(r.value(7));
    return inv;
}

// The cash session the sale belongs to: its own ledger row's, else the reception session that
// was open at the invoice's moment; 0 when neither is known.
int sessionOf(db::Connection &c, const Invoice &inv) {
    const QVariant own = c.scalar(QStringLiteral("select SnID from PAccount where RNDT = ? and LOC = ? and SnID is not null and SnID <> 0 order by SNO"),
                                  {inv.token, frame::Loc::Sale});
    if (own.isValid() && !own.isNull()) return own.toInt();
    const db::Backend b = c.backend();
    const QDateTime moment(inv.day, inv.time.isValid() ? inv.time : QTime(0, 0));
    const QVariant open = c.scalar(QStringLiteral("select SnID from AccSessions where SecID = 1 and %1 <= ? and (ClDate is null or %2 >= ?) "
                                                  "order by SnID desc")
                                       .arg(db::dialect::dateAndTime(b, QStringLiteral("StDate"), QStringLiteral("StTime")),
                                            db::dialect::dateAndTime(b, QStringLiteral("ClDate"), QStringLiteral("ClTime"))),
                                   {moment, moment});
    return open.isValid() && !open.isNull() ? open.toInt() : 0;
}

bool isSehatCard(db::Connection &c, const Invoice &inv) {
    const std::optional<sales::Visit> visit = sales::visitOf(inv.prNo, c);
    return visit && visit->kind == sales::SehatCardKind;
}

frame::TransactionPair pairFor(db::Connection &c, const Invoice &inv, const RepairContext &context) {
    frame::TransactionParams shared;
    shared.AccPr = context.accountPeriod;
    shared.PrD = inv.pid;
    shared.RSN = int(inv.pid);
    shared.RND = inv.token;
    shared.LC = frame::Loc::Sale;
    shared.TrD = inv.day;
    shared.TrTm = inv.time;
    shared.UD = inv.user;
    shared.SND = sessionOf(c, inv);
    shared.Inv = int(inv.number);
    shared.PRN = inv.prNo;
    shared.TmpRND = QStringLiteral("..");
    return sales::saleJournalPair(shared, inv.number, isSehatCard(c, inv), inv.net);
}

int journalLinesOf(db::Connection &c, const QString &token) {
    return c.scalar(QStringLiteral("select count(*) from AccTransactions where RNDT = ?"), {token}).toInt();
}

// The first day of the open period: a sale dated before it belongs to a journal the data
// clearing emptied, and posting it again would bring last year's cash back.
QDate openPeriodStart(db::Connection &c) {
    const QDate start = db::toDate(c.scalar(QStringLiteral("select min(PFrom) from AccPeriod where Stat = 1")));
    return start.isValid() ? start : QDate(1900, 1, 1);
}

// Sales of the open period whose token has no journal line at all get the pair the sale would
// have posted.
int repairUnpostedSales(db::Connection &c, const RepairContext &context, qint64 afterInvoice) {
    const Rows missing = c.query(QStringLiteral("select m.RNDT from InvM m where m.InvNo > ? and m.dat >= ? and m.RNDT is not null and "
                                                "not exists (select 1 from AccTransactions t where t.RNDT = m.RNDT) order by m.InvNo"),
                                 {afterInvoice, openPeriodStart(c)})
                             .rows();
    int posted = 0;
    for (const QVariantList &key : missing) {
        db::Transaction tx(c);
        const QString token = key.value(0).toString();
        // Taken first, so that two fixes of one token wait for each other and the second sees the first's lines.
        c.execute(QStringLiteral("update InvM set RNDT = RNDT where RNDT = ?"), {token});
        if (journalLinesOf(c, token) > 0) continue;
        const std::optional<Invoice> inv = readInvoice(c, token);
        if (!inv || inv->net <= db::Money()) continue;  // nothing to post for a sale of nothing
        frame::AddTransactions(pairFor(c, *inv, context), c);
        tx.commit();
        ++posted;
    }
    return posted;
}

// Sales of the open period whose token carries one line of the pair get the other half, the twin of the one there.
int repairHalfPostedSales(db::Connection &c, const RepairContext &context, qint64 afterInvoice) {
    // Driven from the invoices, each token's lines counted through the journal's token index:
    // the journal itself, many times larger, is never read whole.
    const Rows halves = c.query(QStringLiteral("select m.RNDT from InvM m where m.InvNo > ? and m.dat >= ? and m.RNDT is not null and "
                                               "(select count(*) from AccTransactions t where t.RNDT = m.RNDT) = 1"),
                                {afterInvoice, openPeriodStart(c)})
                            .rows();
    int posted = 0;
    for (const QVariantList &key : halves) {
        db::Transaction tx(c);
        const QString token = key.value(0).toString();
        c.execute(QStringLiteral("update InvM set RNDT = RNDT where RNDT = ?"), {token});
        const Rows lines = c.query(QStringLiteral("select AccTID, RefID, DR, CR from AccTransactions where RNDT = ?"), {token}).rows();
        if (lines.size() != 1) continue;
        const std::optional<Invoice> inv = readInvoice(c, token);
        if (!inv) continue;
        const db::Money dr = db::Money::fromVariant(lines.first().value(2)), cr = db::Money::fromVariant(lines.first().value(3));
        if (dr <= db::Money() && cr <= db::Money()) continue;  // a line of nothing has no other half
        Invoice twin = *inv;
        twin.net = dr > db::Money() ? dr : cr;
        const frame::TransactionPair pair = pairFor(c, twin, context);
        frame::AddMissingHalf(dr > db::Money() ? pair.credit : pair.debit, c);
        tx.commit();
        ++posted;
    }
    return posted;
}

// Journal lines of a sale that lost their invoice or PR number are given them back, so that
// the sale's reports find them; nothing is posted again.
int repairUnnumberedLines(db::Connection &c, qint64 afterInvoice) {
    c.execute(QStringLiteral("update InvM set DiscAmount = 0 where InvNo > ? and DiscAmount is null"), {afterInvoice});
    // The location is compared through coalesce so that the token's index is the one used: an
    // index on the location would read every sale line of the journal for each invoice.
    const QString differs =
        QStringLiteral("coalesce(t.LOC, 0) = ? and (coalesce(t.InvNo, 0) <> m.InvNo or coalesce(t.PRNo, '') <> coalesce(m.PRNO, ''))");
    const Rows tokens = c.query(QStringLiteral("select m.RNDT from InvM m where m.InvNo > ? and m.RNDT is not null and exists "
                                               "(select 1 from AccTransactions t where t.RNDT = m.RNDT and %1)")
                                    .arg(differs),
                                {afterInvoice, frame::Loc::Sale})
                            .rows();
    int changed = 0;
    for (const QVariantList &key : tokens) {
        db::Transaction tx(c);
        changed += c.execute(QStringLiteral("update AccTransactions set InvNo = (select m.InvNo from InvM m where m.RNDT = AccTransactions.RNDT), "
                                            "PRNo = (select m.PRNO from InvM m where m.RNDT = AccTransactions.RNDT) "
                                            "where RNDT = ? and TrID in (select t.TrID from AccTransactions t inner join InvM m on m.RNDT = t.RNDT "
                                            "where t.RNDT = ? and %1)")
                                 .arg(differs),
                             {key.value(0), key.value(0), frame::Loc::Sale});
        tx.commit();
    }
    return changed;
}

// The newest purchase card, issue voucher and invoice number, in that order.
using Newest = std::array<qint64, 3>;

Newest newestDocuments(db::Connection &c) {
    const QVariantList row =
        c.query(QStringLiteral("select (select max(Crd) from PurchM), (select max(IssNo) from IssueM), (select max(InvNo) from InvM)")).rows().value(0);
    return {row.value(0).toLongLong(), row.value(1).toLongLong(), row.value(2).toLongLong()};
}

// What the last run read, as "card voucher invoice"; none before the first run.
std::optional<Newest> checkedBefore(db::Connection &c) {
    const QStringList parts = frame::SettingsStore(c).infoText(inforow::PostingChecked, "Valu").split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 3) return std::nullopt;
    return Newest{parts[0].toLongLong(), parts[1].toLongLong(), parts[2].toLongLong()};
}

void keepChecked(db::Connection &c, const Newest &newest) {
    frame::SettingsStore(c).keepInfo(inforow::PostingChecked, QStringLiteral("%1 %2 %3").arg(newest[0]).arg(newest[1]).arg(newest[2]),
                                     QStringLiteral("Posting repair read up to"));
}

// The number after which each kind of document is read: the window below what the last run
// read; from the start when nothing was read yet or a number is lower than it was (the
// documents were cleared and numbered again).
Newest readAfter(const std::optional<Newest> &before, const Newest &now, int window) {
    Newest after{0, 0, 0};
    if (!before) return after;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (now[i] < (*before)[i]) return Newest{0, 0, 0};
    for (std::size_t i = 0; i < after.size(); ++i) after[i] = std::max<qint64>(0, (*before)[i] - window);
    return after;
}

}  // namespace

// Both ends of the cards' range are named: the embedded server keeps no statistics, and given
// the lower end alone it lists the codes in order by walking every purchase line of the code
// index, where the range takes only the new cards' lines from the card index.
db::Statement missingPurchaseBatches(qint64 afterCard, qint64 upToCard) {
    return {QStringLiteral("select distinct p.CODE, p.Batch from Purchase p where p.Crd > ? and p.Crd <= ? and p.CODE is not null "
                           "and p.Batch is not null "
                           "and not exists (select 1 from BatchExpiry b where b.Code = p.CODE and b.Batch = p.Batch)"),
            {afterCard, upToCard}};
}

RepairReport mnuPosting_Click(db::Connection &connection, const RepairContext &context) {
    RepairReport report;
    db::SessionLock lock(connection, QStringLiteral("posting repair"));
    if (!lock.held()) return report;
    report.ran = true;
    // Read before the search: a document saved while it runs is after it and read next time.
    const Newest newest = newestDocuments(connection);
    const Newest after = readAfter(checkedBefore(connection), newest, context.recheckWindow);
    report.purchaseBatches = repairPurchaseBatches(connection, after[0], newest[0]);
    report.issuedBatches = repairIssuedBatches(connection, after[1]);
    report.salesPosted = repairUnpostedSales(connection, context, after[2]);
    report.halvesPosted = repairHalfPostedSales(connection, context, after[2]);
    report.linesRenumbered = repairUnnumberedLines(connection, after[2]);
    keepChecked(connection, newest);
    return report;
}

int fillMissingItemNames(db::Connection &connection) {
    db::Transaction tx(connection);
    int named = connection.execute(
        QStringLiteral("update Stock set Name = (select min(i.Name) from StockIssued i where i.Code = Stock.Code and coalesce(i.Name, '') <> '') "
                       "where coalesce(Name, '') = '' and exists (select 1 from StockIssued i where i.Code = Stock.Code and coalesce(i.Name, '') <> '')"));
    named += connection.execute(
        QStringLiteral("update StockIssued set Name = (select s.Name from Stock s where s.Code = StockIssued.Code) "
                       "where coalesce(Name, '') = '' and exists (select 1 from Stock s where s.Code = StockIssued.Code and coalesce(s.Name, '') <> '')"));
    tx.commit();
    return named;
}

}  // namespace upkeep
