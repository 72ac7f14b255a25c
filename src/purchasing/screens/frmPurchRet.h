#pragma once
// "Purchase Return": goods of given batches sent back to a supplier, typed like a purchase
// card, held against what each batch may still return, saved with the stock taken out and the
// journal pair, printed on the purchase card layout.
#include "purchasing/purchasecard.h"
#include "purchasing/screens/purchasedesk.h"

namespace purchasing {

class frmPurchRet : public PurchaseDesk {
    Q_OBJECT
public:
    explicit frmPurchRet(QWidget *parent = nullptr);

protected:
    void saveCard() override;
    void printCard() override;
    void restoreCard() override;
};

// What tells the return desk from the purchase desk.
DeskKind returnKind();

}  // namespace purchasing
