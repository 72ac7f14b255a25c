#include "stores/screens/module.h"

#include "frame/core/modules.h"
#include "frame/widgets/screen.h"
#include "stores/screens/frmIssueRet.h"
#include "stores/screens/frmIssueRetVw.h"
#include "stores/screens/frmStockIssue.h"
#include "stores/screens/frmStockIssVw.h"
#include "stores/screens/frmStockCard.h"
#include "stores/screens/frmStockCard2.h"
#include "stores/screens/stockexpiry.h"

namespace stores {

void registerScreens() {
    frame::registerScreen<frmStockCard>(QStringLiteral("frmStockCard"));
    frame::registerScreen<frmStockCard2>(QStringLiteral("frmStockCard2"));
    frame::Modules::instance().addAction(QStringLiteral("StockExpiryReport"), [](const QVariantList &) { ShowStockExpiryReport(); });
    frame::registerScreen<frmStockIssVw>(QStringLiteral("frmStockIssVw"));
    frame::registerScreen<frmIssueRetVw>(QStringLiteral("frmIssueRetVw"));
    frame::registerScreen<frmStockIssue>(QStringLiteral("frmStockIssue"));
    frame::registerScreen<frmIssueRet>(QStringLiteral("frmIssueRet"));
}

}  // namespace stores
