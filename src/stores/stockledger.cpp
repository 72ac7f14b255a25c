/*
 * Turns an item's stock documents into numbered GenSummary rows and gives the statements that read
 * them back. Each builder opens one transaction, checks that the code is held, recounts the stored
 * quantities, collects an opening and the document lines in memory, then sorts them and replaces
 * the old rows. Those rows are shared state, told apart by flag, user and desk, so a new build for
 * the same owner and flag overwrites the last. Build first, then read with the same LedgerOwner.
 */
#include "stores/stockledger.h"

#include <algorithm>

#include "frame/data/deskkey.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"
#include "stores/pointrebuild.h"
#include "stores/stockvalue.h"

namespace stores {

namespace {

// The figures differ by ledger. The main store puts packs in into a and packs out into b, and
// leaves c and d at zero because a running balance is written instead; a point puts packs and
// units in into a and b, packs and units out into c and d.
struct LedgerLine {
    QDate date;
    QString details;
    qint64 number = 0;
    QString kind;
    qint64 a = 0, b = 0, c = 0, d = 0;
};

// The opening of the point ledger sorts before every document; a bound date, not text.
const QDate ledgerStart(1, 1, 1);

// Rows of one query as ledger lines of a kind; `values` maps query columns 2.. onto A2..D2.
void readLines(db::Connection &c, const QString &sql, const QVariantList &params, const QString &kind,
               const std::function<void(const db::Result &, LedgerLine &)> &fill, QList<LedgerLine> &out) {
    // Every query passed here must select the document number first and its date second. Columns
    // from 2 on are left to fill, and figures it does not set stay zero.
    db::Result r = c.query(sql, params);
    while (r.next()) {
        LedgerLine l;
        l.number = r.value(0).toLongLong();
        l.date = db::toDate(r.value(1));
        l.kind = kind;
        fill(r, l);
        out << l;
    }
}

// Sorted by date, then document number (a stable sort keeps the kinds' order on ties), then
// written as the owner's rows of the flag, numbered from 1.
void writeLedger(db::Connection &c, const LedgerOwner &owner, int flag, QList<LedgerLine> lines, bool runningBalance) {
    std::stable_sort(lines.begin(), lines.end(), [](const LedgerLine &x, const LedgerLine &y) {
        return x.date != y.date ? x.date < y.date : x.number < y.number;
    });
    // The insert below and the selects that read the ledger must name the owner the same way, with
    // the desk passed through deskKey; otherwise old rows would stay and mix with the new ones.
    c.execute("delete from GenSummary where FlagID = ? and UID = ? and CompN = ?", {flag, owner.user, frame::deskKey(owner.desk)});
    QList<QVariantList> rows;
    qint64 balance = 0;
    int id = 0;
    for (const LedgerLine &l : lines) {
        // Used only when runningBalance is set, where a is in and b is out: an opening of 10, a
        // purchase of 5 and an issue of 3 give 10, 15 and 12. It needs the sorted order.
        balance += l.a - l.b;
        // The values match the column list of insertRows by position, so kind lands in A1. With a
        // running balance D2 is null.
        rows << QVariantList{++id, l.date, l.details, l.number, l.kind, l.a, l.b, runningBalance ? balance : l.c,
                             runningBalance ? QVariant() : QVariant(l.d), owner.user, frame::deskKey(owner.desk), flag};
    }
    if (rows.isEmpty()) return;
    db::insertRows(c, "GenSummary",
                   {{"ID", db::Type::Integer}, {"Dat", db::Type::Date}, {"Details", db::Type::Text}, {"Nbr", db::Type::Integer},
                    {"A1", db::Type::Text}, {"A2", db::Type::Integer}, {"B2", db::Type::Integer}, {"C2", db::Type::Integer},
                    {"D2", db::Type::Integer}, {"UID", db::Type::Integer}, {"CompN", db::Type::Text}, {"FlagID", db::Type::Integer}},
                   rows);
}

// The sql must take the code first and the date second. Its strict comparison leaves documents
// dated on from itself to the period's own lines, so none is counted twice.
qint64 sumBefore(db::Connection &c, const QString &sql, const QString &code, const QDate &from) {
    return wholeCount(c.scalar(sql, {code, from}));
}

}  // namespace

qint64 mainStoreOpening(const QString &code, const QDate &from, db::Connection &c) {
    // Starts from the opening entered on the item, not from its current Qty. With 10 at the start,
    // 20 bought, 8 issued, 1 returned from issue and 3 sent back to the supplier, the result is
    // 20. The signs must agree with the in and out figures of buildMainStoreLedger, or one
    // period's last balance would not match the next one's opening.
    const qint64 opening = wholeCount(c.scalar("select coalesce(OpQty, 0) + coalesce(OpBonus, 0) from Stock where Code = ?", {code}));
    return opening
         + sumBefore(c, "select sum(l.Qty + l.Bon) from Purchase l join PurchM m on m.Crd = l.Crd where l.Code = ? and m.Dat < ?", code, from)
         - sumBefore(c, "select sum(l.Qty) from IssueDet l join IssueM m on m.IssNo = l.IssNo where l.Code = ? and m.IssDate < ?", code, from)
         + sumBefore(c, "select sum(l.Qty) from IssRetDet l join IssRM m on m.IRNo = l.IRNo where l.Code = ? and m.IRDate < ?", code, from)
         - sumBefore(c, "select sum(l.Qty + l.Bon) from PReturn l join PRetM m on m.Crd = l.Crd where l.Code = ? and m.Dat < ?", code, from);
}

bool buildMainStoreLedger(const MainLedgerRequest &request, const LedgerOwner &owner, db::Connection &c) {
    db::Transaction tx(c);
    // Checked before the recount, so an unknown code leaves the owner's earlier ledger as it was.
    if (c.scalar("select count(*) from Stock where Code = ?", {request.code}).toInt() == 0) return false;
    UpdateQty({.ITC = request.code}, c);

    QList<LedgerLine> lines;
    // Dated From and numbered 0, the opening sorts ahead of positively numbered documents, even
    // those of the first day, and its quantity starts the running balance.
    lines << LedgerLine{request.from, QStringLiteral("Opening Stock"), 0, QStringLiteral("Opening"),
                        mainStoreOpening(request.code, request.from, c)};
    const QVariantList period{request.code, request.from, request.to};
    // Both expect the other party's name in column 2 and the quantity in column 3. The left joins
    // keep a document whose supplier or issue point has no row.
    auto in = [](const db::Result &r, LedgerLine &l) { l.details = r.value(2).toString(); l.a = wholeCount(r.value(3)); };
    auto out = [](const db::Result &r, LedgerLine &l) { l.details = r.value(2).toString(); l.b = wholeCount(r.value(3)); };
    readLines(c, "select m.Crd, m.Dat, s.Name, l.Qty + l.Bon from Purchase l join PurchM m on m.Crd = l.Crd "
                 "left join Supplier s on s.SID = m.SID where l.Code = ? and m.Dat >= ? and m.Dat <= ?",
              period, QStringLiteral("Purchse"), in, lines);
    readLines(c, "select m.IssNo, m.IssDate, p.IssName, l.Qty from IssueDet l join IssueM m on m.IssNo = l.IssNo "
                 "left join IssuePoints p on p.IssID = m.IssID where l.Code = ? and m.IssDate >= ? and m.IssDate <= ?",
              period, QStringLiteral("Stock Issue"), out, lines);
    readLines(c, "select m.IRNo, m.IRDate, p.IssName, l.Qty from IssRetDet l join IssRM m on m.IRNo = l.IRNo "
                 "left join IssuePoints p on p.IssID = m.IssID where l.Code = ? and m.IRDate >= ? and m.IRDate <= ?",
              period, QStringLiteral("Issue Return"), in, lines);
    readLines(c, "select m.Crd, m.Dat, s.Name, l.Qty + l.Bon from PReturn l join PRetM m on m.Crd = l.Crd "
                 "left join Supplier s on s.SID = m.SID where l.Code = ? and m.Dat >= ? and m.Dat <= ?",
              period, QStringLiteral("Purch Return"), out, lines);
    writeLedger(c, owner, MainStoreLedgerFlag, lines, true);
    tx.commit();
    return true;
}

db::Statement mainStoreLedgerRows(const LedgerOwner &owner) {
    return {"select ID, Dat, A1, Nbr, Details, A2, B2, C2 from GenSummary where FlagID = ? and UID = ? and CompN = ? order by ID",
            {MainStoreLedgerFlag, owner.user, frame::deskKey(owner.desk)}};
}

std::optional<PointQuantity> buildPointLedger(const PointLedgerRequest &request, const LedgerOwner &owner, db::Connection &c) {
    db::Transaction tx(c);
    const QVariantList key{request.code, request.point};
    db::Result opening = c.query("select coalesce(OpQty, 0), coalesce(OpUnit, 0) from StockIssued where Code = ? and IssID = ?", key);
    if (!opening.next()) return std::nullopt;
    const qint64 opQty = wholeCount(opening.value(0)), opUnit = wholeCount(opening.value(1));
    UpdateQty({.ITC = request.code}, c);
    ChkQtyIssue({.ITC = request.code, .Isid = request.point}, c);

    QList<LedgerLine> lines;
    lines << LedgerLine{ledgerStart, QStringLiteral("Opening Stock"), 0, QStringLiteral("Opening"), opQty, opUnit};
    // The queries for issues and issue returns select packs only, so their units stay zero; sales
    // and consumption give both.
    auto packsIn = [](const db::Result &r, LedgerLine &l) { l.a = wholeCount(r.value(2)); };
    auto packsOut = [](const db::Result &r, LedgerLine &l) { l.c = wholeCount(r.value(2)); };
    auto bothIn = [](const db::Result &r, LedgerLine &l) { l.a = wholeCount(r.value(2)); l.b = wholeCount(r.value(3)); };
    auto bothOut = [](const db::Result &r, LedgerLine &l) { l.c = wholeCount(r.value(2)); l.d = wholeCount(r.value(3)); };
    // The point's queries select no party name, so this puts a fixed text in details and hands the
    // row to the fill it wraps.
    auto named = [](const char *details, auto fill) {
        return [details, fill](const db::Result &r, LedgerLine &l) { l.details = QString::fromLatin1(details); fill(r, l); };
    };
    readLines(c, "select m.IssNo, m.IssDate, l.Qty from IssueDet l join IssueM m on m.IssNo = l.IssNo where l.Code = ? and m.IssID = ?",
              key, QStringLiteral("Issued"), named("Stock Issued", packsIn), lines);
    // Sales carry no point: they are the sale counter's.
    if (request.point == SaleCounterPoint) {
        readLines(c, "select m.InvNo, m.Dat, l.Qty, l.Units from Invoice l join InvM m on m.InvNo = l.InvNo where l.Code = ?",
                  {request.code}, QStringLiteral("Sale "), named("Sale", bothOut), lines);
        readLines(c, "select m.InvNo, m.Dat, l.Qty, l.Units from InvoiceR l join InvR m on m.InvNo = l.InvNo where l.Code = ?",
                  {request.code}, QStringLiteral("Sale Return"), named("Sale Return", bothIn), lines);
    }
    readLines(c, "select m.CSNo, m.CsDate, l.Qty, l.Units from ConsumeDet l join ConsM m on m.CSNo = l.CSNo where l.Code = ? and m.IssID = ?",
              key, QStringLiteral("Consumed"), named("Consumed", bothOut), lines);
    readLines(c, "select m.IRNo, m.IRDate, l.Qty from IssRetDet l join IssRM m on m.IRNo = l.IRNo where l.Code = ? and m.IssID = ?",
              key, QStringLiteral("Issue Return"), named("Issue Return", packsOut), lines);
    writeLedger(c, owner, PointLedgerFlag, lines, false);

    // Read in the same transaction and after ChkQtyIssue, so the footer shows the recounted
    // quantity and is not summed from the lines.
    db::Result now = c.query("select Qty, Units from StockIssued where Code = ? and IssID = ?", key);
    PointQuantity closing;
    if (now.next()) closing = {wholeCount(now.value(0)), wholeCount(now.value(1))};
    tx.commit();
    return closing;
}

db::Statement pointLedgerRows(const LedgerOwner &owner) {
    // The opening is dated before every document only to sort first; it prints no date.
    return {"select ID, case when Nbr = 0 then null else Dat end as Dat, A1, Nbr, Details, A2, B2, C2, D2 "
            "from GenSummary where FlagID = ? and UID = ? and CompN = ? order by ID",
            {PointLedgerFlag, owner.user, frame::deskKey(owner.desk)}};
}

QString pointClosingText(const PointQuantity &closing) {
    // Each arg fills the lowest numbered marker left, so packs must come first: 4 packs and 7
    // units give Qty =4 and Units =7.
    return QStringLiteral("Closing Stock :  Qty =%1,  Units =%2").arg(closing.packs).arg(closing.units);
}

}  // namespace stores
