/*
 * Lists patients by status, dates and name, and shows one visit in full with its stays, tests and
 * account, each with its printed report. A double click on the list loads the tests first and then
 * the visit record, which in turn loads the account, the donors and the stays. The loaders and
 * prints share m_prNo, the PR number of the visit last opened, so it must be set before any of
 * them runs. Grids are filled from AdmissionStatus and AccountOfDay and carry a heading in row 0,
 * which is why counts are the row count less one.
 */
#include "inpatient/screens/frmAdmStat.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "inpatient/accountofday.h"
#include "inpatient/admissionprints.h"
#include "inpatient/storedcolumns.h"
#include "platform/db/dialect.h"
#include "platform/ui/clock.h"
#include "reception/storedcolumns.h"

namespace inpatient {

namespace {

// Reads a column as text by its lower-cased name, so "PRNo" is looked up as "prno". Map keys are
// case sensitive, so the rows must come with lower-case keys; a missing column or a null gives an
// empty string rather than an error.
QString text(const QVariantMap &row, const char *column) { return row.value(QString::fromLatin1(column).toLower()).toString(); }

}  // namespace

// The dates and the chosen option are set before the signals are connected, so setting them runs
// no query; the list is then loaded once at the end. The opening view is admitted patients from
// yesterday to today.
frmAdmStat::frmAdmStat(QWidget *parent) : Screen(QStringLiteral("frmAdmStat"), QStringLiteral("Patient Reports"), parent) {
    buildControls();
    const QDate today = ui::Clock::today();
    DTP1->setDate(today.addDays(-1));
    DTP2->setDate(today);
    Option2->setChecked(true);
    SSTab2->setCurrentIndex(0);
    // Decided once here; the loaders do not touch this button, so opening another visit cannot
    // enable it again.
    cmdAccountsPrint->setEnabled(frame::hasRight(frame::Right::AdmissionAccountReports));
    for (QRadioButton *o : {Option1, Option2, Option3})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            // Choosing another option toggles two buttons, the old one off and the new one on;
            // acting only on the one going on loads the list once per choice.
            if (on) LoadPatientList();
        });
    // The date and text signals carry a value the slot does not take; LoadPatientList reads all
    // the boxes afresh instead. Each change of a date or of the typed name therefore runs the
    // query again.
    connect(DTP1, &QDateEdit::dateChanged, this, &frmAdmStat::LoadPatientList);
    connect(DTP2, &QDateEdit::dateChanged, this, &frmAdmStat::LoadPatientList);
    connect(Text1, &QLineEdit::textChanged, this, &frmAdmStat::LoadPatientList);
    connect(MSF1, &QTableWidget::cellDoubleClicked, this, &frmAdmStat::MSF1_DblClick);
    connect(cmdPrintList, &QPushButton::clicked, this, &frmAdmStat::cmdPrintList_Click);
    connect(cmdLabReport, &QPushButton::clicked, this, &frmAdmStat::cmdLabReport_Click);
    connect(cmdSpDgReport, &QPushButton::clicked, this, &frmAdmStat::cmdSpDgReport_Click);
    connect(cmdAccountsPrint, &QPushButton::clicked, this, &frmAdmStat::cmdAccountsPrint_Click);
    connect(cmdGroupAccounts, &QPushButton::clicked, this, &frmAdmStat::cmdGroupAccounts_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    connect(cmdClose2, &QPushButton::clicked, this, [this] { closeScreen(); });
    frame::guardLoad([&] { LoadPatientList(); });
}

// Creates every control the rest of the class uses, so it has to run before the constructor sets
// or connects anything. Each page gets its own Form made with within, which ties the controls to
// that page.
void frmAdmStat::buildControls() {
    auto *outer = new QVBoxLayout(this);
    frame::Form form(this);
    SSTab1 = form.tabs(QStringLiteral("SSTab1"), QStringLiteral("Patient Reports"));
    outer->addWidget(SSTab1);

    // "Main"
    QWidget *main = frame::Form::tab(SSTab1, QStringLiteral("Main"));
    frame::Form m = form.within(main);
    auto *mainRows = new QVBoxLayout(main);
    Option1 = m.option(QStringLiteral("Option1"), QStringLiteral("Registered in OPD "));
    Option2 = m.option(QStringLiteral("Option2"), QStringLiteral("Admitted"));
    Option3 = m.option(QStringLiteral("Option3"), QStringLiteral("Discharged (All)"));
    DTP1 = m.dateEdit(QStringLiteral("DTP1"), QStringLiteral("From:"));
    DTP2 = m.dateEdit(QStringLiteral("DTP2"), QStringLiteral("To :"));
    for (QDateEdit *d : {DTP1, DTP2}) d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    Text1 = m.lineEdit(QStringLiteral("Text1"), QStringLiteral("Search with Name:"));
    // The name typed here only narrows the list and is saved nowhere.
    frame::storesNoText({Text1});
    auto *filters = new QHBoxLayout;
    for (QRadioButton *o : {Option1, Option2, Option3}) filters->addWidget(o);
    for (QWidget *w : std::initializer_list<QWidget *>{DTP1, DTP2, Text1}) {
        filters->addWidget(frame::Form::captionLabel(w));
        filters->addWidget(w);
    }
    mainRows->addLayout(filters);
    MSF1 = m.grid(QStringLiteral("MSF1"), frame::Caption::unlabelled(QStringLiteral("Patients")));
    mainRows->addWidget(MSF1, 1);
    lblTotal = m.label(QStringLiteral("lblTotal"), QStringLiteral("Total : "), QStringLiteral("Total"));
    cmdPrintList = m.button(QStringLiteral("cmdPrintList"), QStringLiteral("Print List"));
    cmdClose = m.button(QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto *foot = frame::Form::buttonRow({cmdPrintList, cmdClose});
    // Inserted at position 0 so that the total stands to the left of the buttons.
    foot->insertWidget(0, lblTotal);
    mainRows->addLayout(foot);

    // "Details"
    QWidget *details = frame::Form::tab(SSTab1, QStringLiteral("Details"));
    frame::Form d = form.within(details);
    auto *detailRows = new QVBoxLayout(details);
    detailRows->addWidget(d.heading(QStringLiteral("Label1"), QStringLiteral("PATIENT ADMISSION DETAILS")));
    // Takes the member pointer by reference and fills it with the new label, so one call both
    // creates the value label and adds its captioned row. The caption is given twice: to the label
    // itself and to the row beside it.
    auto valueRow = [](frame::Form &f, QFormLayout *rows, QLabel *&value, const QString &name, const QString &caption) {
        value = f.label(name, QString(), caption);
        rows->addRow(caption, value);
    };
    // Returns the box for the caller to place and hands its row layout back through rows.
    auto group = [&](const QString &name, const QString &caption, QFormLayout *&rows) {
        QGroupBox *box = d.frame(name, caption);
        rows = new QFormLayout(box);
        return box;
    };
    // These stay null until the group calls below fill them, so those calls must come before the
    // first valueRow that adds to them.
    QFormLayout *visitRows = nullptr, *patientRows = nullptr, *attRows = nullptr, *consultRows = nullptr;
    auto *top = new QHBoxLayout;
    top->addWidget(group(QStringLiteral("Frame1"), QString(), visitRows));
    top->addWidget(group(QStringLiteral("Frame2"), QString(), patientRows));
    top->addWidget(group(QStringLiteral("Frame3"), QStringLiteral("Attendant Info"), attRows));
    top->addWidget(group(QStringLiteral("Frame4"), QStringLiteral("Consultant"), consultRows));
    detailRows->addLayout(top);
    valueRow(d, visitRows, lblPRNo, QStringLiteral("lblPRNo"), QStringLiteral("PR Number:"));
    valueRow(d, visitRows, lblPID, QStringLiteral("lblPID"), QStringLiteral("Patient ID:"));
    valueRow(d, visitRows, lblDate, QStringLiteral("lblDate"), QStringLiteral("Date:"));
    valueRow(d, visitRows, lblTime, QStringLiteral("lblTime"), QStringLiteral("Time:"));
    valueRow(d, patientRows, lblName, QStringLiteral("lblName"), QStringLiteral("Name:"));
    valueRow(d, patientRows, lblGender, QStringLiteral("lblGender"), QStringLiteral("Gender:"));
    valueRow(d, patientRows, lblAge, QStringLiteral("lblAge"), QStringLiteral("Age:"));
    valueRow(d, patientRows, lblWeight, QStringLiteral("lblWeight"), QStringLiteral("Weight:"));
    valueRow(d, patientRows, lblContact, QStringLiteral("lblContact"), QStringLiteral("Contact #:"));
    valueRow(d, patientRows, lblBloodGroup, QStringLiteral("lblBloodGroup"), QStringLiteral("Blood Group:"));
    valueRow(d, patientRows, lblBP, QStringLiteral("lblBP"), QStringLiteral("B. P."));
    valueRow(d, patientRows, lblCNIC, QStringLiteral("lblCNIC"), QStringLiteral("CNIC #"));
    valueRow(d, patientRows, lblAddress, QStringLiteral("lblAddress"), QStringLiteral("Address:"));
    valueRow(d, patientRows, lblRemarks, QStringLiteral("lblRemarks"), QStringLiteral("Remarks:"));
    lstDonors = d.listBox(QStringLiteral("lstDonors"), QStringLiteral("Blood Donars:"));
    frame::Form::addRow(patientRows, lstDonors);
    valueRow(d, attRows, lblAttName, QStringLiteral("lblAttName"), QStringLiteral("Att: Name:"));
    valueRow(d, attRows, lblAttRelation, QStringLiteral("lblAttRelation"), QStringLiteral("Relation:"));
    valueRow(d, attRows, lblAttGender, QStringLiteral("lblAttGender"), QStringLiteral("Gender:"));
    valueRow(d, attRows, lblAttAge, QStringLiteral("lblAttAge"), QStringLiteral("Age:"));
    valueRow(d, attRows, lblAttContact, QStringLiteral("lblAttContact"), QStringLiteral("Contact #:"));
    valueRow(d, consultRows, lblConsultant, QStringLiteral("lblConsultant"), QStringLiteral("Consultant:"));
    valueRow(d, consultRows, lblDepartment, QStringLiteral("lblDepartment"), QStringLiteral("Department:"));
    valueRow(d, consultRows, lblRefBy, QStringLiteral("lblRefBy"), QStringLiteral("Refered by:"));

    // A second set of tabs inside the Details page, so the visit's labels stay in view while its
    // stays, tests and account are looked through.
    SSTab2 = d.tabs(QStringLiteral("SSTab2"), QStringLiteral("Visit details"));
    detailRows->addWidget(SSTab2, 1);
    QWidget *stays = frame::Form::tab(SSTab2, QStringLiteral("Admission"));
    frame::Form s = d.within(stays);
    auto *stayRows = new QVBoxLayout(stays);
    lblLamp = s.label(QStringLiteral("lblLamp"), QString(), QStringLiteral("Status lamp"));
    // showState rounds the corners by 8 pixels, half of this side, which makes the lamp a circle;
    // change the two together.
    lblLamp->setFixedSize(16, 16);
    lblStatus = s.label(QStringLiteral("lblStatus"), QString(), QStringLiteral("Status:"));
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(lblLamp);
    statusRow->addWidget(new QLabel(QStringLiteral("Status:"), stays));
    statusRow->addWidget(lblStatus, 1);
    stayRows->addLayout(statusRow);
    MSF2 = s.grid(QStringLiteral("MSF2"), frame::Caption::unlabelled(QStringLiteral("Stays")));
    stayRows->addWidget(MSF2, 1);
    QFormLayout *dischRows = nullptr;
    QGroupBox *disch = s.frame(QStringLiteral("Frame5"), QStringLiteral("Discharged Information"));
    dischRows = new QFormLayout(disch);
    frame::Form inDisch = s.within(disch);
    valueRow(inDisch, dischRows, lblDischDate, QStringLiteral("lblDischDate"), QStringLiteral("Date:"));
    valueRow(inDisch, dischRows, lblDischRem, QStringLiteral("lblDischRem"), QStringLiteral("Remarks:"));
    namespace rs = reception::stored;
    // The list copies the label pointers as they stand, so it has to come after lblDischRem, the
    // last of these labels to be created.
    frame::showsStored({{lblName, rs::PatientName},           {lblAge, rs::VisitAge},
                        {lblWeight, rs::VisitWeight},         {lblContact, rs::PatientContact},
                        {lblBP, rs::VisitBloodPressure},      {lblCNIC, rs::PatientCnic},
                        {lblAddress, rs::PatientAddress},     {lblRemarks, rs::PatientRemarks},
                        {lblAttName, rs::AttendantName},      {lblAttRelation, rs::AttendantRelation},
                        {lblAttAge, rs::AttendantAge},        {lblAttContact, rs::AttendantContact},
                        {lblConsultant, rs::ConsultantName},  {lblDepartment, rs::DepartmentName},
                        {lblRefBy, rs::VisitReferredBy},      {lblDischRem, stored::DischargeRemarks}});
    stayRows->addWidget(disch);

    // Builds the lab and the diagnostics tab alike, filling the grid, count and report members
    // through references. A new list tab needs only another call here and a loader that fills its
    // grid and count.
    auto listTab = [&](const QString &caption, frame::FlexGrid *&grid, const QString &gridName, QLabel *&count, const QString &countName,
                       QPushButton *&report, const QString &reportName) {
        QWidget *tab = frame::Form::tab(SSTab2, caption);
        frame::Form t = d.within(tab);
        auto *rows = new QVBoxLayout(tab);
        grid = t.grid(gridName, frame::Caption::unlabelled(caption));
        rows->addWidget(grid, 1);
        count = t.label(countName, QStringLiteral("0"), QStringLiteral("TOTAL TESTS:"));
        report = t.button(reportName, QStringLiteral("Report"));
        // Shut until a loader finds at least one row, so there is no report to ask for before a
        // visit is opened.
        report->setEnabled(false);
        auto *foot = new QHBoxLayout;
        foot->addWidget(new QLabel(QStringLiteral("TOTAL TESTS:"), tab));
        foot->addWidget(count);
        foot->addStretch();
        foot->addWidget(report);
        rows->addLayout(foot);
    };
    listTab(QStringLiteral("Lab Tests"), MSF3, QStringLiteral("MSF3"), lblLabCount, QStringLiteral("lblLabCount"), cmdLabReport,
            QStringLiteral("cmdLabReport"));
    listTab(QStringLiteral("Special Diagnosting"), MSF4, QStringLiteral("MSF4"), lblSpDgCount, QStringLiteral("lblSpDgCount"), cmdSpDgReport,
            QStringLiteral("cmdSpDgReport"));

    QWidget *accounts = frame::Form::tab(SSTab2, QStringLiteral("Patient Accounts"));
    frame::Form a = d.within(accounts);
    auto *accountRows = new QVBoxLayout(accounts);
    MSF5 = a.grid(QStringLiteral("MSF5"), frame::Caption::unlabelled(QStringLiteral("Patient Accounts")));
    accountRows->addWidget(MSF5, 1);
    lblBalance = a.label(QStringLiteral("lblBalance"), QString(), QStringLiteral("Net Balance:"));
    cmdGroupAccounts = a.button(QStringLiteral("cmdGroupAccounts"), QStringLiteral("Group Accounts"));
    cmdAccountsPrint = a.button(QStringLiteral("cmdAccountsPrint"), QStringLiteral("Accounts Print"));
    auto *accountFoot = frame::Form::buttonRow({cmdGroupAccounts, cmdAccountsPrint});
    // Both inserts go to position 0, so the later one lands first: caption, balance, then the
    // row's own buttons.
    accountFoot->insertWidget(0, lblBalance);
    accountFoot->insertWidget(0, new QLabel(QStringLiteral("Net Balance:"), accounts));
    accountRows->addLayout(accountFoot);

    cmdClose2 = d.button(QStringLiteral("cmdClose2"), QStringLiteral("Close"));
    detailRows->addLayout(frame::Form::buttonRow({cmdClose2}));
}

// Admitted is the fallback when neither of the other two options is checked. The list and its
// print both take their filter from here, so they follow the same boxes; the dates are passed as
// entered, without being put in order.
StatusListFilter frmAdmStat::currentFilter() const {
    const StatusOption o = Option1->isChecked() ? StatusOption::Registered : Option3->isChecked() ? StatusOption::Discharged : StatusOption::Admitted;
    return {o, DTP1->date(), DTP2->date(), Text1->text()};
}

// Refills the list from the current boxes. MSF1_DblClick finds the visit's serial in column 1 and
// the PR number in column 3, so a change to the column order of patientList must be carried over
// there and to the hidden column below.
void frmAdmStat::LoadPatientList() {
    frame::guard([&] {
        frame::FillGrid(AdmissionStatus::patientList(currentFilter()), MSF1);
        MSF1->setColWidth(2, 0);  // MSNO
        // The heading row is not a patient: a grid of 8 rows gives "Total : 7".
        lblTotal->setText(QStringLiteral("Total : ") + QString::number(MSF1->Rows() - 1));
    });
}

void frmAdmStat::cmdPrintList_Click() {
    // Queries again with the boxes as they are now instead of printing the grid's contents, so the
    // print can hold patients added since the list was last filled.
    frame::guard([&] { frame::ShowReport(AdmissionStatus::patientListReport(currentFilter(), ui::Clock::today())); });
}

// An empty list has no visit to open.
void frmAdmStat::MSF1_DblClick() {
    // Row 0 is the heading, so the first patient is row 1. The empty-serial test also turns away a
    // blank row, whose text would otherwise convert to visit 0.
    const int row = MSF1->Row();
    if (row < 1 || row >= MSF1->Rows() || MSF1->TextMatrix(row, 1).isEmpty()) return;
    // Runs first because it sets m_prNo for the two test lists; LoadRecord then sets m_prNo again
    // from the visit it reads.
    LoadLabTests(MSF1->TextMatrix(row, 3));
    LoadRecord(MSF1->TextMatrix(row, 1).toLongLong());
    SSTab1->setCurrentIndex(1);
}

// Fills the labels from one reading of the visit, then loads what hangs on its PR number. When the
// visit is not found it returns before touching a label.
void frmAdmStat::LoadRecord(qint64 sno) {
    frame::guard([&] {
        const std::optional<QVariantMap> found = AdmissionStatus::visit(sno);
        if (!found) return;
        const QVariantMap &r = *found;
        // Set before the calls further down, since the ledger, donors and stays are all looked up
        // by m_prNo.
        m_prNo = text(r, "PRNo");
        lblName->setText(text(r, "PName"));
        lblGender->setText(text(r, "Gender"));
        lblAddress->setText(text(r, "Address"));
        lblContact->setText(text(r, "PContactNo"));
        lblBloodGroup->setText(text(r, "BloodGroup"));
        lblRemarks->setText(text(r, "Remarks"));
        // Only a null CNIC gets the row of zeros; one stored as an empty string is shown empty.
        lblCNIC->setText(r.value(QStringLiteral("cnic")).isNull() ? QStringLiteral("00000-0000000-0") : text(r, "CNIC"));
        lblPRNo->setText(m_prNo);
        lblPID->setText(text(r, "PID"));
        lblRefBy->setText(text(r, "RefBy"));
        // The id and the name are joined by five spaces. cmdGroupAccounts_Click passes this
        // label's text on to the printed summary, so a change of format here shows there too.
        lblConsultant->setText(text(r, "EID") + QStringLiteral("     ") + text(r, "EmpName"));
        lblDepartment->setText(text(r, "DepID") + QStringLiteral("     ") + text(r, "DepName"));
        lblBP->setText(text(r, "BP"));
        lblWeight->setText(text(r, "PWeight"));
        lblAge->setText(text(r, "Age"));
        lblDate->setText(db::toDate(r.value(QStringLiteral("rgdate"))).toString(QStringLiteral("dd-MMM-yyyy")));
        lblTime->setText(text(r, "RTime"));
        lblAttName->setText(text(r, "AttendantName"));
        lblAttRelation->setText(text(r, "AttRelation"));
        lblAttGender->setText(text(r, "AttGender"));
        lblAttAge->setText(text(r, "AttAge"));
        lblAttContact->setText(text(r, "AttContactNo"));
        // A null or non-numeric value converts to 0, which shows as Not Admitted. The call has to
        // precede the m_state test below, which relies on the state it stores.
        showState(r.value(QStringLiteral("admitted")).toInt(), r);
        LoadPatientLedger();
        // addItems appends, so without the clear the donors of the visit opened before would stay
        // in the list.
        lstDonors->clear();
        lstDonors->addItems(AdmissionStatus::bloodDonors(m_prNo));
        if (m_state == 1 || m_state == 2)
            LoadStays();
        else
            MSF2->setRows(1);  // no stays of an earlier visit stay behind
    });
}

// Keeps the state for LoadRecord and shows it: 1 is admitted with a green lamp, 2 is discharged
// with a red one, and any other value is grey and reads Not Admitted. The discharge date is filled
// and visible only for 2.
void frmAdmStat::showState(int state, const QVariantMap &r) {
    m_state = state;
    const char *lamp = state == 1 ? "green" : state == 2 ? "red" : "grey";
    lblLamp->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 8px;").arg(QLatin1String(lamp)));
    lblStatus->setText(state == 1 ? QStringLiteral("Admitted") : state == 2 ? QStringLiteral("Discharged") : QStringLiteral("Not Admitted"));
    lblStatus->setStyleSheet(state == 0 ? QStringLiteral("color: #404040;") : QString());
    lblDischDate->setText(state == 2 ? db::toDate(r.value(QStringLiteral("dischargedate"))).toString(QStringLiteral("dd-MMM-yyyy"))
                                     : QString());
    lblDischDate->setVisible(state == 2);
    const QString remarks = text(r, "DischRem").trimmed();
    // Empty or blank remarks show as two dots, so the row does not look as if it failed to load.
    lblDischRem->setText(remarks.isEmpty() ? QStringLiteral("..") : remarks);
}

// Uses the m_prNo that LoadRecord has just set, and is called only for an admitted or discharged
// visit. The columns to hide are given by number, so they must be kept in step with the column
// order of staysOn.
void frmAdmStat::LoadStays() {
    frame::guard([&] {
        // A patient still in his bed as the admission desk shows him today.
        frame::FillGrid(AdmissionStatus::staysOn(m_prNo, ui::Clock::today()), MSF2);
        // The ids, rate, discount, net and total stay in hidden columns.
        for (int c : {1, 2, 4, 6, 12, 13, 14, 15}) MSF2->setColWidth(c, 0);
    });
}

// Opens a PR number for the test tabs: it stores the number, then fills the lab list and, through
// LoadSpecialDiagnostics, the diagnostics. The second load sits inside the same guard, so an
// exception while filling the lab grid skips it.
void frmAdmStat::LoadLabTests(const QString &prNo) {
    m_prNo = prNo;
    frame::guard([&] {
        frame::FillGrid(AdmissionStatus::labTests(prNo), MSF3);
        lblLabCount->setText(QString::number(MSF3->Rows() - 1));
        // More than one row means at least one test under the heading; with the heading alone the
        // report button stays shut.
        cmdLabReport->setEnabled(MSF3->Rows() > 1);
        LoadSpecialDiagnostics();
    });
}

// Takes the PR number from m_prNo instead of a parameter, so it must run after LoadLabTests has
// stored it.
void frmAdmStat::LoadSpecialDiagnostics() {
    frame::guard([&] {
        frame::FillGrid(AdmissionStatus::specialDiagnostics(m_prNo), MSF4);
        lblSpDgCount->setText(QString::number(MSF4->Rows() - 1));
        cmdSpDgReport->setEnabled(MSF4->Rows() > 1);
    });
}

// The grid and the net balance come from one reading of the account, so the figure belongs to the
// lines above it. Reading the account twice could let a charge entered in between part the two.
void frmAdmStat::LoadPatientLedger() {
    frame::guard([&] {
        // The account as the admission desk shows it today, room charges counted to the day.
        const AccountOfDay account = AccountOfDay::read(m_prNo, ui::Clock::today());
        frame::FillGrid(account.datedGrid(), MSF5);
        MSF5->setColWidth(1, 0);  // SNO
        lblBalance->setText(account.balance().toString());
    });
}

void frmAdmStat::cmdLabReport_Click() {
    frame::guard([&] {
        // The result tests false when there is nothing to print, and then no report opens. m_prNo
        // is the visit last opened, not the row now selected in the patient list.
        if (auto r = AdmissionStatus::labTestsReport(m_prNo)) {
            // One setting switches both the heading and the logo, and it is read at each print, so
            // a changed setting applies to the next report.
            r->heading = r->logo = frame::session().settings.printHeadingPrescription;
            frame::ShowReport(*r);
        }
    });
}

void frmAdmStat::cmdSpDgReport_Click() {
    frame::guard([&] {
        if (auto r = AdmissionStatus::diagnosticsReport(m_prNo)) {
            r->heading = r->logo = frame::session().settings.printHeadingPrescription;
            frame::ShowReport(*r);
        }
    });
}

void frmAdmStat::cmdAccountsPrint_Click() {
    // m_prNo is empty until a visit has been opened from the list, and there is no account to
    // print before that.
    if (m_prNo.isEmpty()) return;
    frame::guard([&] {
        if (auto r = PrintPatientStatement(m_prNo, ui::Clock::today(), frame::session().settings.printHeadingPrescription)) frame::ShowReport(*r);
    });
}

// Prints the account summary of the opened visit, counted to today. The patient's name and the
// consultant are taken from the labels on the Details page and not read again, so LoadRecord must
// have filled them for this same visit.
void frmAdmStat::cmdGroupAccounts_Click() {
    if (m_prNo.isEmpty()) return;
    frame::guard([&] {
        GroupedReport summary = PrintAccountSummary(m_prNo, ui::Clock::today(), lblName->text(), lblConsultant->text());
        frame::ShowGroupedReport(summary.layout, summary.data);
    });
}

}  // namespace inpatient
