#pragma once
// "Stock Issue Return View": saved issue returns one at a time, reprinted on rptIssue titled
// "ISSUE RETURN".
#include "stores/screens/pointviewerscreen.h"

namespace stores {

class frmIssueRetVw : public PointViewerScreen {
    Q_OBJECT
public:
    frmIssueRetVw();
};

}  // namespace stores
