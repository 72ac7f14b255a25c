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
    k.restoreRight = frame::Right::PharmacySupplierAccounts;
    k.ledgerRight = std::nullopt;   // "R" is always there on the return desk
    return k;
}

frmPurchRet::frmPurchRet(QWidget *parent) : PurchaseDesk(returnKind(), parent) { finishSetUp(new ReturnLines(this)); }

PurchaseCard frmPurchRet::card() const {
    return {Text1->text(), Text9->text(), Option1->isChecked() ? PaymentMode::Cash : PaymentMode::Credit, lines()->cardLines()};
}

void frmPurchRet::saveCard() {
    const PurchaseCard c = card();
    if (c.lines.isEmpty()) return;
    if (const std::optional<PurchaseRefusal> refusal = purchaseRefusal(c)) {
        ui::message(refusal->text, refusal->title, ui::Icon::Critical);
        Text1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ui::question(QStringLiteral("Do you want to save these records?"), QStringLiteral("Accounts")) != ui::Answer::Yes) return;
    const ReturnSaveResult result = savePurchaseReturn(c, stores::boxMoney(Text3->text()));
    if (result.refusal) {
        ui::message(result.refusal->text, result.refusal->title, ui::Icon::Critical);
        Text1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (result.shortage) {
        ui::message(shortageText(result.shortage->packs), ShortageTitle, ui::Icon::Critical);
        return;
    }
    if (!result.saved) return;
    Label9->setText(result.saved->token);
    Label3->setText(result.saved->posted.toString());
    enterSavedState(result.saved->card, result.saved->balance);
}

void frmPurchRet::printCard() {
    const QDate date = QLocale::c().toDate(Text5->text().trimmed(), QStringLiteral("dd-MMM-yyyy"));
    frame::ShowReport(ReturnDeskStore::returnCardReport({Text1->text().trimmed(), Text2->text(), Text4->text().trimmed().toLongLong(), date,
                                                          Text9->text().trimmed()}));
}

void frmPurchRet::restoreCard() {
    restoreWorkLines(QStringLiteral("The current Purch Return is not saved. Do you want to load unsaved Purchase?"));
}

}  // namespace purchasing
