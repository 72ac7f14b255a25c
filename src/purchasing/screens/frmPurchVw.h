#pragma once
// "Purchase View": saved purchase cards one at a time, stepped with Up and Down, reprinted on
// rptPurch with F4.
#include "purchasing/screens/purchaseviewerscreen.h"

namespace purchasing {

class frmPurchVw : public PurchaseViewerScreen {
    Q_OBJECT
public:
    frmPurchVw();

protected:
    void print() override;

private:
    class Viewer;
};

}  // namespace purchasing
