#include "frame/data/schemas.h"

#include "platform/db/dialect.h"

namespace frame {

namespace {

// One row per line of a sale (InvM/Invoice) or a sale return (InvR/InvoiceR), with its patient
// and the item's company. The item and its company are attached together as one outer join,
// so a line whose item or company is gone stays, with cmp and CompName empty.
QString saleLineView(const QString &header, const QString &lines) {
    return QStringLiteral(
               "select m.InvNo, m.RNDT, m.dat as Dat, m.PID, p.PName as CstName, p.Address, p.PContactNo, l.SNO, l.Code, l.Name, "
               "l.Batch, l.STP, l.Qty, l.STP * l.Qty as Gross, l.Disc, "
               "(l.STP * l.Qty) * %3 as DiscVal, l.Stax, l.Net as NET, sc.cmp, sc.CompName, m.PRNO "
               "from %1 m inner join %2 l on l.InvNo = m.InvNo "
               "inner join Patients p on p.PID = m.PID "
               "left join (select s.Code, s.cmp, c.Name as CompName from Stock s inner join Company c on c.ID = s.cmp) sc "
               "on sc.Code = l.Code")
        .arg(header, lines, db::dialect::divide(QStringLiteral("l.Disc"), QStringLiteral("100")));
}

}  // namespace

void declareSaleLineViews(db::Schema &schema) {
    schema.view("InvoiceDet", saleLineView(QStringLiteral("InvM"), QStringLiteral("Invoice")));
    // Quantities and amounts as the return holds them, not negated.
    schema.view("InvoiceRDet", saleLineView(QStringLiteral("InvR"), QStringLiteral("InvoiceR")));
}

}  // namespace frame
