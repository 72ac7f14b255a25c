/*
 * Lists and reports the patients registered in a period, narrowed by consultant and name. The
 * three buttons go through patientFilter, so with the same boxes the list and both reports ask for
 * the same patients. SetUp has to run before the page is of use, as it fills the consultant list
 * and sets the dates and rights.
 */
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"
#include "reception/screens/frmReportsParts.h"
#include "reception/screens/frmReportsTabs.h"

namespace reception {

using namespace reportparts;

// The period, consultant and name are read from the boxes at every use, so the list and the
// reports always follow what the boxes show.
PatientReportTab::PatientReportTab(QWidget *parent) : QWidget(parent) {
    frame::Form form(this);
    QGroupBox *Frame2 = form.frame(QStringLiteral("Frame2"), QStringLiteral("Search Criteria"));
    frame::Form in = form.within(Frame2);
    Combo4 = pickList(in, QStringLiteral("Combo4"), QStringLiteral("Consultant Name:"));
    DTP1 = in.dateEdit(QStringLiteral("DTP1"), QStringLiteral("From date:"));
    DTP2 = in.dateEdit(QStringLiteral("DTP2"), QStringLiteral("To date:"));
    WanButton3 = in.button(QStringLiteral("WanButton3"), QStringLiteral("Show List"));
    WanButton1 = in.button(QStringLiteral("WanButton1"), QStringLiteral("Report"));
    WanButton5 = in.button(QStringLiteral("WanButton5"), QStringLiteral("Amount Report"));
    Text1 = form.lineEdit(QStringLiteral("Text1"), QStringLiteral("Search by Name:"));
    // The name typed here only serves the search, so the box is marked as one whose text is not
    // stored.
    frame::storesNoText({Text1});
    MSPt = form.listGrid(QStringLiteral("MSPt"), QStringLiteral("Patients"));

    auto *grid = new QGridLayout(Frame2);
    grid->addWidget(frame::Form::captionLabel(Combo4), 0, 0);
    grid->addWidget(Combo4, 0, 1, 1, 3);
    addDate(grid, DTP1, 1, 0);
    addDate(grid, DTP2, 1, 2);
    grid->addLayout(frame::Form::buttonRow({WanButton3, WanButton1, WanButton5}), 2, 0, 1, 4);
    auto *name = new QHBoxLayout;
    name->addWidget(frame::Form::captionLabel(Text1));
    name->addWidget(Text1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame2);
    layout->addLayout(name);
    layout->addWidget(MSPt, 1);

    connect(WanButton3, &QPushButton::clicked, this, &PatientReportTab::WanButton3_Click);
    connect(WanButton1, &QPushButton::clicked, this, &PatientReportTab::WanButton1_Click);
    connect(WanButton5, &QPushButton::clicked, this, &PatientReportTab::WanButton5_Click);
}

void PatientReportTab::SetUp(const QDate &today, bool allowed) {
    Text1->clear();
    // The period opens 60 days back: on 30 June it runs from 1 May to 30 June.
    DTP1->setDate(today.addDays(-60));
    DTP2->setDate(today);
    Combo4->clear();
    frame::FillCombo(PatientReports::consultants(), Combo4, true, true);
    MSPt->Clear();
    // Without the right all three buttons are off and the list is hidden too, so the page shows
    // its criteria and nothing else.
    for (QPushButton *b : {WanButton1, WanButton3, WanButton5}) b->setEnabled(allowed);
    MSPt->setVisible(allowed);
}

// A blank consultant entry gives code 0, and a name of spaces only becomes empty. Both are passed
// on as they are, without a test here.
PatientFilter PatientReportTab::patientFilter() const {
    PatientFilter f;
    f.period = {DTP1->date(), DTP2->date()};
    f.consultant = entryCode(Combo4);
    f.name = Text1->text().trimmed();
    return f;
}

// The list is read on the click. A later change in the boxes shows in it only after the next
// click.
void PatientReportTab::WanButton3_Click() {
    frame::guard([this] {
        frame::FillGrid(m_reports.patientList(patientFilter()), MSPt);
        MSPt->setColWidths(1, {800, 2500, 900, 2500, 1500, 1500, 1200, 2500});
    });
}

// The filter carries just the consultant's number, so the name for the report is taken from the
// list entry and passed beside it.
void PatientReportTab::WanButton1_Click() {
    frame::guard([this] { frame::ShowReport(m_reports.patientReport(patientFilter(), frame::entryName(Combo4->currentText()))); });
}

void PatientReportTab::WanButton5_Click() {
    // The day is taken from the clock at the click and not kept from SetUp, so a page left open
    // past midnight reports with the new date.
    frame::guard([this] { frame::ShowReport(m_reports.amountReport(patientFilter(), frame::entryName(Combo4->currentText()), ui::Clock::today())); });
}

}  // namespace reception
