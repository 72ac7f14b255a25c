#include "reception/screens/frmReports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "platform/db/error.h"
#include "platform/ui/clock.h"
#include "reports/frame/letterhead.h"

namespace reception {

namespace {

// The name part of a list entry ("12      Dr Rahim" -> "Dr Rahim"); headings name the choice
// without its number.
QString entryName(const QComboBox *combo) { return combo->currentText().section(frame::EntrySeparator, 1).trimmed(); }

qint64 entryCode(const QComboBox *combo) { return frame::ComboCode(combo->currentText()); }

void enableWithCaption(QWidget *control, bool on) {
    control->setEnabled(on);
    if (QLabel *caption = frame::Form::captionLabel(control)) caption->setEnabled(on);
}

// Refills a list from the statement with a blank first entry.
void refill(QComboBox *combo, const db::Statement &statement) {
    const QSignalBlocker quiet(combo);
    combo->clear();
    frame::FillCombo(statement, combo, true, true);
    if (combo->count() == 0) combo->addItem(QStringLiteral("  "));
    combo->setCurrentIndex(0);
}

}  // namespace

frmReports::frmReports(QWidget *parent) : Screen(QStringLiteral("frmReports"), QStringLiteral("Reports"), parent) {
    buildControls();
    connect(Command2, &QPushButton::clicked, this, [this] { closeScreen(); });
    connect(Combo1, &QComboBox::activated, this, &frmReports::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &frmReports::Combo2_Click);
    connect(Combo3, &QComboBox::activated, this, &frmReports::FillStaffList);
    for (QRadioButton *o : {Option1, Option2, Option3})
        connect(o, &QRadioButton::toggled, this, [this](bool on) { if (on) FillStaffList(); });
    connect(WanButton2, &QPushButton::clicked, this, &frmReports::WanButton2_Click);
    connect(WanButton3, &QPushButton::clicked, this, &frmReports::WanButton3_Click);
    connect(WanButton1, &QPushButton::clicked, this, &frmReports::WanButton1_Click);
    connect(WanButton5, &QPushButton::clicked, this, &frmReports::WanButton5_Click);
    connect(WanButton4, &QPushButton::clicked, this, &frmReports::WanButton4_Click);
    connect(WanButton6, &QPushButton::clicked, this, &frmReports::WanButton6_Click);
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
        enableWithCaption(DTC1, on);
        enableWithCaption(DTC2, on);
    });
    connect(Check3, &QCheckBox::toggled, this, [this](bool on) {
        enableWithCaption(DTA1, on);
        enableWithCaption(DTA2, on);
    });
    connect(Check1, &QCheckBox::toggled, Combo5, &QWidget::setEnabled);
    connect(Check4, &QCheckBox::toggled, Combo6, &QWidget::setEnabled);
    // The boxes open unticked, so every summary starts over all consultants and all days.
    for (QWidget *w : {static_cast<QWidget *>(DTC1), static_cast<QWidget *>(DTC2), static_cast<QWidget *>(DTA1), static_cast<QWidget *>(DTA2)})
        enableWithCaption(w, false);
    Combo5->setEnabled(false);
    Combo6->setEnabled(false);
    frame::guardLoad([this] { SetUp(); });
}

void frmReports::SetUp() {
    Text1->clear();
    Combo1->clear();
    frame::FillCombo(PatientReports::staffCategories(), Combo1, true, true);
    refill(Combo2, PatientReports::staffTypes(0));
    refill(Combo3, PatientReports::designations(0));
    FillStaffList();

    const QDate today = ui::Clock::today();
    DTP1->setDate(today.addDays(-60));
    for (QDateEdit *d : {DTP2, DTC1, DTC2, DTA1, DTA2}) d->setDate(today);

    for (QComboBox *c : {Combo4, Combo5, Combo6}) c->clear();
    frame::FillCombo(PatientReports::consultants(), Combo4, true, true);
    frame::FillCombo(PatientReports::consultants(), Combo5, true, false);
    frame::FillCombo(PatientReports::consultants(), Combo6, true, false);
    MSPt->Clear();

    const bool staff = frame::hasRight(frame::Right::StaffReport);
    WanButton2->setEnabled(staff);
    MSEm->setVisible(staff);
    const bool accounts = frame::hasRight(frame::Right::ReceptionAccountReports);
    for (QPushButton *b : {WanButton1, WanButton3, WanButton4, WanButton5, WanButton6}) b->setEnabled(accounts);
    MSPt->setVisible(accounts);
}

// --- Tab 0: the staff list --------------------------------------------------------------------

StaffFilter frmReports::staffFilter() const {
    StaffFilter f;
    f.category = entryCode(Combo1);
    f.type = entryCode(Combo2);
    f.designation = entryCode(Combo3);
    f.status = Option1->isChecked() ? StaffStatus::OnJob : Option2->isChecked() ? StaffStatus::Left : StaffStatus::All;
    return f;
}

StaffChoiceTexts frmReports::staffTexts() const { return {entryName(Combo1), entryName(Combo2), entryName(Combo3)}; }

void frmReports::Combo1_Click() {
    try {
        refill(Combo2, PatientReports::staffTypes(entryCode(Combo1)));
        refill(Combo3, PatientReports::designations(entryCode(Combo2)));
    } catch (const db::Error &) {
        // The lists keep what they had; the staff list is rebuilt from them below.
    }
    FillStaffList();
}

void frmReports::Combo2_Click() {
    try {
        refill(Combo3, PatientReports::designations(entryCode(Combo2)));
    } catch (const db::Error &) {
        // As the category's lists: kept as they were.
    }
}

void frmReports::FillStaffList() {
    m_staffFilter = staffFilter();
    m_staffTexts = staffTexts();
    try {
        frame::FillGrid(PatientReports::staffGrid(m_staffFilter), MSEm);
        MSEm->setColWidths(1, {700, 2500, 2000, 900, 1200, 1500, 2000, 2000, 1500, 1500});
    } catch (const db::Error &) {
        // A list that cannot be read stays empty; the next choice reads it again.
    }
}

void frmReports::WanButton2_Click() {
    frame::guard([this] { frame::ShowReport(PatientReports::staffReport(m_staffFilter, m_staffTexts)); });
}

// --- Tab 1: patients --------------------------------------------------------------------------

PatientFilter frmReports::patientFilter() const {
    PatientFilter f;
    f.period = {DTP1->date(), DTP2->date()};
    f.consultant = entryCode(Combo4);
    f.name = Text1->text().trimmed();
    return f;
}

void frmReports::WanButton3_Click() {
    frame::guard([this] {
        frame::FillGrid(m_reports.patientList(patientFilter()), MSPt);
        MSPt->setColWidths(1, {800, 2500, 900, 2500, 1500, 1500, 1200, 2500});
    });
}

void frmReports::WanButton1_Click() {
    frame::guard([this] { frame::ShowReport(m_reports.patientReport(patientFilter(), entryName(Combo4))); });
}

void frmReports::WanButton5_Click() {
    frame::guard([this] { frame::ShowReport(m_reports.amountReport(patientFilter(), entryName(Combo4), ui::Clock::today())); });
}

// --- Tab 2: the consultant summary ------------------------------------------------------------

SummaryRequest frmReports::summaryRequest() const {
    SummaryRequest r;
    r.kind = Option5->isChecked() ? SummaryKind::LabTests : Option6->isChecked() ? SummaryKind::SpecialDiagnostics : SummaryKind::All;
    if (Check1->isChecked() && Combo5->currentIndex() >= 0) r.consultant = entryCode(Combo5);
    if (Check2->isChecked()) r.period = DayRange{DTC1->date(), DTC2->date()};
    return r;
}

void frmReports::WanButton4_Click() {
    frame::guard([this] {
        const SummaryRequest request = summaryRequest();
        const frame::Session &s = frame::session();
        const report::Data data = m_reports.consultantSummary(request, {s.userId, s.computerName},
                                                              [](const db::Statement &groups, const db::Statement &lines, const report::Relation &relate) {
                                                                  return frame::LoadGrouped(groups, {{lines, relate}});
                                                              });
        report::Layout layout = m_reports.consultantSummaryLayout(request, ui::Clock::today());
        frame::SetReportHeader(layout);
        frame::ShowGroupedReport(layout, data);
    });
}

// --- Tab 3: admitted and discharged patients --------------------------------------------------

AdmittedFilter frmReports::admittedFilter() const {
    AdmittedFilter f;
    if (Check4->isChecked() && Combo6->currentIndex() >= 0 && !Combo6->currentText().trimmed().isEmpty()) f.consultant = entryCode(Combo6);
    if (Check3->isChecked()) f.period = DayRange{DTA1->date(), DTA2->date()};
    return f;
}

void frmReports::WanButton6_Click() {
    frame::guard([this] {
        const AdmittedFilter filter = admittedFilter();
        const report::Data data = m_reports.admittedSummary(filter, [](const db::Statement &groups, const db::Statement &lines, const report::Relation &relate) {
            return frame::LoadGrouped(groups, {{lines, relate}});
        });
        report::Layout layout = PatientReports::admittedSummaryLayout(filter, entryName(Combo6));
        frame::SetReportHeader(layout);
        reports::fillLogo(layout.section(report::sections::ReportHeader));
        frame::ShowGroupedReport(layout, data);
    });
}

}  // namespace reception
