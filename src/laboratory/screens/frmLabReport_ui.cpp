/*
 * Builds the widgets of the report screen and stores them in the form's member pointers, which are
 * null until buildControls has run, so whatever fills, reads or connects a control has to come
 * after it. For each of the three visible tabs the page is made first, then its controls through a
 * frame::Form bound to that page or frame, then the layouts that place them. No signals are
 * connected and no data is read here. Two further pages are added and hidden.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "laboratory/screens/frmLabReport.h"

namespace laboratory {

void frmLabReport::buildControls() {
    frame::Form form(this);
    SST = form.tabs(QStringLiteral("SST"), QStringLiteral("Reports"));

    // Tab 0: positive and negative results.
    QWidget *resultPage = frame::Form::tab(SST, QStringLiteral("Result Based"));
    Frame1 = form.within(resultPage).frame(QStringLiteral("Frame1"), QStringLiteral("Positive / Negative Results"));
    frame::Form f1 = form.within(Frame1);
    chkConsultant = f1.checkBox(QStringLiteral("chkConsultant"), QStringLiteral("Consultant"));
    cmbConsultant = f1.comboBox(QStringLiteral("cmbConsultant"), frame::Caption::unlabelled(QStringLiteral("Consultant")));
    cmbConsultant->setEditable(false);
    chkDate = f1.checkBox(QStringLiteral("chkDate"), QStringLiteral("Use Date"));
    DTPFrom = f1.dateEdit(QStringLiteral("DTPFrom"), QStringLiteral("From date:"));
    DTPTo = f1.dateEdit(QStringLiteral("DTPTo"), QStringLiteral("To date:"));
    chkTest = f1.checkBox(QStringLiteral("chkTest"), QStringLiteral("Select Test"));
    lstTests = f1.listBox(QStringLiteral("lstTests"), frame::Caption::unlabelled(QStringLiteral("Tests")));
    // In MultiSelection each click toggles one item and leaves the others as they are, so several
    // tests can be picked without holding a key.
    lstTests->setSelectionMode(QAbstractItemView::MultiSelection);
    cmdPNReport = f1.button(QStringLiteral("cmdPNReport"), QStringLiteral("Report"));
    // The consultant and date conditions start switched on. The test condition is not switched on
    // here, which is why its list starts disabled.
    chkConsultant->setChecked(true);
    chkDate->setChecked(true);
    lstTests->setEnabled(false);
    // Four columns: check boxes stand in column 0, date captions in 1 and date boxes in 2. The
    // combo box and the test list start in column 1 and span three, and the button row spans all
    // four, so a new column means changing these spans too.
    auto *g1 = new QGridLayout(Frame1);
    g1->addWidget(chkConsultant, 0, 0);
    g1->addWidget(cmbConsultant, 0, 1, 1, 3);
    g1->addWidget(chkDate, 1, 0);
    g1->addWidget(frame::Form::captionLabel(DTPFrom), 1, 1);
    g1->addWidget(DTPFrom, 1, 2);
    g1->addWidget(frame::Form::captionLabel(DTPTo), 2, 1);
    g1->addWidget(DTPTo, 2, 2);
    g1->addWidget(chkTest, 3, 0, Qt::AlignTop);
    g1->addWidget(lstTests, 3, 1, 1, 3);
    g1->addLayout(frame::Form::buttonRow({cmdPNReport}), 4, 0, 1, 4);
    auto *l0 = new QVBoxLayout(resultPage);
    l0->addWidget(Frame1);
    // The stretch takes the spare height, so the frame stays at the top of the page.
    l0->addStretch();

    // Tab 1: admitted and discharged patients.
    QWidget *accountPage = frame::Form::tab(SST, QStringLiteral("Patient Accounts"));
    frame::Form f2 = form.within(accountPage);
    Frame2 = f2.frame(QStringLiteral("Frame2"), QStringLiteral("Admitted or Discharged Patients"));
    frame::Form inFrame2 = form.within(Frame2);
    optAdmission = inFrame2.option(QStringLiteral("optAdmission"), QStringLiteral("Admission Date"));
    optDischarge = inFrame2.option(QStringLiteral("optDischarge"), QStringLiteral("Discharged Date"));
    optAdmission->setChecked(true);
    DTPAccFrom = inFrame2.dateEdit(QStringLiteral("DTPAccFrom"), QStringLiteral("From :"));
    DTPAccTo = inFrame2.dateEdit(QStringLiteral("DTPAccTo"), QStringLiteral("To :"));
    auto *r2 = new QHBoxLayout(Frame2);
    // The casts give both list elements one type; without a common type the braced list in the
    // loop would not compile.
    for (QWidget *w : {static_cast<QWidget *>(optAdmission), static_cast<QWidget *>(optDischarge)}) r2->addWidget(w);
    for (QDateEdit *d : {DTPAccFrom, DTPAccTo}) {
        r2->addWidget(frame::Form::captionLabel(d));
        r2->addWidget(d);
    }
    r2->addStretch();
    MSFPatients = f2.listGrid(QStringLiteral("MSFPatients"), QStringLiteral("Patients"));
    cmdAccReport = f2.button(QStringLiteral("cmdAccReport"), QStringLiteral("Report"));
    auto *l1 = new QVBoxLayout(accountPage);
    l1->addWidget(Frame2);
    // Stretch 1 gives the grid the height that is left over once the frame and the button row have
    // theirs.
    l1->addWidget(MSFPatients, 1);
    l1->addLayout(frame::Form::buttonRow({cmdAccReport}));

    // Tab 2: a day's out-patient charges.
    QWidget *dayPage = frame::Form::tab(SST, QStringLiteral("OPD Patient Accounts"));
    frame::Form f3 = form.within(dayPage);
    DTPDay = f3.dateEdit(QStringLiteral("DTPDay"), QStringLiteral("Date:"));
    cmbHead = f3.comboBox(QStringLiteral("cmbHead"), QStringLiteral("Head:"));
    cmbHead->setEditable(false);
    lstItems = f3.listBox(QStringLiteral("lstItems"), frame::Caption::unlabelled(QStringLiteral("Items")));
    lstItems->setSelectionMode(QAbstractItemView::MultiSelection);
    // The cap keeps a long item list from making the top row tall at the expense of the grid below
    // it.
    lstItems->setMaximumHeight(110);
    cmdShow = f3.button(QStringLiteral("cmdShow"), QStringLiteral("Show"));
    MSFDay = f3.listGrid(QStringLiteral("MSFDay"), QStringLiteral("Day's accounts"));
    // Made directly, not through the form helper, so its parent and object name are set by hand.
    // While hidden it takes no room in the page layout.
    PB = new QProgressBar(dayPage);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setVisible(false);
    cmdOPDReport = f3.button(QStringLiteral("cmdOPDReport"), QStringLiteral("Report"));
    cmdExport = f3.button(QStringLiteral("cmdExport"), QStringLiteral("Export to Excel"));
    auto *top = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(DTPDay), static_cast<QWidget *>(cmbHead)}) {
        top->addWidget(frame::Form::captionLabel(w));
        top->addWidget(w);
    }
    top->addWidget(lstItems, 1);
    top->addWidget(cmdShow, 0, Qt::AlignBottom);
    auto *l2 = new QVBoxLayout(dayPage);
    l2->addLayout(top);
    l2->addWidget(MSFDay, 1);
    l2->addWidget(PB);
    l2->addLayout(frame::Form::buttonRow({cmdOPDReport, cmdExport}));

    // Two pages that hold nothing and are never shown.
    frame::Form::tab(SST, QStringLiteral(" Tab3"));
    frame::Form::tab(SST, QStringLiteral("Tab 4"));
    // setTabVisible works by index: the three working pages are 0 to 2, so these two are 3 and 4.
    // A page inserted before them would shift the numbers.
    SST->setTabVisible(3, false);
    SST->setTabVisible(4, false);

    // Close belongs to the screen and not to a tab, so it stays in reach whichever page is open.
    cmdClose = form.button(QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto *main = new QVBoxLayout(this);
    main->addWidget(SST, 1);
    main->addLayout(frame::Form::buttonRow({cmdClose}));
    resize(1000, 640);
}

}  // namespace laboratory
