#pragma once
// The ledger screens whose vouchers name a party, the bank ledger and the expenses ledger:
// the party master, the voucher with its party and against lines (frame::PartyVoucherTab),
// the ledger's journal lines, and the statement (frame::PartyStatementTab). frmBank and
// frmExpenses give their words (LedgerWords) and the store; the handlers are the same.
#include <QStringList>
#include <memory>

#include "accounts/partyledgerstore.h"
#include "frame/data/masteronscreen.h"
#include "frame/data/storedcolumn.h"
#include "frame/widgets/partystatementtab.h"
#include "frame/widgets/partyvouchertab.h"
#include "frame/widgets/screen.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}  // namespace frame

namespace accounts {

// A box of the party master after the code, with its refusal when left blank.
struct MasterField {
    const char *name;        // "Text2"
    const char *caption;     // "Name:"
    const char *emptyText;   // "Enter the Box please"
    const char *emptyTitle;  // "Name"
    frame::StoredColumn column;  // where the box stores
};

struct LedgerTexts {
    QString objectName, caption;
    QString masterTab;                       // "Add Remove Bank"
    QString codeCaption;                     // "Code:"
    QList<MasterField> fields;               // in the store's detailColumns() order
    QString filterCaption;                   // the details tab's party list (Combo2)
    QString invalidParty, invalidPartyTitle;  // "Enter a valid Bank  please", "Bank"
    QString attached, attachedTitle;           // "Bank Can not be deleted. ...", "Bank"
    QString deleteQuestion;                    // "do you want to delete the selected Bank?"
    bool rightsInHandlers = false;   // the bank's handlers test the rights themselves
    bool blankCodeTakesNext = false; // the expense heads: a blank code is a new head
    frame::PartyVoucherRules voucher;
    frame::PartyStatementRules statement;
};

// What tells the two ledgers apart: their names, the master's boxes, and the words their
// messages and narrations call the party by. ledgerTexts() words the rest alike for both.
struct LedgerWords {
    QString objectName, caption;
    QString masterTab;            // "Add Remove Bank"
    QString codeCaption;          // "Code:"
    QList<MasterField> fields;    // in the store's detailColumns() order
    QString partyCaption;         // "Bank Name:": the party list of the voucher and of the details tab
    QString entryOption;          // "Bank Entry"
    QString party;                // "Bank", "Exp Head": the deletion's messages, the voucher's "Please select the a Bank"
    QString invalidPartyTitle;    // "Bank", "ExpHead": the title of "Enter a valid Bank  please", and its word
    QString debitedAccount;       // "Bank", "Expese": "Bank Account debited ("
    QString account;              // "Bank", "Expense": the other three narrations
    QString statementCaption;     // "Bank :"
    QString debitOption, creditOption;  // the statement's "Deposite" and "Withdrawal"
    bool rightsInHandlers = false;
    bool blankCodeTakesNext = false;
};

LedgerTexts ledgerTexts(const LedgerWords &words);

class PartyLedgerScreen : public frame::Screen {
    Q_OBJECT
public:
    PartyLedgerScreen(LedgerTexts texts, std::unique_ptr<PartyMasterStore> store);

    // Empties the boxes (the section's title kept), amounts "0", the next party number, the
    // detail dates today, then the rights.
    void ClearAll();

private:
    // Construction (partyledgerscreen_ui.cpp).
    QWidget *buildMasterTab();
    QWidget *buildDetailsTab();
    void connectHandlers();

    void Form_Load();
    void SetUp();
    void applyRights();
    void fillParties();
    void fillPartiesBesideTheVoucher();
    void showSectionAccount();
    void SST_Click(int tab);
    void GRDS_DblClick();
    frame::RecordShape partyRecord(qint64 number, const QString &shownName) const;
    bool loadParty(qint64 number, const QString &shownName);
    void showStoredParty(qint64 number);
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command7_Click();
    void Cmd_Rep_Click();
    void printStatement(const frame::StatementQuery &query);

    const LedgerTexts m_texts;
    const std::unique_ptr<PartyMasterStore> m_store;
    bool m_editing = false;
    frame::MasterOnScreen m_party{m_store->master()};  // the party loaded or saved, or the number Clear offered

    QTabWidget *m_tabs = nullptr;
    // The master.
    QLineEdit *m_partyCode = nullptr;
    QList<QLineEdit *> m_partyFields;
    QLineEdit *m_sectionAccount = nullptr, *m_sectionAccountTitle = nullptr;
    frame::FlexGrid *m_parties = nullptr;
    QPushButton *m_saveParty = nullptr, *m_clear = nullptr, *m_deleteParty = nullptr, *m_partyReport = nullptr, *m_closeMaster = nullptr;
    frame::PartyVoucherTab *m_voucher = nullptr;
    // The journal lines.
    QComboBox *m_detailsParty = nullptr;
    QDateEdit *m_detailsFrom = nullptr, *m_detailsTo = nullptr;
    frame::FlexGrid *m_detailLines = nullptr;
    QLabel *m_detailsDebit = nullptr, *m_detailsCredit = nullptr;
    QPushButton *m_showDetails = nullptr, *m_detailsReport = nullptr, *m_closeDetails = nullptr;
    frame::PartyStatementTab *m_statement = nullptr;
};

}  // namespace accounts
