/*
 * Keeps the security-deposit account of one employee: finds him, shows his ledger, totals and
 * balance, and pays refunds out of it. Enter in Text1 either loads the single match or lists
 * several in MSS, and takeSearchRow brings the chosen one to the same LoadSecurityStaff. m_loaded
 * and m_balanceShown carry the employee and the figure read for him from the load to Save, and any
 * change in Text1 voids the first of them. Save checks the refund, asks, stores it, which may
 * still be refused, and then reads the account again.
 */
#include "staff/screens/frmSecurity.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "frame/widgets/refusalbox.h"
#include "staff/securitysave.h"
#include "staff/storedcolumns.h"

namespace staff {

namespace {

// The deposits are staff money: the right of the staff payments desk guards them.
bool mayRefund() { return frame::hasRight(frame::Right::StaffSalaryPayments); }

}  // namespace

frmSecurity::frmSecurity(QWidget *parent) : Screen(QStringLiteral("frmSecurity"), QStringLiteral("Staff Security Details"), parent, Qt::Window) {
    frame::Form form(this);
    QLabel *title = form.heading(QStringLiteral("Label1"), QStringLiteral("Security Adjustment"));
    Option1 = form.option("Option1", "Present Staff");
    Option2 = form.option("Option2", "Left Staff");
    Option3 = form.option("Option3", "All Staff");
    Option1->setChecked(true);
    Text1 = form.lineEdit("Text1", "Emp ID:");
    Text2 = form.lineEdit("Text2", "Name:");
    Text3 = form.lineEdit("Text3", "Desig:");
    LbMonth = form.label("LbMonth", QStringLiteral("0"), QStringLiteral("Month"));
    Text4 = form.lineEdit("Text4", "Security Balance:");
    Text5 = form.lineEdit("Text5", "New Payments:");
    Text6 = form.lineEdit("Text6", "Net Balance:");
    frame::storesNoText({Text1, Text5});
    for (QLineEdit *shown : {Text2, Text3, Text4, Text6}) shown->setReadOnly(true);
    MSS = form.listGrid("MSS", QStringLiteral("Employees found"));
    MSS->hide();
    MSF = form.listGrid("MSF", QStringLiteral("Security Ledger"));
    Label3 = form.label("Label3", QStringLiteral("0"), QStringLiteral("Deposits"));
    Label4 = form.label("Label4", QStringLiteral("0"), QStringLiteral("Refunds"));
    Command1 = form.button("Command1", "Save");
    Command2 = form.button("Command2", "Clear");
    Command3 = form.button("Command3", "Report");
    Command5 = form.button("Command5", "Close");

    auto *options = new QHBoxLayout;
    for (QWidget *o : {Option1, Option2, Option3}) options->addWidget(o);
    options->addStretch(1);
    auto *who = new QFormLayout;
    for (QLineEdit *box : {Text1, Text2, Text3}) frame::Form::addRow(who, box);
    who->addRow(new QLabel(QStringLiteral("Month"), this), LbMonth);
    auto *money = new QFormLayout;
    for (QLineEdit *box : {Text4, Text5, Text6}) frame::Form::addRow(money, box);
    auto *fields = new QHBoxLayout;
    fields->addLayout(who, 1);
    fields->addLayout(money, 1);
    auto *totals = new QHBoxLayout;
    totals->addStretch(1);
    totals->addWidget(new QLabel(QStringLiteral("TOTALS:"), this));
    totals->addWidget(Label3);
    totals->addWidget(Label4);

    auto *frm = new QGroupBox(this);
    frm->setObjectName(QStringLiteral("Frame1"));
    auto *inner = new QVBoxLayout(frm);
    inner->addWidget(title);
    inner->addLayout(options);
    inner->addLayout(fields);
    inner->addWidget(MSS, 1);
    inner->addWidget(MSF, 2);
    inner->addLayout(totals);
    inner->addLayout(frame::Form::buttonRow({Command1, Command2, Command3, Command5}));
    (new QVBoxLayout(this))->addWidget(frm);
    resize(760, 560);

    frame::applyFieldConventions(this, {{.field = Text5, .kind = frame::Kind::WholeAmount}});
    connect(Text1, &QLineEdit::returnPressed, this, &frmSecurity::Text1_Enter);
    // A number typed over the loaded one is not yet anybody: Save waits for the search. Every
    // change counts, whoever made it: the screen's own settings of the box come before the load
    // that names the employee, or are a Clear.
    connect(Text1, &QLineEdit::textChanged, this, [this] {
        m_loaded.reset();
        Command1->setEnabled(false);
    });
    connect(Text5, &QLineEdit::textChanged, this, &frmSecurity::Text5_Change);
    connect(Command1, &QPushButton::clicked, this, &frmSecurity::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSecurity::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmSecurity::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &frmSecurity::Command5_Click);
    // The list has no signal connected; takeSearchRow is reached only through this filter.
    MSS->installEventFilter(this);
    frame::guardLoad([this] { ClearAll(); });
}

StaffStanding frmSecurity::standing() const {
    if (Option2->isChecked()) return StaffStanding::NonActive;
    if (Option3->isChecked()) return StaffStanding::All;
    return StaffStanding::Active;
}

void frmSecurity::ClearAll() {
    frame::ClearTextBoxes(this);
    // Text6 must come last: setting Text5 can run Text5_Change, which writes Text6 from the
    // balance of the employee shown before. The final "0" overwrites that figure.
    for (QLineEdit *box : {Text4, Text5, Text6}) box->setText(QStringLiteral("0"));
    m_balanceShown = {};
    m_loaded.reset();
    // The one row left is the heading. Data rows start at 1, as takeSearchRow also assumes.
    MSF->setRows(1);
    Label3->setText(QStringLiteral("0"));
    Label4->setText(QStringLiteral("0"));
    LbMonth->setText(m_store.openMonth());
    Command1->setEnabled(false);  // until the search loads somebody
    Command3->setEnabled(mayRefund());
}

// One match is loaded at once, several open the list, and none changes nothing. The typed text is
// copied first because ClearAll runs before the second search, which still needs it.
void frmSecurity::Text1_Enter() {
    frame::guard([this] {
        const QString typed = Text1->text().trimmed();
        const QList<qint64> found = m_store.matches(typed, standing());
        if (found.size() == 1) {
            LoadSecurityStaff(found.first());
        } else if (found.size() > 1) {
            ClearAll();
            frame::FillGrid(SecurityStore::search(typed, standing()), MSS);
            MSS->setColWidths(0, {0, 800, 4000, 2000, 1200});
            MSS->show();
            MSS->setFocus();
            // Puts the cursor on the first match, so that Enter pressed straight away takes it.
            if (MSS->Rows() > 1) MSS->setRow(1);
        }
    });
}

// The number is read before the list is hidden and cut back to its heading, since it is gone from
// the grid afterwards. A row outside the data, or a cell that holds no number, gives 0 and loads
// nobody. Hiding the list also stops eventFilter, which acts only while it is visible, from taking
// a row a second time.
void frmSecurity::takeSearchRow() {
    const int row = MSS->Row();
    const qint64 eid = row >= 1 && row < MSS->Rows() ? MSS->TextMatrix(row, 1).toLongLong() : 0;
    MSS->hide();
    MSS->setRows(1);
    if (eid != 0) {
        Text1->setText(QString::number(eid));
        frame::guard([this, eid] { LoadSecurityStaff(eid); });
    }
    Text1->setFocus();
}

bool frmSecurity::eventFilter(QObject *watched, QEvent *event) {
    // Enter, Esc and leaving the list all take its current row.
    if (watched == MSS && MSS->isVisible()) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (frame::isEnterKey(key) || key == Qt::Key_Escape) {
                // The key ends here; passing it on would let the grid or the window act on it as
                // well.
                takeSearchRow();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            takeSearchRow();
        }
    }
    return Screen::eventFilter(watched, event);
}

// Fills the screen for one number. When the store has no such employee, the name, designation and
// figures are emptied and Save stays off, but the number in Text1 is left for correction.
void frmSecurity::LoadSecurityStaff(qint64 eid) {
    const std::optional<SecurityEmployee> e = m_store.employee(eid);
    if (!e) {
        Text2->clear();
        Text3->clear();
        for (QLineEdit *box : {Text4, Text5, Text6}) box->setText(QStringLiteral("0"));
        m_balanceShown = {};
        m_loaded.reset();
        Command1->setEnabled(false);
        return;
    }
    // This must stand before m_loaded is set: a changed text runs the handler on Text1, which
    // resets m_loaded and disables Save. Set the other way round, an employee chosen by name would
    // be dropped again at once.
    Text1->setText(QString::number(e->eid));
    Text2->setText(e->name);
    Text3->setText(e->designation);
    ShowSecurityLedger(e->eid);
    ShowSecurityBalance(e->eid);
    m_loaded = e->eid;
    Command1->setEnabled(mayRefund());
}

void frmSecurity::ShowSecurityLedger(qint64 eid) {
    frame::FillGrid(SecurityStore::ledger(eid), MSF);
    MSF->setColWidths(0, {1000, 1500, 1500, 1700});
    // The totals come from the account, not from adding up the rows of the grid.
    const SecurityAccount a = m_store.account(eid);
    Label3->setText(a.deposits.toString(0));
    Label4->setText(a.refunds.toString(0));
}

void frmSecurity::ShowSecurityBalance(qint64 eid) {
    // The balance goes first, so that a Text5_Change raised by the next line already works with
    // this employee's figure. Text6 is then set directly, because a Text5 that already held "0"
    // raises no change. With no payment the net balance equals the balance.
    showBalance(m_store.account(eid).balance());
    Text5->setText(QStringLiteral("0"));
    Text6->setText(Text4->text());
}

// The balance is shown in whole units; the figure read is kept whole, so that the refund is
// weighed against what was read, never against the rounded text read back.
void frmSecurity::showBalance(db::Money balance) {
    // A balance of 1250.40 shows as 1250, but a payment of 250 is still taken from 1250.40.
    m_balanceShown = balance;
    Text4->setText(balance.toString(0));
}

// The payment is typed: no payment read, no figure left.
db::Money frmSecurity::shownBalance() const { return m_balanceShown; }

void frmSecurity::Text5_Change() {
    // With a balance of 5000, typing 1500 shows 3500. A payment above the balance is not stopped
    // here: 6000 shows -1000. An amount that cannot be read empties the box instead of leaving the
    // last result standing.
    const frame::Reading<db::Money> paid = frame::readAmount(Text5);
    Text6->setText(paid ? (shownBalance() - *paid).toString(0) : QString());
}

void frmSecurity::Command1_Click() {
    if (!m_loaded) return;
    frame::guard([this] {
        // The employee comes from m_loaded, not from the text in Text1. The balance shown goes
        // along, so that the check before the question and the save both weigh the figure the user
        // saw.
        const Refund refund{*m_loaded, frame::amountIn(Text5), shownBalance()};
        // A refusal shows the account as it stands now, the typed amount kept.
        const auto refusedNow = [this, &refund](const frame::Refusal &refused) {
            ShowSecurityLedger(refund.eid);
            showBalance(m_store.account(refund.eid).balance());
            // The payment text has not changed, so no signal comes, and the net balance has to be
            // worked out again by hand. ShowSecurityBalance would not do here, as it sets the
            // payment back to 0.
            Text5_Change();
            frame::showRefusal(refused, this);
        };
        // Checked before the question, so that the user is not asked to confirm a refund already
        // known to be refused.
        if (const std::optional<frame::Refusal> refused = m_store.refusal(refund)) return refusedNow(*refused);
        if (ui::questionDefaultNo(QStringLiteral("Do you want to save this record."), QStringLiteral("Save?")) != ui::Answer::Yes) return;
        // The account can change while the question is open, so the save can refuse although the
        // check above passed.
        const frame::SaveOutcome<SavedRefund> outcome = saveRefund(refund, frame::SaveContext::fromSession(), db::mainConnection());
        if (const frame::Refusal *refused = outcome.refusal()) return refusedNow(*refused);
        // What the save stored: the line, the balance it left and the month it was stamped with.
        ShowSecurityLedger(refund.eid);
        // Also sets the payment back to 0, so a second click on Save does not carry the same
        // amount again.
        ShowSecurityBalance(refund.eid);
        if (const SavedRefund *saved = outcome.saved()) LbMonth->setText(saved->month);
    });
}

void frmSecurity::Command2_Click() {
    frame::guard([this] { ClearAll(); });
}

void frmSecurity::Command3_Click() {
    frame::guard([this] {
        // Takes the number in Text1 as it stands, so a statement can be printed without loading
        // the employee first.
        const std::optional<reports::ReportRequest> request =
            m_store.report(frame::recordNumberIn(Text1), ui::Clock::today(), frame::session().settings.printHeadingReports);
        if (!request) return frame::showRefusal({QStringLiteral("Text1"), QStringLiteral("Employee with this ID does not exist."), QStringLiteral("Staff")}, this);
        frame::ShowReport(*request);
    });
}

void frmSecurity::Command5_Click() { closeScreen(); }

}  // namespace staff
