#pragma once
// "Purchase Section": a supplier's card typed, restored after an interruption, saved with its
// stock, batches, prices and journal, printed, and handed to the stock issue.
#include "frame/widgets/screen.h"

namespace purchasing {

class PurchasePolicy;

class frmPurch : public frame::Screen {
    Q_OBJECT
public:
    explicit frmPurch(QWidget *parent = nullptr);

    void ClearAll();

private:
    PurchasePolicy *m_desk;
};

}  // namespace purchasing
