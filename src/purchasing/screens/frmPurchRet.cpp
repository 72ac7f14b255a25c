/*
 * Sets up the purchase return screen and leaves its work to ReturnPolicy, to which ClearAll passes
 * straight on.
 */
#include "purchasing/screens/frmPurchRet.h"

#include "purchasing/screens/returnpolicy.h"

namespace purchasing {

frmPurchRet::frmPurchRet(QWidget *parent) : Screen(QStringLiteral("frmPurchRet"), QStringLiteral("Purchase Return"), parent) {
    m_desk = new ReturnPolicy(this);
}

void frmPurchRet::ClearAll() { m_desk->ClearAll(); }

}  // namespace purchasing
