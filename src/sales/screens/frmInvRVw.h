#pragma once
// "Invoice Return View": saved sale returns one at a time.
#include "sales/screens/saleviewerscreen.h"

namespace sales {

class frmInvRVw : public SaleViewerScreen {
public:
    frmInvRVw() : SaleViewerScreen(ViewedDocument::Return) {}
};

}  // namespace sales
