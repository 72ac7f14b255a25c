#include "sales/screens/frmInv.h"

#include "sales/screens/counterpolicy.h"

namespace sales {

frmInv::frmInv(QWidget *parent) : CounterDesk(std::make_unique<SalePolicy>(), parent) {}

}  // namespace sales
