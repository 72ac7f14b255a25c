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
    o.direct = settings.option(isSale(document) ? 8 : 9, "Valu2").toString().trimmed().toInt() == 1;
    return o;
}

ReceiptHeader ReceiptStore::header(ReceiptDocument document, int number) {
    // The sale's row of InvLog read by its key: InvLog joins every visit's record and sums every
    // invoice's lines, which SQLite builds whole before picking one invoice.
    const QString sql =
        isSale(document)
            ? QStringLiteral("select p.PID, p.PName, p.Address, m.dat, m.InvTime, m.CompN, u.Name, m.DiscAmount, "
                             "coalesce((select %1 from Invoice l where l.InvNo = m.InvNo), 0) - coalesce(m.DiscAmount, 0) "
                             "from InvM m left join Patients p on p.PID = m.PID left join Users u on u.UID = m.UID where m.InvNo = ?")
                  .arg(db::dialect::moneySum(m_db.backend(), QStringLiteral("l.Net")))
            : QStringLiteral("select PID, PName, Address, dat, InvTime, CompN, UserName, DiscAmount, Net from InvRlog where InvNo = ?");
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
    h.discount = db::Money::fromVariant(r.value(7));
    h.net = db::Money::fromVariant(r.value(8));
    return h;
}

db::Money ReceiptStore::saleLinesInUnits(int invNo) {
    const QVariant sum = m_db.scalar(
        QStringLiteral("select %1 from Invoice where InvNo = ?").arg(db::dialect::moneySum(m_db.backend(), QStringLiteral("Net"))), {invNo});
    return db::Money::fromVariant(sum).roundedToUnits();
}

int ReceiptStore::visitKind(ReceiptDocument document, int number) {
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
