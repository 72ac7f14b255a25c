#pragma once
// "Expenses Ledger": the expense heads, expense vouchers posted with location 2, the expense
// journal lines and the expense statement.
#include "accounts/screens/partyledgerscreen.h"

namespace accounts {

class frmExpenses : public PartyLedgerScreen {
    Q_OBJECT
public:
    frmExpenses();
};

}  // namespace accounts
