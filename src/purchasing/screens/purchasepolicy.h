#pragma once
// The purchase desk's own steps on the shared card desk: the expiry chosen as a month on the
// picker DTP (a batch in stock shows its own, a new one the month 36 months ahead), the batch
// box that will not move on empty, the same-group list with its count, the save with the
// stock, prices and journal, the printed card and the hand-over to the stock issue.
#include "purchasing/screens/purchasedesk.h"

namespace purchasing {

class PurchasePolicy final : public CardDesk {
    Q_OBJECT
public:
    explicit PurchasePolicy(frame::Screen *screen);

    frame::DeskSaveStep save(const PurchaseCard &card) override;
    void print() override;
    bool completeLine(int editedNumber) override;
    void itemPicked(const frame::PickedItem &item) override;

    void Command9_Click();  // Issue this Card

    // The expiry month of a box or grid text ("Mar-2028", or a stored date).
    static QDate expiryMonth(const QString &text);
    static QString expiryText(const QDate &month);

protected:
    void batchEntered() override;
    void quantityEntered() override;
    void LookupBatch() override;
    QDate typedExpiry(const QString &text) const override { return expiryMonth(text); }
    QString expiryCell(const QDate &date) const override { return expiryText(date); }
    QDate restoredExpiry(const QDate &stored) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void expiryPicked();
};

// What tells the purchase desk from the return desk.
CardDeskKind purchaseKind();

}  // namespace purchasing
