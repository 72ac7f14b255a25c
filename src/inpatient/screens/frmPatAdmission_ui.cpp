// Construction of the admission screen: its areas, tabs and the wiring of its handlers.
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
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/storedtext.h"
#include "inpatient/screens/admissiontab.h"
#include "inpatient/screens/staydesk.h"
#include "reception/screens/diagnosticsview.h"
#include "reception/screens/generalchargesview.h"
#include "inpatient/screens/fieldrows.h"
#include "inpatient/screens/frmPatAdmission.h"
#include "inpatient/screens/patientaccounttab.h"
#include "reception/storedcolumns.h"

namespace inpatient {

// Each area's controls are created first and the nested layouts are put together afterwards, with
// the table of field conventions last. That order matters: the brace lists passed to the layout
// loops, to storeInto and to applyFieldConventions copy the pointers as they stand at that moment,
// so a field created after such a list would not be in it. A new field therefore needs its
// creation above, a place in a layout, and usually a row in the table at the end.
void frmPatAdmission::buildControls() {
    frame::Form form(this);
    QLabel *heading = form.heading("LbSec", "PATIENT ADMISSION SECTION");

    // Header
    Text1 = form.lineEdit("Text1", "Patient ID:");
    Text2 = form.lineEdit("Text2", "PR #");
    // Read-only stops typing but not setText, so code can still fill this box and the time box
    // below.
    Text2->setReadOnly(true);
    DT1 = form.dateEdit("DT1", "Date:");
    Text15 = form.lineEdit("Text15", "Time:");
    Text15->setReadOnly(true);
    lblStatus = form.label("lblStatus", "Not Admitted", "Status");
    cmdSave = form.button("cmdSave", "Save");
    CmdPrint = form.button("CmdPrint", "Print");
    CmdClear = form.button("CmdClear", "Clear");
    CmdDelete = form.button("CmdDelete", "Delete");
    cmdClose = form.button("cmdClose", "Close");
    cmdRefresh = form.button("cmdRefresh", "Refresh");
    CmdSearch = form.button("CmdSearch", "Search");
    WB12 = form.button("WB12", "G. Admitted : 0");
    WB13 = form.button("WB13", "SC. Admitted : 0");
    auto *header = new QHBoxLayout;
    // The caption is a widget of its own, fetched from its field, so it has to be placed
    // separately, just ahead of the field.
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, DT1, Text15}) {
        header->addWidget(frame::Form::captionLabel(w));
        header->addWidget(w);
    }
    header->addWidget(lblStatus);
    header->addStretch(1);
    auto *buttons = frame::Form::buttonRow({WB12, WB13, CmdSearch, cmdRefresh, cmdSave, CmdPrint, CmdClear, CmdDelete, cmdClose});

    // Patient
    QGroupBox *patient = form.frame("Frame1", "Patient");
    frame::Form p = form.within(patient);
    // The helper assigns Text3, Combo1 and Text4, so it has to run before the lists further down
    // copy those pointers.
    reception::patientIdentity(p, Text3, Combo1, Text4);
    DTP1 = p.dateEdit("DTP1", "Date of Birth:");
    DTP1->setVisible(false);
    // Hiding the date leaves its caption standing, so the two are hidden together; code that shows
    // the date has to show both.
    frame::Form::captionLabel(DTP1)->setVisible(false);
    reception::patientDetails(p, {"Text5", "Text6", "Combo2", "Text7", "Text8", "Text9"}, Text5, Text6, Combo2, Text7, Text8, Text9);
    Text10 = p.lineEdit("Text10", "B. P.");
    Combo3 = p.comboBox("Combo3", "Blood Donar:");
    Option1 = p.option("Option1", "Sehat Card");
    Option2 = p.option("Option2", "General");
    Text11 = p.lineEdit("Text11", "Visit ID:");
    Image1 = p.mark("Image1", "?", "Search Visit ID");
    Text16 = p.lineEdit("Text16", frame::Caption::unlabelled("Visit ID search"));
    Text16->setVisible(false);
    Image2 = p.label("Image2", "Sehat Card", "Sehat Card");
    Image3 = p.label("Image3", "Sehat Card", "Sehat Card logo");
    Image2->setVisible(false);
    Image3->setVisible(false);
    auto *patientGrid = new QGridLayout(patient);
    const QList<QWidget *> left = {Text3, Combo1, Text4, Text5, Text6, Combo2, Text7};
    const QList<QWidget *> right = {Text8, Text9, Text10, Combo3, Text11};
    // The position in the list is the grid row: Text3 is 0 and goes to row 0, Text7 is 6 and goes
    // to row 6. The right-hand fields work the same way in columns 3 and 4, so Text11, at position
    // 4, lands in row 4.
    for (int i = 0; i < left.size(); ++i) {
        patientGrid->addWidget(frame::Form::captionLabel(left[i]), i, 0);
        patientGrid->addWidget(left[i], i, 1);
    }
    auto *birthDate = new QHBoxLayout;
    birthDate->addWidget(frame::Form::captionLabel(DTP1));
    birthDate->addWidget(DTP1);
    // Row 2 is where Text4 stands in the left-hand list, so the birth date appears beside it.
    // Moving Text4 in that list means changing this row too.
    patientGrid->addLayout(birthDate, 2, 2);
    for (int i = 0; i < right.size(); ++i) {
        patientGrid->addWidget(frame::Form::captionLabel(right[i]), i, 3);
        patientGrid->addWidget(right[i], i, 4);
    }
    // Row 4 is that of Text11, so the search mark and the hidden search box follow the visit
    // number on its line. A change to the order of the right-hand list has to be repeated here.
    patientGrid->addWidget(Image1, 4, 5);
    patientGrid->addWidget(Text16, 4, 6);
    // The two options end up with the same parent, the patient frame, and radio buttons of one
    // parent exclude each other by default.
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(QStringLiteral("Admission Type:"), patient));
    typeRow->addWidget(Option1);
    typeRow->addWidget(Option2);
    typeRow->addWidget(Image2);
    typeRow->addWidget(Image3);
    // The five right-hand fields take rows 0 to 4, so row 5 is the first free one there. The row
    // spans columns 3 to 6, as wide as caption, field, mark and search box together.
    patientGrid->addLayout(typeRow, 5, 3, 1, 4);

    // Consultant
    QGroupBox *consultantBox = form.frame("Frame2", "Consultant");
    frame::Form c = form.within(consultantBox);
    Combo4 = c.comboBox("Combo4", "Department:");
    Combo5 = c.comboBox("Combo5", "Consultant:");
    Text12 = c.lineEdit("Text12", "Refered by:");
    Combo6 = c.comboBox("Combo6", "Treatment:");
    Text13 = c.lineEdit("Text13", frame::Caption::unlabelled("Package amount"));
    // Text10 belongs to the patient's area and Text12 to this one, so the call can stand no
    // earlier than here, once both exist.
    frame::storeInto({{Text10, reception::stored::VisitBloodPressure}, {Text12, reception::stored::VisitReferredBy}});
    frame::storesNoText({Text1, Text11, Text16, Text13});  // numbers: the patient's, the visit's, the package amount
    auto *consultantFields = fieldRows({Combo4, Combo5, Text12, Combo6});
    // The empty label keeps the amount in the column of the fields, directly under the treatment
    // list it follows.
    consultantFields->addRow(QString(), Text13);
    consultantBox->setLayout(consultantFields);

    // Attendant
    QGroupBox *attendant = reception::attendantFrame(form, {"Frame3", "Text17", "Combo7", "Text18", "Text19", "Text20"}, Text17,
                                                     Combo7, Text18, Text19, Text20);

    // Navigation
    WB7 = form.button("WB7", "<<");
    // The button's text is only a pair of arrows, so a screen reader is given a word to speak
    // instead.
    WB7->setAccessibleName(QStringLiteral("Previous"));
    WB8 = form.button("WB8", ">>");
    WB8->setAccessibleName(QStringLiteral("Next"));
    cmdBDon = form.button("cmdBDon", "Blood Donation");
    MsAdm = form.listGrid("MsAdm", "Admitted patients");
    // A hidden widget takes no room in a box layout, so the tabs move up until the list is shown.
    MsAdm->setVisible(false);
    auto *navigation = new QHBoxLayout;
    navigation->addStretch(1);
    navigation->addWidget(WB7);
    navigation->addWidget(cmdBDon);
    navigation->addWidget(WB8);
    navigation->addStretch(1);

    SST = form.tabs("SST", "Admission tabs");
    // SST must exist by now, since the pages are added to it.
    buildTabs();

    // Spare width is shared 3 to 2 between the patient's frame and the two frames stacked beside
    // it.
    auto *upper = new QHBoxLayout;
    upper->addWidget(patient, 3);
    auto *side = new QVBoxLayout;
    side->addWidget(consultantBox);
    side->addWidget(attendant);
    upper->addLayout(side, 2);

    // Only the tabs carry a stretch factor here, so extra height goes to them rather than to the
    // header rows.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(header);
    layout->addLayout(buttons);
    layout->addLayout(upper);
    layout->addLayout(navigation);
    layout->addWidget(MsAdm);
    layout->addWidget(SST, 1);
    resize(1010, 720);

    for (QComboBox *list : {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6, Combo7}) list->setEditable(false);
    // The next entries form chains that break at the lists, which have no row of their own: Text3
    // names Combo1, and the chain takes up again at Text4. Text16 names no follower. Members left
    // out keep their defaults, and those given must stay in declared order, as designated
    // initializers require.
    frame::applyFieldConventions(this, {{.field = Text1, .kind = frame::Kind::Count, .next = Text3},
                                        {.field = Text3, .filter = frame::KeyFilter::TextSafe, .next = Combo1},
                                        {.field = Text4, .filter = frame::KeyFilter::TextSafe, .next = Text5},
                                        {.field = Text5, .filter = frame::KeyFilter::TextSafe, .next = Text6},
                                        {.field = Text6, .filter = frame::KeyFilter::TextSafe, .next = Combo2},
                                        {.field = Text7, .filter = frame::KeyFilter::TextSafe, .next = Text8},
                                        {.field = Text8, .filter = frame::KeyFilter::TextSafe, .next = Text9},
                                        // The identity number: digits typed, the dashes put in by the screen.
                                        {.field = Text9, .filter = frame::KeyFilter::DigitsOnly, .kind = frame::Kind::Code, .next = Text10},
                                        {.field = Text10, .filter = frame::KeyFilter::TextSafe, .next = Text11},
                                        {.field = Text11, .kind = frame::Kind::Count, .next = Combo4},
                                        {.field = Text16, .kind = frame::Kind::Count},
                                        {.field = Text12, .filter = frame::KeyFilter::TextSafe, .next = Combo6},
                                        {.field = Text13, .kind = frame::Kind::WholeAmount, .next = Text17},
                                        {.field = Text17, .filter = frame::KeyFilter::TextSafe, .next = Combo7},
                                        {.field = Text18, .filter = frame::KeyFilter::TextSafe, .next = Text19},
                                        {.field = Text19, .filter = frame::KeyFilter::TextSafe, .next = Text20},
                                        {.field = Text20, .filter = frame::KeyFilter::TextSafe, .next = cmdSave}});
}

namespace {

// A tab's widget on the page of its caption.
template <class Tab>
Tab *onPage(QTabWidget *tabs, const char *caption, Tab *tab) {
    // The layout is installed on the page, and adding the widget makes the page its parent and so
    // its owner. The pointer comes back with its own type, which lets the caller create, place and
    // keep a tab in one statement.
    auto *layout = new QVBoxLayout(frame::Form::tab(tabs, QString::fromUtf8(caption)));
    // Without this the layout's default margins would leave a border around the widget.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tab);
    return tab;
}

}  // namespace

// The order of the statements fixes the tab indexes: Admission 0, Charges 1, the hidden page 2,
// Special Diagnosting 3, Lab Tests 4, Patient Account 5. A tab put in earlier shifts those after
// it, and with them the 2 used below.
void frmPatAdmission::buildTabs() {
    m_admissionTab = new AdmissionTab(*this, SST);
    // This widget is itself the page, so it is added directly and not through onPage.
    SST->addTab(m_admissionTab, QStringLiteral("Admission"));
    m_chargesTab = onPage(SST, "Charges", stayGeneralCharges(*this));
    frame::Form::tab(SST, QStringLiteral("Diagnosting"));  // the visit's history: filled by no step, kept hidden
    // Hiding a tab keeps its index, so the tabs after it still count from 3.
    SST->setTabVisible(2, false);
    m_diagnosticsTab = onPage(SST, "&Special Diagnosting", stayDiagnostics(*this));
    // The laboratory comes in two parts: the view goes on the page, while the desk is only kept in
    // a member.
    const StayLaboratoryTab lab = stayLaboratory(*this);
    m_labTab = onPage(SST, "Lab Tests", lab.view);
    m_labDesk = lab.desk;
    m_accountTab = onPage(SST, "Patient Account", new PatientAccountTab(*this));
}

}  // namespace inpatient
