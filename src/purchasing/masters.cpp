#include "purchasing/masters.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"

namespace purchasing {

const frame::MasterTable &supplierTable() {
    // A purchase or return names its supplier, and so does every journal line on the payable
    // title and every line of a purchase, a return or a supplier voucher, whatever its title
    // (the voucher's "Against Entry" lines name him too). The running balance's bookkeeping is
    // his own and goes with him.
    static const frame::MasterTable master{
        .table = QStringLiteral("Supplier"),
        .key = {"SID"},
        .nameColumn = QStringLiteral("Name"),
        .references = {{QStringLiteral("PurchM"), {"SID"}, {}},
                       {QStringLiteral("PRetM"), {"SID"}, {}},
                       {QStringLiteral("AccTransactions"), {"PerID"}, QStringLiteral("AccTID = %1").arg(frame::PayableAccount)},
                       {QStringLiteral("AccTransactions"), {"PerID"},
                        QStringLiteral("LOC in (%1, %2, %3)").arg(frame::Loc::Purchase).arg(frame::Loc::SupplierVoucher).arg(frame::Loc::PurchaseReturn)}},
        .owned = {{QStringLiteral("PayableDayTotals"), {"PerID"}, {}}, {QStringLiteral("PayableRunFrom"), {"PerID"}, {}}}};
    return master;
}

QList<const frame::MasterTable *> masterTables() { return {&supplierTable()}; }

}  // namespace purchasing
