/*
 * Sets up the purchase screen and leaves its work to PurchasePolicy, to which ClearAll passes
 * straight on.
 */
#include "purchasing/screens/frmPurch.h"

#include "purchasing/screens/purchasepolicy.h"

namespace purchasing {

frmPurch::frmPurch(QWidget *parent) : Screen(QStringLiteral("frmPurch"), QStringLiteral("Purchase Section"), parent) {
    m_desk = new PurchasePolicy(this);
}

void frmPurch::ClearAll() { m_desk->ClearAll(); }

}  // namespace purchasing
