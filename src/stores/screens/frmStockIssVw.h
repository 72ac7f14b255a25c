#pragma once
// "Stock Issue View": saved issues one at a time, reprinted on rptIssue.
#include "stores/screens/pointviewerscreen.h"

namespace stores {

class frmStockIssVw : public PointViewerScreen {
    Q_OBJECT
public:
    frmStockIssVw();
};

}  // namespace stores
