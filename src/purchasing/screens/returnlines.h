#pragma once
// The entry row of the purchase return: the batch box moves on without a check, the batch
// look-up fills the full expiry date and the retail price, the item look-up pre-fills the
// item's first batch in stock, and a line may take back no more packs, paid and bonus
// together, than the batch may still return (checked on Enter in the quantity box and at the
// commit). After a commit both status bars are emptied, and the same-group list (F7) shows
// no count.
#include "purchasing/returndeskstore.h"
#include "purchasing/screens/purchaselines.h"

namespace purchasing {

class ReturnLines : public PurchaseLines {
    Q_OBJECT
public:
    explicit ReturnLines(PurchaseDesk *desk);

    // The expiry as the return screen shows it: the full date.
    static QString returnExpiryText(const QDate &date);
    QDate storedExpiry(const QString &text) const override;
    QString expiryCell(const QDate &date) const override { return returnExpiryText(date); }

    void batchEntered() override;
    void quantityEntered() override;
    void LookupBatch() override;

protected:
    bool memberLineCheck() override;
    void sameGroupListed() override {}
    QVariantMap workValues(int row) override;
    void lineWritten(int row, bool edited) override;
    void fillFromItem(const frame::ItemPick &item, bool fromSearch) override;

private:
    // The batch check: true when the boxes' paid and bonus packs may go back; otherwise the
    // "Less Qty" message.
    bool batchHolds();

    ReturnDeskStore m_store;
    ItemStock m_item;   // of the item taken by the look-up, for the work line
};

}  // namespace purchasing
