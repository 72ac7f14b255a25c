#include "purchasing/screens/frmPurchRet.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

#include "frame/printing/reportrunner.h"
#include "platform/ui/ui.h"
#include "purchasing/purchasereturn.h"
#include "purchasing/returncheck.h"
#include "purchasing/returndeskstore.h"
#include "purchasing/screens/returnlines.h"
#include "stores/itemprices.h"

namespace purchasing {

DeskKind returnKind() {
    DeskKind k;
    k.objectName = QStringLiteral("frmPurchRet");
    k.caption = QStringLiteral("Purchase Return");
    k.heading = QStringLiteral("PURCHASE  RETURN");
    k.creditOption = QStringLiteral("On Debit");
    k.headerTable = QStringLiteral("PRetM");
    k.workTable = QStringLiteral("TempPR");
    k.issueButton = false;
    k.expiryPicker = false;
    k.repairItemsOnLoad = false;
    k.resetGoesOnAfterAFailure = true;
    k.restoreRight = frame::Right::PharmacySupplierAccounts;
    k.ledgerRight = std::nullopt;   // "R" is always there on the return desk
    return k;
}

frmPurchRet::frmPurchRet(QWidget *parent) : PurchaseDesk(returnKind(), parent) { finishSetUp(new ReturnLines(this)); }

void frmPurchRet::saveCard() {
    const PurchaseCard c = card();
    if (!saveConfirmed(c)) return;
    const frame::SaveOutcome<SavedPurchase> result =
        savePurchaseReturn({c, stores::boxMoney(Text3->text())}, frame::SaveContext::fromSession(), db::mainConnection());
    if (showRefusal(result.refusal())) return;
    if (result.saved()) showSaved(*result.saved());
}

void frmPurchRet::printCard() {
    frame::ShowReport(ReturnDeskStore::returnCardReport(cardHeading()));
}

void frmPurchRet::restoreCard() {
    restoreWorkLines(QStringLiteral("The current Purch Return is not saved. Do you want to load unsaved Purchase?"));
}

}  // namespace purchasing
