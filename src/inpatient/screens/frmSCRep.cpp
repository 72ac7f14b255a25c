/*
 * Shows a filtered list of Sehat Card cases and turns it into a printed list, a detailed account
 * of the selected case or a spreadsheet. The search box, the count box and the three options are
 * the only filter state; currentFilter reads them afresh for each load, so nothing is cached
 * between actions. LoadCaseList fills the visible grid, and the detail reports take their case
 * number from that grid's current row. The spreadsheet is built from a fresh read through a
 * second, hidden grid, so exporting leaves the listed cases alone. Database and printing work runs
 * inside frame::guard.
 */
#include "inpatient/screens/frmSCRep.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexexcel.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/waitcursor.h"
#include "inpatient/storedcolumns.h"
#include "platform/ui/clock.h"

namespace inpatient {

namespace {

// The count box reloads the list on a step of its arrows only: a number being typed takes
// effect at the next reload.
class CountBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;
    std::function<void()> stepped;
    void stepBy(int steps) override {
        // The base class steps first, so the callback reads the new value. The callback also runs
        // when the value is already at a limit and does not change.
        QSpinBox::stepBy(steps);
        if (stepped) stepped();
    }
};

}  // namespace

frmSCRep::frmSCRep(QWidget *parent) : Screen(QStringLiteral("frmSCRep"), QStringLiteral("Sehat Card Reports"), parent) {
    // The controls must exist before the connections below. Their starting values are also set in
    // here, before anything is connected, so they cause no reload and the list is read once, at
    // the end of the constructor.
    buildControls();
    connect(Text1, &QLineEdit::textChanged, this, &frmSCRep::LoadCaseList);
    // The cast holds because buildControls makes Text2 a CountBox; a plain QSpinBox put there
    // would make it undefined behaviour.
    static_cast<CountBox *>(Text2)->stepped = [this] { LoadCaseList(); };
    for (QRadioButton *o : {Option1, Option2, Option3})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            // Changing the option toggles two buttons, one off and one on. Acting only on the one
            // switched on gives a single reload.
            if (on) LoadCaseList();
        });
    connect(cmdReport, &QPushButton::clicked, this, &frmSCRep::cmdReport_Click);
    connect(cmdDetail1, &QPushButton::clicked, this, &frmSCRep::cmdDetail1_Click);
    connect(cmdDetail2, &QPushButton::clicked, this, &frmSCRep::cmdDetail2_Click);
    connect(cmdExcel, &QPushButton::clicked, this, &frmSCRep::ExportCaseSheet);
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    frame::guardLoad([&] { LoadCaseList(); });
}

void frmSCRep::buildControls() {
    auto *outer = new QVBoxLayout(this);
    frame::Form form(this);
    QGroupBox *filters = form.frame(QStringLiteral("Frame1"), QString());
    frame::Form inFilters = form.within(filters);
    Text1 = inFilters.lineEdit(QStringLiteral("Text1"), QStringLiteral("Search:"));
    frame::storesNoText({Text1});
    auto *count = new CountBox(filters);
    count->setObjectName(QStringLiteral("Text2"));
    count->setRange(1, 1000000);
    count->setValue(50);
    count->setKeyboardTracking(false);
    count->setAccessibleName(QStringLiteral("Records"));
    Text2 = count;
    Option1 = inFilters.option(QStringLiteral("Option1"), QStringLiteral("All"));
    Option2 = inFilters.option(QStringLiteral("Option2"), QStringLiteral("Received"));
    Option3 = inFilters.option(QStringLiteral("Option3"), QStringLiteral("Pending"));
    Option1->setChecked(true);
    auto *row = new QHBoxLayout(filters);
    row->addWidget(frame::Form::captionLabel(Text1));
    row->addWidget(Text1, 1);
    auto *countCaption = new QLabel(QStringLiteral("Records"), filters);
    countCaption->setBuddy(Text2);
    row->addWidget(countCaption);
    row->addWidget(Text2);
    for (QRadioButton *o : {Option1, Option2, Option3}) row->addWidget(o);
    outer->addWidget(filters);

    MSF1 = form.grid(QStringLiteral("MSF1"), frame::Caption::unlabelled(QStringLiteral("Sehat Card cases")));
    MSF2 = form.grid(QStringLiteral("MSF2"), frame::Caption::unlabelled(QStringLiteral("Case sheet")));
    // The grid is hidden and never joins the layout: it only carries rows from ExportCaseSheet to
    // FlexExcel.
    MSF2->hide();
    outer->addWidget(MSF1, 1);
    Label1 = form.label(QStringLiteral("Label1"), QStringLiteral("Records Displayed:  "), QStringLiteral("Records Displayed"));
    PG = new QProgressBar(this);
    PG->setObjectName(QStringLiteral("PG"));
    PG->hide();
    outer->addWidget(Label1);
    outer->addWidget(PG);

    cmdReport = form.button(QStringLiteral("cmdReport"), QStringLiteral("Report"));
    cmdDetail1 = form.button(QStringLiteral("cmdDetail1"), QStringLiteral("Detailed Rep 1"));
    cmdDetail2 = form.button(QStringLiteral("cmdDetail2"), QStringLiteral("Detailed Rep 2"));
    cmdExcel = form.button(QStringLiteral("cmdExcel"), QStringLiteral("Excel Report"));
    cmdClose = form.button(QStringLiteral("cmdClose"), QStringLiteral("Close"));
    outer->addLayout(frame::Form::buttonRow({cmdReport, cmdDetail1, cmdDetail2, cmdExcel, cmdClose}));
}

CasePosition frmSCRep::currentPosition() const {
    // All is the fallback, so a state with neither Received nor Pending checked still gives a
    // valid position.
    return Option2->isChecked() ? CasePosition::Received : Option3->isChecked() ? CasePosition::Pending : CasePosition::All;
}

CaseListFilter frmSCRep::currentFilter() const { return {Text2->value(), currentPosition(), Text1->text()}; }

void frmSCRep::LoadCaseList() {
    frame::guard([&] {
        frame::WaitCursor busy;
        frame::FillGrid(SehatCardReports::caseList(currentFilter(), ui::Clock::today()), MSF1);
        // Row 0 holds the headings and is not a case: a grid of 51 rows shows "Records Displayed:
        // 50".
        Label1->setText(QStringLiteral("Records Displayed:  ") + QString::number(MSF1->Rows() - 1));
    });
}

// The caption counts the rows the grid shows; the printed list ignores the search.
void frmSCRep::cmdReport_Click() {
    frame::guard([&] {
        frame::ShowReport(SehatCardReports::caseListReport(currentFilter().top, currentPosition(), MSF1->Rows() - 1, ui::Clock::today()));
    });
}

void frmSCRep::PrintCaseDetail(bool byAccount) {
    const int row = MSF1->Row();
    // Row 0 is the heading, so only rows from 1 to Rows() - 1 name a case. Without a selected case
    // the report buttons do nothing.
    if (row < 1 || row >= MSF1->Rows()) return;
    // Column 1 must hold the case number; a change to the column order of caseList has to be
    // followed here.
    const QString prNo = MSF1->TextMatrix(row, 1);
    if (prNo.trimmed().isEmpty()) return;
    frame::guard([&] {
        CaseDetailReport r = SehatCardReports::caseDetail(prNo, byAccount, ui::Clock::today());
        // The header goes into the layout before the layout is handed over for showing.
        frame::SetReportHeader(r.layout);
        frame::ShowGroupedReport(r.layout, r.data);
    });
}

void frmSCRep::ExportCaseSheet() {
    const QList<QPushButton *> buttons{cmdReport, cmdDetail1, cmdDetail2, cmdExcel, cmdClose};
    // All five buttons are off during the export, so neither a second export nor Close can be
    // started from them while the grid and the progress bar are in use.
    for (QPushButton *b : buttons) b->setEnabled(false);
    frame::guard([&] {
        frame::WaitCursor busy;
        frame::FillGrid(SehatCardReports::caseSheet(currentFilter()), MSF2);
        frame::FlexExcel(MSF2, PG);
    });
    // This stands after the guarded block, not inside it, so a failure that the guard handles
    // still gives the buttons back.
    for (QPushButton *b : buttons) b->setEnabled(true);
}

}  // namespace inpatient
