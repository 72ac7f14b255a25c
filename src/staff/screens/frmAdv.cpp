/*
 * Finds an employee by the text in Text1, shows his advance balance and ledger, and stores one new
 * advance per load together with his monthly deduction. A single match, or the row picked in DG
 * when several match, goes to loadEmployee, which sets m_loaded, m_name and m_read; saving and the
 * buttons work from those fields. A refused save loads the account again, while a stored one sets
 * m_saved, which keeps Save off until the next load.
 */
#include "staff/screens/frmAdv.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/widgets/boxkinds.h"
#include "frame/core/rights.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "staff/advancesave.h"
#include "staff/screens/payrollpaymentmode.h"
#include "frame/widgets/refusalbox.h"
#include "staff/storedcolumns.h"

namespace staff {

namespace {

// The balance the screen shows, its own figure (never typed).
db::Money shownUnits(const QLineEdit *box) { return db::Money::fromString(box->text().trimmed()); }

}  // namespace

// Builds, lays out and connects the controls, and calls load() last, because that clears the
// boxes, fills the banks and sets Command3, all of which must exist by then.
frmAdv::frmAdv(QWidget *parent) : Screen(QStringLiteral("frmAdv"), QStringLiteral("Advance Payments"), parent, Qt::Window) {
    frame::Form form(this);
    QLabel *title = form.heading(QStringLiteral("Label2"), QStringLiteral("                        Advance Payments"));
    Text1 = form.lineEdit(QStringLiteral("Text1"), "Emp ID:");
    Image3 = form.mark(QStringLiteral("Image3"), QStringLiteral("\U0001F50D"), QStringLiteral("Search"));
    Text2 = form.lineEdit(QStringLiteral("Text2"), "Name:");
    Text3 = form.lineEdit(QStringLiteral("Text3"), "Advance Balance:");
    Text4 = form.lineEdit(QStringLiteral("Text4"), "New Advance:");
    Text5 = form.lineEdit(QStringLiteral("Text5"), "Total Advance:");
    Text6 = form.lineEdit(QStringLiteral("Text6"), "Monthly Deduction:");
    frame::storesNoText({Text1, Text2, Text4, Text6});  // the employee's number, his name as shown, amounts
    m_mode = new PaymentModeFrame(form, QStringLiteral("Bank Cheque"), this);
    MSG = form.listGrid(QStringLiteral("MSG"), QStringLiteral("Advance ledger"));
    Frame2 = form.frame(QStringLiteral("Frame2"), QStringLiteral("Search"));
    DG = form.within(Frame2).listGrid(QStringLiteral("DG"), QStringLiteral("Search results"));
    (new QVBoxLayout(Frame2))->addWidget(DG);
    // DG sits in Frame2's layout, so hiding the frame takes the result list off the screen with
    // it.
    Frame2->hide();
    Command1 = form.button(QStringLiteral("Command1"), QStringLiteral("Clear"));
    Command2 = form.button(QStringLiteral("Command2"), QStringLiteral("Save"));
    Command3 = form.button(QStringLiteral("Command3"), QStringLiteral("Report"));
    Command4 = form.button(QStringLiteral("Command4"), QStringLiteral("Close"));
    // The screen works out the balance and the total itself. Keeping typing out of Text3 lets
    // shownUnits() read it back without checking the text.
    for (QLineEdit *box : {Text3, Text5}) box->setReadOnly(true);

    auto *fields = new QFormLayout;
    auto *idRow = new QHBoxLayout;
    idRow->addWidget(Text1, 1);
    idRow->addWidget(Image3);
    fields->addRow(frame::Form::captionLabel(Text1), idRow);
    for (QLineEdit *box : {Text2, Text3, Text4, Text5, Text6}) frame::Form::addRow(fields, box);
    auto *top = new QHBoxLayout;
    top->addLayout(fields, 2);
    top->addWidget(m_mode->frame(), 1);
    auto *frm = new QGroupBox(this);
    frm->setObjectName(QStringLiteral("frmMn"));
    auto *inner = new QVBoxLayout(frm);
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    inner->addWidget(title);
    inner->addLayout(top);
    inner->addWidget(Frame2);
    inner->addWidget(MSG, 1);
    inner->addStretch(0);  // the room the grid leaves while hidden
    inner->addLayout(frame::Form::buttonRow({Command1, Command2, Command3, Command4}));
    auto *layout = new QHBoxLayout(this);
    // Stretches of 1, 10 and 1 give the group box about ten twelfths of a wide window and keep it
    // centred.
    layout->addStretch(1);
    layout->addWidget(frm, 10);
    layout->addStretch(1);
    resize(760, 600);

    // Text1 has no entry here; its Enter is connected to the search below.
    frame::applyFieldConventions(this, {
        {.field = Text2, .next = Text3},
        {.field = Text3, .next = Text4},
        {.field = Text4, .kind = frame::Kind::WholeAmount, .next = Text5},
        {.field = Text6, .kind = frame::Kind::WholeAmount},
    });
    // A QLabel has no clicked signal, and Enter and Escape need their own meaning in the grid, so
    // both widgets are served by eventFilter().
    DG->installEventFilter(this);
    Image3->installEventFilter(this);
    connect(Text1, &QLineEdit::returnPressed, this, &frmAdv::LoadAdvanceStaff);
    // Enter in an empty box writes 0, which fires textChanged and works the total out again: a
    // balance of 5000 gives 5000.
    connect(Text4, &QLineEdit::returnPressed, this, [this] {
        if (Text4->text().trimmed().isEmpty()) Text4->setText(QStringLiteral("0"));
    });
    connect(Text4, &QLineEdit::textChanged, this, &frmAdv::totalAdvance);
    connect(DG, &QTableWidget::cellDoubleClicked, this, &frmAdv::DG_Pick);
    connect(Command1, &QPushButton::clicked, this, &frmAdv::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAdv::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmAdv::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmAdv::Command4_Click);
    frame::guardLoad([this] { load(); });
}

// The report button is set by its right once, here; Save is judged anew by enableSave() after each
// clear, load and save.
void frmAdv::load() {
    ClearAll();
    m_mode->fillBanks();
    Command3->setEnabled(frame::hasRight(frame::Right::StaffSalaryReports));
}

// Returns to the state with no employee. m_loaded must be 0 before enableSave() reads it, so that
// Save goes off. Text4 is unlocked because the last employee may have been inactive.
void frmAdv::ClearAll() {
    frame::ClearTextBoxes(this);
    m_loaded = 0;
    m_saved = false;
    Text4->setReadOnly(false);
    MSG->Clear();
    hideSearch();
    enableSave();
}

// Save pays an advance to the employee the search loaded, once per load.
void frmAdv::enableSave() { Command2->setEnabled(frame::hasRight(frame::Right::StaffAdvances) && m_loaded != 0 && !m_saved); }

// A balance of 12000 and a typed 3000 give 15000. Text that is no amount blanks the total, so that
// no sum from an earlier entry stays in view.
void frmAdv::totalAdvance() {
    const frame::Reading<db::Money> advance = frame::readAmount(Text4);
    Text5->setText(advance ? (shownUnits(Text3) + *advance).toString(0) : QString());
}

// The list is emptied as well as hidden, so whatever is needed from a row must be copied out
// before this call.
void frmAdv::hideSearch() {
    DG->Clear();
    Frame2->hide();
}

// One match is loaded at once, several are listed for a pick, and none leaves the screen as it
// was.
void frmAdv::LoadAdvanceStaff() {
    if (!frame::hasRight(frame::Right::StaffAdvances)) return;
    frame::guardField(Text1, [this] {
        const QList<AdvanceStaff> found = m_store.LoadAdvanceStaff(Text1->text());
        if (found.size() == 1) {
            loadEmployee(found.first().eid, found.first().name);
        } else if (found.size() > 1) {
            DG->Clear();
            DG->setCols(5);
            // One row more than the matches, for the headings: 3 matches make 4 rows, with the
            // employees in rows 1 to 3.
            DG->setRows(found.size() + 1);
            const QStringList heads{"EID", "EmpName", "FName", "Designation"};
            for (int c = 0; c < heads.size(); ++c) DG->setTextMatrix(0, c + 1, heads[c]);
            for (int r = 0; r < found.size(); ++r) {
                const AdvanceStaff &s = found[r];
                const QStringList cells{QString::number(s.eid), s.name, s.fatherName, s.designation};
                for (int c = 0; c < cells.size(); ++c) DG->setTextMatrix(r + 1, c + 1, cells[c]);
            }
            // Column 0 gets no width. The cells start at column 1, which is why DG_Pick() finds
            // the number in column 1 and the name in column 2.
            DG->setColWidths(0, {0, 800, 3000, 2500, 2000});
            Frame2->show();
            // The first match is selected and the grid has the focus, so Enter alone takes it.
            DG->setRow(1);
            DG->setFocus();
        }
    });
}

void frmAdv::DG_Pick() {
    const int row = DG->Row();
    // Row 0 holds the headings and names no employee.
    if (row < 1 || row >= DG->Rows()) return;
    const qint64 eid = DG->TextMatrix(row, 1).toLongLong();
    const QString name = DG->TextMatrix(row, 2);
    hideSearch();
    frame::guardField(Text1, [&] { loadEmployee(eid, name); });
}

// Both reads are done before the screen changes, the deduction record first. A change made between
// them is then newer than m_read, so the save can notice it; in the other order it would pass as
// already seen. An employee without an account clears the screen.
void frmAdv::loadEmployee(qint64 eid, const QString &name) {
    frame::RecordRead read = frame::RecordRead::of(AdvanceStore::deductionRecord(eid, name));
    const AdvanceAccount account = m_store.account(eid);
    if (!account.found) return ClearAll();
    m_read = std::move(read);
    m_name = name;
    m_loaded = eid;
    m_saved = false;
    Text1->setText(QString::number(eid));
    Text2->setText(name);
    Text3->setText(account.balance.toString(0));
    Text4->clear();
    // clear() emits textChanged only if the box held text, so the total for the new balance is
    // asked for explicitly.
    totalAdvance();
    ShowAdvanceGrid(eid);
    // An inactive employee's ledger and deduction are still shown, but his advance box takes no
    // typing.
    Text4->setReadOnly(!account.active);
    enableSave();
    Text4->setFocus();
}

// Runs after a load and after a save, so it fetches the deduction again rather than relying on an
// account read earlier. Without a standing deduction Text6 is emptied.
void frmAdv::ShowAdvanceGrid(qint64 eid) {
    frame::FillGrid(m_store.ledger(eid), MSG);
    MSG->setColWidths(0, {0, 500, 1000, 1000, 1000, 1000, 1000, 1000});
    const std::optional<db::Money> deduction = m_store.account(eid).monthlyDeduction;
    if (deduction) frame::showAmount(Text6, *deduction);
    else Text6->clear();
}

void frmAdv::Command1_Click() {
    ClearAll();
    Text1->setFocus();
}

void frmAdv::Command2_Click() {
    if (m_loaded == 0) return;
    frame::guard([this] {
        // What the boxes hold is read before anything is asked: a box that holds no amount is named.
        const db::Money advance = frame::amountIn(Text4), deduction = frame::amountIn(Text6);
        if (ui::questionDefaultNo(QStringLiteral("Do you want to save the record?"), QStringLiteral("Advance")) != ui::Answer::Yes) return;
        // The number and name are those of the load, not the text now in Text1 and Text2, so
        // editing these boxes does not turn the payment to someone else.
        const frame::SaveOutcome<SavedAdvance> outcome =
            saveAdvance({m_loaded, advance, deduction, m_mode->byBank(), m_mode->bankNumber(), m_mode->bankName(), m_name, m_read},
                        frame::SaveContext::fromSession(), db::mainConnection());
        if (const frame::Refusal *refused = outcome.refusal()) {
            // What was refused shows as stored: the banks and the employee's account read again.
            frame::showRefusal(*refused, this);
            m_mode->fillBanks();
            // loadEmployee() clears Text4, so the typed amount is set aside and put back, which
            // also totals it against the fresh balance. If the employee is gone, the screen has
            // been cleared and stays so.
            const QString typed = Text4->text();
            loadEmployee(m_loaded, m_name);
            if (m_loaded != 0) Text4->setText(typed);
            return;
        }
        m_saved = true;
        m_read = frame::RecordRead::of(AdvanceStore::deductionRecord(m_loaded, m_name));
        enableSave();
        ShowAdvanceGrid(m_loaded);
        // The balance the save stored, which another desk's recovery meanwhile may have moved
        // off the one read at the load: before this advance, and with it, as the grid ends.
        const db::Money stored = outcome.saved()->balance;
        // A stored balance of 15000 after an advance of 3000 shows 12000 here and 15000 below.
        // Text4 is not touched, so totalAdvance() does not run and overwrite the total.
        Text3->setText((stored - advance).toString(0));
        Text5->setText(stored.toString(0));
    });
}

void frmAdv::Command3_Click() {
    // A ledger with fewer than 2 rows has only its heading, so there is nothing to print. The grid
    // decides just that; the report's content comes from the store.
    if (m_loaded == 0 || MSG->Rows() < 2) return;
    frame::guard([this] { frame::ShowReport(m_store.report(m_loaded, Text2->text(), ui::Clock::today())); });
}

void frmAdv::Command4_Click() { closeScreen(); }

// Returning true ends the event here. Other keys go on to the grid, so the arrows still move the
// selected row. On Image3 the release of any mouse button starts the search.
bool frmAdv::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Image3 && event->type() == QEvent::MouseButtonRelease) {
        LoadAdvanceStaff();
        return true;
    }
    if (watched == DG && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (frame::isEnterKey(key)) {
            DG_Pick();
            return true;
        }
        if (key == Qt::Key_Escape) {
            hideSearch();
            Text1->setFocus();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

}  // namespace staff
