/*
 * Keeps the lines of a voucher twice, as data in m_lines and as rows of the grid, with the same
 * index in both. Adding, removing and clearing change the two together, after which the totals are
 * summed from m_lines. A new line takes its amounts straight from the two boxes, so
 * amountsAccepted has to pass before addLine, and saveAccepted then judges the list as a whole.
 * The free functions at the end help the screens around the entry with account lists and with
 * switching groups of controls.
 */
#include "frame/widgets/voucherentry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/listdelete.h"
#include "platform/ui/ui.h"

namespace frame {

namespace {

// A box's amount by its kind; 0 while it holds none (amountsAccepted refuses that box by name).
db::Money amountOf(const QLineEdit *box) {
    const Reading<db::Money> typed = readAmount(box);
    return typed ? *typed : db::Money();
}

const QString accountsTitle = QStringLiteral("Accounts");

}  // namespace

// Cuts after the first separator, so a later one stays part of the title; trimming drops the
// spaces that pad the columns.
QString entryTitle(const QString &entry) { return entry.mid(entry.indexOf(EntrySeparator) + EntrySeparator.size()).trimmed(); }

// The locale is fixed, so the grouping and the decimal point do not follow the desk's regional
// settings. The double serves for display; sums are kept in db::Money.
QString voucherAmountText(db::Money amount) {
    static const QLocale grouped(QLocale::English, QLocale::UnitedStates);
    return grouped.toString(amount.toDouble(), 'f', 2);
}

// The debit and credit boxes must be handed over, since they are used here unchecked, and
// clearDetails and refuse need the explanation box as well. The Add button may be left out.
VoucherEntry::VoucherEntry(QWidget *parent, const Controls &controls) : QWidget(parent), m_controls(controls) {
    Form form(this);
    QStringList captions{QStringLiteral("S No"), QStringLiteral("Account No."), QStringLiteral("Account Title")};
    if (controls.m_partyColumn) captions << controls.m_partyCaption;
    captions << QStringLiteral("Explanation") << QStringLiteral("Debit (Rs.)") << QStringLiteral("Credit (Rs.)");
    lv_tr = form.table(QStringLiteral("lv_tr"), Caption::unlabelled(QStringLiteral("Voucher lines")), int(captions.size()));
    lv_tr->setHorizontalHeaderLabels(captions);
    lv_tr->verticalHeader()->hide();
    lv_tr->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv_tr->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be typed in, so the grid cannot drift from m_lines.
    lv_tr->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The explanation is third from the end with or without the party column: index 3 of 6
    // columns, or 4 of 7.
    lv_tr->horizontalHeader()->setSectionResizeMode(int(captions.size()) - 3, QHeaderView::Stretch);
    // The screen asks for room for every column: at a layout's narrowest the lines' amounts
    // would lie beyond the grid's view.
    lv_tr->setMinimumWidth(lv_tr->horizontalHeader()->defaultSectionSize() * int(captions.size()) + 2 * lv_tr->frameWidth());
    lbl_dr = form.label(QStringLiteral("lbl_dr"), QStringLiteral("0"), QStringLiteral("Total debit"));
    lbl_cr = form.label(QStringLiteral("lbl_cr"), QStringLiteral("0"), QStringLiteral("Total credit"));
    for (QLabel *l : {lbl_dr, lbl_cr}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
        l->setFrameShape(QFrame::StyledPanel);
    }

    auto *totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("Total:"), this));
    totals->addWidget(lbl_dr);
    totals->addWidget(lbl_cr);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lv_tr);
    layout->addLayout(totals);

    // Filled before the signals are connected below, so this first "0" does not run the handlers.
    for (QLineEdit *amount : {m_controls.m_debit, m_controls.m_credit}) {
        amount->setText(QStringLiteral("0"));
        amount->setAlignment(Qt::AlignRight);
    }
    // Without m_resetting, the "0" put in the credit box would run that box's handler, which would
    // wipe the debit being typed. With 500 in credit and a 2 typed in debit, credit becomes "0",
    // its handler returns at once and debit keeps the 2.
    connect(m_controls.m_debit, &QLineEdit::textChanged, this, [this] {
        if (m_resetting) return;
        m_resetting = true;
        m_controls.m_credit->setText(QStringLiteral("0"));
        m_resetting = false;
        changed();
    });
    connect(m_controls.m_credit, &QLineEdit::textChanged, this, [this] {
        if (m_resetting) return;
        m_resetting = true;
        m_controls.m_debit->setText(QStringLiteral("0"));
        m_resetting = false;
        changed();
    });
    if (m_controls.m_explanationEnablesAdd) connect(m_controls.m_explanation, &QLineEdit::textChanged, this, &VoucherEntry::changed);
}

// The gate is asked again at each change, so it can switch Add off as well as on.
void VoucherEntry::changed() {
    if (m_controls.m_add) m_controls.m_add->setEnabled(!m_addGate || m_addGate());
}

db::Money VoucherEntry::debit() const { return amountOf(m_controls.m_debit); }
db::Money VoucherEntry::credit() const { return amountOf(m_controls.m_credit); }

// Both texts must read before the amounts are compared: debit() and credit() give 0 for a text
// that does not, which would pass for a box left unset. When both fail, the debit box is the one
// reported.
bool VoucherEntry::amountsAccepted() {
    for (QLineEdit *box : {m_controls.m_debit, m_controls.m_credit}) {
        if (const Reading<db::Money> typed = readAmount(box); !typed) {
            ui::message(typed.refusal.text, typed.refusal.title, ui::Icon::Critical);
            box->setFocus();
            return false;
        }
    }
    // Exactly one side may be set: 500 and 0 pass, while 0 and 0 or 500 and 200 fall through to
    // the message that fits.
    const bool debitSet = !debit().isZero(), creditSet = !credit().isZero();
    if (debitSet != creditSet) return true;
    ui::message(debitSet ? EitherDebitOrCredit : QStringLiteral("Please enter valid values of Debit and Credit"),
                accountsTitle, ui::Icon::Warning);
    m_controls.m_debit->setFocus();
    return false;
}

void VoucherEntry::addLine(int account, const QString &title, qint64 party, const QString &explanation, const QString &partyName,
                           bool titleIsCaption) {
    // The title goes in twice, trimmed; the second is left empty for a caption, which is not the
    // account's own name.
    const VoucherLine line{account, title.trimmed(), party, explanation, debit(), credit(), partyName.trimmed(),
                           titleIsCaption ? QString() : title.trimmed(), partyName.trimmed()};
    m_lines << line;
    const int row = lv_tr->rowCount();
    lv_tr->insertRow(row);
    // The cells follow the order of the constructor's captions. The first is blank because
    // renumber fills it, but its item must exist, as renumber uses it without a check.
    QStringList cells{QString(), QString::number(account), line.title};
    if (m_controls.m_partyColumn) cells << QString::number(party);
    cells << explanation << m_controls.m_debit->text() << m_controls.m_credit->text();
    for (int c = 0; c < cells.size(); ++c) {
        auto *item = new QTableWidgetItem(cells[c]);
        // The last two cells are the amounts, whether or not the party column is there.
        if (c >= cells.size() - 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lv_tr->setItem(row, c, item);
    }
    renumber();
    showTotals();
    // The boxes still hold this line's amounts; with Add off, a second click does not append the
    // line again.
    if (m_controls.m_add) m_controls.m_add->setEnabled(false);
}

bool VoucherEntry::saveAccepted() {
    // The balance is judged first, so the message about an empty list appears when
    // unbalancedVoucher has nothing to refuse.
    if (const std::optional<Refusal> refused = unbalancedVoucher(m_lines)) refuse(*refused);
    else if (m_lines.isEmpty()) refuse({{}, QStringLiteral("Please enter some transaction to save."), QStringLiteral("No record")});
    else return true;
    return false;
}

void VoucherEntry::refuse(const Refusal &refusal) {
    ui::message(refusal.text, refusal.title, ui::Icon::Critical);
    // The refusal's line counts from 0, as the rows do; a negative or too large one selects
    // nothing.
    if (refusal.line >= 0 && refusal.line < lv_tr->rowCount()) lv_tr->selectRow(refusal.line);
    // The box is looked up by object name under the parent, because the boxes belong to the screen
    // and not to this widget.
    QWidget *named = refusal.field.isEmpty() || !parentWidget() ? nullptr : parentWidget()->findChild<QWidget *>(refusal.field);
    (named && named->isEnabled() ? named : static_cast<QWidget *>(m_controls.m_explanation))->setFocus();
}

void VoucherEntry::RemoveLedgerLine() {
    // rowToDelete counts from 1, so a result of 0 becomes -1 and ends in the check below.
    const int row = rowToDelete(lv_tr) - 1;
    if (row < 0 || row >= m_lines.size()) return;
    m_lines.removeAt(row);
    lv_tr->removeRow(row);
    // The next line has now moved up into this row number; forgetting the choice keeps a second
    // Remove from taking it unasked.
    forgetChosenRow(lv_tr);
    renumber();
    showTotals();
}

void VoucherEntry::clearDetails() {
    m_controls.m_explanation->clear();
    // Held over both boxes, so neither handler runs and the amounts do not enable Add. The
    // explanation is cleared outside it and still reaches changed() where it is connected.
    m_resetting = true;
    m_controls.m_debit->setText(QStringLiteral("0"));
    m_controls.m_credit->setText(QStringLiteral("0"));
    m_resetting = false;
}

void VoucherEntry::clearLines() {
    clearDetails();
    m_lines.clear();
    lv_tr->setRowCount(0);
    // Comes after m_lines is emptied, as the totals are read from there.
    showTotals();
}

// With the second of three lines removed, "1." and "3." become "1." and "2.".
void VoucherEntry::renumber() {
    for (int row = 0; row < lv_tr->rowCount(); ++row) lv_tr->item(row, 0)->setText(QString::number(row + 1) + u'.');
}

// Summed anew rather than adjusted, so the totals cannot drift from the lines after a removal.
void VoucherEntry::showTotals() {
    db::Money debits, credits;
    for (const VoucherLine &l : m_lines) {
        debits += l.debit;
        credits += l.credit;
    }
    lbl_dr->setText(voucherAmountText(debits));
    lbl_cr->setText(voucherAmountText(credits));
}

// The match is on the whole text, case included; an empty or unknown entry gives -1 and leaves the
// pick alone.
void pickAgain(QComboBox *combo, const QString &entry) {
    if (const int at = entry.isEmpty() ? -1 : combo->findText(entry); at >= 0) combo->setCurrentIndex(at);
}

void FillSubAccounts(QComboBox *mainHead, QComboBox *subAccount, const std::function<db::Statement(qint64 head)> &titlesOfHead) {
    // Read before clear(), which empties the current text.
    const QString picked = subAccount->currentText();
    subAccount->clear();
    FillCombo(titlesOfHead(ComboCode(mainHead->currentText())), subAccount, true, false);
    pickAgain(subAccount, picked);
}

// The two groups are always opposite; a control in both lists would end up as the second call sets
// it.
void SetEntryMode(bool partyEntry, const QList<QWidget *> &partyControls, const QList<QWidget *> &againstControls) {
    auto enable = [](const QList<QWidget *> &controls, bool on) {
        for (QWidget *w : controls) {
            w->setEnabled(on);
            if (QLabel *caption = Form::captionLabel(w)) caption->setEnabled(on);
        }
    };
    enable(partyControls, partyEntry);
    enable(againstControls, !partyEntry);
}

}  // namespace frame
