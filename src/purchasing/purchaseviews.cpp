/*
 * Builds and runs the SQL behind the purchase card and purchase return viewers. Cards and returns
 * go through the same helpers, which take a pair of table names, so the two kinds of document
 * differ only in the tables queried. Some methods hand back a statement for the caller to run; the
 * others read at once through frame::ReadRow. A document's number is Crd in both its header and
 * its lines table, and it is bound as a parameter, never written into the text.
 */
#include "purchasing/purchaseviews.h"

#include "frame/data/dataaccess.h"
#include "platform/db/dialect.h"
#include "reports/purchasing/rptPurchRet.h"

namespace purchasing {

namespace {

// The header and lines tables of the two kinds of document.
struct Tables {
    QString header, lines;
};
// Table names cannot be bound as parameters, so the helpers put them into the SQL text with arg().
// They come from these two constants and not from input.
const Tables Cards{QStringLiteral("PurchM"), QStringLiteral("Purchase")};
const Tables Returns{QStringLiteral("PRetM"), QStringLiteral("PReturn")};

// Reads the header table, so a document without lines still counts here, unlike in
// highestReturnWithLines. On an empty table max gives one row holding Null.
db::Statement highest(const Tables &t) { return {QStringLiteral("select max(Crd) from %1").arg(t.header), {}}; }

db::Statement lineCount(const Tables &t, qint64 number) {
    return {QStringLiteral("select count(*) from %1 where Crd = ?").arg(t.lines), {number}};
}

// The left join keeps the date and reference of a document whose SID has no Supplier row; only the
// name and balance then stay invalid.
DocumentHeader header(const Tables &t, qint64 number) {
    const frame::Row row = frame::ReadRow(
        {QStringLiteral("select h.SID, s.Name, h.dat, h.RefNO, s.Balance from %1 h left join Supplier s on s.SID = h.SID where h.Crd = ?").arg(t.header),
         {number}},
        5);
    // ReadRow gives " " for no value: those stay invalid, so the viewer leaves their boxes alone.
    const auto value = [](const QVariant &v) { return v.typeId() == QMetaType::QString && v.toString() == QStringLiteral(" ") ? QVariant() : v; };
    // Filled by position: the select list, these indexes and the fields of DocumentHeader must
    // keep one order.
    return {value(row[0]), value(row[1]), value(row[2]), value(row[3]), value(row[4])};
}

// Rounds once, after summing. Lines of 10.40 and 10.40 give 20.80 and so 21, where rounding each
// line first would give 20.
db::Money total(const Tables &t, qint64 number) {
    const frame::Row row = frame::ReadRow(
        {QStringLiteral("select %1 from %2 where Crd = ?").arg(db::dialect::moneySum(db::mainConnection().backend(), QStringLiteral("Net")), t.lines),
         {number}},
        1);
    return db::Money::fromVariant(row[0]).roundedToUnits();
}

}  // namespace

db::Statement PurchaseViews::highestCard() { return highest(Cards); }
db::Statement PurchaseViews::cardLineCount(qint64 card) { return lineCount(Cards, card); }

// The grid's headings are the column names, quoted so that they read the same on both backends.
static QString quotedColumns(const QStringList &columns) {
    QStringList out;
    for (const QString &c : columns) out << QStringLiteral("%1 as \"%1\"").arg(c);
    return out.join(QStringLiteral(", "));
}

db::Statement PurchaseViews::cardLines(qint64 card) {
    return {QStringLiteral("select %1 from Purchase where Crd = ? order by SNO")
                .arg(quotedColumns({"SNO", "Code", "Name", "Batch", "Retail", "CDisc", "TP", "Qty", "Bon", "Stax", "Disc", "Net"})),
            {card}};
}

DocumentHeader PurchaseViews::cardHeader(qint64 card) { return header(Cards, card); }
db::Money PurchaseViews::cardTotal(qint64 card) { return total(Cards, card); }

// Changes every card with a Null reference, not just the one shown; a second run finds nothing
// left to change.
void PurchaseViews::repairEmptyReferences() { db::mainConnection().execute(QStringLiteral("update PurchM set RefNO = '0' where RefNO is null")); }

db::Statement PurchaseViews::highestReturn() { return highest(Returns); }
db::Statement PurchaseViews::returnLineCount(qint64 number) { return lineCount(Returns, number); }

// With no lines min gives Null, which ReadRow turns into " ", and toLongLong makes that 0.
qint64 PurchaseViews::lowestReturnWithLines() {
    return frame::ReadRow({QStringLiteral("select min(Crd) from PReturn"), {}}, 1)[0].toLongLong();
}

qint64 PurchaseViews::highestReturnWithLines() {
    return frame::ReadRow({QStringLiteral("select max(Crd) from PReturn"), {}}, 1)[0].toLongLong();
}

bool PurchaseViews::returnHasLines(qint64 number) { return frame::ReadRow(lineCount(Returns, number), 1)[0].toLongLong() > 0; }

db::Statement PurchaseViews::returnLines(qint64 number) {
    return {QStringLiteral("select %1 from PReturn where Crd = ? order by SNO")
                .arg(quotedColumns({"SNO", "Code", "Name", "Batch", "TP", "Qty", "Bon", "Stax", "STP", "Disc", "Net"})),
            {number}};
}

DocumentHeader PurchaseViews::returnHeader(qint64 number) { return header(Returns, number); }
db::Money PurchaseViews::returnTotal(qint64 number) { return total(Returns, number); }

// Only the lines are read by number. The captions are taken from the heading as given, so it must
// describe the same return. Supplier 7 named General prints as "7 / General".
reports::ReportRequest PurchaseViews::returnReport(const ReturnHeading &h) {
    return {reports::rptPurchRet(),
            {QStringLiteral("select SNO, Code, Name, TP, Qty, Bon, Disc, STax, Net from PReturn where Crd = ? order by SNO"), {h.number}},
            {{QStringLiteral("Label7"), h.supplier + QStringLiteral(" / ") + h.supplierName},
             {QStringLiteral("Label14"), QString::number(h.number)},
             {QStringLiteral("Label3"), QStringLiteral("PURCHASE RETURN")},
             {QStringLiteral("Label15"), h.date}}};
}

QString PurchaseViews::supplierNameAndAddress(qint64 sid) {
    const frame::Row row = frame::ReadRow({QStringLiteral("select Name, Address from Supplier where SID = ?"), {sid}}, 2);
    // An unknown code arrives as " ", ReadRow's sign for no value.
    if (row[0].toString() == QStringLiteral(" ")) return {};
    return row[0].toString().trimmed() + QStringLiteral("  ") + row[1].toString().trimmed();
}

}  // namespace purchasing
