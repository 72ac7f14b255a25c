/*
 * Gathers the choices for a consultant summary and shows it as a grouped report. The constructor
 * builds the page and ties the date boxes and the consultant list to their check boxes; SetUp then
 * supplies today's date, the consultants and the user's right. On the button, the choices become
 * one SummaryRequest, which drives first the reading of the rows and then the layout, so that both
 * describe the same selection.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "platform/ui/clock.h"
#include "reception/screens/frmReportsParts.h"
#include "reception/screens/frmReportsTabs.h"

namespace reception {

using namespace reportparts;

ConsultantSummaryTab::ConsultantSummaryTab(QWidget *parent) : QWidget(parent) {
    frame::Form form(this);
    QGroupBox *Frame3 = form.frame(QStringLiteral("Frame3"), QStringLiteral("Reports"));
    frame::Form in = form.within(Frame3);
    Option4 = in.option(QStringLiteral("Option4"), QStringLiteral("All"));
    Option5 = in.option(QStringLiteral("Option5"), QStringLiteral("Lab Tests"));
    Option6 = in.option(QStringLiteral("Option6"), QStringLiteral("Special Diagnostics"));
    Option4->setChecked(true);
    Check2 = in.checkBox(QStringLiteral("Check2"), QStringLiteral("Use Date"));
    DTC1 = in.dateEdit(QStringLiteral("DTC1"), QStringLiteral("From date:"));
    DTC2 = in.dateEdit(QStringLiteral("DTC2"), QStringLiteral("To date:"));
    Check1 = in.checkBox(QStringLiteral("Check1"), QStringLiteral("Consultant"));
    Combo5 = pickList(in, QStringLiteral("Combo5"), frame::Caption::unlabelled(QStringLiteral("Consultant")));
    WanButton4 = in.button(QStringLiteral("WanButton4"), QStringLiteral("Summary"));

    auto *grid = new QGridLayout(Frame3);
    grid->addWidget(Option4, 0, 0);
    grid->addWidget(Option5, 0, 1);
    grid->addWidget(Option6, 0, 2);
    grid->addWidget(Check2, 1, 0);
    addDate(grid, DTC1, 1, 1);
    addDate(grid, DTC2, 2, 1);
    grid->addWidget(Check1, 3, 0);
    grid->addWidget(Combo5, 3, 1, 1, 2);
    grid->addLayout(frame::Form::buttonRow({WanButton4}), 4, 0, 1, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame3);
    layout->addStretch();

    // The boxes open unticked, so a summary starts over all consultants and all days.
    followBox(Check2, {DTC1, DTC2});
    followBox(Check1, {Combo5});
    connect(WanButton4, &QPushButton::clicked, this, &ConsultantSummaryTab::WanButton4_Click);
}

// Both ends of the period start on today, so ticking Use Date without touching them asks for that
// single day. Combo5 is emptied first, so a second call does not add to the entries of the first.
void ConsultantSummaryTab::SetUp(const QDate &today, bool allowed) {
    DTC1->setDate(today);
    DTC2->setDate(today);
    Combo5->clear();
    frame::FillCombo(PatientReports::consultants(), Combo5, true, false);
    WanButton4->setEnabled(allowed);
}

SummaryRequest ConsultantSummaryTab::summaryRequest() const {
    SummaryRequest r;
    r.kind = Option5->isChecked() ? SummaryKind::LabTests : Option6->isChecked() ? SummaryKind::SpecialDiagnostics : SummaryKind::All;
    // A ticked box with nothing selected in the list (index -1) leaves the consultant unset, just
    // as an unticked box does.
    if (Check1->isChecked() && Combo5->currentIndex() >= 0) r.consultant = entryCode(Combo5);
    // The date boxes hold dates even when unticked, so the tick decides whether they count;
    // without it the period keeps its default.
    if (Check2->isChecked()) r.period = DayRange{DTC1->date(), DTC2->date()};
    return r;
}

void ConsultantSummaryTab::WanButton4_Click() {
    frame::guard([this] {
        const SummaryRequest request = summaryRequest();
        const frame::Session &s = frame::session();
        // The rows are read through the reader passed in, frame::readGrouped. An exception here
        // leaves the lambda before a layout is made or a report shown.
        const report::Data data = m_reports.consultantSummary(request, {s.userId, s.computerName}, frame::readGrouped);
        report::Layout layout = m_reports.consultantSummaryLayout(request, ui::Clock::today());
        frame::SetReportHeader(layout);
        frame::ShowGroupedReport(layout, data);
    });
}

}  // namespace reception
