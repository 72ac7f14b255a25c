#include "purchasing/supplierstore.h"

#include <QLocale>

#include "platform/db/dialect.h"
#include "reports/purchasing/rptSuppBal.h"

namespace purchasing {

db::Statement SupplierStore::balances() {
    // Only the lines on the supplier's own account count: a supplier is also a party of
    // other titles (purchases, cash), whose lines are not what the supplier is owed.
    const db::Backend b = db::mainConnection().backend();
    const QString dr = QStringLiteral("AccTransactions.DR"), cr = QStringLiteral("AccTransactions.CR");
    return {QStringLiteral("select Supplier.SID, Supplier.Name, Supplier.Address, %1 as Debit, %2 as Credit, %3 as Balance "
                           "from Supplier inner join AccTransactions "
                           "on Supplier.SID = AccTransactions.PerID and Supplier.ACCTID = AccTransactions.AccTID "
                           "group by Supplier.SID, Supplier.Name, Supplier.Contact, Supplier.Address order by Supplier.SID")
                .arg(db::dialect::moneySum(b, dr), db::dialect::moneySum(b, cr), db::dialect::moneySum(b, cr, dr)),
            {}};
}

reports::ReportRequest SupplierStore::balancesReport(const QDate &today) {
    const QString date = QLocale::c().toString(today, QStringLiteral("dd-MMM-yyyy"));
    return {reports::rptSuppBal(), balances(), {{QStringLiteral("lblDate"), QStringLiteral("Reporting Date :    ") + date}}};
}

}  // namespace purchasing
