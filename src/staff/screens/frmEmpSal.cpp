/*
 * Lists employees, shows the chosen one's basic facts, salary amounts and advance ledger, and
 * saves the amounts or prints a pay slip. A change to the search box or the active filter refills
 * the list and moves to its first row; a row change goes through DG_RowColChange to showEmployee,
 * which sets m_employee and m_shown before LoadSalaryStructure fills the amounts and m_read. Save
 * hands those three back to the store with what the boxes hold, so they must describe the employee
 * on screen. Totals follow the boxes through textChanged and are never stored from the labels.
 */
#include "staff/screens/frmEmpSal.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/widgets/boxkinds.h"
#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "staff/screens/staffphoto.h"
#include "staff/storedcolumns.h"

namespace staff {

namespace {

QString wholeFigure(db::Money m) { return m.toString(0); }

}  // namespace

// Builds the controls first, gives the amount boxes their zeros, connects the handlers and loads
// last, because loading fills the list and shows an employee through controls that must exist by
// then.
frmEmpSal::frmEmpSal(QWidget *parent)
    : Screen(QStringLiteral("frmEmpSal"), QStringLiteral("Employee Salary Adjustment"), parent, Qt::Window) {
    frame::Form form(this);
    Text8 = form.lineEdit("Text8", frame::Caption::unlabelled(QStringLiteral("Name")));
    Text8->setPlaceholderText(QStringLiteral("Name"));
    frame::storesNoText({Text8});  // a search
    Check2 = form.checkBox("Check2", "Show Active only");
    Check2->setChecked(true);
    Label26 = form.label("Label26", QStringLiteral("Count : 0"), QStringLiteral("Count"));
    DG = form.listGrid("DG", QStringLiteral("Employees"));

    QGroupBox *basic = form.frame("Frame1", "Basic Information");
    frame::Form inBasic = form.within(basic);
    Label2 = inBasic.label("Label2", QString(), "Emp ID:");
    Label3 = inBasic.label("Label3", QString(), "Name:");
    Label4 = inBasic.label("Label4", QString(), "F. Name:");
    Label5 = inBasic.label("Label5", QString(), "Desig:");
    frame::showsStored({{Label3, stored::EmployeeName}, {Label4, stored::FatherName}, {Label5, stored::Designation}});
    Label12 = inBasic.label("Label12", QString(), "Active:");
    Pic1 = inBasic.label("Pic1", QString(), QStringLiteral("Photo"));
    Pic1->setAlignment(Qt::AlignCenter);
    // The frame is kept in twips, 1/1440 of an inch, so 1440 of them come to 96 pixels on a 96 dpi
    // screen. The fixed size keeps the layout from shifting as photos change.
    Pic1->setFixedSize(frame::FlexGrid::twipsToPixels(PhotoFrame.width(), this), frame::FlexGrid::twipsToPixels(PhotoFrame.height(), this));
    auto *basicRows = new QFormLayout;
    // Only the first entry names std::pair: the list's element type is deduced from it, and the
    // bare braces after it are converted to that type. Taking the name off the first entry stops
    // this compiling.
    for (const auto &[label, caption] : {std::pair{Label2, "Emp ID:"}, {Label3, "Name:"}, {Label4, "F. Name:"}, {Label5, "Desig:"},
                                         {Label12, "Active:"}})
        basicRows->addRow(new QLabel(QString::fromLatin1(caption), basic), label);
    auto *basicLayout = new QVBoxLayout(basic);
    basicLayout->addLayout(basicRows);
    basicLayout->addWidget(Pic1, 0, Qt::AlignHCenter);
    basicLayout->addStretch(1);

    SST = form.tabs("SST", "Salary");
    // The order of these calls sets the tab indexes; showEmployee returns to index 0, the salary
    // tab.
    QWidget *payTab = frame::Form::tab(SST, QStringLiteral("Salary and Allowances"));
    QWidget *deductionTab = frame::Form::tab(SST, QStringLiteral("Deductions"));
    QWidget *advanceTab = frame::Form::tab(SST, QStringLiteral("Advance and Recovery Information"));

    frame::Form onPay = form.within(payTab);
    QGroupBox *salary = onPay.frame("Frame2", "Salary");
    Text1 = form.within(salary).lineEdit("Text1", "Monthly Salary:");
    QGroupBox *adjustment = onPay.frame("Frame3", "Adjustment");
    Text5 = form.within(adjustment).lineEdit("Text5", "Bonus");
    Text6 = form.within(adjustment).lineEdit("Text6", "Allowances");
    frame::storesNoText({Text1, Text5, Text6});  // amounts
    Label9 = onPay.label("Label9", QStringLiteral("0"), "Monthly Total :");
    Label22 = onPay.label("Label22", QStringLiteral("0"), "Pay and Allowances");
    Label23 = onPay.label("Label23", QStringLiteral("0"), "Deductions:");
    Label24 = onPay.label("Label24", QStringLiteral("0"), "Net Payable:");
    auto *salaryRows = new QFormLayout(salary);
    frame::Form::addRow(salaryRows, Text1);
    auto *adjustmentRows = new QFormLayout(adjustment);
    frame::Form::addRow(adjustmentRows, Text5);
    frame::Form::addRow(adjustmentRows, Text6);
    auto *summary = new QFormLayout;
    for (const auto &[label, caption] : {std::pair{Label9, "Monthly Total :"}, {Label22, "Pay and Allowances"}, {Label23, "Deductions:"},
                                         {Label24, "Net Payable:"}})
        summary->addRow(new QLabel(QString::fromLatin1(caption), payTab), label);
    auto *payLayout = new QVBoxLayout(payTab);
    payLayout->addWidget(salary);
    payLayout->addWidget(adjustment);
    payLayout->addLayout(summary);
    payLayout->addStretch(1);

    frame::Form onDeductions = form.within(deductionTab);
    Text2 = onDeductions.lineEdit("Text2", "Deduction in Advance:");
    Text3 = onDeductions.lineEdit("Text3", "Over Payment Adjustment:");
    Text4 = onDeductions.lineEdit("Text4", "Others:");
    frame::storesNoText({Text2, Text3, Text4});
    Label11 = onDeductions.label("Label11", QStringLiteral("0"), "Deductions  Total :");
    QGroupBox *advance = onDeductions.frame("Frame4", "Advance Details");
    Label14 = form.within(advance).label("Label14", QStringLiteral("0"), "Advance Taken:");
    Label16 = form.within(advance).label("Label16", QStringLiteral("0"), "Recovery:");
    Label13 = form.within(advance).label("Label13", QStringLiteral("0.00"), "Total Balance:");
    auto *advanceRows = new QFormLayout(advance);
    for (const auto &[label, caption] : {std::pair{Label14, "Advance Taken:"}, {Label16, "Recovery:"}, {Label13, "Total Balance:"}})
        advanceRows->addRow(new QLabel(QString::fromLatin1(caption), advance), label);
    auto *deductionRows = new QFormLayout;
    for (QLineEdit *box : {Text2, Text3, Text4}) frame::Form::addRow(deductionRows, box);
    deductionRows->addRow(new QLabel(QStringLiteral("Deductions  Total :"), deductionTab), Label11);
    auto *deductionLayout = new QVBoxLayout(deductionTab);
    deductionLayout->addLayout(deductionRows);
    deductionLayout->addWidget(advance);
    deductionLayout->addStretch(1);

    MSG = form.within(advanceTab).listGrid("MSG", QStringLiteral("Advance and Recovery Information"));
    (new QVBoxLayout(advanceTab))->addWidget(MSG);

    Command1 = form.button("Command1", "Save");
    Command2 = form.button("Command2", "Clear");
    Command3 = form.button("Command3", "Print Pay Slip");
    Command4 = form.button("Command4", "Close");

    auto *listHead = new QHBoxLayout;
    listHead->addWidget(Text8, 1);
    listHead->addWidget(Check2);
    listHead->addWidget(Label26);
    auto *middle = new QHBoxLayout;
    middle->addWidget(basic, 1);
    middle->addWidget(SST, 2);
    auto *frm = new QGroupBox(this);
    frm->setObjectName(QStringLiteral("Frame7"));
    auto *inner = new QVBoxLayout(frm);
    inner->addLayout(listHead);
    inner->addWidget(DG, 1);
    inner->addLayout(middle, 2);
    inner->addLayout(frame::Form::buttonRow({Command1, Command2, Command3, Command4}));
    auto *layout = new QHBoxLayout(this);
    layout->addStretch(1);
    // The stretches 1, 20 and 1 give the framed content about 20/22 of the width, some 890 of 980
    // pixels, and keep it centred as the window grows.
    layout->addWidget(frm, 20);
    layout->addStretch(1);
    resize(980, 760);

    const QList<QLineEdit *> amounts{Text1, Text5, Text6, Text2, Text3, Text4};
    QList<frame::FieldRule> rules;
    for (QLineEdit *box : amounts) {
        // Set before this box is connected, so the starting zero does not run SetTotals; the total
        // labels were created showing zero already.
        box->setText(QStringLiteral("0"));
        rules << frame::FieldRule{.field = box, .kind = frame::Kind::WholeAmount, .enterMovesInTabOrder = true};
        connect(box, &QLineEdit::textChanged, this, &frmEmpSal::SetTotals);
    }
    frame::applyFieldConventions(this, rules);
    frame::Form::tabOrder({Text1, Text5, Text6, Text2, Text3, Text4, Command1});

    connect(Text8, &QLineEdit::textChanged, this, &frmEmpSal::ListSalaryStaff);
    // clicked comes from the user's action only; a setChecked from code would not refill the list.
    connect(Check2, &QCheckBox::clicked, this, &frmEmpSal::ListSalaryStaff);
    // A move between columns of one row is ignored: reloading the same employee would replace
    // amounts typed but not yet saved.
    connect(DG, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous) DG_RowColChange();
    });
    connect(Command1, &QPushButton::clicked, this, &frmEmpSal::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmEmpSal::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmEmpSal::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmEmpSal::Command4_Click);
    frame::guardLoad([this] { load(); });
}

void frmEmpSal::load() {
    ListSalaryStaff();
    // Covers the case where no row was shown, so showEmployee never set the button. With no
    // employee it follows the right alone, and Command1_Click then returns without saving.
    Command1->setEnabled(frame::hasRight(frame::Right::StaffSalarySave) && (!m_employee || m_employee->active));
    Command3->setEnabled(frame::hasRight(frame::Right::StaffReport));
}

void frmEmpSal::fillList() {
    // Filling moves the grid's current cell; with its signals held back, no employee is loaded
    // halfway through. The caller decides whom to show afterwards, which lets showStored keep the
    // same employee.
    const QSignalBlocker quiet(DG);
    frame::FillGrid(m_store.ListSalaryStaff(Check2->isChecked(), Text8->text()), DG);
    DG->setColWidths(1, {500, 2500, 2500, 600, 1200, 2000, 4500, 400});
    // Rows() counts the heading row too: 13 rows read as 12 listed.
    Label26->setText(QStringLiteral("Total Listed : ") + QString::number(DG->Rows() - 1));
}

// Runs at each change of the search text, so the first match replaces the employee shown and any
// unsaved amounts. When nothing matches, the employee shown before stays on screen and remains the
// one Save writes.
void frmEmpSal::ListSalaryStaff() {
    frame::guard([this] { fillList(); });
    if (DG->Rows() > 1) {
        DG->setRow(1);
        // Called directly because setting row 1 brings no change of row when the grid already
        // stands on it, though another employee may now be listed there.
        DG_RowColChange();
    }
}

void frmEmpSal::DG_RowColChange() {
    // Salaries are read by those who may also keep the register.
    if (!frame::hasRight(frame::Right::StaffSave)) return;
    const int row = DG->Row();
    if (row < 1 || row >= DG->Rows()) return;
    // Column 1 must stay the employee number in the list's query; row 0 is the heading and was
    // turned away above.
    const qint64 eid = DG->TextMatrix(row, 1).toLongLong();
    frame::guard([this, eid] { showEmployee(eid); });
}

// Returns false with the screen and its members untouched when the number is no longer found;
// showStored relies on that answer to empty the screen.
bool frmEmpSal::showEmployee(qint64 eid) {
    // Read ahead of the employee's details: a change landing between the two reads then leaves
    // m_shown older than the display, never newer, so it cannot pass for a change the user has
    // seen.
    frame::RecordRead shown = frame::RecordRead::of(m_store.employeeRecord(eid));
    const std::optional<SalaryEmployee> e = m_store.employee(eid);
    if (!e) return false;
    m_employee = e;
    m_shown = std::move(shown);
    Label2->setText(QString::number(e->eid));
    Label3->setText(e->name);
    Label4->setText(e->fatherName);
    Label5->setText(e->designation);
    Label12->setText(e->active ? QStringLiteral("Yes") : QStringLiteral("No"));
    Command1->setEnabled(e->active && frame::hasRight(frame::Right::StaffSalarySave));
    LoadSalaryStructure();
    showStaffPicture(Pic1, e->eid, StaffPicture::Photo);
    SST->setCurrentIndex(0);
    return true;
}

// Needs m_employee set. Stored amounts replace the typed ones when the employee still exists. It
// uses fillList rather than ListSalaryStaff, which would jump to the first row's employee.
void frmEmpSal::showStored() {
    const qint64 eid = m_employee->eid;
    fillList();
    if (showEmployee(eid)) return;
    // Gone from the register: nothing left to save.
    m_employee.reset();
    m_shown = {};
    for (QLabel *label : {Label2, Label3, Label4, Label5, Label12}) label->clear();
    Pic1->clear();
    ClearAll();
    MSG->Clear();
    Command1->setEnabled(false);
}

// Works on m_employee, so that must be set first. The boxes go to zero before reading, so an
// employee with no stored structure shows zeros instead of the previous one's amounts.
void frmEmpSal::LoadSalaryStructure() {
    ClearAll();
    const qint64 eid = m_employee->eid;
    // Each part shows what it can: a failing one leaves its boxes as they are.
    m_read.reset();
    // m_read was emptied beforehand, so a failed read cannot leave the previous employee's
    // structure to be handed to Save.
    frame::guard([this, eid] {
        m_read = m_store.structure(eid);
        if (const std::optional<SalaryStructure> &s = m_read) {
            frame::showAmount(Text1, s->pay);
            frame::showAmount(Text2, s->advanceDeduction);
            frame::showAmount(Text3, s->overPayment);
            frame::showAmount(Text4, s->otherDeductions);
            frame::showAmount(Text5, s->bonus);
            frame::showAmount(Text6, s->allowances);
        }
    });
    frame::guard([this, eid] {
        const AdvanceSummary a = m_store.advance(eid);
        Label13->setText(wholeFigure(a.balance) + QStringLiteral(".00"));
        Label14->setText(wholeFigure(a.taken));
        Label16->setText(wholeFigure(a.recovered));
    });
    frame::guard([this, eid] { ShowAdvanceLedger(eid); });
}

void frmEmpSal::ShowAdvanceLedger(qint64 eid) {
    frame::FillGrid(m_store.advanceLedger(eid), MSG);
    MSG->setColWidths(0, {0, 500, 1000, 1000, 1000, 1000, 1000, 1000});
}

SalaryStructure frmEmpSal::typed() const {
    using frame::amountIn;
    // Filled by position: pay, bonus, allowances, then the advance, overpayment and other
    // deductions. The box numbers run differently, so a reordered SalaryStructure needs this line
    // changed with it.
    return {amountIn(Text1), amountIn(Text5), amountIn(Text6), amountIn(Text2), amountIn(Text3), amountIn(Text4)};
}

// Runs after each box that changes, so while a structure is loading the totals briefly mix new
// amounts with zeros; the last changed box leaves them right.
void frmEmpSal::SetTotals() {
    // Totals of what the boxes hold: while one holds no amount it can store, there are none.
    for (QLineEdit *box : {Text1, Text5, Text6, Text2, Text3, Text4}) {
        if (frame::readAmount(box)) continue;
        for (QLabel *total : {Label9, Label11, Label22, Label23, Label24}) total->clear();
        return;
    }
    const SalaryStructure s = typed();
    Label9->setText(wholeFigure(s.payAndAllowances()));
    Label11->setText(wholeFigure(s.deductions()));
    // The pay tab's summary repeats the two totals, so the deductions total can be read without
    // changing tabs.
    Label22->setText(Label9->text());
    Label23->setText(Label11->text());
    Label24->setText(wholeFigure(s.netPayable()));
}

void frmEmpSal::ClearAll() {
    for (QLineEdit *box : {Text1, Text2, Text3, Text4, Text5, Text6}) box->setText(QStringLiteral("0"));
}

void frmEmpSal::Command1_Click() {
    if (!m_employee) return;
    frame::guard([this] {
        const frame::SaveOutcome<SalaryStructure> outcome = m_store.save(m_employee->eid, m_read, typed(), frame::session().userId, m_shown);
        if (const frame::Refusal *refused = outcome.refusal()) {
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            // Comes after the message, so the user reads why the save was refused before the
            // stored amounts replace the typed ones.
            showStored();
            return;
        }
        // The structure just stored becomes the one read, so a second save of the same employee
        // starts from it and not from the one it replaced.
        m_read = *outcome.saved();
        ui::message(QStringLiteral("Salary Information Saved"), QStringLiteral("Save"), ui::Icon::Information);
    });
}

// Zeroes the six amount boxes only. The employee and m_read stay, so a Save straight afterwards
// submits zeros for the employee shown.
void frmEmpSal::Command2_Click() { ClearAll(); }

void frmEmpSal::Command3_Click() {
    if (!m_employee) return;
    frame::guard([this] {
        // The slip is asked for with the employee and today's date; the boxes are not passed, so
        // amounts typed but unsaved do not reach it from here.
        frame::ShowReport(m_store.paySlip(*m_employee, ui::Clock::today(), frame::session().settings.printHeadingReports));
    });
}

void frmEmpSal::Command4_Click() { closeScreen(); }

}  // namespace staff
