#pragma once
// "Stock Consumed View": saved consumption vouchers one at a time (no print).
#include "stores/screens/pointviewerscreen.h"

namespace laboratory {

class frmConsVw : public stores::PointViewerScreen {
    Q_OBJECT
public:
    frmConsVw();
};

}  // namespace laboratory
