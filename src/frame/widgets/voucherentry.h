#pragma once
// The voucher being typed on the general voucher, the bank, expense and supplier ledgers,
// written once: the line list lv_tr, the running totals lbl_dr and lbl_cr, the two amount
// boxes that reset each other, Add's refusals, Remove of the line chosen with the renumbering
// "1.", "2.", ...,
// and the Save refusals. Each screen keeps its own boxes and buttons (txtdr or txtDR, cmd_Add
// or cmd_add) and hands them over; the entry places the list and the totals.
//
//   entry = new frame::VoucherEntry(this, frame::VoucherEntry::Controls().explanation(txt_exp).debit(txtdr)
//                                             .credit(txtcr).add(cmd_Add));
//   if (!entry->amountsAccepted()) return;              // the refusals, focus on the debit box
//   entry->addLine({account, title, 0, explanation});  // amounts from the boxes
//   if (!entry->saveAccepted()) return;                 // unbalanced or empty: refused
//
// Nothing here writes to the database; the screen posts lines() through its store.
#include <QWidget>
#include <functional>

#include "frame/data/voucherline.h"
#include "platform/db/statement.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace frame {

class VoucherEntry : public QWidget {
    Q_OBJECT
public:
    // The screen's boxes and Add button, and how the entry runs, each set by its part; only the
    // entry reads them, so no other code reaches the screen's controls through them.
    class Controls {
    public:
        Controls &explanation(QLineEdit *box) { m_explanation = box; return *this; }
        Controls &debit(QLineEdit *box) { m_debit = box; return *this; }
        Controls &credit(QLineEdit *box) { m_credit = box; return *this; }
        Controls &add(QPushButton *button) { m_add = button; return *this; }
        Controls &partyColumn(bool shown) { m_partyColumn = shown; return *this; }  // the "BID" column of the ledgers
        // The general voucher; the ledgers enable Add on amounts only.
        Controls &explanationEnablesAdd(bool enables) { m_explanationEnablesAdd = enables; return *this; }
        // The party column's heading ("SID" for suppliers).
        Controls &partyCaption(const QString &caption) { m_partyCaption = caption; return *this; }

    private:
        friend class VoucherEntry;

        QLineEdit *m_explanation = nullptr;
        QLineEdit *m_debit = nullptr;
        QLineEdit *m_credit = nullptr;
        QPushButton *m_add = nullptr;
        bool m_partyColumn = false;
        bool m_explanationEnablesAdd = true;
        QString m_partyCaption = QStringLiteral("BID");
    };
    VoucherEntry(QWidget *parent, const Controls &controls);

    // Decides whether a change enables Add (the ledgers ask for the save right); default: always.
    void setAddGate(std::function<bool()> gate) { m_addGate = std::move(gate); }

    // An amount box that does not read by its kind (a minus, two points, past the column):
    // refused in words that name it, focus on it. Both amounts 0, or both set: refused with the
    // message (title "Accounts"), focus on the debit box. An empty box counts as 0.
    bool amountsAccepted();
    // The boxes' amounts; 0 for one that does not read (amountsAccepted refuses it).
    db::Money debit() const;
    db::Money credit() const;
    // Appends a line with the amounts of the boxes (the debit and credit texts as typed), adds
    // them to the totals, renumbers, and disables Add until a box changes again. The title's and
    // the party's names as the lists showed them are kept: the posting refuses a record made anew
    // under its number since (a title shown as a caption of the screen's own tells its number alone).
    void addLine(int account, const QString &title, qint64 party, const QString &explanation, const QString &partyName = {},
                 bool titleIsCaption = false);

    // Unbalanced ("Transaction is invalid. ...", title "Invalid") or empty ("Please enter some
    // transaction to save.", title "No record"): refused, focus on the explanation.
    bool saveAccepted();
    // The posting's refusal shown as saveAccepted shows its own. A refusal of one line selects
    // it, so that Remove takes it out; the focus goes to the box the refusal names when it can
    // be typed in, else to the explanation.
    void refuse(const Refusal &refusal);

    // Takes out the line the user chose (clicked, or moved to with the keys: the line the list
    // remembers as selected), lowers the totals by its amounts and renumbers the rest. None chosen
    // (the list only focused, or its chosen line already removed): said so, nothing removed.
    void RemoveLedgerLine();
    // The explanation blank, both amounts "0".
    void clearDetails();
    // No lines, both totals "0" (and the details cleared).
    void clearLines();

    VoucherLines lines() const { return m_lines; }
    int lineCount() const { return int(m_lines.size()); }

private:
    QTableWidget *lv_tr = nullptr;
    QLabel *lbl_dr = nullptr;
    QLabel *lbl_cr = nullptr;

    void renumber();
    void showTotals();
    void changed();

    Controls m_controls;
    VoucherLines m_lines;
    bool m_resetting = false;
    std::function<bool()> m_addGate;
};

// The title of a sub-account entry: what follows its code ("107      Cash" -> "Cash").
QString entryTitle(const QString &entry);

// "#,##0.00": 1,234.50
QString voucherAmountText(db::Money amount);

// Picks the entry again in a list just filled anew (after a refusal: what another desk deleted
// is left out), when the list still offers it; otherwise the pick stays as the fill left it.
void pickAgain(QComboBox *combo, const QString &entry);

// Empties the sub-account list and fills it with the titles of the head chosen in the main-head
// list (its code read with ComboCode); the title picked before stays picked when the list still
// offers it, else the first is selected.
void FillSubAccounts(QComboBox *mainHead, QComboBox *subAccount, const std::function<db::Statement(qint64 head)> &titlesOfHead);

// The party option enables the party controls, the against option the main-head and
// sub-account controls (with their caption labels).
void SetEntryMode(bool partyEntry, const QList<QWidget *> &partyControls, const QList<QWidget *> &againstControls);

}  // namespace frame
