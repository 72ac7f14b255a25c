#include "purchasing/supplierstore.h"

#include <QLocale>

#include "reports/purchasing/rptSuppBal.h"

namespace purchasing {

db::Statement SupplierStore::balances() {
    // Only the lines on the supplier's own account count: a supplier is also a party of
    // other titles (purchases, cash), whose lines are not what the supplier is owed.
    return {QStringLiteral("select Supplier.SID, Supplier.Name, Supplier.Address, sum(AccTransactions.DR) as Debit, "
                           "sum(AccTransactions.CR) as Credit, sum(AccTransactions.CR) - sum(AccTransactions.DR) as Balance "
                           "from Supplier inner join AccTransactions "
                           "on Supplier.SID = AccTransactions.PerID and Supplier.ACCTID = AccTransactions.AccTID "
                           "group by Supplier.SID, Supplier.Name, Supplier.Contact, Supplier.Address order by Supplier.SID"),
            {}};
}

reports::ReportRequest SupplierStore::balancesReport(const QDate &today) {
    const QString date = QLocale::c().toString(today, QStringLiteral("dd-MMM-yyyy"));
    return {reports::rptSuppBal(), balances(), {{QStringLiteral("lblDate"), QStringLiteral("Reporting Date :    ") + date}}};
}

}  // namespace purchasing
