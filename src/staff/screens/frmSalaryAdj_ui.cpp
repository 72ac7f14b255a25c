/*
 * Builds the salary adjustment screen: creates the boxes, options and buttons, lays them out in
 * three columns above the search grid, then sets field conventions, tab order and signals. Typed
 * figures lead to a recalculation, the amount and the kind of entry to a balance preview, and
 * Enter in the ID box to a search. The first load comes last, because it clears and fills widgets
 * that must already exist.
 */
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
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
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "staff/screens/frmSalaryAdj.h"
#include "staff/screens/payrollpaymentmode.h"
#include "staff/storedcolumns.h"

namespace staff {

frmSalaryAdj::frmSalaryAdj(QWidget *parent)
    : Screen(QStringLiteral("frmSalaryAdj"), QStringLiteral("Salary Adjustment"), parent, Qt::Window) {
    frame::Form form(this);
    QLabel *title = form.heading(QStringLiteral("Label10"), QStringLiteral("Salary Adjustment"));
    // The object names matter beyond looks: ClearAll refers to Text1 and Text2 by these strings,
    // so a renamed box must be renamed there too.
    Text1 = form.lineEdit(QStringLiteral("Text1"), "Month");
    Text2 = form.lineEdit(QStringLiteral("Text2"), "Employee ID:");
    Text3 = form.lineEdit(QStringLiteral("Text3"), "Name:");
    Text21 = form.lineEdit(QStringLiteral("Text21"), "Designation:");
    Text4 = form.lineEdit(QStringLiteral("Text4"), "Days:");
    Text13 = form.lineEdit(QStringLiteral("Text13"), "Category:");
    Text19 = form.lineEdit(QStringLiteral("Text19"), "Basic Pay Scale:");
    Text20 = form.lineEdit(QStringLiteral("Text20"), "Contact #");
    Text22 = form.lineEdit(QStringLiteral("Text22"), "Balance in Advance:");
    Pic1 = form.label(QStringLiteral("Pic1"), QString(), QStringLiteral("Photograph"));
    Pic1->setFixedSize(130, 136);
    Pic1->setFrameShape(QFrame::Box);

    Text14 = form.lineEdit(QStringLiteral("Text14"), "Gross Basic Pay:");
    Text5 = form.lineEdit(QStringLiteral("Text5"), "Basic Pay:");
    Text6 = form.lineEdit(QStringLiteral("Text6"), "Previous Credit:");
    Text7 = form.lineEdit(QStringLiteral("Text7"), "Other Credit:");
    Text8 = form.lineEdit(QStringLiteral("Text8"), "Deduction in Advance:");
    Text9 = form.lineEdit(QStringLiteral("Text9"), "Deduction in Over Payment:");
    Text11 = form.lineEdit(QStringLiteral("Text11"), "Other Deductions:");
    Text12 = form.lineEdit(QStringLiteral("Text12"), "Total:");
    Text15 = form.lineEdit(QStringLiteral("Text15"), "Previous Balance:");

    Text16 = form.lineEdit(QStringLiteral("Text16"), "Grand Total:");
    Text17 = form.lineEdit(QStringLiteral("Text17"), "Total Paid:");
    Option1 = form.option(QStringLiteral("Option1"), QStringLiteral("Payments"));
    Option2 = form.option(QStringLiteral("Option2"), QStringLiteral("Deduction"));
    Text23 = form.lineEdit(QStringLiteral("Text23"), "Amount:");
    // Created with the second option that belongs to Payments, which is checked just below.
    // Option1_Click does not run at that point, so the two have to agree from the start.
    m_mode = new PaymentModeFrame(form, QStringLiteral("Bank Cheque"), this);
    Text18 = form.lineEdit(QStringLiteral("Text18"), "Balance:");
    // The month, the employee and amounts: the boxes a person types in hold numbers.
    frame::storesNoText({Text2, Text4, Text14, Text5, Text6, Text7, Text8, Text9, Text11, Text17, Text23});
    Option1->setChecked(true);
    // The kind is a set of its own: left to its frame, it would also count the payment mode's
    // options inside that frame, and a second click on the chosen kind would clear it.
    auto *kind = new QButtonGroup(this);
    kind->addButton(Option1);
    kind->addButton(Option2);

    Command1 = form.button(QStringLiteral("Command1"), QStringLiteral("Save"));
    Command2 = form.button(QStringLiteral("Command2"), QStringLiteral("Salary Slip"));
    Command3 = form.button(QStringLiteral("Command3"), QStringLiteral("Clear"));
    Command4 = form.button(QStringLiteral("Command4"), QStringLiteral("Close"));
    Command5 = form.button(QStringLiteral("Command5"), QStringLiteral("Previous"));
    Command6 = form.button(QStringLiteral("Command6"), QStringLiteral("Next"));
    // Keeps both step buttons at their own size, so the ID box between them takes the spare width.
    for (QPushButton *b : {Command5, Command6}) b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    MSS = form.listGrid(QStringLiteral("MSS"), QStringLiteral("Employees found"));
    // Stays hidden until a search finds several employees; MSS_Pick hides it again.
    MSS->hide();
    // These boxes are filled by the screen alone. Text1 is among them, so the month changes only
    // through ClearAll and showMonthSalary.
    for (QLineEdit *shown : {Text1, Text3, Text21, Text13, Text19, Text20, Text22, Text12, Text15, Text16, Text18}) shown->setReadOnly(true);

    auto *person = new QFormLayout;
    auto *idRow = new QHBoxLayout;
    idRow->addWidget(Command5);
    idRow->addWidget(Text2, 1);
    idRow->addWidget(Command6);
    frame::Form::addRow(person, Text1);
    // This row holds a layout, not a single box, so the caption of Text2 is passed by hand.
    person->addRow(frame::Form::captionLabel(Text2), idRow);
    for (QLineEdit *box : {Text3, Text21, Text4, Text13, Text19, Text20, Text22}) frame::Form::addRow(person, box);
    auto *personRow = new QHBoxLayout;
    personRow->addLayout(person, 1);
    personRow->addWidget(Pic1, 0, Qt::AlignTop);

    auto *figures = new QFormLayout;
    for (QLineEdit *box : {Text14, Text5, Text6, Text7, Text8, Text9, Text11, Text12, Text15}) frame::Form::addRow(figures, box);
    auto *settlement = new QFormLayout;
    frame::Form::addRow(settlement, Text16);
    frame::Form::addRow(settlement, Text17);
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(Option1);
    kinds->addWidget(Option2);
    settlement->addRow(kinds);
    frame::Form::addRow(settlement, Text23);
    settlement->addRow(m_mode->frame());
    frame::Form::addRow(settlement, Text18);

    auto *columns = new QHBoxLayout;
    // Spare width is shared 3:2:2, so the person column with the photograph gets three sevenths of
    // it.
    columns->addLayout(personRow, 3);
    columns->addLayout(figures, 2);
    columns->addLayout(settlement, 2);
    auto *frm = new QGroupBox(this);
    frm->setObjectName(QStringLiteral("FrmMn"));
    auto *inner = new QVBoxLayout(frm);
    // A fixed height keeps the heading from taking the space meant for the grid.
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    inner->addWidget(title);
    inner->addLayout(columns);
    inner->addWidget(MSS, 1);
    inner->addStretch(0);  // the room the grid leaves while hidden
    inner->addLayout(frame::Form::buttonRow({Command1, Command2, Command3, Command4}));
    auto *layout = new QHBoxLayout(this);
    // The stretches 1, 20 and 1 centre the group with a thin margin: at a width of 1100, leaving
    // borders and spacing aside, that is 50, 1000 and 50.
    layout->addStretch(1);
    layout->addWidget(frm, 20);
    layout->addStretch(1);
    resize(1100, 620);

    // Text2 is left out because Enter there starts the search. Text17 and Text23 do not ask for
    // Enter to move on, and Text23 alone turns selectAll off. A member not named in an entry keeps
    // its default.
    frame::applyFieldConventions(this, {
        {.field = Text4, .kind = frame::Kind::Count, .enterMovesInTabOrder = true},
        {.field = Text14, .enterMovesInTabOrder = true},
        {.field = Text5, .kind = frame::Kind::WholeAmount, .enterMovesInTabOrder = true},
        {.field = Text6, .kind = frame::Kind::WholeAmount, .enterMovesInTabOrder = true},
        {.field = Text7, .kind = frame::Kind::WholeAmount, .enterMovesInTabOrder = true},
        {.field = Text8, .kind = frame::Kind::WholeAmount, .enterMovesInTabOrder = true},
        {.field = Text9, .kind = frame::Kind::WholeAmount, .enterMovesInTabOrder = true},
        {.field = Text11, .kind = frame::Kind::WholeAmount, .enterMovesInTabOrder = true},
        {.field = Text17, .kind = frame::Kind::WholeAmount},
        {.field = Text23, .kind = frame::Kind::WholeAmount, .selectAll = false},
    });
    // Runs from the employee through the figures to the amount and ends on Save. The boxes above
    // that move on Enter follow this order, so a new typed box needs a place here as well.
    frame::Form::tabOrder({Text2, Text4, Text14, Text5, Text6, Text7, Text8, Text9, Text11, Text17, Text23, Command1});
    // eventFilter handles just these two: the days box when it loses focus, and the grid for its
    // keys and loss of focus.
    for (QWidget *w : {static_cast<QWidget *>(MSS), static_cast<QWidget *>(Text4)}) w->installEventFilter(this);
    // editingFinished comes from Enter or loss of focus, not from setText, so the figures that
    // RecalcMonthSalary writes do not start it again. Text4 is not in the list because daysLeft
    // has to check the number of days before it recalculates.
    for (QLineEdit *box : {Text6, Text7, Text8, Text9, Text11}) connect(box, &QLineEdit::editingFinished, this, &frmSalaryAdj::RecalcMonthSalary);
    connect(Text2, &QLineEdit::returnPressed, this, &frmSalaryAdj::FindSalaryStaff);
    // A number typed over the loaded one is not yet anybody, however it was typed: Save waits
    // for the search. Every change counts: the screen's own settings of the box come before the
    // load that names the employee, or are a Clear.
    connect(Text2, &QLineEdit::textChanged, this, [this] { m_loaded = 0; });
    // textChanged also fires when code sets the box, not only on typing; previewAmount returns at
    // once while m_loaded is 0.
    connect(Text23, &QLineEdit::textChanged, this, &frmSalaryAdj::previewAmount);
    // clicked reports the user's choice and not a setChecked from code. Each handler renames the
    // second payment option before it previews, so that option always fits the kind chosen.
    connect(Option1, &QRadioButton::clicked, this, &frmSalaryAdj::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frmSalaryAdj::Option2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmSalaryAdj::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSalaryAdj::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmSalaryAdj::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmSalaryAdj::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmSalaryAdj::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmSalaryAdj::Command6_Click);
    // Must stay at the end: load reaches ClearAll and the payment mode frame, which use the
    // pointers assigned above.
    frame::guardLoad([this] { load(); });
}

}  // namespace staff
