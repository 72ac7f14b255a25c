/*
 * Shows the supplier balances report, drawn up for the current day as ui::Clock gives it.
 */
#include "purchasing/screens/supplierbalances.h"

#include "frame/printing/reportrunner.h"
#include "platform/ui/clock.h"
#include "purchasing/supplierstore.h"

namespace purchasing {

void ShowSupplierBalances() { frame::ShowReport(SupplierStore::balancesReport(ui::Clock::today())); }

}  // namespace purchasing
