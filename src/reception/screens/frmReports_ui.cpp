/*
 * Builds the controls of the reports window and lays them out: an outer frame holding four tab
 * pages above a Close button. Each page follows the same path: a tab, a criteria frame on it,
 * controls made through a form bound to that frame, then a grid layout for the frame and a
 * vertical layout for the page. No signal is connected and no data is read here, so the lists stay
 * empty and the buttons idle until other code attends to them.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "reception/screens/frmReports.h"

namespace reception {

namespace {

// A list to choose from: nothing can be typed into it.
QComboBox *pickList(frame::Form &form, const QString &name, const frame::Caption &caption) {
    QComboBox *combo = form.comboBox(name, caption);
    combo->setEditable(false);
    // Room for 24 characters is asked for whatever the entries are, so the width does not hinge on
    // a list that is still empty at this point.
    combo->setMinimumContentsLength(24);
    return combo;
}

// A caption and its date box in two cells of a grid row.
void addDate(QGridLayout *grid, QDateEdit *date, int row, int column) {
    // With row 1 and column 2 the caption goes to cell (1, 2) and the box to (1, 3), so two dates
    // on one row need starting columns two apart.
    grid->addWidget(frame::Form::captionLabel(date), row, column);
    grid->addWidget(date, row, column + 1);
}

}  // namespace

// Must run once per window: it sets the window's own layout, and a Qt widget accepts only one.
// Whatever uses the control members has to come after it, since they are assigned here.
void frmReports::buildControls() {
    frame::Form form(this);
    Frame4 = form.frame(QStringLiteral("Frame4"), QString());
    frame::Form in = form.within(Frame4);
    SST = in.tabs(QStringLiteral("SST"), QStringLiteral("Reports"));
    Command2 = in.button(QStringLiteral("Command2"), QStringLiteral("Close"));

    // Tab 0: the staff list.
    QWidget *staffPage = frame::Form::tab(SST, QStringLiteral("Employees"));
    // f0 makes what stands directly on the page, such as the grid, and c0 what stands inside the
    // criteria frame.
    frame::Form f0 = form.within(staffPage);
    QGroupBox *Frame1 = f0.frame(QStringLiteral("Frame1"), QStringLiteral("Criteria"));
    frame::Form c0 = form.within(Frame1);
    Combo1 = pickList(c0, QStringLiteral("Combo1"), QStringLiteral("Category:"));
    Combo2 = pickList(c0, QStringLiteral("Combo2"), QStringLiteral("Type:"));
    Combo3 = pickList(c0, QStringLiteral("Combo3"), QStringLiteral("Designation:"));
    Option1 = c0.option(QStringLiteral("Option1"), QStringLiteral("On Job"));
    Option2 = c0.option(QStringLiteral("Option2"), QStringLiteral("Left"));
    Option3 = c0.option(QStringLiteral("Option3"), QStringLiteral("All"));
    // The layout makes Option1 to Option3 children of Frame1, and Qt keeps radio buttons of one
    // parent exclusive, so this choice is independent of Option4 to Option6 in Frame3.
    Option3->setChecked(true);
    WanButton2 = c0.button(QStringLiteral("WanButton2"), QStringLiteral("Report"));
    auto *g0 = new QGridLayout(Frame1);
    int column = 0;
    for (QComboBox *list : {Combo1, Combo2, Combo3}) {
        g0->addWidget(frame::Form::captionLabel(list), 0, column);
        g0->addWidget(list, 1, column++);
    }
    auto *status = new QHBoxLayout;
    for (QRadioButton *o : {Option1, Option2, Option3}) status->addWidget(o);
    status->addStretch();
    status->addWidget(WanButton2);
    // Spans the three columns that the loop over the lists has filled.
    g0->addLayout(status, 2, 0, 1, 3);
    MSEm = f0.listGrid(QStringLiteral("MSEm"), QStringLiteral("Employees"));
    auto *l0 = new QVBoxLayout(staffPage);
    l0->addWidget(Frame1);
    // The stretch of 1 gives the spare height to the grid, while the criteria keep their own.
    l0->addWidget(MSEm, 1);

    // Tab 1: patients registered in a period.
    QWidget *patientPage = frame::Form::tab(SST, QStringLiteral("Patients"));
    frame::Form f1 = form.within(patientPage);
    QGroupBox *Frame2 = f1.frame(QStringLiteral("Frame2"), QStringLiteral("Search Criteria"));
    frame::Form c1 = form.within(Frame2);
    Combo4 = pickList(c1, QStringLiteral("Combo4"), QStringLiteral("Consultant Name:"));
    DTP1 = c1.dateEdit(QStringLiteral("DTP1"), QStringLiteral("From date:"));
    DTP2 = c1.dateEdit(QStringLiteral("DTP2"), QStringLiteral("To date:"));
    WanButton3 = c1.button(QStringLiteral("WanButton3"), QStringLiteral("Show List"));
    WanButton1 = c1.button(QStringLiteral("WanButton1"), QStringLiteral("Report"));
    WanButton5 = c1.button(QStringLiteral("WanButton5"), QStringLiteral("Amount Report"));
    auto *g1 = new QGridLayout(Frame2);
    g1->addWidget(frame::Form::captionLabel(Combo4), 0, 0);
    g1->addWidget(Combo4, 0, 1, 1, 3);
    // The two dates fill columns 0 to 3 of row 1, so Combo4 spans the three columns after its
    // caption and the button row spans all four.
    addDate(g1, DTP1, 1, 0);
    addDate(g1, DTP2, 1, 2);
    g1->addLayout(frame::Form::buttonRow({WanButton3, WanButton1, WanButton5}), 2, 0, 1, 4);
    Text1 = f1.lineEdit(QStringLiteral("Text1"), QStringLiteral("Search by Name:"));
    MSPt = f1.listGrid(QStringLiteral("MSPt"), QStringLiteral("Patients"));
    auto *name = new QHBoxLayout;
    name->addWidget(frame::Form::captionLabel(Text1));
    name->addWidget(Text1, 1);
    auto *l1 = new QVBoxLayout(patientPage);
    l1->addWidget(Frame2);
    l1->addLayout(name);
    l1->addWidget(MSPt, 1);

    // Tab 2: the consultant summary.
    QWidget *summaryPage = frame::Form::tab(SST, QStringLiteral("Consultant Summary"));
    QGroupBox *Frame3 = form.within(summaryPage).frame(QStringLiteral("Frame3"), QStringLiteral("Reports"));
    frame::Form c2 = form.within(Frame3);
    Option4 = c2.option(QStringLiteral("Option4"), QStringLiteral("All"));
    Option5 = c2.option(QStringLiteral("Option5"), QStringLiteral("Lab Tests"));
    Option6 = c2.option(QStringLiteral("Option6"), QStringLiteral("Special Diagnostics"));
    Option4->setChecked(true);
    Check2 = c2.checkBox(QStringLiteral("Check2"), QStringLiteral("Use Date"));
    DTC1 = c2.dateEdit(QStringLiteral("DTC1"), QStringLiteral("From date:"));
    DTC2 = c2.dateEdit(QStringLiteral("DTC2"), QStringLiteral("To date:"));
    Check1 = c2.checkBox(QStringLiteral("Check1"), QStringLiteral("Consultant"));
    // Check1 in front of the list already reads "Consultant", so no caption cell is laid out for
    // it.
    Combo5 = pickList(c2, QStringLiteral("Combo5"), frame::Caption::unlabelled(QStringLiteral("Consultant")));
    WanButton4 = c2.button(QStringLiteral("WanButton4"), QStringLiteral("Summary"));
    auto *g2 = new QGridLayout(Frame3);
    g2->addWidget(Option4, 0, 0);
    g2->addWidget(Option5, 0, 1);
    g2->addWidget(Option6, 0, 2);
    g2->addWidget(Check2, 1, 0);
    addDate(g2, DTC1, 1, 1);
    addDate(g2, DTC2, 2, 1);
    g2->addWidget(Check1, 3, 0);
    g2->addWidget(Combo5, 3, 1, 1, 2);
    g2->addLayout(frame::Form::buttonRow({WanButton4}), 4, 0, 1, 3);
    auto *l2 = new QVBoxLayout(summaryPage);
    l2->addWidget(Frame3);
    // This page has no grid to take the spare height; the stretch takes it and keeps the frame at
    // the top.
    l2->addStretch();

    // Tab 3: admitted and discharged patients' accounts.
    QWidget *admittedPage = frame::Form::tab(SST, QStringLiteral("Admitted Patient Accounts"));
    QGroupBox *Frame5 = form.within(admittedPage).frame(QStringLiteral("Frame5"), QStringLiteral("Reports (Admitted or Discharged Patients only)"));
    frame::Form c3 = form.within(Frame5);
    Check4 = c3.checkBox(QStringLiteral("Check4"), QStringLiteral("Consultant"));
    Combo6 = pickList(c3, QStringLiteral("Combo6"), frame::Caption::unlabelled(QStringLiteral("Consultant")));
    Check3 = c3.checkBox(QStringLiteral("Check3"), QStringLiteral("Use Date"));
    DTA1 = c3.dateEdit(QStringLiteral("DTA1"), QStringLiteral("From date:"));
    DTA2 = c3.dateEdit(QStringLiteral("DTA2"), QStringLiteral("To date:"));
    WanButton6 = c3.button(QStringLiteral("WanButton6"), QStringLiteral("Summary"));
    auto *g3 = new QGridLayout(Frame5);
    g3->addWidget(Check4, 0, 0);
    g3->addWidget(Combo6, 0, 1, 1, 2);
    g3->addWidget(Check3, 1, 0);
    // The dates start in column 1, behind the tick box, and take columns 1 and 2, the same two
    // that Combo6 spans.
    addDate(g3, DTA1, 1, 1);
    addDate(g3, DTA2, 2, 1);
    g3->addLayout(frame::Form::buttonRow({WanButton6}), 3, 0, 1, 3);
    auto *l3 = new QVBoxLayout(admittedPage);
    l3->addWidget(Frame5);
    l3->addStretch();

    auto *inside = new QVBoxLayout(Frame4);
    inside->addWidget(SST, 1);
    inside->addLayout(frame::Form::buttonRow({Command2}));
    // The frame stands centred across the window.
    auto *centred = new QHBoxLayout;
    // Stretches of 1, 10 and 1 give the frame about ten twelfths of the width: some 830 of the
    // opening 1000 pixels, before margins and spacing.
    centred->addStretch(1);
    centred->addWidget(Frame4, 10);
    centred->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(centred);
    resize(1000, 640);
}

}  // namespace reception
