// frmEmp's controls and their handlers' wiring.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/widgets/boxkinds.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/storedtext.h"
#include "staff/screens/frmEmp.h"
#include "staff/screens/picklists.h"
#include "staff/storedcolumns.h"

namespace staff {

namespace {

// A check box whose caption ("Yes"/"No") changes, beside a label that names it.
QCheckBox *captionedCheck(frame::Form &form, QFormLayout *rows, const QString &name, const QString &caption) {
    // The box's own caption is the answer, starting at "No", so the question has to come from the
    // label: the buddy link ties the two together, and the accessible name lets a screen reader
    // announce "Status:" or "Is Consultant?" instead of a bare "No".
    QCheckBox *box = form.checkBox(name, QStringLiteral("No"));
    auto *label = new QLabel(caption);
    label->setBuddy(box);
    box->setAccessibleName(frame::accessibleText(caption));
    rows->addRow(label, box);
    return box;
}

}  // namespace

// Builds the screen from the inside out: each group's controls and rows first, then the columns
// that hold the groups, then the fixed list entries. It has to run before connectHandlers(), which
// uses the control pointers and WB slots filled here. A button's index in WB is also the number in
// its object name: 1 to 4 move departments, 5 to 10 serve the two pictures, 11 saves the departure
// and 12 to 20 form the bottom row. Slot 0 stays unused.
void frmEmp::buildControls() {
    frame::Form form(this);

    QGroupBox *personal = form.frame(QStringLiteral("Frame1"), QString());
    frame::Form in = form.within(personal);
    Text1 = in.lineEdit("Text1", "Employee ID:");
    Text2 = in.lineEdit("Text2", "Name:");
    Text3 = in.lineEdit("Text3", "Father Name:");
    Text4 = in.lineEdit("Text4", "CNIC:");
    Combo1 = in.comboBox("Combo1", "Gender:");
    DTB = in.dateEdit("DTB", "Date of Birth:");
    Text5 = in.lineEdit("Text5", "Mobile #");
    Text6 = in.lineEdit("Text6", "Contact #");
    Text7 = in.lineEdit("Text7", "Acad: Qualification:");
    Text8 = in.lineEdit("Text8", "Prof: Qualification:");
    Text9 = in.lineEdit("Text9", "Specialization:");
    Text10 = in.lineEdit("Text10", "Address:");
    Text11 = in.lineEdit("Text11", "Remarks:");
    // Each line edit of this screen is handed either to storeInto with its column or to
    // storesNoText: Text12 and Text13 follow in their own groups, and Text1 and Text14 are the two
    // without a text column. A line edit added here needs one of the two calls as well.
    frame::storeInto({{Text2, stored::EmployeeName}, {Text3, stored::FatherName}, {Text4, stored::EmployeeCnic},
                      {Text5, stored::Mobile}, {Text6, stored::Contact}, {Text7, stored::Academic}, {Text8, stored::Professional},
                      {Text9, stored::Speciality}, {Text10, stored::EmployeeAddress}, {Text11, stored::EmployeeRemarks}});
    frame::storesNoText({Text1});  // the employee's number
    Combo3 = in.comboBox("Combo3", "Department:");
    Combo2 = in.comboBox("Combo2", "Basic Pay Scale:");
    DTH = in.dateEdit("DTH", "Date of Hiring:");
    auto *personalRows = new QFormLayout(personal);
    // The list type is spelled out because line edits, combo boxes and date edits are mixed, and
    // the compiler cannot deduce one element type from them. The order of the list is the order of
    // the rows, whatever the control's number.
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, Text3, Text4, Combo1, DTB, Text5, Text6, Text7, Text8, Text9,
                                                       Text10, Text11, Combo3, Combo2, DTH})
        frame::Form::addRow(personalRows, w);
    // Added after the loop so that the consultant question stands below the date of hiring, with
    // the fee directly under it.
    mmCC = captionedCheck(in, personalRows, QStringLiteral("mmCC"), QStringLiteral("Is Consultant?"));
    Text14 = in.lineEdit("Text14", "Cons. Fee:");
    frame::setKind(Text14, frame::Kind::Amount);  // every key, as the screen's boxes take them, yet only an amount
    frame::storesNoText({Text14});
    frame::Form::addRow(personalRows, Text14);

    QGroupBox *designation = form.frame(QStringLiteral("Frame2"), QStringLiteral("Designation"));
    frame::Form inDesignation = form.within(designation);
    Combo4 = inDesignation.comboBox("Combo4", "Category:");
    Combo5 = inDesignation.comboBox("Combo5", "Staff Type:");
    Combo6 = inDesignation.comboBox("Combo6", "Designation:");
    auto *designationRows = new QFormLayout(designation);
    for (QWidget *w : {Combo4, Combo5, Combo6}) frame::Form::addRow(designationRows, w);
    Combo7 = form.comboBox("Combo7", "Duty Type:");
    Text12 = form.lineEdit("Text12", "Duty Remarks:");
    frame::storeInto({{Text12, stored::DutyRemarks}});
    // This layout has no group box of its own. It gets its parent when it is added to the
    // right-hand column below, and its controls are placed through that.
    auto *dutyRows = new QFormLayout;
    frame::Form::addRow(dutyRows, Combo7);
    frame::Form::addRow(dutyRows, Text12);

    QGroupBox *departure = form.frame(QStringLiteral("Frame3"), QStringLiteral("Departure"));
    frame::Form inDeparture = form.within(departure);
    auto *departureRows = new QFormLayout(departure);
    mmC1 = captionedCheck(inDeparture, departureRows, QStringLiteral("mmC1"), QStringLiteral("Status:"));
    DTDep = inDeparture.dateEdit("DTDep", "Date:");
    Text13 = inDeparture.lineEdit("Text13", "Remarks:");
    frame::storeInto({{Text13, stored::DepartureRemarks}});
    frame::Form::addRow(departureRows, DTDep);
    frame::Form::addRow(departureRows, Text13);
    // The departure has a save button of its own, apart from WB[12] in the bottom row. Added
    // without a label, it spans both columns of the form.
    WB[11] = inDeparture.button("WB11", QStringLiteral("Save employee Departure Status"));
    departureRows->addRow(WB[11]);

    QGroupBox *opd = form.frame(QStringLiteral("Frame4"), QStringLiteral("OPD Attachement"));
    frame::Form inOpd = form.within(opd);
    MSDp = inOpd.listGrid("MSDp", QStringLiteral("Departments"));
    MSAD = inOpd.listGrid("MSAD", QStringLiteral("Attached with Departments"));
    // The department numbers' narrow columns show their heading whole.
    MSDp->fitColumn(1);
    MSAD->fitColumn(2);
    // The pairs stand in the order shown from top to bottom, while the number picks the slot, the
    // handler and the tip. The tips are therefore indexed by button number, with an empty entry at
    // 0: the second button shown is {4, ">>"} and takes moveTips[4], "Move All to Right".
    // Reordering the pairs is harmless, but renumbering one means changing the tips and the click
    // table too.
    const std::pair<int, const char *> moves[] = {{1, ">"}, {4, ">>"}, {2, "<"}, {3, "<<"}};
    const QString moveTips[] = {{}, QStringLiteral("Move Selected to Right"), QStringLiteral("Move Selected to Left"),
                                QStringLiteral("Move All to Left"), QStringLiteral("Move All to Right")};
    auto *moveColumn = new QVBoxLayout;
    for (const auto &[n, mark] : moves) {
        WB[n] = inOpd.button(QStringLiteral("WB%1").arg(n), QString::fromLatin1(mark));
        WB[n]->setToolTip(moveTips[n]);
        // The visible caption is only an arrow mark, so the tip's words double as the name for
        // assistive tools.
        WB[n]->setAccessibleName(moveTips[n]);
        moveColumn->addWidget(WB[n]);
    }
    // Three columns: the department list, the move buttons and the attached list. The headings
    // take row 0 above the two lists, leaving the cell over the buttons empty.
    auto *opdGrid = new QGridLayout(opd);
    opdGrid->addWidget(new QLabel(QStringLiteral("Departments")), 0, 0);
    opdGrid->addWidget(new QLabel(QStringLiteral("Attached with Departments")), 0, 2);
    opdGrid->addWidget(MSDp, 1, 0);
    opdGrid->addLayout(moveColumn, 1, 1);
    opdGrid->addWidget(MSAD, 1, 2);

    // Builds one picture group. The three numbers are the slots for add, download and delete, in
    // that order, and must agree with the connections in connectHandlers(): 5, 6, 7 for the photo
    // and 8, 9, 10 for the card. The last parameter is a reference to a pointer, so the call sets
    // the member Image1 or Image2 itself.
    auto pictureFrame = [&](const QString &shape, const QString &caption, const QString &image, int add, int download, int remove,
                            QLabel *&box) {
        // The local name hides the namespace only for ordinary use: before "::" the compiler looks
        // for namespaces and types alone, so frame::Form still resolves below.
        QGroupBox *frame = form.frame(shape, caption);
        frame::Form inFrame = form.within(frame);
        box = inFrame.label(image, QString(), caption);
        box->setAlignment(Qt::AlignCenter);
        WB[add] = inFrame.button(QStringLiteral("WB%1").arg(add), QStringLiteral("Add Image"));
        WB[download] = inFrame.button(QStringLiteral("WB%1").arg(download), QStringLiteral("Download image on desktop"));
        WB[remove] = inFrame.button(QStringLiteral("WB%1").arg(remove), QStringLiteral("Delete Image"));
        auto *column = new QVBoxLayout(frame);
        column->addWidget(box, 1, Qt::AlignCenter);
        column->addLayout(frame::Form::buttonRow({WB[add], WB[download], WB[remove]}));
        return frame;
    };
    QGroupBox *photo = pictureFrame(QStringLiteral("Shape0"), QStringLiteral("Image"), QStringLiteral("Image1"), 5, 6, 7, Image1);
    QGroupBox *card = pictureFrame(QStringLiteral("Shape3"), QStringLiteral("CNIC Image"), QStringLiteral("Image2"), 8, 9, 10, Image2);

    // The row follows this order, not the numbers, which puts Close (16) last.
    const std::pair<int, const char *> commands[] = {{12, "Save"}, {13, "Print"}, {14, "Clear"}, {15, "Delete"}, {17, "Search"},
                                                     {18, "Prev"}, {19, "Next"}, {20, "Add Details"}, {16, "Close"}};
    auto *commandRow = new QHBoxLayout;
    for (const auto &[n, caption] : commands) {
        WB[n] = form.button(QStringLiteral("WB%1").arg(n), QString::fromLatin1(caption));
        commandRow->addWidget(WB[n]);
    }
    WB[18]->setToolTip(QStringLiteral("Previous"));

    auto *right = new QVBoxLayout;
    right->addWidget(designation);
    right->addLayout(dutyRows);
    right->addWidget(departure);
    // The department group alone stretches in this column, so extra height goes to its two lists.
    right->addWidget(opd, 1);
    auto *pictures = new QVBoxLayout;
    pictures->addWidget(photo);
    pictures->addWidget(card);
    // Takes up the spare height so that both pictures stay at the top.
    pictures->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(personal);
    top->addLayout(right, 1);
    top->addLayout(pictures);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(commandRow);

    Combo1->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
    // Scales are entered as text in rising order, so scale n sits at index n - 1: scale 5 is at
    // index 4.
    for (int scale = 1; scale <= 22; ++scale) Combo2->addItem(QString::number(scale));
    for (QDateEdit *date : {DTB, DTH, DTDep}) date->setDisplayFormat(QStringLiteral("dd-MMMM-yyyy"));
}

// To be run once, after buildControls(): a second run would connect everything again, and each
// click would then call its handler twice.
void frmEmp::connectHandlers() {
    // Despite its name, the handler runs only when Enter is pressed in the box, not on each key.
    connect(Text1, &QLineEdit::returnPressed, this, &frmEmp::Text1_KeyPress);
    for (QComboBox *list : {Combo1, Combo2, Combo4, Combo5, Combo6, Combo7}) refuseTyping(list);
    refuseTyping(Combo3, Combo2);
    // activated comes only from the user's choice. Code that sets Combo4 or Combo5 itself must
    // refill the dependent list on its own.
    connect(Combo4, qOverload<int>(&QComboBox::activated), this, [this] { fillStaffTypes(); });
    connect(Combo5, qOverload<int>(&QComboBox::activated), this, [this] { fillDesignations(); });
    // toggled, unlike activated, also fires when code changes the box, so showing a record whose
    // tick differs from the present one runs these handlers too.
    connect(mmC1, &QCheckBox::toggled, this, [this] { statusChanged(); });
    connect(mmCC, &QCheckBox::toggled, this, [this] { consultantChanged(); });
    // Only handlers without arguments fit this table. The picture buttons, 5 to 10, need to say
    // which picture or record they mean and are connected one by one below.
    const std::pair<int, void (frmEmp::*)()> clicks[] = {
        {12, &frmEmp::WB12_Click}, {13, &frmEmp::WB13_Click}, {14, &frmEmp::WB14_Click}, {15, &frmEmp::WB15_Click},
        {16, &frmEmp::WB16_Click}, {17, &frmEmp::WB17_Click}, {18, &frmEmp::WB18_Click}, {19, &frmEmp::WB19_Click},
        {20, &frmEmp::WB20_Click}, {11, &frmEmp::WB11_Click}, {1, &frmEmp::WB1_Click},   {4, &frmEmp::WB4_Click},
        {2, &frmEmp::WB2_Click},   {3, &frmEmp::WB3_Click}};
    for (const auto &[n, handler] : clicks) connect(WB[n], &QPushButton::clicked, this, handler);
    connect(WB[5], &QPushButton::clicked, this, [this] { addPicture(StaffPicture::Photo); });
    connect(WB[8], &QPushButton::clicked, this, [this] { addPicture(StaffPicture::Card); });
    connect(WB[7], &QPushButton::clicked, this, [this] { deletePicture(StaffPicture::Photo); });
    connect(WB[10], &QPushButton::clicked, this, [this] { deletePicture(StaffPicture::Card); });
    // The lambda holds the screen, not a copy of m_loaded, so the value used is the one current at
    // the click.
    connect(WB[6], &QPushButton::clicked, this, [this] { picRetrieve1(m_loaded); });
    connect(WB[9], &QPushButton::clicked, this, [this] { picRetrieve2(m_loaded); });
}

}  // namespace staff
