/*
 * Supplies the return-specific steps that CardDesk calls, from picking an item to saving and
 * printing the card. itemPicked loads the item's stock figures into m_item and offers a batch, and
 * LookupBatch fills expiry and retail for the batch in the box. completeLine runs the checks in
 * order, adds cost and packs from m_item to the line, writes it and clears m_item.
 */
#include "purchasing/screens/returnpolicy.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "frame/core/shortdate.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/itempicker.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "purchasing/purchasereturn.h"
#include "purchasing/returncheck.h"

namespace purchasing {

// Fields not set here keep the defaults of CardDeskKind. purchaseKind() sets only the texts and
// relies on those defaults for the rest, so changing a default alters the purchase desk too.
CardDeskKind returnKind() {
    CardDeskKind k;
    k.heading = QStringLiteral("PURCHASE  RETURN");
    k.creditOption = QStringLiteral("On Debit");
    k.cards = PurchaseDeskStore::Cards::Returns;
    k.restoreQuestion = QStringLiteral("The current Purch Return is not saved. Do you want to load unsaved Purchase?");
    k.issueButton = false;
    k.expiryPicker = false;
    k.repairItemsOnLoad = false;
    k.resetGoesOnAfterAFailure = true;
    k.restoreRight = frame::Right::PharmacySupplierAccounts;
    k.ledgerRight = std::nullopt;   // "R" is always there on the return desk
    return k;
}

// By the time start() runs, m_returns and m_item are built and virtual calls reach this class;
// neither would be true inside CardDesk's constructor.
ReturnPolicy::ReturnPolicy(frame::Screen *screen) : CardDesk(screen, returnKind()) { start(); }

QDate ReturnPolicy::typedExpiry(const QString &text) const {
    // The short form is tried first because expiryCell writes dates that way.
    const QDate date = frame::shortDateValue(text);
    // A restored work line holds the date as stored.
    return date.isValid() ? date : QDate::fromString(text.trimmed().left(10), Qt::ISODate);
}

QString ReturnPolicy::expiryCell(const QDate &date) const { return frame::shortDateText(date); }

frame::DeskSaveStep ReturnPolicy::save(const PurchaseCard &card) {
    return savedStep(savePurchaseReturn(card, frame::SaveContext::fromSession(), db::mainConnection()));
}

void ReturnPolicy::print() { frame::ShowReport(ReturnDeskStore::returnCardReport(cardHeading())); }

void ReturnPolicy::batchEntered() { moveTo(ui().retail); }

bool ReturnPolicy::batchHolds() {
    const CardControls &c = ui();
    // The limit itself is allowed: with 5 packs returnable, 4 paid and 1 bonus pass, while 4 and 2
    // are refused with the message.
    const qint64 packs = frame::countIn(c.qty) + frame::countIn(c.bonus);
    const int returnable = returnablePacks(c.code->text().trimmed(), c.batch->text().trimmed());
    if (packs <= returnable) return true;
    ui::message(shortageText(returnable), ShortageTitle, ui::Icon::Critical);
    return false;
}

void ReturnPolicy::quantityEntered() {
    // The batch limit is tested first, so quantityGiven() is not asked when the packs are already
    // refused.
    if (batchHolds() && quantityGiven()) moveTo(ui().bonus);
}

// Each refusal returns before anything is written or cleared, so m_item and the boxes are still
// there for the user to correct the line and commit again.
bool ReturnPolicy::completeLine(int editedNumber) {
    if (refusedBatchOrDuplicate()) return false;
    // The expiry is typed here: one that is no date would be stored as none.
    if (!typedExpiry(ui().expiry->text()).isValid()) {
        refuseBatchAndExpiry();
        return false;
    }
    if (!batchHolds()) {
        moveTo(ui().batch);
        return false;
    }
    if (refusedQuantityOrItem()) return false;
    CardLine line = typedLine();
    // Cost and packs are copied before m_item is reset below; a second line therefore needs its
    // item picked again to carry its own figures.
    line.itemCost = m_item.cost;
    line.itemPacks = m_item.packs;
    writeLine(editedNumber, std::move(line));
    // Both bars, SB1's key hints included.
    for (int k = 1; k <= 7; ++k) {
        ui().keyHint(k)->clear();
        ui().batchPanel(k)->clear();
    }
    m_item = {};
    return true;
}

void ReturnPolicy::LookupBatch() {
    const CardControls &c = ui();
    // A known batch replaces both expiry and retail, while an unknown one gets a default expiry
    // and keeps the retail price already in the box.
    const std::optional<BatchRow> known = store().batch(c.code->text(), c.batch->text());
    if (!known) {
        c.expiry->setText(expiryCell(ui::Clock::today().addMonths(DefaultShelfMonths)));
        return;
    }
    c.expiry->setText(expiryCell(known->expiry));
    c.retail->setText(known->retail.toString());
}

void ReturnPolicy::itemPicked(const frame::PickedItem &item) {
    const CardControls &c = ui();
    fillFromItem(item);
    // Kept until the commit, since completeLine takes the cost and packs from here instead of
    // reading them again.
    m_item = m_returns.itemStock(item.code);
    const std::optional<BatchRow> first = m_returns.firstBatchInStock(item.code);
    c.batch->setText(first ? first->batch : QString());   // the batch look-up fills expiry and retail
    if (!first) c.expiry->clear();
    c.keyHint(7)->setText(QStringLiteral("Qty : ") + QString::number(m_item.netPacks));
    // A pick from the search grid keeps the pre-filled batch's expiry, as the code box does.
    moveTo(fromSearchRows(item) ? c.retail : c.batch);
    ShowBatches(item.code);
}

}  // namespace purchasing
