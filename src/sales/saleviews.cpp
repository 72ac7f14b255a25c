#include "sales/saleviews.h"

#include "frame/data/dataaccess.h"
#include "frame/data/receiptstore.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"

namespace sales {

namespace {

QString linesTable(ViewedDocument d) { return d == ViewedDocument::Invoice ? QStringLiteral("Invoice") : QStringLiteral("InvoiceR"); }
frame::ReceiptDocument receiptDocumentOf(ViewedDocument d) {
    return d == ViewedDocument::Invoice ? frame::ReceiptDocument::Sale : frame::ReceiptDocument::Return;
}
QString headerTable(ViewedDocument d) { return d == ViewedDocument::Invoice ? QStringLiteral("InvM") : QStringLiteral("InvR"); }

// The lines with the net each shows. An invoice whose nets sum to 0 (saved before its nets
// were worked out) shows each line's price less its discount, plus tax, times packs and
// loose units; what is stored stays as it is.
db::Statement shownLines(ViewedDocument d, qint64 number, const QString &columns) {
    const db::Backend b = db::mainConnection().backend();
    const QString table = linesTable(d);
    if (d == ViewedDocument::Return)
        return {QStringLiteral("select %1 from InvoiceR i where i.InvNo = ? order by i.SNO").arg(columns), {number}};
    const QString worked = QStringLiteral("(coalesce(i.STP, 0) * (1 - coalesce(%1, 0)) + coalesce(i.Stax, 0)) * (coalesce(i.Qty, 0) + coalesce(%2, 0))")
                               .arg(db::dialect::divide(QStringLiteral("i.Disc"), QStringLiteral("100")),
                                    db::dialect::divide(QStringLiteral("i.Units"), QStringLiteral("i.Pack")));
    QString cols = columns;
    cols.replace(QStringLiteral("i.Net"), QStringLiteral("case when z.Stored = 0 then %1 else i.Net end").arg(worked));
    return {QStringLiteral("select %1 from %2 i cross join (select %3 as Stored from %2 where InvNo = ?) z where i.InvNo = ? order by i.SNO")
                .arg(cols, table, db::dialect::moneySum(b, QStringLiteral("Net"))),
            {number, number}};
}

}  // namespace

db::Statement SaleViews::highest(ViewedDocument d) { return {QStringLiteral("select max(InvNo) from %1").arg(headerTable(d)), {}}; }

db::Statement SaleViews::lineCount(ViewedDocument d, qint64 number) {
    return {QStringLiteral("select count(*) from %1 where InvNo = ?").arg(linesTable(d)), {number}};
}

// The captions are quoted so that the grid's headings read the same on both backends.
db::Statement SaleViews::lines(ViewedDocument d, qint64 number) {
    return shownLines(d, number,
                      QStringLiteral("i.SNO as \"SNO\", i.Code as \"Code\", i.Name as \"Name\", i.Batch as \"Batch\", i.STP as \"STP\", "
                                     "i.Qty as \"Qty\", i.Units as \"Units\", i.Stax as \"STax\", i.Disc as \"Disc\", i.Net as \"Net\", "
                                     "i.Profit as \"Profit\""));
}

bool SaleViews::exists(ViewedDocument d, qint64 number) {
    return frame::CountRecordsOrThrow(headerTable(d), QStringLiteral("InvNo = ?"), {number}) > 0;
}

ViewedHeader SaleViews::header(ViewedDocument d, qint64 number) {
    // Read from the document and its patient by the number's index: the receipts' views would
    // sum every document's lines first.
    const bool invoice = d == ViewedDocument::Invoice;
    const db::Statement s =
        invoice ? db::Statement{QStringLiteral("select m.dat, m.InvTime, m.PID, p.PName, p.Address, m.PRNO, m.DiscType, m.Disc, "
                                               "m.Rec, m.Returned from InvM m left join Patients p on p.PID = m.PID where m.InvNo = ?"),
                                {number}}
                : db::Statement{QStringLiteral("select r.dat, r.InvTime, r.PID, p.PName, p.Address, r.PRNO, 1, r.Disc, 0, 0 "
                                               "from InvR r left join Patients p on p.PID = r.PID where r.InvNo = ?"),
                                {number}};
    frame::Recordset rs = frame::OpenRecordset(s);
    ViewedHeader h;
    if (!rs.next()) return h;
    h.found = true;
    h.date = db::toDate(rs.value(0));
    const QTime t = db::toTime(rs.value(1));
    h.time = t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
    h.pid = frame::valueText(rs.value(2));
    h.patientName = frame::valueText(rs.value(3));
    h.address = frame::valueText(rs.value(4));
    h.prNo = frame::valueText(rs.value(5));
    h.discType = rs.value(6).toInt();
    h.discount = db::Percent::fromVariant(rs.value(7)).toString();
    h.received = db::Money::fromVariant(rs.value(8));
    h.returned = db::Money::fromVariant(rs.value(9));
    h.figures = frame::ReceiptStore().figures(receiptDocumentOf(d), number);
    return h;
}

ViewedTotals SaleViews::totals(ViewedDocument d, qint64 number) {
    frame::Recordset rs = frame::OpenRecordset(shownLines(d, number, QStringLiteral("i.Net, i.Profit")));
    ViewedTotals t;
    while (rs.next()) {
        t.total += db::Money::fromVariant(rs.value(0));
        t.profit += db::Money::fromVariant(rs.value(1));
        ++t.lines;
    }
    t.total = t.total.roundedToUnits();
    // A return shows the total it paid back: the one that took a sale's last units paid what was
    // left of the sale's, which its own lines may round above.
    if (d == ViewedDocument::Return) t.total = frame::ReceiptStore().figures(frame::ReceiptDocument::Return, number).total;
    t.profit = t.profit.roundedToUnits();
    return t;
}

}  // namespace sales
