/*
 * Puts four report pages on one tab control and gives each its starting state. The constructor
 * builds the frame and the pages, then runs SetUp, which passes down the current day and the
 * user's rights. From there each page works by itself; this screen only holds them and closes.
 */
#include "reception/screens/frmReports.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "platform/ui/clock.h"
#include "reception/screens/frmReportsTabs.h"

namespace reception {

namespace {

// Page needs a constructor that takes its parent widget. The margins are zero because the page is
// meant to fill the tab, with any spacing left to its own layout.
template <typename Page>
Page *addPage(QTabWidget *tabs, const QString &caption) {
    QWidget *holder = frame::Form::tab(tabs, caption);
    auto *page = new Page(holder);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    return page;
}

}  // namespace

frmReports::frmReports(QWidget *parent) : Screen(QStringLiteral("frmReports"), QStringLiteral("Reports"), parent) {
    frame::Form form(this);
    Frame4 = form.frame(QStringLiteral("Frame4"), QString());
    frame::Form in = form.within(Frame4);
    SST = in.tabs(QStringLiteral("SST"), QStringLiteral("Reports"));
    Command2 = in.button(QStringLiteral("Command2"), QStringLiteral("Close"));
    m_staff = addPage<StaffReportTab>(SST, QStringLiteral("Employees"));
    m_patients = addPage<PatientReportTab>(SST, QStringLiteral("Patients"));
    m_summary = addPage<ConsultantSummaryTab>(SST, QStringLiteral("Consultant Summary"));
    m_admitted = addPage<AdmittedSummaryTab>(SST, QStringLiteral("Admitted Patient Accounts"));

    auto *inside = new QVBoxLayout(Frame4);
    inside->addWidget(SST, 1);
    inside->addLayout(frame::Form::buttonRow({Command2}));
    // The frame stands centred across the window.
    auto *centred = new QHBoxLayout;
    // The stretches share the width 1 : 10 : 1, so 1200 pixels give the frame about 1000 with 100
    // on each side.
    centred->addStretch(1);
    centred->addWidget(Frame4, 10);
    centred->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(centred);
    resize(1000, 640);

    connect(Command2, &QPushButton::clicked, this, [this] { closeScreen(); });
    frame::guardLoad([this] { SetUp(); });
}

// The day is read once, so the three dated pages start from the same date even around midnight.
// The staff list goes by its own right; the other three share the accounts right.
void frmReports::SetUp() {
    const QDate today = ui::Clock::today();
    const bool accounts = frame::hasRight(frame::Right::ReceptionAccountReports);
    m_staff->SetUp(frame::hasRight(frame::Right::StaffReport));
    m_patients->SetUp(today, accounts);
    m_summary->SetUp(today, accounts);
    m_admitted->SetUp(today, accounts);
}

}  // namespace reception
