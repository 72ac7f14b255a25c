/*
 * Sets up the shared PartyLedgerScreen as the bank ledger. The constructor passes the base class a
 * set of texts and options together with a BankStore, and the class adds no behaviour of its own.
 */
#include "accounts/screens/frmBank.h"
#include "accounts/storedcolumns.h"

namespace accounts {

// The entries in fields are positional, with the box name first and the stored column last, so
// their order inside the braces matters. The named members must stay in the order their struct
// declares them, or the code will not compile.
frmBank::frmBank()
    : PartyLedgerScreen(
          ledgerTexts({.objectName = QStringLiteral("frmBank"), .caption = QStringLiteral("Bank Ledger"),
                       .masterTab = QStringLiteral("Add Remove Bank"), .codeCaption = QStringLiteral("Code:"),
                       .fields = {{"Text2", "Name:", "Enter the Box please", "Name", stored::BankName},
                                  {"Text3", "Account No.", "Enter the Box please", "Ac/No", stored::BankAccountNumber},
                                  {"Text4", "By Name:", "Enter the by Name please", "By Name?", stored::BankByName},
                                  {"Text11", "Contact #:", "Enter the Box please", "Contact", stored::BankContact}},
                       .partyCaption = QStringLiteral("Bank Name:"), .entryOption = QStringLiteral("Bank Entry"),
                       .party = QStringLiteral("Bank"), .invalidPartyTitle = QStringLiteral("Bank"),
                       .debitedAccount = QStringLiteral("Bank"), .account = QStringLiteral("Bank"),
                       .statementCaption = QStringLiteral("Bank :"), .debitOption = QStringLiteral("Deposite"),
                       .creditOption = QStringLiteral("Withdrawal"),
                       .rightsInHandlers = true}),
          std::make_unique<BankStore>()) {}

}  // namespace accounts
