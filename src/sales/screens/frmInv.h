#pragma once
// "Invoice Section": the pharmacy counter's sale to a registered patient, on the counter desk
// with the sale's policy. The save hands the invoice to sales::SaveSaleInvoice, which works out
// every amount again and writes the whole sale in one transaction.
#include "sales/screens/counterdesk.h"

namespace sales {

class frmInv : public CounterDesk {
    Q_OBJECT
public:
    explicit frmInv(QWidget *parent = nullptr);
};

}  // namespace sales
