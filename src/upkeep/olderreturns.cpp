#include "upkeep/olderreturns.h"

#include <QList>
#include <QSet>
#include <QString>

#include "platform/db/dialect.h"
#include "platform/db/money.h"
#include "platform/db/schema.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace upkeep {

namespace {

// A line of an older return and the lines of its visit's sales it could have taken back.
struct OlderReturnLine {
    int sno = 0;
    QString code;
    QString batch;
    struct SaleLine {
        qint64 invoice = 0;
        int sno = 0;
    };
    QList<SaleLine> fits;
};

// A client install may sign in before any server install has added the returns' columns; the
// server's update links the returns then.
bool returnsNameTheirSale(db::Connection &c) {
    const QStringList columns = db::existingColumns(c, QStringLiteral("InvR"));
    return columns.contains(QStringLiteral("SaleInvNo"), Qt::CaseInsensitive) && columns.contains(QStringLiteral("Total"), Qt::CaseInsensitive);
}

// Every program of this release writes a return's total and names its sale when it has one;
// an older one did neither. Read through the index of a return's sale and total, so a login
// finds none without reading the returns.
QList<qint64> olderReturnNumbers(db::Connection &c) {
    db::Result r = c.query(QStringLiteral("select InvNo from InvR where SaleInvNo is null and Total is null order by InvNo"));
    QList<qint64> numbers;
    while (r.next()) numbers << r.value(0).toLongLong();
    return numbers;
}

// The return's row held; false when another desk's update did it meanwhile.
bool holdOlderReturn(qint64 number, db::Connection &c) {
    db::Result r = c.query(QStringLiteral("select InvNo from InvR where InvNo = ? and SaleInvNo is null and Total is null") +
                               db::dialect::lockRows(c.backend()),
                           {number});
    return r.next();
}

// Each line of the return with the sale lines of the same item and batch that the return's
// visit and patient bought on or before the return's day.
QList<OlderReturnLine> linesWithTheirFits(qint64 number, db::Connection &c) {
    db::Result r = c.query(QStringLiteral("select r.SNO, r.Code, r.Batch, s.InvNo, s.SNO from InvoiceR r inner join InvR h on h.InvNo = r.InvNo "
                                          "left join Invoice s on s.Code = r.Code and s.Batch = r.Batch and s.InvNo in "
                                          "(select m.InvNo from InvM m where m.PRNO = h.PRNO and m.PID = h.PID and m.dat <= h.dat) "
                                          "where r.InvNo = ? order by r.SNO, r.Code, r.Batch, s.InvNo, s.SNO"),
                           {number});
    QList<OlderReturnLine> lines;
    while (r.next()) {
        const int sno = r.value(0).toInt();
        const QString code = r.value(1).toString(), batch = r.value(2).toString();
        if (lines.isEmpty() || lines.last().sno != sno || lines.last().code != code || lines.last().batch != batch)
            lines.append({sno, code, batch, {}});
        if (!r.value(3).isNull()) lines.last().fits.append({r.value(3).toLongLong(), r.value(4).toInt()});
    }
    return lines;
}

QSet<qint64> salesFitting(const QList<OlderReturnLine> &lines) {
    QSet<qint64> sales;
    for (const OlderReturnLine &line : lines)
        for (const OlderReturnLine::SaleLine &fit : line.fits) sales.insert(fit.invoice);
    return sales;
}

// Told when every line fits exactly one sale line, all of one sale.
bool told(const QList<OlderReturnLine> &lines, const QSet<qint64> &sales) {
    if (sales.size() != 1) return false;
    for (const OlderReturnLine &line : lines)
        if (line.fits.size() != 1) return false;
    return true;
}

// The sales' rows held as a return's save holds its sale: a return of one of them saved at
// another desk meanwhile counts what is linked here, or waits for it.
void holdSales(const QSet<qint64> &sales, db::Connection &c) {
    QVariantList numbers;
    for (qint64 sale : sales) numbers << sale;
    db::Result held = c.query(
        QStringLiteral("select InvNo from InvM where InvNo in (%1)").arg(db::placeholders(numbers.size())) + db::dialect::lockRows(c.backend()),
        numbers);
    while (held.next()) {
    }  // every row read, so every row is held
}

// The total every reader shows for a return without one: its lines' nets in whole units.
db::Money linesTotal(qint64 number, db::Connection &c) {
    return db::Money::fromVariant(c.scalar(
                                      QStringLiteral("select %1 from InvoiceR where InvNo = ?").arg(db::dialect::moneySum(c.backend(), QStringLiteral("Net"))),
                                      {number}))
        .roundedToUnits();
}

void linkToSale(qint64 number, qint64 sale, const QList<OlderReturnLine> &lines, db::Connection &c) {
    for (const OlderReturnLine &line : lines)
        c.execute(QStringLiteral("update InvoiceR set SaleSNO = ? where InvNo = ? and SNO = ? and Code = ? and Batch = ?"),
                  {line.fits.first().sno, number, line.sno, line.code, line.batch});
    c.execute(QStringLiteral("update InvR set Total = ?, SaleInvNo = ? where InvNo = ?"), {linesTotal(number, c).toVariant(), sale, number});
}

void markSales(qint64 number, const QSet<qint64> &sales, db::Connection &c) {
    // A sale keeps the first such return it was marked with: one is reason enough.
    for (qint64 sale : sales)
        c.execute(QStringLiteral("update InvM set UnlinkedReturn = ? where InvNo = ? and UnlinkedReturn is null"), {number, sale});
    c.execute(QStringLiteral("update InvR set Total = ? where InvNo = ?"), {linesTotal(number, c).toVariant(), number});
}

}  // namespace

OlderReturns linkOlderSaleReturns(db::Connection &connection) {
    OlderReturns done;
    if (!returnsNameTheirSale(connection)) return done;
    for (const qint64 number : olderReturnNumbers(connection)) {
        db::Transaction tx(connection);
        if (!holdOlderReturn(number, connection)) continue;
        const QList<OlderReturnLine> lines = linesWithTheirFits(number, connection);
        const QSet<qint64> sales = salesFitting(lines);
        if (!sales.isEmpty()) holdSales(sales, connection);
        if (told(lines, sales)) {
            linkToSale(number, *sales.begin(), lines, connection);
            ++done.linked;
        } else {
            markSales(number, sales, connection);
            if (!sales.isEmpty()) ++done.unlinked;
        }
        tx.commit();
    }
    return done;
}

}  // namespace upkeep
