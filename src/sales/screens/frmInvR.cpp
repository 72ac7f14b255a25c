/*
 * Gives the counter desk the return's policy and loads a saved sale into it, once the sale is
 * found and its return is not refused.
 */
#include "sales/screens/frmInvR.h"

#include "frame/widgets/guard.h"
#include "platform/ui/ui.h"
#include "sales/screens/counterpolicy.h"

namespace sales {

frmInvR::frmInvR(QWidget *parent) : CounterDesk(std::make_unique<ReturnPolicy>(), parent) {}

void frmInvR::LoadRecord(const QVariantList &arguments) {
    if (arguments.isEmpty()) return;
    frame::guard([&] { LoadInvForRet(arguments.first().toLongLong()); });
}

void frmInvR::LoadInvForRet(qint64 invNo) {
    const std::optional<SaleStore::SavedSale> sale = SaleStore().savedSale(invNo);
    if (!sale) {
        ui::message(QStringLiteral("Record does not exist"), QStringLiteral("Record?"), ui::Icon::Critical);
        return;
    }
    // An empty text means the return may go ahead; otherwise the text itself is the message shown
    // and nothing is loaded.
    if (const QString untold = SaleStore::returnRefusedText(*sale); !untold.isEmpty()) {
        ui::message(untold, ReturnTitle, ui::Icon::Critical);
        return;
    }
    loadSaleForReturn(*sale);
}

}  // namespace sales
