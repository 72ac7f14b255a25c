#include "stores/screens/module.h"

#include "frame/core/modules.h"
#include "stores/screens/stockexpiry.h"

namespace stores {

void registerScreens() {
    frame::Modules::instance().addAction(QStringLiteral("StockExpiryReport"), [](const QVariantList &) { ShowStockExpiryReport(); });
}

}  // namespace stores
