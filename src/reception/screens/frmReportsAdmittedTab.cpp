/*
 * Prints the summary of admitted or discharged patients, narrowed on request to one consultant, a
 * period or both. The constructor ties each tick box to the controls it governs, and SetUp
 * supplies the dates, the consultant list and the right to print. A click reads the controls
 * afresh into one filter, which goes to both the data and the layout, so the two rest on the same
 * choice.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "reception/screens/frmReportsParts.h"
#include "reception/screens/frmReportsTabs.h"
#include "reports/frame/letterhead.h"

namespace reception {

using namespace reportparts;

AdmittedSummaryTab::AdmittedSummaryTab(QWidget *parent) : QWidget(parent) {
    frame::Form form(this);
    QGroupBox *Frame5 = form.frame(QStringLiteral("Frame5"), QStringLiteral("Reports (Admitted or Discharged Patients only)"));
    frame::Form in = form.within(Frame5);
    Check4 = in.checkBox(QStringLiteral("Check4"), QStringLiteral("Consultant"));
    // The list has no visible caption of its own because the Check4 box beside it already reads
    // "Consultant".
    Combo6 = pickList(in, QStringLiteral("Combo6"), frame::Caption::unlabelled(QStringLiteral("Consultant")));
    Check3 = in.checkBox(QStringLiteral("Check3"), QStringLiteral("Use Date"));
    DTA1 = in.dateEdit(QStringLiteral("DTA1"), QStringLiteral("From date:"));
    DTA2 = in.dateEdit(QStringLiteral("DTA2"), QStringLiteral("To date:"));
    WanButton6 = in.button(QStringLiteral("WanButton6"), QStringLiteral("Summary"));

    auto *grid = new QGridLayout(Frame5);
    grid->addWidget(Check4, 0, 0);
    grid->addWidget(Combo6, 0, 1, 1, 2);
    grid->addWidget(Check3, 1, 0);
    addDate(grid, DTA1, 1, 1);
    addDate(grid, DTA2, 2, 1);
    grid->addLayout(frame::Form::buttonRow({WanButton6}), 3, 0, 1, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame5);
    layout->addStretch();

    // As on the consultant summary: unticked at first, every consultant and every day.
    followBox(Check3, {DTA1, DTA2});
    followBox(Check4, {Combo6});
    connect(WanButton6, &QPushButton::clicked, this, &AdmittedSummaryTab::WanButton6_Click);
}

// Both dates become today even while they are switched off, so ticking Check3 starts with a
// one-day period. The tick boxes keep their state, and the list is emptied first so that a
// repeated call leaves no old entries.
void AdmittedSummaryTab::SetUp(const QDate &today, bool allowed) {
    DTA1->setDate(today);
    DTA2->setDate(today);
    Combo6->clear();
    frame::FillCombo(PatientReports::consultants(), Combo6, true, false);
    WanButton6->setEnabled(allowed);
}

// A part of the filter is set only if its box is ticked. Check4 ticked over a blank entry counts
// as unticked: an entry starting with 12 sets consultant 12, a blank one leaves the field at its
// default.
AdmittedFilter AdmittedSummaryTab::admittedFilter() const {
    AdmittedFilter f;
    if (Check4->isChecked() && !Combo6->currentText().trimmed().isEmpty()) f.consultant = entryCode(Combo6);
    if (Check3->isChecked()) f.period = DayRange{DTA1->date(), DTA2->date()};
    return f;
}

void AdmittedSummaryTab::WanButton6_Click() {
    frame::guard([this] {
        const AdmittedFilter filter = admittedFilter();
        const report::Data data = m_reports.admittedSummary(filter);
        // The name is passed whether or not Check4 is ticked; the filter beside it tells whether a
        // consultant was chosen.
        report::Layout layout = PatientReports::admittedSummaryLayout(filter, frame::entryName(Combo6->currentText()));
        frame::SetReportHeader(layout);
        reports::fillLogo(layout.section(report::sections::ReportHeader));
        frame::ShowGroupedReport(layout, data);
    });
}

}  // namespace reception
