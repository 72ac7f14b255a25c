#include "purchasing/screens/supplierbalances.h"

#include "frame/printing/reportrunner.h"
#include "purchasing/supplierstore.h"
#include "reports/purchasing/rptSuppBal.h"

namespace purchasing {

void ShowSupplierBalances() {
    report::Layout layout = reports::rptSuppBal();
    const db::Statement s = SupplierStore::balances();
    frame::ShowReport(layout, s.sql, s.params, true, true);
}

}  // namespace purchasing
