/*
 * Shows laboratory statistics as charts and grids and prints reports on the same criteria. One
 * part is driven by the check boxes, option buttons, consultant, dates and test list: criteria()
 * turns them into a TestCriteria, which ShowChart and the report buttons pass to the store. The
 * other part is four charts, each redrawn when its own month or year list changes. Reports with a
 * picture take a snapshot of chtTests, so they call ShowChart first.
 */
#include "laboratory/screens/frmReport2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/data/rowset.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/waitcursor.h"
#include "laboratory/reportlists.h"
#include "laboratory/screens/reportentries.h"
#include "laboratory/screens/testchart.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace laboratory {

namespace {

// A month or year list: the values as read, the first one chosen (which draws its chart).
void fillPeriods(QComboBox *combo, const db::Statement &statement) {
    // Clearing and filling would otherwise send currentIndexChanged and redraw the chart midway.
    // SetUp draws once itself after all the lists are filled.
    const QSignalBlocker quiet(combo);
    combo->clear();
    frame::FillCombo(statement, combo, false, false);
}

// Redraws a chart from a statement (a period's sums, read as a report); a failure
// leaves the chart as it was.
void draw(TestChart *chart, const db::Statement &statement, const QColor &firstColour) {
    const frame::WaitCursor wait;
    frame::guard([&] {
        chart->setRows(frame::readRowSetAsReport(statement));
        // The colour is set after the new rows, inside the same guard, so a failed read changes
        // neither.
        chart->setSeriesColour(0, firstColour);
    });
}

}  // namespace

frmReport2::frmReport2(QWidget *parent) : Screen(QStringLiteral("frmReport2"), QStringLiteral("Reports"), parent) {
    buildControls();
    // The test list and the patient test report exclude each other: choosing tests turns that
    // report's button off.
    connect(chkTests, &QCheckBox::toggled, this, [this](bool on) {
        lstTests->setEnabled(on);
        cmdPatientTest->setEnabled(!on);
    });
    connect(chkConsultant, &QCheckBox::toggled, cmbConsultant, &QWidget::setEnabled);
    connect(chkDate, &QCheckBox::toggled, this, [this](bool on) {
        DTPFrom->setEnabled(on);
        DTPTo->setEnabled(on);
    });
    connect(cmdShowChart, &QPushButton::clicked, this, &frmReport2::ShowChart);
    for (QDateEdit *d : {DTPFrom, DTPTo}) connect(d, &QDateEdit::dateChanged, this, &frmReport2::ShowChart);
    // activated comes only from a choice by the user, while the currentIndexChanged used for the
    // period lists also follows changes made by code.
    connect(cmbConsultant, &QComboBox::activated, this, &frmReport2::ShowChart);
    // The chart is redrawn when the focus leaves the test list and not on each pick, so choosing
    // five tests costs one redraw.
    lstTests->installEventFilter(this);
    connect(cmdDetailed, &QPushButton::clicked, this, &frmReport2::cmdDetailed_Click);
    connect(cmdSummary, &QPushButton::clicked, this, &frmReport2::cmdSummary_Click);
    connect(cmdSelected, &QPushButton::clicked, this, &frmReport2::cmdSelected_Click);
    connect(cmdPatientTest, &QPushButton::clicked, this, &frmReport2::cmdPatientTest_Click);
    connect(cmbSplMonth, &QComboBox::currentIndexChanged, this, &frmReport2::DrawSpecialDiagnostics);
    connect(cmbTestMonth, &QComboBox::currentIndexChanged, this, &frmReport2::DrawTests);
    connect(cmbYear, &QComboBox::currentIndexChanged, this, &frmReport2::DrawPatients);
    connect(cmbConsMonth, &QComboBox::currentIndexChanged, this, &frmReport2::DrawConsultants);
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    // Runs after the connections, so SetUp has to block the signals it does not want.
    frame::guardLoad([&] { SetUp(); });
}

bool frmReport2::eventFilter(QObject *watched, QEvent *event) {
    if (watched == lstTests && event->type() == QEvent::FocusOut) ShowChart();
    return Screen::eventFilter(watched, event);
}

void frmReport2::SetUp() {
    const QDate today = ui::Clock::today();
    {
        // Without the blockers each setDate below would run ShowChart while the criteria are only
        // half set.
        const QSignalBlocker b1(cmbConsultant), b2(DTPFrom), b3(DTPTo);
        addEntries(cmbConsultant, reportlists::consultantsNumberFirst());
        addEntries(lstTests, reportlists::tests());
        // The default period runs from the first of the current month up to today.
        DTPFrom->setDate(QDate(today.year(), today.month(), 1));
        DTPTo->setDate(today);
    }
    fillPeriods(cmbTestMonth, m_store.testMonths());
    fillPeriods(cmbYear, m_store.patientYears());
    fillPeriods(cmbSplMonth, m_store.specialDiagnosticsMonths());
    fillPeriods(cmbConsMonth, m_store.consultantMonths());
    const bool allowed = frame::hasRight(frame::Right::LaboratoryReport);
    cmdDetailed->setEnabled(allowed);
    cmdSummary->setEnabled(allowed);
    DrawTests();
    DrawPatients();
    DrawSpecialDiagnostics();
    DrawConsultants();
}

// A condition whose box is off is left unset, which captions() also reads as no condition. A
// consultant counts only if an entry is chosen, since an empty list has index -1. With none of the
// three patient options checked, all patients are taken.
TestCriteria frmReport2::criteria() const {
    TestCriteria c;
    if (chkDate->isChecked()) c.period = DateRange{DTPFrom->date(), DTPTo->date()};
    if (chkConsultant->isChecked() && cmbConsultant->currentIndex() >= 0) c.consultant = cmbConsultant->currentData().toLongLong();
    c.patients = optOPD->isChecked() ? PatientKind::Opd
                 : optAdmitted->isChecked() ? PatientKind::Admitted
                 : optDischarged->isChecked() ? PatientKind::Discharged
                                              : PatientKind::All;
    if (chkTests->isChecked()) c.tests = selectedCodes(lstTests);
    return c;
}

// The caption parts of the report headings; empty for a condition that is off.
TestCaptions frmReport2::captions() const {
    const TestCriteria c = criteria();
    return {c.consultant ? TestChartStore::consultantCaption(cmbConsultant->currentText()) : QString(),
            (c.period ? TestChartStore::periodCaption(*c.period) : QString()) + TestChartStore::patientsCaption(c.patients)};
}

void frmReport2::ShowChart() {
    draw(chtTests, m_store.testsChart(criteria()), QColor(0, 0, 0));
    // The second series is coloured only if the result has one; a result with a single series
    // stays black.
    if (chtTests->seriesNames().size() > 1) chtTests->setSeriesColour(1, QColor(255, 0, 0));
}

void frmReport2::cmdDetailed_Click() {
    frame::guard([&] {
        const TestCriteria c = criteria();
        TestCaptions t = captions();
        t.line1 += c.tests.isEmpty() ? QStringLiteral("  ") : QStringLiteral(",  (Selected Tests)");
        frame::ShowReport(m_store.detailedReport(c, t));
    });
}

void frmReport2::cmdSummary_Click() {
    // Redrawn first so that the snapshot printed below shows the current criteria and not those of
    // an earlier drawing.
    ShowChart();
    frame::guard([&] {
        const TestCriteria c = criteria();
        // The summary names the patients beside the consultant and the tests after the period.
        const TestCaptions t{(c.consultant ? TestChartStore::consultantCaption(cmbConsultant->currentText()) : QString()) +
                                 TestChartStore::patientsCaption(c.patients),
                             (c.period ? TestChartStore::periodCaption(*c.period) : QString()) + u' ' +
                                 (c.tests.isEmpty() ? QString() : QStringLiteral(", (selected tests)"))};
        frame::ShowReport(m_store.summaryReport(c, t, chtTests->snapshot()));
    });
}

void frmReport2::cmdSelected_Click() {
    const frame::WaitCursor wait;
    ShowChart();
    frame::guard([&] { frame::ShowReport(m_store.selectedTestsReport(criteria(), captions(), chtTests->snapshot())); });
}

void frmReport2::cmdPatientTest_Click() {
    const frame::WaitCursor wait;
    frame::guard([&] {
        const int userId = frame::session().userId;
        // The rows are prepared under the user's id and the report then reads them by the same id,
        // so the fill has to come first. A count of 0 ends with a message instead of an empty
        // report.
        if (m_store.fillPatientTests(criteria(), userId) == 0) {
            // Override cursors form a stack. The wait cursor is taken off while the message is
            // open and put back afterwards, so that the WaitCursor object still has its own entry
            // to remove on return.
            QApplication::restoreOverrideCursor();
            ui::message(QStringLiteral("No Record to display."), QStringLiteral("No Record"), ui::Icon::Critical);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            return;
        }
        frame::ShowReport(TestChartStore::patientTestsReport(userId, captions()));
    });
}

void frmReport2::DrawSpecialDiagnostics() { draw(chtSpl, m_store.specialDiagnosticsChart(cmbSplMonth->currentText()), QColor(205, 145, 251)); }

void frmReport2::DrawTests() { draw(chtTest, m_store.testChart(cmbTestMonth->currentText()), QColor(0, 0, 255)); }

void frmReport2::DrawPatients() {
    // Text that is not a number, such as that of an empty year list, becomes 0.
    const int year = cmbYear->currentText().trimmed().toInt();
    frame::guard([&] {
        frame::FillGrid(m_store.patientGrid(year), MSFPatients);
        MSFPatients->setColWidths(0, {0, 1000, 1000});
    });
    // Grid and chart are read under separate guards, so a failure in the grid does not keep the
    // chart from being drawn.
    draw(chtPatients, m_store.patientChart(year), QColor(153, 31, 121));
}

void frmReport2::DrawConsultants() {
    const QString month = cmbConsMonth->currentText();
    frame::guard([&] {
        frame::FillGrid(m_store.consultantGrid(month), MSFConsult);
        MSFConsult->setColWidths(0, {0, 840, 2600, 750});
    });
    draw(chtConsult, m_store.consultantChart(month), QColor(132, 195, 28));
}

}  // namespace laboratory
