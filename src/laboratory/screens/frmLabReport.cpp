/*
 * Runs the laboratory's reports from three tabs: positive and negative results, the account of an
 * admitted or discharged patient, and a day's out-patient charges. Each tab turns its controls
 * into a filter, a date range or an item list and asks m_store for the data. The last two tabs
 * also keep a grid, refilled when a date or choice changes; the patient's report takes its row
 * from one and the export its content from the other. SetUp fills the lists and defaults with
 * signals held back, then loads both grids once.
 */
#include "laboratory/screens/frmLabReport.h"
#include "laboratory/screens/reportentries.h"
#include "laboratory/screens/testchart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexexcel.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/waitcursor.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace laboratory {

frmLabReport::frmLabReport(QWidget *parent) : Screen(QStringLiteral("frmLabReport"), QStringLiteral("Laboratory Related reports"), parent) {
    buildControls();
    connect(chkTest, &QCheckBox::toggled, lstTests, &QWidget::setEnabled);
    connect(cmdPNReport, &QPushButton::clicked, this, &frmLabReport::cmdPNReport_Click);
    for (QDateEdit *d : {DTPAccFrom, DTPAccTo}) connect(d, &QDateEdit::dateChanged, this, &frmLabReport::RefreshPatients);
    // Changing the choice toggles both buttons, one off and one on; acting only on the one
    // switched on makes it one refresh, not two.
    for (QRadioButton *o : {optAdmission, optDischarge})
        connect(o, &QRadioButton::toggled, this, [this](bool on) { if (on) RefreshPatients(); });
    connect(cmdAccReport, &QPushButton::clicked, this, &frmLabReport::cmdAccReport_Click);
    connect(DTPDay, &QDateEdit::dateChanged, this, &frmLabReport::RefreshDayGrid);
    connect(cmbHead, &QComboBox::currentIndexChanged, this, &frmLabReport::headChanged);
    connect(cmdShow, &QPushButton::clicked, this, &frmLabReport::cmdShow_Click);
    connect(cmdOPDReport, &QPushButton::clicked, this, &frmLabReport::cmdOPDReport_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmLabReport::cmdExport_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    frame::guardLoad([&] { SetUp(); });
}

void frmLabReport::SetUp() {
    const QDate today = ui::Clock::today();
    addEntries(cmbConsultant, reportlists::consultantsNameFirst());
    addEntries(lstTests, reportlists::tests());
    // Without the blockers, setting the dates and the head would query the store at each change.
    // They last to the end of SetUp, so the two grids are loaded by the explicit calls there.
    const QSignalBlocker b1(DTPAccFrom), b2(DTPAccTo), b3(DTPDay), b4(cmbHead);
    // Opened on 18 March, the results run from 1 to 18 March and the patients from 11 to 18 March.
    DTPFrom->setDate(QDate(today.year(), today.month(), 1));
    DTPTo->setDate(today);
    DTPAccFrom->setDate(today.addDays(-7));
    DTPAccTo->setDate(today);
    DTPDay->setDate(today);
    addEntries(cmbHead, m_store.heads());
    // Entry 0 is the head whose items must be chosen, as headChanged shows, so the screen opens on
    // the next one, which can be listed at once.
    if (cmbHead->count() > 1) cmbHead->setCurrentIndex(1);
    addEntries(lstItems, m_store.items());
    cmdPNReport->setEnabled(frame::hasRight(frame::Right::LaboratoryReport));
    for (QPushButton *b : {cmdAccReport, cmdOPDReport, cmdExport}) b->setEnabled(frame::hasRight(frame::Right::AccountsReport));
    RefreshPatients();
    headChanged();
}

// --- Tab 0: positive and negative results -------------------------------------------------

ResultFilter frmLabReport::resultFilter() const {
    // A criterion whose box is not ticked is left as the filter's default, whatever its control
    // shows.
    ResultFilter f;
    if (chkConsultant->isChecked() && cmbConsultant->currentIndex() >= 0) f.consultant = cmbConsultant->currentData().toLongLong();
    if (chkDate->isChecked()) f.period = DateRange{DTPFrom->date(), DTPTo->date()};
    if (chkTest->isChecked()) f.tests = selectedCodes(lstTests);
    return f;
}

void frmLabReport::cmdPNReport_Click() {
    const frame::WaitCursor wait;
    frame::guard([&] {
        const ResultFilter filter = resultFilter();
        QString consultant;
        // The list text ends with the consultant's code, which the caption leaves out: "NAME 42"
        // with data 42 loses two characters. qMin is there because chopped must not be asked for
        // more characters than the text has.
        if (filter.consultant) consultant = cmbConsultant->currentText().chopped(qMin<qsizetype>(cmbConsultant->currentText().size(),
                                                                                             cmbConsultant->currentData().toString().size()));
        const QString caption = LabReportStore::positiveNegativeCaption(filter.period, consultant);
        frame::ShowReport(m_store.positiveNegativeReport(filter, caption, frame::session().computerName, ui::Clock::today()));
    });
}

// --- Tab 1: admitted and discharged patients ----------------------------------------------

void frmLabReport::RefreshPatients() {
    frame::guard([&] {
        frame::FillGrid(m_store.patients({DTPAccFrom->date(), DTPAccTo->date()}, optDischarge->isChecked()), MSFPatients);
        MSFPatients->setColWidths(1, {1170, 705, 1500, 750, 2640, 1500, 1035, 3075, 960, 1170});
    });
}

void frmLabReport::cmdAccReport_Click() {
    const int row = MSFPatients->Row();
    if (row < 1 || MSFPatients->TextMatrix(row, 1).trimmed().isEmpty()) return;
    // Columns are read by place: 1 holds the PR number, and 3 and 7 go into the layout, so the
    // column order of patients() must not change alone.
    const QString prNo = MSFPatients->TextMatrix(row, 1);
    frame::guard([&] {
        const frame::Session &s = frame::session();
        const report::Data data = m_store.accountSummary(prNo, {s.userId, s.computerName}, frame::readGrouped);
        report::Layout layout = LabReportStore::accountSummaryLayout(prNo, MSFPatients->TextMatrix(row, 3), MSFPatients->TextMatrix(row, 7),
                                                                     ui::Clock::today());
        frame::SetReportHeader(layout);
        frame::ShowGroupedReport(layout, data);
    });
}

// --- Tab 2: a day's out-patient charges ---------------------------------------------------

int frmLabReport::chosenHead() const { return cmbHead->currentIndex() >= 0 ? cmbHead->currentData().toInt() : ExtraHead; }

QStringList frmLabReport::chosenItems() const { return selectedCodes(lstItems); }

void frmLabReport::headChanged() {
    const bool extra = cmbHead->currentIndex() == 0;
    lstItems->setVisible(extra);
    cmdShow->setVisible(extra);
    RefreshDayGrid();
}

void frmLabReport::RefreshDayGrid() {
    const int head = chosenHead();
    const QStringList items = chosenItems();
    // With the extra head and no item there is nothing to ask for. The grid is emptied in silence,
    // since this also runs on a change of date or head; cmdShow_Click gives the message.
    if (head == ExtraHead && items.isEmpty()) {
        MSFDay->Clear();
        MSFDay->setRows(2);
        return;
    }
    frame::guard([&] {
        frame::FillGrid(m_store.dayGrid(DTPDay->date(), head, items), MSFDay);
        MSFDay->setColWidths(1, {1320, 3660, 5460, 1275, 1260, 1375});
    });
}

void frmLabReport::cmdShow_Click() {
    if (chosenItems().isEmpty()) {
        ui::message(QStringLiteral("No item selected. Please select an item and then try."), QStringLiteral("No Item"), ui::Icon::Warning);
        return;
    }
    RefreshDayGrid();
}

void frmLabReport::cmdOPDReport_Click() {
    const int head = chosenHead();
    const QStringList items = chosenItems();
    if (head == ExtraHead && items.isEmpty()) {
        ui::message(QStringLiteral("No item selected. Please select an item and then try."), QStringLiteral("No Item"), ui::Icon::Warning);
        return;
    }
    frame::guard([&] { frame::ShowReport(m_store.dayReport(DTPDay->date(), head, cmbHead->currentText(), items)); });
}

// Sends out the grid as RefreshDayGrid last filled it, without asking the store again;
// cmdOPDReport_Click reads the choices afresh.
void frmLabReport::cmdExport_Click() { frame::FlexExcel(MSFDay, PB); }

}  // namespace laboratory
