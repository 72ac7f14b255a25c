#include "sales/schema.h"

namespace sales {

// Sale lines and sale-return lines with their document's date; a return's amounts and counts
// negated, so that a sum over a day is what the counter took less what it gave back.
void declareViews(db::Schema &schema) {
    schema.view("SaleAndReturn",
                QStringLiteral("select 'S' as SType, m.InvNo, m.dat, m.PID, m.PRNO, i.SNO, i.Code, i.Name, i.Batch, i.Qty, i.Units, "
                               "i.Net, i.Profit from Invoice i inner join InvM m on m.InvNo = i.InvNo "
                               "union all "
                               "select 'R' as SType, m.InvNo, m.dat, m.PID, m.PRNO, i.SNO, i.Code, i.Name, i.Batch, -i.Qty, -i.Units, "
                               "-i.Net, -i.Profit from InvoiceR i inner join InvR m on m.InvNo = i.InvNo"));
}

}  // namespace sales
