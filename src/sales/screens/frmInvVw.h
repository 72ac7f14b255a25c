#pragma once
// "Invoice View": saved sale invoices one at a time; "Return Inv" opens the sale return
// loaded with the invoice shown.
#include "sales/screens/saleviewerscreen.h"

namespace sales {

class frmInvVw : public SaleViewerScreen {
public:
    frmInvVw() : SaleViewerScreen(ViewedDocument::Invoice) {}
};

}  // namespace sales
