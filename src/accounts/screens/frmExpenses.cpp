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
    t.filterCaption = QStringLiteral("Exp. Head:");
    t.voucher = partyVoucher(QStringLiteral("Expense Entry"), QStringLiteral("Exp. Head:"), QStringLiteral("Please select the a Exp Head"));
    t.voucher.partyDebited = QStringLiteral("Expese Account debited (");
    t.voucher.partyCredited = QStringLiteral("Expense Account Credited  (");
    t.voucher.againstDebited = QStringLiteral("Account is debited against the Expense Account (");
    t.voucher.againstCredited = QStringLiteral("Account is Credit against the Expense Account (");
    t.statement = partyStatement(QStringLiteral("Exp.HD:"), QStringLiteral("Debited"), QStringLiteral("Credited"));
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
