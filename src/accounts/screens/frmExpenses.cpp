/*
 * Sets up the expense ledger purely by configuration: the constructor hands PartyLedgerScreen its
 * texts, its flags and an ExpenseHeadStore, and adds no behaviour of its own.
 */
#include "accounts/screens/frmExpenses.h"
#include "accounts/storedcolumns.h"

namespace accounts {

// Both arguments are built before the base constructor runs, and the unique_ptr moves the store to
// the base. The one fields entry ties box Text2 to the stored column ExpenseHeadName.
frmExpenses::frmExpenses()
    : PartyLedgerScreen(
          ledgerTexts({.objectName = QStringLiteral("frmExpenses"), .caption = QStringLiteral("Expenses Ledger"),
                       .masterTab = QStringLiteral("Expense Heads"), .codeCaption = QStringLiteral("Hd ID:"),
                       .fields = {{"Text2", "Head Name:", "Enter the Box please", "Head Name", stored::ExpenseHeadName}},
                       .partyCaption = QStringLiteral("Exp. Head:"), .entryOption = QStringLiteral("Expense Entry"),
                       .party = QStringLiteral("Exp Head"), .invalidPartyTitle = QStringLiteral("ExpHead"),
                       .debitedAccount = QStringLiteral("Expese"), .account = QStringLiteral("Expense"),  // "Expese": the narration as it was always written
                       .statementCaption = QStringLiteral("Exp.HD:"), .debitOption = QStringLiteral("Debited"),
                       .creditOption = QStringLiteral("Credited"),
                       .blankCodeTakesNext = true}),
          std::make_unique<ExpenseHeadStore>()) {}

}  // namespace accounts
