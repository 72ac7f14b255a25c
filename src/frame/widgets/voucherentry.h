#pragma once
// The voucher being typed on the general voucher, the bank, expense and supplier ledgers,
// written once: the line list lv_tr, the running totals lbl_dr and lbl_cr, the two amount
// boxes that reset each other, Add's refusals, Remove with the renumbering "1.", "2.", ...,
// and the Save refusals. Each screen keeps its own boxes and buttons (txtdr or txtDR, cmd_Add
// or cmd_add) and hands them over; the entry places the list and the totals.
//
//   entry = new frame::VoucherEntry(this, {.explanation = txt_exp, .debit = txtdr, .credit = txtcr,
//                                          .add = cmd_Add});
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
    struct Controls {
        QLineEdit *explanation = nullptr;
        QLineEdit *debit = nullptr;
        QLineEdit *credit = nullptr;
        QPushButton *add = nullptr;
        bool partyColumn = false;        // the "BID" column of the ledgers
        bool explanationEnablesAdd = true;  // the general voucher; the ledgers enable Add on amounts only
        QString partyCaption = QStringLiteral("BID");  // the party column's heading ("SID" for suppliers)
    };
    VoucherEntry(QWidget *parent, const Controls &controls);

    // Decides whether a change enables Add (the ledgers ask for the save right); default: always.
    void setAddGate(std::function<bool()> gate) { m_addGate = std::move(gate); }

    // Both amounts 0, or both set: refused with the message (title "Accounts"), focus on the
    // debit box. An empty box or one without a number counts as 0.
    bool amountsAccepted();
    db::Money debit() const;
    db::Money credit() const;
    // Appends a line with the amounts of the boxes (the debit and credit texts as typed), adds
    // them to the totals, renumbers, and disables Add until a box changes again.
    void addLine(int account, const QString &title, qint64 party, const QString &explanation);

    // Unbalanced ("Transaction is invalid. ...", title "Invalid") or empty ("Please enter some
    // transaction to save.", title "No record"): refused, focus on the explanation.
    bool saveAccepted();
    // The posting's refusal shown as saveAccepted shows its own, focus on the explanation.
    void refuse(const Refusal &refusal);

    // The clicked line is the one Remove takes out.
    void RememberSelectedRow();
    // Takes the remembered line out, lowers the totals by its amounts and renumbers the rest.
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
    int m_selected = -1;
    bool m_resetting = false;
    std::function<bool()> m_addGate;
};

// The title of a sub-account entry: what follows its code ("107      Cash" -> "Cash").
QString entryTitle(const QString &entry);

// "#,##0.00": 1,234.50
QString voucherAmountText(db::Money amount);

// Empties the sub-account list and fills it with the titles of the head chosen in the main-head
// list (its code read with ComboCode); the first title is selected.
void FillSubAccounts(QComboBox *mainHead, QComboBox *subAccount, const std::function<db::Statement(qint64 head)> &titlesOfHead);

// The party option enables the party controls, the against option the main-head and
// sub-account controls (with their caption labels).
void SetEntryMode(bool partyEntry, const QList<QWidget *> &partyControls, const QList<QWidget *> &againstControls);

}  // namespace frame
