#pragma once
// "Purchase View" over saved purchase returns ("Purchase Return  View"): stepping only to a
// neighbouring number that has lines, reprinted on rptPurchRet with F6.
#include "purchasing/screens/purchaseviewerscreen.h"

namespace purchasing {

class frmPurchRetVw : public PurchaseViewerScreen {
    Q_OBJECT
public:
    frmPurchRetVw();

protected:
    void print() override;

private:
    class Viewer;
};

}  // namespace purchasing
