// The registration screen's controls and their wiring.
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/ticker.h"
#include "frame/widgets/useredits.h"
#include "reception/screens/accounttab.h"
#include "reception/screens/consultationgrid.h"
#include "reception/screens/fieldrows.h"
#include "reception/screens/frmPatient.h"
#include "reception/screens/generalchargesview.h"
#include "reception/screens/diagnosticsview.h"
#include "reception/screens/receptiondesk.h"
#include "reception/screens/labreceiptbox.h"
#include "reception/screens/chargetabhost.h"
#include "reception/screens/laboratoryview.h"
#include "reception/storedcolumns.h"

namespace reception {

namespace {

// A multi-line box with its caption label as buddy and accessible name.
QTextEdit *noteBox(QWidget *parent, QFormLayout *rows, const QString &name, const QString &caption) {
    // Box and label are both children of the page passed as parent, so Qt deletes them with it;
    // the pointer returned is for use, not for deleting.
    auto *box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(frame::accessibleText(caption));
    auto *label = new QLabel(caption, parent);
    label->setBuddy(box);
    rows->addRow(label, box);
    return box;
}

}  // namespace

// Builds from the outside in: Frame5 first, then the fields, the tab pages and the buttons, and
// only then the layouts that place them. Field conventions come last because they take pointers to
// controls made above. connectHandlers dereferences nearly everything created here, so it may run
// only after this method.
void frmPatient::buildControls() {
    frame::Form form(this);
    Frame5 = form.frame("Frame5", QString());
    frame::Form f = form.within(Frame5);
    Label1 = f.label("Label1", QStringLiteral("RECEIPTION SECTION"));
    QFont heading = Label1->font();
    heading.setBold(true);
    // The heading grows from the font the label already has, not to a fixed size: a 9-point font
    // gives 13.
    heading.setPointSize(heading.pointSize() + 4);
    Label1->setFont(heading);
    Label1->setAlignment(Qt::AlignCenter);

    Text1 = f.lineEdit("Text1", "Patient ID:");
    Text2 = f.lineEdit("Text2", "PR Number:");
    // The registration number is shown here, never typed. The accounts tab is handed this same box
    // further down, so Text2 has to exist before that tab is built.
    Text2->setReadOnly(true);
    DT1 = f.dateEdit("DT1", "Date:");
    DT1->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    Text15 = f.lineEdit("Text15", "Time:");
    Text15->setReadOnly(true);
    // Text3, Combo1 and Text4 get their controls from this call, as the next two calls do for
    // their own fields. The loops and layouts below use those pointers, so the calls cannot move
    // beneath them.
    patientIdentity(f, Text3, Combo1, Text4);
    // Names and pointers are matched by position, with Text8 before Text7 in both lists.
    // Reordering one list alone would give a control another field's object name.
    patientDetails(f, {"Text5", "Text6", "Combo2", "Text8", "Text7", "Text35"}, Text5, Text6, Combo2, Text8, Text7, Text35);

    QGroupBox *attendant =
        attendantFrame(f, {"Frame2", "Text9", "Combo3", "Text10", "Text11", "Text12"}, Text9, Combo3, Text10, Text11, Text12);

    QGroupBox *consultant = f.frame("Frame3", "Consultant");
    frame::Form c = f.within(consultant);
    Combo4 = c.comboBox("Combo4", "Department:");
    Combo5 = c.comboBox("Combo5", "Consultant:");
    Text20 = c.lineEdit("Text20", "Refered by:");
    Text21 = c.lineEdit("Text21", "B. P.");
    consultant->setLayout(fieldRows({Combo4, Combo5, Text20, Text21}));
    frame::storeInto({{Text20, stored::VisitReferredBy}, {Text21, stored::VisitBloodPressure}});
    frame::storesNoText({Text1});  // a patient's number, to find him by
    // Combo1 to Combo3 come from the helper calls above, so this loop has to follow them. With
    // editing off, a value can only be picked from the list and not typed.
    for (QComboBox *box : {Combo1, Combo2, Combo3, Combo4, Combo5}) box->setEditable(false);

    SST = f.tabs("SST", "Tabs");
    QWidget *opd = frame::Form::tab(SST, "OPD");
    frame::Form o = f.within(opd);
    Consultation = new ConsultationGrid(opd);
    Text19 = o.lineEdit("Text19", "TOTAL:");
    Text19->setReadOnly(true);
    QGroupBox *receipt = o.frame("Frame4", "Receip Printing");
    Option1 = o.within(receipt).option("Option1", "Normal Size");
    Option2 = o.within(receipt).option("Option2", "Small Size");
    WanButton1 = o.within(receipt).button("WanButton1", "Print Receipt");
    // Constructed on the group box, this layout is installed at once. totalRow below is made
    // without a parent and gets its owner only when opdLayout takes it in.
    auto *receiptRow = new QHBoxLayout(receipt);
    receiptRow->addWidget(Option1);
    receiptRow->addWidget(Option2);
    receiptRow->addWidget(WanButton1);
    auto *opdLayout = new QVBoxLayout(opd);
    opdLayout->addWidget(Consultation->view(), 1);
    auto *totalRow = new QHBoxLayout;
    totalRow->addWidget(receipt);
    totalRow->addStretch();
    totalRow->addWidget(frame::Form::captionLabel(Text19));
    totalRow->addWidget(Text19);
    opdLayout->addLayout(totalRow);

    QWidget *lab = frame::Form::tab(SST, "Lab Test");
    // One set of callbacks serves the laboratory, the diagnostics, the general charges and the lab
    // receipt box, so these reach the visit and its accounts through the screen and not through
    // one another. The lambdas hold the screen's pointer, which is valid as long as the pages sit
    // inside it. chargeHost itself is a local, so whatever keeps it beyond this method needs its
    // own copy.
    const ChargeTabHost chargeHost{.visit = [this] { return chargeVisit(); },
                                   .accountsChanged = [this] { ShowAccountDetail(); },
                                   .chargesSaved = [this](ChargeKind kind, const SavedCharges &saved) { chargesSaved(kind, saved); },
                                   .orderChosen = [this](int order) { LoadAccount(2, order); },
                                   .showVisitAsStored = [this] { showStoredVisit(); }};
    // LabTest has to stay a direct child of its tab page: the tab handler in connectHandlers finds
    // the page through LabTest->parentWidget(). Wrapped in a group box, it would no longer match
    // the current page and tabChosen would not be called. The same holds for OtherCharges.
    LabTest = receptionLaboratory(chargeHost, lab);
    auto *labPage = new QVBoxLayout(lab);
    labPage->addWidget(LabTest, 1);
    // The receipt box works on the laboratory view, so it is made after LabTest is set.
    labPage->addWidget(new LabReceiptBox(LabTest, chargeHost, lab));
    QWidget *diagnostics = frame::Form::tab(SST, "&Special Diagnosting");
    Diagnostics = receptionDiagnostics(chargeHost, diagnostics);
    (new QVBoxLayout(diagnostics))->addWidget(Diagnostics);
    QWidget *accounts = frame::Form::tab(SST, " Patient Accounts");
    Accounts = new AccountTab(Text2, accounts);
    (new QVBoxLayout(accounts))->addWidget(Accounts);
    QWidget *consultation = frame::Form::tab(SST, "Consultiation");
    auto *notes = new QFormLayout(consultation);
    txtPh = noteBox(consultation, notes, QStringLiteral("txtPh"), QStringLiteral("Patient History:"));
    txtLP = noteBox(consultation, notes, QStringLiteral("txtLP"), QStringLiteral("Lab Proposals:"));
    txtPresc = noteBox(consultation, notes, QStringLiteral("txtPresc"), QStringLiteral("Prescription:"));
    // The three notes can be read and copied on this screen but not changed by the user.
    for (QTextEdit *box : {txtPh, txtLP, txtPresc}) box->setReadOnly(true);
    QWidget *otherCharges = frame::Form::tab(SST, " OPD General Exp.");
    OtherCharges = receptionGeneralCharges(chargeHost, otherCharges);
    (new QVBoxLayout(otherCharges))->addWidget(OtherCharges);

    LbRNDT1 = f.label("LbRNDT1", QString(), QStringLiteral("Consultation token"));
    LbRNDT2 = f.label("LbRNDT2", QString(), QStringLiteral("Laboratory token"));
    LbRndt3 = f.label("LbRndt3", QString(), QStringLiteral("Special diagnostics token"));
    // The token labels start empty and hidden and go into no layout below, so they take no room on
    // the screen.
    for (QLabel *token : {LbRNDT1, LbRNDT2, LbRndt3}) token->hide();

    CmdSave = f.button("CmdSave", "Save");
    CmdPrint = f.button("CmdPrint", "Print");
    CmdClear = f.button("CmdClear", "Clear");
    CmdDelete = f.button("CmdDelete", "Delete");
    CmdClose = f.button("CmdClose", "close");
    CmdSearch = f.button("CmdSearch", "Search");
    CmdSearch->setToolTip(QStringLiteral("Search for Editing"));
    WanButton5 = f.button("WanButton5", "New");
    WanButton5->setToolTip(QStringLiteral("Search for New Entry"));
    WanButton5->setAccessibleName(QStringLiteral("Search for New Entry"));
    CmdRef = f.button("CmdRef", "Refresh");
    WB7 = f.button("WB7", "<");
    // The button's face is only a sign, so the accessible name tells a screen reader what it does;
    // WB8 is treated alike.
    WB7->setAccessibleName(QStringLiteral("Previous visit"));
    WB8 = f.button("WB8", ">");
    WB8->setAccessibleName(QStringLiteral("Next visit"));

    // The order in each list is the order of the rows on the screen. It is separate from the order
    // in which Enter moves, which the conventions table at the end sets.
    auto *left = fieldRows({Text1, Text2, Text3, Combo1, Text4, Text5, Text6, Combo2});
    auto *middle = fieldRows({DT1, Text15, Text7, Text8, Text35});
    auto *top = new QGridLayout;
    top->addLayout(left, 0, 0);
    top->addLayout(middle, 0, 1);
    top->addWidget(attendant, 0, 2);
    top->addWidget(consultant, 0, 3);
    auto *frameLayout = new QVBoxLayout(Frame5);
    frameLayout->addWidget(Label1);
    frameLayout->addLayout(top);
    // The tabs alone have a stretch factor, so spare height goes to them and the heading, fields
    // and buttons keep theirs.
    frameLayout->addWidget(SST, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(WB7);
    buttons->addWidget(WB8);
    buttons->addWidget(CmdSearch);
    buttons->addWidget(WanButton5);
    buttons->addWidget(CmdRef);
    buttons->addStretch();
    for (QPushButton *b : {CmdSave, CmdPrint, CmdClear, CmdDelete, CmdClose}) buttons->addWidget(b);
    frameLayout->addLayout(buttons);
    auto *outer = new QHBoxLayout(this);
    // Equal stretches on both sides keep Frame5 centred when the window is wider than it.
    outer->addStretch();
    outer->addWidget(Frame5);
    outer->addStretch();

    Timer1 = new frame::Ticker(QStringLiteral("Timer1"), 30000, this);

    // Enter on these buttons does what a click does.
    for (QPushButton *b : {CmdSave, CmdPrint, CmdClear, CmdDelete}) b->setAutoDefault(true);

    // Installed before the conventions so that it sees only the keys the digit filter lets
    // through (the filter installed last runs first).
    Text1->installEventFilter(this);
    using frame::KeyFilter;
    // Each row names the field that follows its own: Text1 leads to Text3 and that to Combo1, then
    // a new run starts at Text4. The combo boxes appear only as targets, so their onward step is
    // not set in this table. The last run, Text20 and Text21, ends on CmdSave. A field added
    // between two others needs its own row and a change to the .next of the one before it.
    frame::applyFieldConventions(this, {{.field = Text1, .kind = frame::Kind::Count, .next = Text3},
                                        {.field = Text3, .filter = KeyFilter::TextSafe, .next = Combo1},
                                        {.field = Text4, .filter = KeyFilter::TextSafe, .next = Text5},
                                        {.field = Text5, .filter = KeyFilter::TextSafe, .next = Text6},
                                        {.field = Text6, .filter = KeyFilter::TextSafe, .next = Combo2},
                                        {.field = Text7, .filter = KeyFilter::TextSafe, .next = Text8},
                                        {.field = Text8, .filter = KeyFilter::TextSafe, .next = Text35},
                                        // The identity number: digits typed, the dashes put in by the screen.
                                        {.field = Text35, .filter = KeyFilter::DigitsOnly, .kind = frame::Kind::Code, .next = Text9},
                                        {.field = Text9, .filter = KeyFilter::TextSafe, .next = Combo3},
                                        {.field = Text10, .filter = KeyFilter::TextSafe, .next = Text11},
                                        {.field = Text11, .filter = KeyFilter::TextSafe, .next = Text12},
                                        {.field = Text12, .filter = KeyFilter::TextSafe, .next = Combo4},
                                        {.field = Text20, .filter = KeyFilter::TextSafe, .next = Text21},
                                        {.field = Text21, .filter = KeyFilter::TextSafe, .next = CmdSave}});
}

// To be called once, after buildControls: the senders must exist, and a second call would connect
// everything again, so that one click on Save would run CmdSave_Click twice.
void frmPatient::connectHandlers() {
    connect(CmdSave, &QPushButton::clicked, this, &frmPatient::CmdSave_Click);
    connect(CmdClear, &QPushButton::clicked, this, &frmPatient::CmdClear_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &frmPatient::CmdDelete_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &frmPatient::CmdPrint_Click);
    connect(WanButton1, &QPushButton::clicked, this, &frmPatient::WanButton1_Click);
    connect(CmdClose, &QPushButton::clicked, this, &frame::Screen::closeScreen);
    connect(CmdRef, &QPushButton::clicked, this, &frmPatient::CmdRef_Click);
    connect(CmdSearch, &QPushButton::clicked, this, &frmPatient::CmdSearch_Click);
    connect(WanButton5, &QPushButton::clicked, this, &frmPatient::WanButton5_Click);
    connect(WB7, &QPushButton::clicked, this, &frmPatient::WB7_Click);
    connect(WB8, &QPushButton::clicked, this, &frmPatient::WB8_Click);
    // activated comes only when the user picks an entry. Filling the list or setting its index
    // from code does not run the handler, which currentIndexChanged would do.
    connect(Combo4, &QComboBox::activated, this, &frmPatient::Combo4_Click);
    connect(Combo5, &QComboBox::activated, this, &frmPatient::Combo5_Click);
    // clicked is not sent when code checks a radio button, nor by the other button when it loses
    // its mark, so each handler runs just for the user's own click.
    connect(Option1, &QRadioButton::clicked, this, &frmPatient::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frmPatient::Option2_Click);
    // The dashes come as the user types, by whatever way; a CNIC the screen shows stays as stored.
    frame::onUserEdit(Text35, this, [this] { Text35_Change(); });
    // returnPressed carries no key, so the handler is given 13, the character code of Enter.
    connect(Text1, &QLineEdit::returnPressed, this, [this] { Text1_KeyPress(13); });
    connect(Timer1, &frame::Ticker::timeout, this, &frmPatient::Timer1_Timer);
    // Pages are told apart by widget and not by index, so tabs can be reordered without touching
    // this. Only the general charges and the laboratory are told that they came to the front. The
    // pages are already in place when this is connected, so adding them does not set it off.
    connect(SST, &QTabWidget::currentChanged, this, [this] {
        if (SST->currentWidget() == OtherCharges->parentWidget()) OtherCharges->tabChosen();
        if (SST->currentWidget() == LabTest->parentWidget()) LabTest->tabChosen();
    });
    // Text19 is read-only and follows the grid: the total is written whenever the grid reports a
    // change.
    connect(Consultation, &ConsultationGrid::totalChanged, this, [this](db::Money total) { Text19->setText(total.toString(0)); });
    // The lambda holds the screen and not a number, so m_prNo is read when the discount is typed
    // and the discount goes to the patient on screen at that moment.
    connect(Consultation, &ConsultationGrid::discountTyped, this,
            [this](int head, db::Money discount) { m_work.setDiscount(m_prNo, head, discount); });

}

}  // namespace reception
