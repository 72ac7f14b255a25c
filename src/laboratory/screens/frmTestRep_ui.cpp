/*
 * Creates the controls of the test report desk and arranges them in a find row, a header grid, the
 * two lists and a button row. It connects no signals and loads nothing: the constructor calls
 * buildControls first, connectHandlers then attaches to the controls made here, and Form_Load
 * fills them. The timer is likewise made here but started by Form_Load.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/ticker.h"
#include "laboratory/screens/frmTestRep.h"
#include "laboratory/storedcolumns.h"
#include "reception/storedcolumns.h"

namespace laboratory {

namespace {

// How often the newest laboratory number is read again.
constexpr int NewestNumberInterval = 4000;

// Makes the bold captions beside the values in the header. The label's font is copied, changed and
// set back, so the size and family stay those of the screen.
QLabel *caption(QWidget *parent, const QString &text) {
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

// Must run before anything else touches the controls, whose pointers are null until then. The
// fields come first, then the layouts that place them, and last the conventions and the tab order.
void frmTestRep::buildControls() {
    frame::Form form(this);
    Text1 = form.lineEdit("Text1", QStringLiteral("Lab No:"));
    Text2 = form.lineEdit("Text2", QStringLiteral("PRNO"));
    frame::storesNoText({Text1, Text2});  // the order to find
    cmdPrev = form.button("cmdPrev", QStringLiteral("Previous"));
    cmdNext = form.button("cmdNext", QStringLiteral("Next"));
    cmdSearch = form.button("cmdSearch", QStringLiteral("Search"));
    Option1 = form.option("Option1", QStringLiteral("Show All"));
    Option2 = form.option("Option2", QStringLiteral("Show New Only"));
    // No handler is connected yet, so choosing the starting filter does not set off a load.
    Option1->setChecked(true);

    lblPID = form.label("lblPID", QString(), QStringLiteral("Patient ID"));
    lblPatient = form.label("lblPatient", QString(), QStringLiteral("Patient Name:"));
    lblPhysician = form.label("lblPhysician", QString(), QStringLiteral("Physician:"));
    lblDate1 = form.label("lblDate1", QString(), QStringLiteral("Report Date:"));
    lblDate2 = form.label("lblDate2", QString(), QStringLiteral("Report Date:"));
    lblTests = form.label("lblTests", QString(), QStringLiteral("Test Required:"));
    lblTests->setWordWrap(true);
    // Ties the three labels to the stored columns they show. The patient and the consultant are
    // the reception's columns, the test names the laboratory's.
    frame::showsStored({{lblPatient, reception::stored::PatientName}, {lblPhysician, reception::stored::ConsultantName}, {lblTests, stored::TestName}});
    lblReports = form.label("lblReports", QStringLiteral("Reports : "), QStringLiteral("Reports"));
    lblSpecimen = form.label("lblSpecimen", QString(), QStringLiteral("Specimen"));
    // showHeader still fills this label, but the same ID is visible after the patient's name in
    // lblPatient.
    lblPID->hide();

    MSF1 = form.listGrid("MSF1", QStringLiteral("Tests"));
    MSF1->setToolTip(QStringLiteral("Double click to show test report"));
    // Printing and moving work on the one row that MSF1 reports as current, so a wider selection
    // would have no meaning here.
    MSF1->setSelectionMode(QAbstractItemView::SingleSelection);

    cmdUp = form.button("cmdUp", QStringLiteral("Test Up"));
    cmdDown = form.button("cmdDown", QStringLiteral("Test Down"));
    cmdReport = form.button("cmdReport", QStringLiteral("Report"));
    cmdClose = form.button("cmdClose", QStringLiteral("Close"));

    fraSearch = form.frame("fraSearch", QStringLiteral("Search"));
    // Controls made through this form belong to the search frame, and they appear and disappear
    // with it.
    frame::Form inSearch = form.within(fraSearch);
    Text3 = inSearch.lineEdit("Text3", frame::Caption::unlabelled(QStringLiteral("Search text")));
    frame::storesNoText({Text3});
    MSF2 = inSearch.listGrid("MSF2", QStringLiteral("Visits with laboratory orders"));
    auto *searchLayout = new QVBoxLayout(fraSearch);
    searchLayout->addWidget(Text3);
    searchLayout->addWidget(MSF2, 1);
    // Until cmdSearch_Click shows the frame it takes no room, and the tests grid has the full
    // width.
    fraSearch->hide();

    // The interval is in milliseconds, so the newest number is read every four seconds once the
    // timer runs.
    Timer1 = new frame::Ticker(QStringLiteral("Timer1"), NewestNumberInterval, this);

    auto *find = new QHBoxLayout;
    find->addWidget(frame::Form::captionLabel(Text1));
    find->addWidget(Text1);
    find->addWidget(cmdPrev);
    find->addWidget(cmdNext);
    find->addSpacing(16);
    find->addWidget(frame::Form::captionLabel(Text2));
    find->addWidget(Text2);
    find->addWidget(cmdSearch);
    find->addSpacing(16);
    find->addWidget(Option1);
    find->addWidget(Option2);
    find->addStretch();

    auto *header = new QGridLayout;
    header->addWidget(caption(this, QStringLiteral("Patient Name:")), 0, 0);
    header->addWidget(lblPatient, 0, 1);
    header->addWidget(caption(this, QStringLiteral("Report Date:")), 0, 2);
    header->addWidget(lblDate1, 0, 3);
    header->addWidget(caption(this, QStringLiteral("Physician:")), 1, 0);
    header->addWidget(lblPhysician, 1, 1);
    header->addWidget(caption(this, QStringLiteral("Report Date:")), 1, 2);
    header->addWidget(lblDate2, 1, 3);
    header->addWidget(caption(this, QStringLiteral("Specimen")), 2, 0);
    header->addWidget(lblSpecimen, 2, 1);
    // The names of the tests may wrap over several lines, so the caption is held at the top beside
    // the first one, and the value spans the three remaining columns.
    header->addWidget(caption(this, QStringLiteral("Test Required:")), 3, 0, Qt::AlignTop);
    header->addWidget(lblTests, 3, 1, 1, 3);
    header->addWidget(lblReports, 4, 0, 1, 4);
    header->addWidget(lblPID, 5, 0);
    // The value columns 1 and 3 share the spare width equally, while the caption columns stay as
    // wide as their text.
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);

    auto *lists = new QHBoxLayout;
    // With the search open the tests keep three fifths of the width and the search frame gets two.
    lists->addWidget(MSF1, 3);
    lists->addWidget(fraSearch, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(find);
    layout->addLayout(header);
    // Only the lists stretch, so a taller window shows more rows and leaves the other parts at
    // their own height.
    layout->addLayout(lists, 1);
    layout->addLayout(frame::Form::buttonRow({cmdUp, cmdDown, cmdReport, cmdClose}));

    // Text1 is declared a count, in keeping with boxNumber and the Return handler, which read it
    // with readCount and countIn.
    frame::applyFieldConventions(this, {{.field = Text1, .kind = frame::Kind::Count},
                                        {.field = Text2},
                                        {.field = Text3}});
    // Without this, Tab would follow the order of creation and go from Text1 straight to Text2.
    // The search box and its list are left out, since they are hidden most of the time and
    // cmdSearch_Click puts the focus there itself.
    frame::Form::tabOrder({Text1, cmdPrev, cmdNext, Text2, cmdSearch, Option1, Option2, MSF1, cmdUp, cmdDown, cmdReport, cmdClose});
    resize(900, 600);
}

}  // namespace laboratory
