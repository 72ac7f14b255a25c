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
    PurchaseCard c{Text1->text(), Text9->text(), Option1->isChecked() ? PaymentMode::Cash : PaymentMode::Credit, {}};
    const PurchaseLines *l = lines();
    for (int r = MSF->Rows() - 1; r >= 1; --r) {
        if (l->cell(r, col::Sno).trimmed().isEmpty()) continue;
        PurchaseLine line;
        line.code = l->cell(r, col::Code);
        line.name = l->cell(r, col::Name);
        line.batch = l->cell(r, col::Batch);
        line.expiry = PurchaseLines::expiryOf(l->cell(r, col::Expiry));
        line.retail = stores::boxMoney(l->cell(r, col::Retail));
        line.companyDiscount = Percent::fromText(l->cell(r, col::CDisc));
        line.tradePrice = stores::boxMoney(l->cell(r, col::TP));
        line.discount = Percent::fromText(l->cell(r, col::Disc));
        line.salesTax = stores::boxMoney(l->cell(r, col::STax));
        line.qty = qint64(stores::boxNumber(l->cell(r, col::Qty)));
        line.bonus = qint64(stores::boxNumber(l->cell(r, col::Bonus)));
        c.lines.append(line);
    }
    return c;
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
    if (!lines()->saved() &&
        ui::question(QStringLiteral("The current Purchase is not saved. Do you want to load unsaved Purchase?"), QStringLiteral("Not Saved")) !=
            ui::Answer::Yes)
        return;
    ClearAll();
    frame::WorkRows *work = lines()->workRows();
    frame::Recordset header = frame::OpenRecordset(work->rows({QStringLiteral("SID"), QStringLiteral("PRCH")}));
    if (!header.next()) {
        ui::message(QStringLiteral("Record does not exist"), QStringLiteral("Record?"), ui::Icon::Critical);
        return;
    }
    Text1->setText(frame::valueText(header.value(0)));
    const QString reference = frame::valueText(header.value(1));
    Text1_Enter();
    Text9->setText(reference);
    enterRestoredState(Text4->text().trimmed().toLongLong());
    lines()->restoreWorkLines();
    // Stored amounts and expiry months back in the grid's own forms.
    for (int r = 1; r <= lines()->lineCount(); ++r) {
        lines()->setCell(r, col::Expiry, PurchaseLines::expiryText(PurchaseLines::expiryOf(lines()->cell(r, col::Expiry))));
        for (int money : {col::Retail, col::TP, col::STax, col::Net, col::Cost})
            lines()->setCell(r, money, stores::boxMoney(lines()->cell(r, money)).toString());
        for (int percent : {col::CDisc, col::Disc})
            lines()->setCell(r, percent, Percent::fromText(lines()->cell(r, percent)).toString());
    }
    lines()->RecalcTotal();
    txtCode->setFocus(Qt::OtherFocusReason);
}

}  // namespace purchasing
