#pragma once
// The ledger screens whose vouchers name a party, the bank ledger and the expenses ledger:
// the party master, the voucher with its party and against lines, the ledger's journal lines,
// and the statement. frmBank and frmExpenses give the texts and the store; the handlers are
// the same.
#include <QStringList>
#include <memory>

#include "accounts/partyledgerstore.h"
#include "frame/widgets/screen.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace frame {
class FlexGrid;
class VoucherEntry;
}  // namespace frame

namespace accounts {

// A box of the party master after the code, with its refusal when left blank.
struct MasterField {
    const char *name;        // "Text2"
    const char *caption;     // "Name:"
    const char *emptyText;   // "Enter the Box please"
    const char *emptyTitle;  // "Name"
};

struct LedgerTexts {
    QString objectName, caption;
    QString masterTab;                       // "Add Remove Bank"
    QString codeCaption;                     // "Code:"
    QList<MasterField> fields;               // in the store's detailColumns() order
    QString partyOption;                     // "Bank Entry"
    QString partyCaption, filterCaption, statementCaption;  // Combo1, Combo2, Combo3
    QString debitOption, creditOption;       // "Deposite", "Withdrawal"
    QString noParty;                         // "Please select the a Bank"
    // The default explanations of a blank Details box, before the party list's text and " )".
    QString partyDebited, partyCredited, againstDebited, againstCredited;
    QString invalidParty, invalidPartyTitle;  // "Enter a valid Bank  please", "Bank"
    QString attached, attachedTitle;           // "Bank Can not be deleted. ...", "Bank"
    QString deleteQuestion;                    // "do you want to delete the selected Bank?"
    bool rightsInHandlers = false;   // the bank's handlers test the rights themselves
    bool blankCodeTakesNext = false; // the expense heads: a blank code is a new head
};

class PartyLedgerScreen : public frame::Screen {
    Q_OBJECT
public:
    PartyLedgerScreen(LedgerTexts texts, std::unique_ptr<PartyLedgerStore> store);

    // Empties the boxes (the section's title kept), amounts "0", the next party number, the
    // detail dates today, then the rights.
    void ClearAll();

    QTabWidget *SST;
    // Tab 0: the master.
    QLineEdit *Text1, *Text12, *Text13;
    QList<QLineEdit *> fieldBoxes;
    frame::FlexGrid *GRDS;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command8;
    // Tab 1: the voucher.
    QRadioButton *Option4, *Option5;
    QComboBox *Combo1, *Combo4, *Combo5;
    QLineEdit *Text5, *Text6, *txtDR, *txtCR;
    QLabel *LbRndt;
    frame::VoucherEntry *entry;
    QPushButton *cmd_add, *cmd_Remove, *cmd_clear, *CmdSave, *cmd_Reset, *Command5;
    // Tab 2: the journal lines.
    QComboBox *Combo2;
    QDateEdit *DtF, *DtT;
    frame::FlexGrid *MSTrD;
    QLabel *Label8, *Label9;
    QPushButton *Command7, *Cmd_Rep, *WanButton1;
    // Tab 3: the statement.
    QComboBox *Combo3;
    QDateEdit *DT1, *DT2;
    QRadioButton *Option1, *Option2, *Option3;
    frame::FlexGrid *MSR;
    QLabel *Label11, *Label10;
    QPushButton *Command12, *Command13, *WanButton2;

protected:
    const LedgerTexts m_texts;
    std::unique_ptr<PartyLedgerStore> m_store;

private:
    // Construction (partyledgerscreen_ui.cpp).
    QWidget *buildMasterTab();
    QWidget *buildVoucherTab();
    QWidget *buildDetailsTab();
    QWidget *buildStatementTab();
    void connectHandlers();

    void Form_Load();
    void SetUp();
    void applyRights();
    void fillParties();
    void showNextVoucher();
    void SST_Click(int tab);
    void GRDS_DblClick();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void OptionEntry_Click();
    void cmd_add_Click();
    void CmdSave_Click();
    void cmd_Reset_Click();
    void Command7_Click();
    void Cmd_Rep_Click();
    void Command12_Click();
    void Command13_Click();
    StatementQuery statementQuery() const;

    bool m_editing = false;
    QString m_shownNumber;  // the next number Clear showed in the code box
    bool m_posted = false;  // the voucher on the screen is saved; only Reset starts another
};

}  // namespace accounts
