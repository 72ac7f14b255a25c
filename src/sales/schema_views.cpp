#include "platform/db/dialect.h"
#include "sales/schema.h"

namespace sales {

namespace {

// One half of StockSale2: the lines of one kind of document with the visit the document was made
// for (its own PR number, so a patient with two visits counts a line once) and the item's
// company and stock type. A Sehat Card visit's lines count 0 in amount and profit; returns are
// negated. Outer joins keep a line whose visit or item row is gone.
QString saleLinesHalf(db::Backend backend, const QString &lines, const QString &header, int typ, bool negated) {
    const auto sign = [negated, &lines](const char *column) {
        const QString c = lines + u'.' + QLatin1StringView(column);
        return negated ? QStringLiteral("- (1 * %1)").arg(c) : c;
    };
    return QStringLiteral(
               "select %3.InvNo, %3.dat as Dat, %3.InvTime, %4 as TM, %2.Code, %2.Name, %2.STP, %5 as Qty1, %6 as UNT1, "
               "Stock.PType, %2.Disc, %2.Stax, case when v.AdmType = 2 then 0 else %7 end as Net1, "
               "case when v.AdmType = 2 then 0 else %8 end as Prof1, %2.SNO, Stock.cmp, %1 as Typ, '%9' as SType, "
               "%3.PID, p.PName, p.Gender, v.EID, v.EmpName, v.DepID, v.DepName "
               "from %2 inner join %3 on %3.InvNo = %2.InvNo "
               "left join Patients p on p.PID = %3.PID "
               "left join QPatientRecord v on v.PRNo = %3.PRNO "
               "left join Stock on Stock.Code = %2.Code")
        .arg(QString::number(typ), lines, header, db::dialect::dateAndTime(backend, header + QStringLiteral(".dat"), header + QStringLiteral(".InvTime")),
             sign("Qty"), sign("Units"), sign("Net"), sign("Profit"), typ == 1 ? QStringLiteral("S") : QStringLiteral("R"));
}

// One half of QStockSaleSummary: one row per document with its figures as saved (the total in
// whole units, the net posted, the discount between them), so that a row adds up and its net is
// the ledger's. A return saved without its total takes its lines' nets, in whole units too.
QString documentsHalf(db::Backend backend, const QString &log, const QString &header, bool negated) {
    const auto signedBy = [negated](const QString &value) { return negated ? QStringLiteral("- (1 * %1)").arg(value) : value; };
    const QString total = QStringLiteral("round(l.Total, 0)");
    const QString net = QStringLiteral("coalesce(d.Net, 0)");
    return QStringLiteral("select l.InvNo, '%1' as SType, l.PID, l.PName, l.Dat, l.InvTime, %2 as TM, %3 as GTotal, %4 as DiscAmt, "
                          "%5 as NetTotal, l.EID, l.EmpName, l.DepID, l.DepName from %6 l inner join %7 d on d.InvNo = l.InvNo")
        .arg(negated ? QStringLiteral("R") : QStringLiteral("S"),
             db::dialect::dateAndTime(backend, QStringLiteral("l.Dat"), QStringLiteral("l.InvTime")), signedBy(total),
             signedBy(QStringLiteral("(%1 - %2)").arg(total, net)), signedBy(net), log, header);
}

}  // namespace

// Sale lines and sale-return lines with their document's date; a return's amounts and counts
// negated, so that a sum over a day is what the counter took less what it gave back.
void declareViews(db::Schema &schema) {
    schema.view("SaleAndReturn",
                QStringLiteral("select 'S' as SType, m.InvNo, m.dat, m.PID, m.PRNO, i.SNO, i.Code, i.Name, i.Batch, i.Qty, i.Units, "
                               "i.Net, i.Profit from Invoice i inner join InvM m on m.InvNo = i.InvNo "
                               "union all "
                               "select 'R' as SType, m.InvNo, m.dat, m.PID, m.PRNO, i.SNO, i.Code, i.Name, i.Batch, -i.Qty, -i.Units, "
                               "-i.Net, -i.Profit from InvoiceR i inner join InvR m on m.InvNo = i.InvNo"));
    // The sale reports' lines and documents. The halves are joined with UNION ALL: two equal
    // lines of one invoice are two lines sold, and a plain UNION would count them once.
    schema.view("StockSale2", [](db::Backend backend) {
        return saleLinesHalf(backend, QStringLiteral("Invoice"), QStringLiteral("InvM"), 1, false) + QStringLiteral(" union all ") +
               saleLinesHalf(backend, QStringLiteral("InvoiceR"), QStringLiteral("InvR"), 2, true);
    });
    schema.view("QStockSaleSummary", [](db::Backend backend) {
        return documentsHalf(backend, QStringLiteral("InvLog"), QStringLiteral("InvM"), false) + QStringLiteral(" union all ") +
               documentsHalf(backend, QStringLiteral("InvLogR"), QStringLiteral("InvR"), true);
    });
}

}  // namespace sales
