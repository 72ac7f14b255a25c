#pragma once
// "Purchase Section": a supplier's card typed, restored after an interruption, saved with its
// stock, batches, prices and journal, printed, and handed to the stock issue.
#include "purchasing/purchasecard.h"
#include "purchasing/screens/purchasedesk.h"

namespace purchasing {

class frmPurch : public PurchaseDesk {
    Q_OBJECT
public:
    explicit frmPurch(QWidget *parent = nullptr);

    // The card on the screen as the save takes it: the grid's lines from the bottom up.
    PurchaseCard card() const;

    void Command9_Click();  // Issue this Card

protected:
    void saveCard() override;
    void printCard() override;
    void restoreCard() override;
};

// What tells the purchase desk from the return desk.
DeskKind purchaseKind();

}  // namespace purchasing
