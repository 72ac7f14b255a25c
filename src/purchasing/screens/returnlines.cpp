/*
 * Carries the entry-row rules of a purchase return on top of PurchaseLines, working on the boxes
 * of the desk it is given. Taking an item loads its stock figures into m_item and offers a batch;
 * LookupBatch then fills expiry and retail, and batchHolds limits the packs. When a line is
 * committed, workValues copies cost and packs from m_item, and lineWritten empties it for the next
 * item.
 */
#include "purchasing/screens/returnlines.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/core/shortdate.h"
#include "frame/widgets/flexgrid.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "purchasing/returncheck.h"
#include "purchasing/screens/purchasedesk.h"
#include "stores/itemprices.h"

namespace purchasing {

ReturnLines::ReturnLines(PurchaseDesk *desk) : PurchaseLines(desk) {}

QString ReturnLines::returnExpiryText(const QDate &date) { return frame::shortDateText(date); }

QDate ReturnLines::storedExpiry(const QString &text) const {
    // The short date form is tried first because that is what returnExpiryText puts in the box.
    const QDate date = frame::shortDateValue(text);
    // A restored work line holds the date as stored.
    return date.isValid() ? date : QDate::fromString(text.trimmed().left(10), Qt::ISODate);
}

void ReturnLines::batchEntered() { desk()->txtRetail->setFocus(Qt::OtherFocusReason); }

bool ReturnLines::batchHolds() {
    const PurchaseDesk *d = desk();
    // Paid and bonus packs are widened before they are added, so the sum cannot overflow an int.
    // With 11 packs returnable, 10 paid and 2 bonus make 12 and are refused, while 9 and 2 pass,
    // as the limit itself is allowed.
    const qint64 packs = qint64(stores::boxNumber(d->txtQty->text())) + qint64(stores::boxNumber(d->txtBonus->text()));
    const int returnable = returnablePacks(d->txtCode->text().trimmed(), d->txtBatch->text().trimmed());
    if (packs <= returnable) return true;
    ui::message(shortageText(returnable), ShortageTitle, ui::Icon::Critical);
    return false;
}

void ReturnLines::quantityEntered() {
    if (!batchHolds()) return;
    PurchaseLines::quantityEntered();
}

bool ReturnLines::memberLineCheck() {
    // The expiry is typed here: one that is no date would be stored as none.
    if (!storedExpiry(desk()->txtExpDate->text()).isValid()) {
        refuseBatchAndExpiry();
        return false;
    }
    // Checked again at the commit because the batch or the bonus may have changed since Enter in
    // the quantity box.
    if (batchHolds()) return true;
    desk()->txtBatch->setFocus(Qt::OtherFocusReason);
    return false;
}

void ReturnLines::LookupBatch() {
    PurchaseDesk *d = desk();
    // An unknown batch gets only a default expiry; the retail price stays as it is.
    const std::optional<BatchRow> known = d->store().batch(d->txtCode->text(), d->txtBatch->text());
    if (!known) {
        d->txtExpDate->setText(returnExpiryText(ui::Clock::today().addMonths(DefaultShelfMonths)));
        return;
    }
    d->txtExpDate->setText(returnExpiryText(known->expiry));
    d->txtRetail->setText(known->retail.toString());
}

void ReturnLines::fillFromItem(const frame::ItemPick &item, bool fromSearch) {
    PurchaseLines::fillFromItem(item, fromSearch);
    PurchaseDesk *d = desk();
    m_item = m_store.itemStock(item.code);
    const std::optional<BatchRow> first = m_store.firstBatchInStock(item.code);
    // With no batch in stock, both batch and expiry are cleared, so nothing of the previous item
    // stays in the row.
    d->txtBatch->setText(first ? first->batch : QString());   // the batch look-up fills expiry and retail
    if (!first) d->txtExpDate->clear();
    d->SB1Panel(7)->setText(QStringLiteral("Qty : ") + QString::number(m_item.netPacks));
    // A pick from the search grid keeps the pre-filled batch's expiry, as the code box does.
    (fromSearch ? d->txtRetail : d->txtBatch)->setFocus(Qt::OtherFocusReason);
}

QVariantMap ReturnLines::workValues(int row) {
    QVariantMap values = PurchaseLines::workValues(row);
    // These figures come from m_item, so this must run before lineWritten resets it, or the line
    // would carry an empty item's cost and packs.
    values.insert(QStringLiteral("PCost"), m_item.cost);
    values.insert(QStringLiteral("Pqty"), m_item.packs);
    return values;
}

void ReturnLines::lineWritten(int row, bool edited) {
    PurchaseLines::lineWritten(row, edited);
    PurchaseDesk *d = desk();
    // Both bars, SB1's key hints included.
    for (int k = 1; k <= 7; ++k) {
        d->SB1Panel(k)->clear();
        d->SB2Panel(k)->clear();
    }
    m_item = {};
}

}  // namespace purchasing
