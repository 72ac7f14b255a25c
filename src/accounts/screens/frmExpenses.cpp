#include "accounts/screens/frmExpenses.h"

namespace accounts {

namespace {

LedgerTexts expenseTexts() {
    LedgerTexts t;
    t.objectName = QStringLiteral("frmExpenses");
    t.caption = QStringLiteral("Expenses Ledger");
    t.masterTab = QStringLiteral("Expense Heads");
    t.codeCaption = QStringLiteral("Hd ID:");
    t.fields = {{"Text2", "Head Name:", "Enter the Box please", "Head Name"}};
    t.partyOption = QStringLiteral("Expense Entry");
    t.partyCaption = QStringLiteral("Exp. Head:");
    t.filterCaption = QStringLiteral("Exp. Head:");
    t.statementCaption = QStringLiteral("Exp.HD:");
    t.debitOption = QStringLiteral("Debited");
    t.creditOption = QStringLiteral("Credited");
    t.noParty = QStringLiteral("Please select the a Exp Head");
    t.partyDebited = QStringLiteral("Expese Account debited (");
    t.partyCredited = QStringLiteral("Expense Account Credited  (");
    t.againstDebited = QStringLiteral("Account is debited against the Expense Account (");
    t.againstCredited = QStringLiteral("Account is Credit against the Expense Account (");
    t.invalidParty = QStringLiteral("Enter a valid ExpHead  please");
    t.invalidPartyTitle = QStringLiteral("ExpHead");
    t.attached = QStringLiteral("Exp Head Can not be deleted. Some records are attached to the Exp Head.");
    t.attachedTitle = QStringLiteral("Exp Head");
    t.deleteQuestion = QStringLiteral("do you want to delete the selected Exp Head?");
    t.blankCodeTakesNext = true;
    return t;
}

}  // namespace

frmExpenses::frmExpenses() : PartyLedgerScreen(expenseTexts(), std::make_unique<ExpenseHeadStore>()) {}

}  // namespace accounts
