/*
 * Supplies the purchase-specific steps that CardDesk calls while a purchase card is typed, saved
 * and printed. An expiry lives in two controls: the picker holds a real date, and the expiry box
 * holds the month text made from it. LookupBatch and itemPicked preset the picker, batchEntered
 * shows it, and expiryPicked copies its date into the box and hides it again. eventFilter links
 * these steps to the keyboard, and completeLine writes the typed line once the shared checks pass.
 */
#include "purchasing/screens/purchasepolicy.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "frame/printing/reportrunner.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/itempicker.h"
#include "frame/widgets/screenopen.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "purchasing/purchasereports.h"
#include "purchasing/purchasesave.h"

namespace purchasing {

namespace {

const QString ExpiryFormat = QStringLiteral("MMM-yyyy");

// Brings each day of a month to one value, so 17 March 2028 becomes 1 March 2028; an invalid date
// stays invalid instead of becoming a made-up one.
QDate firstOfMonth(const QDate &date) { return date.isValid() ? QDate(date.year(), date.month(), 1) : QDate(); }

}  // namespace

CardDeskKind purchaseKind() {
    CardDeskKind k;
    k.heading = QStringLiteral("PURCHASE");
    k.creditOption = QStringLiteral("On Credit");
    k.restoreQuestion = QStringLiteral("The current Purchase is not saved. Do you want to load unsaved Purchase?");
    return k;
}

PurchasePolicy::PurchasePolicy(frame::Screen *screen) : CardDesk(screen, purchaseKind()) {
    connect(ui().issueCard, &QPushButton::clicked, this, &PurchasePolicy::Command9_Click);
    // start() runs in this body rather than in CardDesk's constructor, where virtual calls would
    // not yet reach the overrides of this class.
    start();
}

QDate PurchasePolicy::expiryMonth(const QString &text) {
    const QString t = text.trimmed();
    // The C locale keeps month names English whatever the workstation's language, so "Mar-2028"
    // reads back as it was written.
    QDate month = QLocale::c().toDate(t, ExpiryFormat);
    // Cutting to ten characters drops a time part: "2028-03-17T00:00:00" is read as 2028-03-17 and
    // returned as 1 March 2028. Text in neither form gives an invalid date.
    if (!month.isValid()) month = QDate::fromString(t.left(10), Qt::ISODate);
    return firstOfMonth(month);
}

QString PurchasePolicy::expiryText(const QDate &month) { return QLocale::c().toString(month, ExpiryFormat); }

QDate PurchasePolicy::restoredExpiry(const QDate &stored) const { return firstOfMonth(stored); }

frame::DeskSaveStep PurchasePolicy::save(const PurchaseCard &card) {
    return savedStep(savePurchase(card, frame::SaveContext::fromSession(), db::mainConnection()));
}

void PurchasePolicy::print() { frame::ShowReport(purchaseCardReport(cardHeading())); }

void PurchasePolicy::Command9_Click() {
    frame::openScreen(QStringLiteral("frmStockIssue"), {}, {lastCard()});
}

bool PurchasePolicy::completeLine(int editedNumber) {
    // The checks run left to right and stop at the first refusal, so the line is written only when
    // both let it through.
    if (refusedBatchOrDuplicate() || refusedQuantityOrItem()) return false;
    writeLine(editedNumber, typedLine());
    return true;
}

void PurchasePolicy::itemPicked(const frame::PickedItem &item) {
    fillFromItem(item);
    if (fromSearchRows(item)) {
        const QDate ahead = ui::Clock::today().addMonths(DefaultShelfMonths);
        ui().expiryPicker->setDate(ahead);
        ui().expiry->setText(expiryText(ahead));
    }
    ShowBatches(item.code);
}

void PurchasePolicy::batchEntered() {
    if (ui().batch->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Enter Batch # Please"), QStringLiteral("Batch"), ui::Icon::Critical);
        return;
    }
    // The picker is hidden between uses, so it has to be shown before the focus can go to it.
    ui().expiryPicker->show();
    moveTo(ui().expiryPicker);
}

void PurchasePolicy::expiryPicked() {
    ui().expiry->setText(expiryText(ui().expiryPicker->date()));
    ui().expiryPicker->hide();
}

void PurchasePolicy::quantityEntered() {
    if (quantityGiven()) moveTo(ui().bonus);
}

void PurchasePolicy::LookupBatch() {
    // An unknown batch presets only the picker and leaves the retail price as typed. Neither
    // branch writes the expiry box; that waits for expiryPicked.
    const std::optional<BatchRow> known = store().batch(ui().code->text(), ui().batch->text());
    if (!known) {
        ui().expiryPicker->setDate(ui::Clock::today().addMonths(DefaultShelfMonths));
        return;
    }
    ui().expiryPicker->setDate(known->expiry);
    ui().retail->setText(known->retail.toString());
}

bool PurchasePolicy::eventFilter(QObject *watched, QEvent *event) {
    const CardControls &c = ui();
    // The isHidden test tells two ways of leaving apart. Tabbing or clicking away finds the picker
    // still shown, so its date is taken; after Enter or Left it is already hidden, so the date is
    // not taken a second time, or not at all for Left.
    if (watched == c.expiryPicker && event->type() == QEvent::FocusOut && !c.expiryPicker->isHidden()) expiryPicked();
    if (event->type() != QEvent::KeyPress) return CardDesk::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == c.expiryPicker) {
        if (enter) {
            expiryPicked();
            return moveTo(c.retail), true;
        }
        if (key == Qt::Key_Left) {
            c.expiryPicker->hide();
            return moveTo(c.batch), true;
        }
    }
    if (watched == c.retail && key == Qt::Key_Left) {
        c.expiryPicker->show();
        return moveTo(c.expiryPicker), true;
    }
    // The same-group list (F7, the picker's) counts its items.
    if (watched == c.searchResult && key == Qt::Key_F7) {
        if (const std::optional<frame::PickedItem> row = picker().currentResult())
            frame::guard([&] { c.keyHint(7)->setText(QStringLiteral("Records : ") + QString::number(store().sameGroupCount(row->code))); });
        // Returning false lets the key press travel on to the result list, so the count is only an
        // addition to what F7 does there.
        return false;
    }
    return CardDesk::eventFilter(watched, event);
}

}  // namespace purchasing
