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

void frmPurch::saveCard() {
    const PurchaseCard c = card();
    if (!saveConfirmed(c)) return;
    const frame::SaveOutcome<SavedPurchase> result = savePurchase(c, frame::SaveContext::fromSession(), db::mainConnection());
    if (showRefusal(result.refusal()) || !result.saved()) return;
    showSaved(*result.saved());
}

void frmPurch::printCard() {
    frame::ShowReport(purchaseCardReport(cardHeading()));
}

void frmPurch::Command9_Click() {
    frame::openScreen(QStringLiteral("frmStockIssue"), {}, {Text4->text().trimmed().toLongLong()});
}

void frmPurch::restoreCard() {
    restoreWorkLines(QStringLiteral("The current Purchase is not saved. Do you want to load unsaved Purchase?"));
}

}  // namespace purchasing
