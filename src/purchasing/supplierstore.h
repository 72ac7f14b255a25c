#pragma once
// The suppliers' statements.
//
//   frame::ShowReport(layout, purchasing::SupplierStore::balances(), true, true);
#include "platform/db/statement.h"

namespace purchasing {

class SupplierStore {
public:
    // One line per supplier with journal lines on its own account: SID, Name, Address,
    // Debit, Credit, Balance (credits less debits).
    static db::Statement balances();
};

}  // namespace purchasing
