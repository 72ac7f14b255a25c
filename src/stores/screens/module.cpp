/*
 * Ties the names of the stores screens, and of one report command, to the code that opens them.
 * Most screens are registered by their class alone; the equipment vouchers need a factory of their
 * own because they share one class.
 */
#include "stores/screens/module.h"

#include "frame/core/modules.h"
#include "frame/widgets/screen.h"
#include "stores/screens/frmEqVoucher.h"
#include "stores/screens/frmFAss.h"
#include "stores/screens/frmIssueRet.h"
#include "stores/screens/frmIssueRetVw.h"
#include "stores/screens/frmStockIssue.h"
#include "stores/screens/frmStockReport.h"
#include "stores/screens/frmStockIssVw.h"
#include "stores/screens/frmStockCard.h"
#include "stores/screens/frmStockCard2.h"
#include "stores/screens/stockexpiry.h"

namespace stores {

void registerScreens() {
    frame::registerScreen<frmStockCard>(QStringLiteral("frmStockCard"));
    frame::registerScreen<frmStockCard2>(QStringLiteral("frmStockCard2"));
    // An action and not a screen: it runs the report and hands back no widget. Arguments passed by
    // the caller are ignored.
    frame::Modules::instance().addAction(QStringLiteral("StockExpiryReport"), [](const QVariantList &) { ShowStockExpiryReport(); });
    frame::registerScreen<frmStockIssVw>(QStringLiteral("frmStockIssVw"));
    frame::registerScreen<frmIssueRetVw>(QStringLiteral("frmIssueRetVw"));
    frame::registerScreen<frmStockIssue>(QStringLiteral("frmStockIssue"));
    frame::registerScreen<frmIssueRet>(QStringLiteral("frmIssueRet"));
    frame::registerScreen<frmFAss>(QStringLiteral("frmFAss"));
    frame::registerScreen<frmStockReport>(QStringLiteral("frmStockReport"));
    // Four names open the same class, and the EquipMove given to the constructor decides which
    // movement the voucher is for. Each call makes a new widget, which passes to the caller.
    frame::Modules::instance().addScreen(QStringLiteral("frmEqPurchase"), [](const QVariantList &) -> QWidget * { return new frmEqVoucher(EquipMove::Purchase); });
    frame::Modules::instance().addScreen(QStringLiteral("frmEqIssue"), [](const QVariantList &) -> QWidget * { return new frmEqVoucher(EquipMove::Issue); });
    frame::Modules::instance().addScreen(QStringLiteral("frmEqOut"), [](const QVariantList &) -> QWidget * { return new frmEqVoucher(EquipMove::Withdrawal); });
    frame::Modules::instance().addScreen(QStringLiteral("frmEqRet"), [](const QVariantList &) -> QWidget * { return new frmEqVoucher(EquipMove::Return); });
}

}  // namespace stores
