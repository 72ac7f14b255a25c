#pragma once
// The supplier picks of the supplier accounts screen: each search box refills its pick with
// the suppliers whose names begin with the typed text ("code      name" entries), the first
// one selected.
#include <QString>

class QComboBox;
class QLineEdit;

namespace purchasing {

class SupplierAccountStore;

void fillSupplierPick(const SupplierAccountStore &store, const QString &text, QComboBox *pick);
// Refills the pick on every change of the search box.
void followSearchBox(const SupplierAccountStore &store, QLineEdit *search, QComboBox *pick);

}  // namespace purchasing
