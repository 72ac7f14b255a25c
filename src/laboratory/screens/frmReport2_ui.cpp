/*
 * Creates the controls of the reports screen and lays them out as one criteria tab followed by
 * four period tabs. buildControls() puts the criteria tab together itself and gets the other four
 * from one helper, which returns the period list and sets the chart and grid members through its
 * arguments. No signal is connected and no list is filled here, so code that does either has to
 * run afterwards. The starting checks and the enabled state of the boxes beside them are also set
 * here and have to agree.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "laboratory/screens/frmReport2.h"
#include "laboratory/screens/testchart.h"

namespace laboratory {

namespace {

// A month or year tab: the list, an optional grid beside the chart.
QComboBox *periodTab(QTabWidget *tabs, const frame::Form &form, const QString &caption, const QString &listName, const QString &listCaption,
                     TestChart *&chart, const QString &chartName, frame::FlexGrid **grid = nullptr, const QString &gridName = {}) {
    QWidget *page = frame::Form::tab(tabs, caption);
    frame::Form f = form.within(page);
    // Not editable, so a period can only be chosen from the entries the list is given, and readers
    // of the list need not parse free text.
    QComboBox *list = f.comboBox(listName, listCaption);
    list->setEditable(false);
    // Written through a reference to the caller's member, which is still null until this line has
    // run.
    chart = new TestChart(chartName, page);
    auto *top = new QHBoxLayout;
    top->addWidget(frame::Form::captionLabel(list));
    top->addWidget(list);
    top->addStretch();
    auto *body = new QHBoxLayout;
    // With the default null pointer gridName is not read and the chart has the row to itself. With
    // a grid, the 320 pixel cap on it and the stretch of 1 on the chart send extra width to the
    // chart.
    if (grid) {
        *grid = f.listGrid(gridName, caption);
        (*grid)->setMaximumWidth(320);
        body->addWidget(*grid);
    }
    body->addWidget(chart, 1);
    auto *l = new QVBoxLayout(page);
    l->addLayout(top);
    l->addLayout(body, 1);
    return list;
}

}  // namespace

void frmReport2::buildControls() {
    frame::Form form(this);
    QLabel *heading = form.heading(QStringLiteral("LbSec"), QStringLiteral("GENERAL REPORTS"));
    SST = form.tabs(QStringLiteral("SST"), QStringLiteral("Reports"));

    // Tab 0: tests done for men and women.
    QWidget *testsPage = frame::Form::tab(SST, QStringLiteral("Lab Test Reports"));
    frame::Form f0 = form.within(testsPage);
    Frame1 = f0.frame(QStringLiteral("Frame1"), QStringLiteral("Criteria"));
    frame::Form inFrame = form.within(Frame1);
    optAll = inFrame.option(QStringLiteral("optAll"), QStringLiteral("All"));
    optOPD = inFrame.option(QStringLiteral("optOPD"), QStringLiteral("OPD"));
    optAdmitted = inFrame.option(QStringLiteral("optAdmitted"), QStringLiteral("Admitted"));
    optDischarged = inFrame.option(QStringLiteral("optDischarged"), QStringLiteral("Discharged"));
    // The four options end up with Frame1 as their parent, so Qt keeps them exclusive: checking
    // one unchecks the others. Checking this one here means that a choice exists from the start.
    optAll->setChecked(true);
    chkTests = inFrame.checkBox(QStringLiteral("chkTests"), QStringLiteral("Select Tests"));
    lstTests = inFrame.listBox(QStringLiteral("lstTests"), frame::Caption::unlabelled(QStringLiteral("Tests")));
    lstTests->setSelectionMode(QAbstractItemView::MultiSelection);
    // Matches chkTests, which starts unchecked as any new check box does. The two must change
    // together, or tests could be picked while the criterion is off.
    lstTests->setEnabled(false);
    chkConsultant = inFrame.checkBox(QStringLiteral("chkConsultant"), QStringLiteral("Consultant"));
    cmbConsultant = inFrame.comboBox(QStringLiteral("cmbConsultant"), frame::Caption::unlabelled(QStringLiteral("Consultant")));
    cmbConsultant->setEditable(false);
    // Starts checked, and so cmbConsultant is left enabled, the reverse of the tests above;
    // chkDate and its two dates start the same way.
    chkConsultant->setChecked(true);
    chkDate = inFrame.checkBox(QStringLiteral("chkDate"), QStringLiteral("Use Date"));
    DTPFrom = inFrame.dateEdit(QStringLiteral("DTPFrom"), QStringLiteral("From date:"));
    DTPTo = inFrame.dateEdit(QStringLiteral("DTPTo"), QStringLiteral("To date:"));
    chkDate->setChecked(true);
    // Four columns: column 0 holds the check boxes, and what each one governs starts in column 1.
    // The options span all four, the test list and the consultant the last three.
    auto *g = new QGridLayout(Frame1);
    auto *options = new QHBoxLayout;
    for (QRadioButton *o : {optAll, optOPD, optAdmitted, optDischarged}) options->addWidget(o);
    g->addLayout(options, 0, 0, 1, 4);
    g->addWidget(chkTests, 1, 0, Qt::AlignTop);
    g->addWidget(lstTests, 1, 1, 1, 3);
    g->addWidget(chkConsultant, 2, 0);
    g->addWidget(cmbConsultant, 2, 1, 1, 3);
    g->addWidget(chkDate, 3, 0);
    g->addWidget(frame::Form::captionLabel(DTPFrom), 3, 1);
    g->addWidget(DTPFrom, 3, 2);
    g->addWidget(frame::Form::captionLabel(DTPTo), 4, 1);
    g->addWidget(DTPTo, 4, 2);
    cmdDetailed = f0.button(QStringLiteral("cmdDetailed"), QStringLiteral("Detailed Report"));
    cmdSummary = f0.button(QStringLiteral("cmdSummary"), QStringLiteral("Summary"));
    cmdShowChart = f0.button(QStringLiteral("cmdShowChart"), QStringLiteral("Show Chart"));
    cmdPatientTest = f0.button(QStringLiteral("cmdPatientTest"), QStringLiteral("Patient + Test"));
    cmdSelected = f0.button(QStringLiteral("cmdSelected"), QStringLiteral("Selected Test Rep"));
    chtTests = new TestChart(QStringLiteral("chtTests"), testsPage);
    auto *left = new QVBoxLayout;
    left->addWidget(Frame1);
    for (QPushButton *b : {cmdDetailed, cmdSummary, cmdShowChart, cmdPatientTest, cmdSelected}) left->addWidget(b);
    left->addStretch();
    // Installed on the page, this layout takes over the column built above, which has no owner
    // until addLayout() hands it one.
    auto *l0 = new QHBoxLayout(testsPage);
    l0->addLayout(left);
    l0->addWidget(chtTests, 1);

    cmbSplMonth = periodTab(SST, form, QStringLiteral("Special Diagnostics"), QStringLiteral("cmbSplMonth"), QStringLiteral("Month:"), chtSpl,
                            QStringLiteral("chtSpl"));
    cmbTestMonth = periodTab(SST, form, QStringLiteral("Test Chart"), QStringLiteral("cmbTestMonth"), QStringLiteral("Month:"), chtTest,
                             QStringLiteral("chtTest"));
    // This tab and the consultant one pass the address of a grid member, so the helper fills in
    // three controls for them instead of two.
    cmbYear = periodTab(SST, form, QStringLiteral("Patient Chart"), QStringLiteral("cmbYear"), QStringLiteral("Year:"), chtPatients,
                        QStringLiteral("chtPatients"), &MSFPatients, QStringLiteral("MSFPatients"));
    cmbConsMonth = periodTab(SST, form, QStringLiteral("Consultant Revenue"), QStringLiteral("cmbConsMonth"), QStringLiteral("Month:"), chtConsult,
                             QStringLiteral("chtConsult"), &MSFConsult, QStringLiteral("MSFConsult"));

    cmdClose = form.button(QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto *main = new QVBoxLayout(this);
    main->addWidget(heading);
    main->addWidget(SST, 1);
    main->addLayout(frame::Form::buttonRow({cmdClose}));
    resize(1100, 680);
}

}  // namespace laboratory
