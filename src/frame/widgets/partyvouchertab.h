#pragma once
// The voucher tab of the ledgers whose vouchers name a party (the bank, expense and supplier
// ledgers), "Transaction Entry": party lines on the ledger's own title and against lines on
// any title, typed on the shared voucher entry and posted through the ledger's store; before
// that, the journal's next line number and a voucher token as a preview.
//
//   voucher = new frame::PartyVoucherTab(store, [this](const frame::VoucherLines &lines) {
//       return store.postVoucher(lines, frame::SaveContext::fromSession());
//   }, {.partyOption = "Supplier Entry", ...});
//   voucher->setPartyAccount(QString::number(frame::PayableAccount), "Account Payable");
//   voucher->SetUp();
//   connect(voucher, &frame::PartyVoucherTab::posted, this, [this] { ... list today's lines ... });
#include <QWidget>
#include <functional>

#include "frame/core/saveoutcome.h"
#include "frame/data/partyledger.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {

class VoucherEntry;

// What one ledger's voucher tab says and how it takes its lines.
struct PartyVoucherRules {
    QString partyOption;       // "Bank Entry"
    QString partyCaption;      // "Bank Name:"
    QString partyColumn = QStringLiteral("BID");   // the party's column in the voucher lines
    QString noParty;           // "Please select the a Bank"
    // The default explanations of a blank Details box, before the pick's entry and " )".
    QString partyDebited, partyCredited, againstDebited, againstCredited;
    // A search box (this caption) refills the pick with the parties whose names begin with
    // its text; without it the pick lists every party. With it the line number is read-only and
    // Enter walks from the search box to the pick and from Details through the amounts to Add.
    QString searchCaption;
    QString balanceCaption;   // the party's kept balance beside the pick, under this caption; empty: none
    bool againstLinesNameParty = false;   // against lines carry the party too (suppliers), where the ledger's lineParty lets them
    bool addNeedsSaveRight = false;       // a change enables Add only under the save right
    bool blankMeansEmpty = true;          // a Details box of blanks takes the default explanation
};

// Posts a voucher's lines, every one or none, for the desk saving it, and gives its token.
// The screen makes it: who saves is known above this layer.
using VoucherPost = std::function<SaveOutcome<PostedVoucher>(const VoucherLines &lines)>;

class PartyVoucherTab : public QWidget {
    Q_OBJECT
public:
    PartyVoucherTab(const PartyLedger &ledger, VoucherPost post, PartyVoucherRules rules, QWidget *parent = nullptr);

    // The title party lines post to; with an empty account Add refuses party lines. `title` is
    // the title's name as the chart gives it, or a caption of the screen's own (titleIsCaption).
    void setPartyAccount(const QString &account, const QString &title, bool titleIsCaption = false);
    // The opening set-up: the heads, the preview, the party option, Add off.
    void SetUp();
    // Refills the party pick (from the search box's text when there is one).
    void fillParties();
    // The voucher's part of the screen's ClearAll: details blank, amounts "0", Save by the
    // save right unless the voucher on the tab is posted.
    void clear();

Q_SIGNALS:
    // A voucher was posted (before "Transaction Saved." is said).
    void posted();
    // Add refused a party line because the ledger has no title.
    void partyAccountMissing();
    // The posting refused the voucher (a title or party deleted meanwhile, say): the tab has
    // filled its own lists again; the screen fills its others.
    void refused();
    void closeClicked();

private:
    void build();
    void showNextVoucher();
    void showBalance();
    void fillSubAccounts();
    void fillLists();
    qint64 party() const;
    void SetEntryMode();
    void cmd_add_Click();
    void CmdSave_Click();
    void cmd_Reset_Click();

    const PartyLedger &m_ledger;
    const VoucherPost m_post;
    const PartyVoucherRules m_rules;
    QString m_partyAccount, m_partyTitle;
    bool m_partyTitleIsCaption = false;
    bool m_posted = false;   // the voucher on the tab is posted; only Reset starts another

    QRadioButton *m_partyOption = nullptr, *m_againstOption = nullptr;
    QLineEdit *m_partySearch = nullptr;
    QComboBox *m_partyPick = nullptr;
    QLabel *m_partyBalance = nullptr;
    QLineEdit *m_nextLineNumber = nullptr;
    QLabel *m_voucherToken = nullptr;
    QComboBox *m_mainHeads = nullptr, *m_subAccounts = nullptr;
    QLineEdit *m_details = nullptr, *m_debit = nullptr, *m_credit = nullptr;
    VoucherEntry *m_entry = nullptr;
    QPushButton *m_add = nullptr, *m_remove = nullptr, *m_clearDetails = nullptr, *m_save = nullptr, *m_reset = nullptr, *m_close = nullptr;
};

}  // namespace frame
