#pragma once
// "Purchase Return": goods of given batches sent back to a supplier, typed like a purchase
// card, held against what each batch may still return, saved with the stock taken out and the
// journal pair, printed on the purchase card layout.
#include "frame/widgets/screen.h"

namespace purchasing {

class ReturnPolicy;

class frmPurchRet : public frame::Screen {
    Q_OBJECT
public:
    explicit frmPurchRet(QWidget *parent = nullptr);

    void ClearAll();

private:
    ReturnPolicy *m_desk;
};

}  // namespace purchasing
