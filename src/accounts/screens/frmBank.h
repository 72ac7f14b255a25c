#pragma once
// "Bank Ledger": the hospital's bank accounts, bank vouchers posted with location 1, the bank
// account's journal lines and the bank statement.
#include "accounts/screens/partyledgerscreen.h"

namespace accounts {

class frmBank : public PartyLedgerScreen {
    Q_OBJECT
public:
    frmBank();
};

}  // namespace accounts
