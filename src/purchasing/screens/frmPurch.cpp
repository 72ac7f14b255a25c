#include "purchasing/screens/frmPurch.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include "frame/data/dataaccess.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "platform/ui/ui.h"
#include "purchasing/purchasereports.h"
#include "purchasing/purchasesave.h"
#include "purchasing/screens/purchaselines.h"
#include "stores/itemprices.h"

namespace purchasing {

DeskKind purchaseKind() {
    DeskKind k;
    k.objectName = QStringLiteral("frmPurch");
    k.caption = QStringLiteral("Purchase Section");
    k.heading = QStringLiteral("PURCHASE");
    k.creditOption = QStringLiteral("On Credit");
    k.headerTable = QStringLiteral("PurchM");
    k.workTable = QStringLiteral("TempPurch");
    return k;
}

frmPurch::frmPurch(QWidget *parent) : PurchaseDesk(purchaseKind(), parent) {
    connect(Command9, &QPushButton::clicked, this, &frmPurch::Command9_Click);
    finishSetUp(new PurchaseLines(this));
}

PurchaseCard frmPurch::card() const {
    return {Text1->text(), Text9->text(), Option1->isChecked() ? PaymentMode::Cash : PaymentMode::Credit, lines()->cardLines()};
}

void frmPurch::saveCard() {
    const PurchaseCard c = card();
    if (c.lines.isEmpty()) return;
    if (const std::optional<PurchaseRefusal> refusal = purchaseRefusal(c)) {
        ui::message(refusal->text, refusal->title, ui::Icon::Critical);
        Text1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ui::question(QStringLiteral("Do you want to save these records?"), QStringLiteral("Accounts")) != ui::Answer::Yes) return;
    const PurchaseSaveResult result = savePurchase(c);
    if (result.refusal) {
        ui::message(result.refusal->text, result.refusal->title, ui::Icon::Critical);
        Text1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!result.saved) return;
    Label9->setText(result.saved->token);
    Label3->setText(result.saved->posted.toString());
    enterSavedState(result.saved->card, result.saved->balance);
}

void frmPurch::printCard() {
    const QDate date = QLocale::c().toDate(Text5->text().trimmed(), QStringLiteral("dd-MMM-yyyy"));
    frame::ShowReport(purchaseCardReport({Text1->text().trimmed(), Text2->text(), Text4->text().trimmed().toLongLong(), date,
                                          Text9->text().trimmed()}));
}

void frmPurch::Command9_Click() {
    frame::openScreen(QStringLiteral("frmStockIssue"), {}, {Text4->text().trimmed().toLongLong()});
}

void frmPurch::restoreCard() {
    restoreWorkLines(QStringLiteral("The current Purchase is not saved. Do you want to load unsaved Purchase?"));
}

}  // namespace purchasing
