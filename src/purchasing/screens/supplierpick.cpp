/*
 * Refills a supplier pick from a name search, at once or whenever the search box changes.
 */
#include "purchasing/screens/supplierpick.h"

#include <QComboBox>
#include <QLineEdit>

#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/guard.h"
#include "purchasing/supplieraccountstore.h"

namespace purchasing {

void fillSupplierPick(const SupplierAccountStore &store, const QString &text, QComboBox *pick) {
    pick->clear();
    frame::FillCombo(store.suppliersNamed(text), pick, true, false);
}

void followSearchBox(const SupplierAccountStore &store, QLineEdit *search, QComboBox *pick) {
    // The store is captured by reference and must outlive the connection, which ends when either
    // the box or the pick is destroyed.
    QObject::connect(search, &QLineEdit::textChanged, pick, [&store, pick](const QString &text) {
        frame::guard([&] { fillSupplierPick(store, text, pick); });
    });
}

}  // namespace purchasing
