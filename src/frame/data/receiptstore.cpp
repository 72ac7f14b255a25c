/*
 * Reads what a receipt prints, choosing the sale or the return tables by the document kind. The
 * header and the figures share one set of amount columns and one rule for turning them into
 * totals, so both give the same amounts for a document.
 */
#include "frame/data/receiptstore.h"

#include "frame/data/settingsstore.h"
#include "platform/db/dialect.h"

namespace frame {

namespace {

bool isSale(ReceiptDocument document) { return document == ReceiptDocument::Sale; }

}  // namespace

ReceiptOptions ReceiptStore::options(ReceiptDocument document) {
    SettingsStore settings(m_db);
    ReceiptOptions o;
    o.copies = settings.option(isSale(document) ? 5 : 6, "Valu1").toInt();
    // Read as text and trimmed, so " 1 " counts as direct; a blank or any other value keeps the
    // preview.
    o.direct = settings.option(isSale(document) ? 8 : 9, "Valu2").toString().trimmed().toInt() == 1;
    return o;
}

namespace {

// A document's header table and lines table.
QString headerTable(ReceiptDocument document) { return isSale(document) ? QStringLiteral("InvM") : QStringLiteral("InvR"); }
QString linesTable(ReceiptDocument document) { return isSale(document) ? QStringLiteral("Invoice") : QStringLiteral("InvoiceR"); }

// The saved total, the saved net and the lines' nets, as three columns of the header m.
QString figureColumns(ReceiptDocument document, db::Backend backend) {
    // The subquery refers to the header by the alias m, so every statement using these columns
    // must name its header table m.
    return QStringLiteral("m.Total, m.Net, (select %1 from %2 l where l.InvNo = m.InvNo)")
        .arg(db::dialect::moneySum(backend, QStringLiteral("l.Net")), linesTable(document));
}

DocumentFigures figuresOf(const QVariant &total, const QVariant &net, const QVariant &linesNet) {
    DocumentFigures f;
    // Only a Null total falls back to the lines; a stored 0 stands. With lines adding up to 99.60
    // and a saved net of 95, the total is 100 and the discount 5.
    f.total = total.isNull() ? db::Money::fromVariant(linesNet).roundedToUnits() : db::Money::fromVariant(total);
    f.net = db::Money::fromVariant(net);
    f.discount = f.total - f.net;
    return f;
}

}  // namespace

ReceiptHeader ReceiptStore::header(ReceiptDocument document, int number) {
    // Read from the document and its patient by the number's index: the receipts' views join
    // every visit's record and sum every document's lines, which SQLite builds whole first.
    const QString sql = QStringLiteral("select p.PID, p.PName, p.Address, m.dat, m.InvTime, m.CompN, u.Name, %1 "
                                       "from %2 m left join Patients p on p.PID = m.PID left join Users u on u.UID = m.UID where m.InvNo = ?")
                            .arg(figureColumns(document, m_db.backend()), headerTable(document));
    // Patient and user are left joined, so a document lacking either is still found, with those
    // texts empty.
    db::Result r = m_db.query(sql, {number});
    ReceiptHeader h;
    if (!r.next()) return h;
    h.found = true;
    h.pid = r.value(0).toInt();
    h.patientName = r.value(1).toString();
    h.address = r.value(2).toString();
    h.date = db::toDate(r.value(3));
    h.time = db::toTime(r.value(4));
    h.computer = r.value(5).toString();
    h.userName = r.value(6).toString();
    // The three amount columns follow the seven named ones; a column added before them shifts
    // these positions.
    h.figures = figuresOf(r.value(7), r.value(8), r.value(9));
    return h;
}

DocumentFigures ReceiptStore::figures(ReceiptDocument document, qint64 number) {
    db::Result r = m_db.query(QStringLiteral("select %1 from %2 m where m.InvNo = ?").arg(figureColumns(document, m_db.backend()), headerTable(document)),
                              {number});
    return r.next() ? figuresOf(r.value(0), r.value(1), r.value(2)) : DocumentFigures{};
}

int ReceiptStore::visitKind(ReceiptDocument document, int number) {
    // The inner join gives no row when the visit is missing, which reads as 0, the out-patient
    // kind.
    const QString sql = QStringLiteral("select h.admType from %1 d inner join PHistory h on h.PRNO = d.PRNO where d.InvNo = ?")
                            .arg(isSale(document) ? QStringLiteral("InvM") : QStringLiteral("InvR"));
    return m_db.scalar(sql, {number}).toInt();
}

db::Statement receiptLines(ReceiptDocument document, int number, bool withAmounts) {
    return {QStringLiteral("select Name, STP, Qty, Units, Disc, %1 as NT1 from %2 where InvNo = ? order by SNO")
                .arg(withAmounts ? QStringLiteral("Net") : QStringLiteral("0"), isSale(document) ? QStringLiteral("Invoice") : QStringLiteral("InvoiceR")),
            {number}};
}

}  // namespace frame
