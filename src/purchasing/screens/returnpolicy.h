#pragma once
// The purchase return desk's own steps on the shared card desk: the expiry typed as a full date
// in the workstation's short form, the item look-up that offers the item's first batch in stock,
// a line that may take back no more packs, paid and bonus together, than its batch may still
// return (held on Enter in the quantity box and at the commit), both status bars emptied by a
// commit, the same-group list without its count, the save with the stock taken out and the
// journal pair, and the return printed on the purchase card's layout.
#include "purchasing/returndeskstore.h"
#include "purchasing/screens/purchasedesk.h"

namespace purchasing {

class ReturnPolicy final : public CardDesk {
    Q_OBJECT
public:
    explicit ReturnPolicy(frame::Screen *screen);

    frame::DeskSaveStep save(const PurchaseCard &card) override;
    void print() override;
    bool completeLine(int editedNumber) override;
    void itemPicked(const frame::PickedItem &item) override;

protected:
    void batchEntered() override;
    void quantityEntered() override;
    void LookupBatch() override;
    QDate typedExpiry(const QString &text) const override;
    QString expiryCell(const QDate &date) const override;
    QDate restoredExpiry(const QDate &stored) const override { return stored; }

private:
    // The batch check: true when the boxes' paid and bonus packs may go back; otherwise the
    // "Less Qty" message.
    bool batchHolds();

    ReturnDeskStore m_returns;
    ItemStock m_item;   // of the item taken by the look-up, for the work line
};

// What tells the return desk from the purchase desk.
CardDeskKind returnKind();

}  // namespace purchasing
