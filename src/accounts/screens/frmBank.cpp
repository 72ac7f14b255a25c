#include "accounts/screens/frmBank.h"

namespace accounts {

namespace {

LedgerTexts bankTexts() {
    LedgerTexts t;
    t.objectName = QStringLiteral("frmBank");
    t.caption = QStringLiteral("Bank Ledger");
    t.masterTab = QStringLiteral("Add Remove Bank");
    t.codeCaption = QStringLiteral("Code:");
    t.fields = {{"Text2", "Name:", "Enter the Box please", "Name"},
                {"Text3", "Account No.", "Enter the Box please", "Ac/No"},
                {"Text4", "By Name:", "Enter the by Name please", "By Name?"},
                {"Text11", "Contact #:", "Enter the Box please", "Contact"}};
    t.filterCaption = QStringLiteral("Bank Name:");
    t.voucher = partyVoucher(QStringLiteral("Bank Entry"), QStringLiteral("Bank Name:"), QStringLiteral("Please select the a Bank"));
    t.voucher.partyDebited = QStringLiteral("Bank Account debited (");
    t.voucher.partyCredited = QStringLiteral("Bank Account Credited  (");
    t.voucher.againstDebited = QStringLiteral("Account is debited against the Bank Account (");
    t.voucher.againstCredited = QStringLiteral("Account is Credit against the Bank Account (");
    t.statement = partyStatement(QStringLiteral("Bank :"), QStringLiteral("Deposite"), QStringLiteral("Withdrawal"));
    t.invalidParty = QStringLiteral("Enter a valid Bank  please");
    t.invalidPartyTitle = QStringLiteral("Bank");
    t.attached = QStringLiteral("Bank Can not be deleted. Some records are attached to the Bank.");
    t.attachedTitle = QStringLiteral("Bank");
    t.deleteQuestion = QStringLiteral("do you want to delete the selected Bank?");
    t.rightsInHandlers = true;
    return t;
}

}  // namespace

frmBank::frmBank() : PartyLedgerScreen(bankTexts(), std::make_unique<BankStore>()) {}

}  // namespace accounts
