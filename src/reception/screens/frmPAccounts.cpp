/*
 * Shows the ledger, totals and patient details for the PR number in Text1 and prints its
 * statement. A change of the box is what drives the screen: Text1_Change fills the grid and totals
 * first and the patient labels after them, and the load uses the same path by putting the newest
 * PR number into the box. The print takes the number from the box again and builds its own
 * statement, so it does not depend on the rows in the grid.
 */
#include "reception/screens/frmPAccounts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
#include "platform/ui/clock.h"
#include "reception/patientaccount.h"
#include "reception/storedcolumns.h"

namespace reception {

namespace {
// A PR number is complete at twelve characters; only then is the patient looked up.
constexpr int CompletePrNumber = 12;
}  // namespace

frmPAccounts::frmPAccounts(QWidget *parent)
    : Screen(QStringLiteral("frmPAccounts"), QStringLiteral("Patient Accounts"), parent, Qt::Window) {
    frame::Form form(this);
    QGroupBox *FrmMn = form.frame(QStringLiteral("FrmMn"), QStringLiteral("Patient Accounts"));
    frame::Form in = form.within(FrmMn);
    Text1 = in.lineEdit(QStringLiteral("Text1"), "PR No:");
    frame::storesNoText({Text1});  // the visit to show
    Label6 = in.label(QStringLiteral("Label6"), QString(), QStringLiteral("Patient Name:"));
    Label7 = in.label(QStringLiteral("Label7"), QString(), QStringLiteral("Contact #"));
    Label8 = in.label(QStringLiteral("Label8"), QString(), QStringLiteral("Age:"));
    Label9 = in.label(QStringLiteral("Label9"), QString(), QStringLiteral("Address:"));
    frame::showsStored({{Label6, stored::PatientName}, {Label7, stored::PatientContact}, {Label8, stored::VisitAge}, {Label9, stored::PatientAddress}});
    MSPAcc = in.grid(QStringLiteral("MSPAcc"), frame::Caption::unlabelled(QStringLiteral("Ledger lines")));
    Label12 = in.label(QStringLiteral("Label12"), QStringLiteral("0"), QStringLiteral("TOTAL: charges"));
    Label13 = in.label(QStringLiteral("Label13"), QStringLiteral("0"), QStringLiteral("TOTAL: discounts"));
    Label14 = in.label(QStringLiteral("Label14"), QStringLiteral("0"), QStringLiteral("TOTAL: net charges"));
    WanButton2 = in.button(QStringLiteral("WanButton2"), QStringLiteral("Print"));
    WanButton5 = in.button(QStringLiteral("WanButton5"), QStringLiteral("Close"));

    auto *patient = new QFormLayout;
    frame::Form::addRow(patient, Text1);
    const auto captioned = [&](const char *caption, QLabel *value) { patient->addRow(new QLabel(QString::fromLatin1(caption), FrmMn), value); };
    captioned("Patient Name:", Label6);
    captioned("Contact #", Label7);
    captioned("Age:", Label8);
    captioned("Address:", Label9);
    auto *totals = new QHBoxLayout;
    totals->addStretch(1);
    totals->addWidget(new QLabel(QStringLiteral("TOTAL:"), FrmMn));
    for (QLabel *total : {Label12, Label13, Label14}) {
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // As wide as the grid's columns 9 to 11, which are 1500 twips too: 100 pixels at 96 dpi.
        total->setMinimumWidth(frame::FlexGrid::twipsToPixels(1500, total));
        totals->addWidget(total);
    }
    auto *inside = new QVBoxLayout(FrmMn);
    inside->addLayout(patient);
    inside->addWidget(MSPAcc, 1);
    inside->addLayout(totals);
    inside->addLayout(frame::Form::buttonRow({WanButton2, WanButton5}));

    // The stretches 1, 8 and 1 give the frame about four fifths of the width and keep it centred.
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(FrmMn, 8);
    centred->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(centred);
    resize(1000, 600);  // room for the grid's shown columns

    connect(Text1, &QLineEdit::textChanged, this, &frmPAccounts::Text1_Change);
    connect(WanButton2, &QPushButton::clicked, this, &frmPAccounts::WanButton2_Click);
    connect(WanButton5, &QPushButton::clicked, this, &frmPAccounts::WanButton5_Click);

    frame::guardLoad([this] {
        ClearAll();
        const QString newest = m_statement.newestPrNo();
        // QLineEdit emits textChanged only when its text differs, so setting the text it already
        // holds would fill nothing and the handler is called directly. As ClearAll has just
        // emptied the box, this is the branch for an empty newest number.
        if (Text1->text() == newest) Text1_Change();  // a rerun after a reconnect
        else Text1->setText(newest);
    });
}

// Emptying a box that held text emits textChanged, so Text1_Change runs and the grid, totals and
// labels follow without being cleared here.
void frmPAccounts::ClearAll() {
    Text1->clear();
    WanButton2->setEnabled(frame::hasRight(frame::Right::AccountsReport));
}

// Runs at each change of the text, so an unfinished number reaches the ledger query as well, while
// showPatient holds back its lookup until the number is complete.
void frmPAccounts::Text1_Change() {
    frame::guard([this] {
        const QString prNo = Text1->text().trimmed();
        FillAccountGrid(prNo);
        m_prNo = prNo;
        showPatient(prNo);
    });
}

// Blanks all four labels when there is no visit, so that an earlier patient's details do not stay
// beside another number's ledger. With eleven characters nothing is looked up, the twelfth starts
// the lookup, and deleting it blanks the labels again.
void frmPAccounts::showPatient(const QString &prNo) {
    std::optional<VisitRecord> visit;
    if (prNo.size() == CompletePrNumber) visit = m_patients.visitByPrNumber(prNo);
    // PID 1045 with the name ABC is shown as "1045/ ABC".
    Label6->setText(visit ? QString::number(visit->saved.pid) + QStringLiteral("/ ") + visit->patient.name : QString());
    Label7->setText(visit ? visit->patient.contact : QString());
    Label8->setText(visit ? visit->visit.age : QString());
    Label9->setText(visit ? visit->patient.address : QString());
}

void frmPAccounts::FillAccountGrid(const QString &prNo) {
    frame::FillGrid(AccountStatement::titledLines(prNo), MSPAcc);
    // Widths go by position from column 0, and 0 hides a column: 1, 2 and 8 to 13 are shown. A
    // column added to or moved in titledLines needs this list and the alignment loop below changed
    // with it.
    MSPAcc->setColWidths(0, {0, 600, 800, 0, 0, 0, 0, 0, 4000, 1500, 1500, 1500, 1000, 1200, 0, 0});
    for (int col = 9; col <= 11; ++col) MSPAcc->setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    // Summed exactly by the server and rounded once to whole units.
    const StatementTotals t = m_statement.totals(prNo);
    // The totals are rounded separately, so the net shown can differ by one from the other two:
    // 100.4 less 20.6 is 79.8 and shows as 80, beside 100 and 21.
    Label12->setText(t.charges.roundedToUnits().toString(0));
    Label13->setText(t.discounts.roundedToUnits().toString(0));
    Label14->setText(t.net.roundedToUnits().toString(0));
}

// Prints the number now in the box, with the heading taken from the session's settings. When no
// statement comes back, no report is opened.
void frmPAccounts::WanButton2_Click() {
    frame::guard([this] {
        StatementOptions options;
        options.date = StatementDate::DateAndTime;
        options.heading = frame::session().settings.printHeadingPrescription;
        options.today = ui::Clock::today();
        if (const auto statement = patientStatement(Text1->text().trimmed(), options)) frame::ShowReport(*statement);
    });
}

void frmPAccounts::WanButton5_Click() { closeScreen(); }

}  // namespace reception
