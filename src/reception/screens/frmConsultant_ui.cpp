// The consultant's page's controls and their layout.
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "reception/screens/frmConsultant.h"
#include "reception/storedcolumns.h"

namespace reception {

namespace {

// A note box: several lines, its caption label above it as buddy.
QPlainTextEdit *noteBox(QWidget *parent, const QString &name, const QString &caption, QVBoxLayout *into) {
    // Makes the box with its caption and appends both to into, so the order of the calls on one
    // layout is the order down the page. The caller gets the box back to keep in a member.
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(frame::accessibleText(caption));
    // Tab leaves the box instead of typing a tab character into the note, so the keyboard can
    // travel through all four notes.
    box->setTabChangesFocus(true);
    // Three lines at least: the four notes and the visits stand in the frame together.
    box->setMinimumHeight(box->fontMetrics().lineSpacing() * 3 + 2 * (box->frameWidth() + int(box->document()->documentMargin())));
    auto *label = new QLabel(caption, parent);
    label->setBuddy(box);
    into->addWidget(label);
    // Only the box has a stretch factor; the caption keeps its own height and the box takes what
    // is left over.
    into->addWidget(box, 1);
    return box;
}

// Returns a row that no widget owns yet: the caller must add it to a layout, which then takes it
// over. A control without a caption label stands alone in its row. The stretch counts inside this
// row only; the share of the row itself is set where it is added.
QHBoxLayout *captioned(QWidget *control, int stretch = 1) {
    auto *row = new QHBoxLayout;
    if (QLabel *caption = frame::Form::captionLabel(control)) row->addWidget(caption);
    row->addWidget(control, stretch);
    return row;
}

}  // namespace

// Fills the widget pointers, which are null until this has run, so it must come before any method
// that uses a control. It makes and places the controls but connects no button and puts no entries
// into the combo boxes.
void frmConsultant::buildControls() {
    frame::Form form(this);
    FrmMn = form.frame(QStringLiteral("FrmMn"), QString());
    // Controls made through f belong inside FrmMn; the group boxes below each get a form of their
    // own in the same way, so a control has to be made through the form of the box that lays it
    // out.
    frame::Form f = form.within(FrmMn);

    DTP = f.dateEdit(QStringLiteral("DTP"), "Date:");
    Combo3 = f.comboBox(QStringLiteral("Combo3"), "Consultant:");
    Combo3->setEditable(false);
    WanButton11 = f.button(QStringLiteral("WanButton11"), QStringLiteral("Refresh"));
    MSP = f.listGrid(QStringLiteral("MSP"), QStringLiteral("Visits of the day"));
    // The starting text agrees with a grid that has not been filled yet.
    Label3 = f.label(QStringLiteral("Label3"), QStringLiteral("TOTAL : 0"), QStringLiteral("Visits listed"));
    Label4 = f.label(QStringLiteral("Label4"), QString(), QStringLiteral("Patient"));
    frame::showsStored({{Label4, stored::PatientName}});  // the patient chosen, his PR number and name

    QGroupBox *historyFrame = f.frame(QStringLiteral("FrmHistory"), QStringLiteral("History"));
    frame::Form h = f.within(historyFrame);
    Text1 = h.lineEdit(QStringLiteral("Text1"), "Code:");
    Text2 = h.lineEdit(QStringLiteral("Text2"), "Detail:");
    auto *historyLayout = new QVBoxLayout(historyFrame);
    auto *historyEntry = new QHBoxLayout;
    // The stretch given to captioned shares the spare width within each row, while these two rows
    // are added with none of their own.
    historyEntry->addLayout(captioned(Text1, 1));
    historyEntry->addLayout(captioned(Text2, 4));
    historyLayout->addLayout(historyEntry);
    Text3 = noteBox(historyFrame, QStringLiteral("Text3"), QStringLiteral("History:"), historyLayout);

    QGroupBox *prescriptionFrame = f.frame(QStringLiteral("FrmPrescription"), QStringLiteral("Prescription"));
    frame::Form p = f.within(prescriptionFrame);
    Text4 = p.lineEdit(QStringLiteral("Text4"), "Medicine:");
    Text5 = p.lineEdit(QStringLiteral("Text5"), "Name:");
    Combo1 = p.comboBox(QStringLiteral("Combo1"), "Timing:");
    Combo1->setEditable(false);
    MSPr = p.listGrid(QStringLiteral("MSPr"), QStringLiteral("Medicines found"));
    // Hidden explicitly, so showing the page does not show it too. While hidden it takes no room
    // in the layout and the prescription note gets the whole height.
    MSPr->hide();
    auto *prescriptionLayout = new QVBoxLayout(prescriptionFrame);
    auto *medicineEntry = new QHBoxLayout;
    medicineEntry->addLayout(captioned(Text4, 1));
    medicineEntry->addLayout(captioned(Text5, 3));
    medicineEntry->addLayout(captioned(Combo1, 2));
    prescriptionLayout->addLayout(medicineEntry);
    // When the grid is shown, its factor of 2 against the note's 1 gives it two thirds of the
    // spare height: of 300 pixels, 200 go to the grid and 100 to the note.
    prescriptionLayout->addWidget(MSPr, 2);
    Text6 = noteBox(prescriptionFrame, QStringLiteral("Text6"), QStringLiteral("Prescription:"), prescriptionLayout);

    QGroupBox *adviceFrame = f.frame(QStringLiteral("FrmAdvice"), QStringLiteral("Advice"));
    frame::Form a = f.within(adviceFrame);
    Combo2 = a.comboBox(QStringLiteral("Combo2"), "Advice:");
    Combo2->setEditable(false);
    auto *adviceLayout = new QVBoxLayout(adviceFrame);
    adviceLayout->addLayout(captioned(Combo2));
    Text7 = noteBox(adviceFrame, QStringLiteral("Text7"), QStringLiteral("Advice note:"), adviceLayout);
    // Both notes carry a stretch of 1 from noteBox and so share the spare height of the advice
    // frame equally.
    Text8 = noteBox(adviceFrame, QStringLiteral("Text8"), QStringLiteral("Lab Proposals:"), adviceLayout);
    // The codes look up a history line or a medicine, whose text is then added to the notes.
    frame::storeInto({{Text1, stored::HistoryCode}, {Text2, stored::HistoryDescription}, {Text3, stored::VisitHistory},
                      {Text4, stored::MedicineCode}, {Text5, stored::MedicineName}, {Text6, stored::VisitMedicine},
                      {Text7, stored::VisitAdvice}, {Text8, stored::VisitTests}});

    QGroupBox *labFrame = f.frame(QStringLiteral("FrmLabRecord"), QStringLiteral("Lab Record"));
    frame::Form l = f.within(labFrame);
    WanButton4 = l.button(QStringLiteral("WanButton4"), QStringLiteral("Laboratory Tests"));
    // The order here fixes each button's index in m_diagnostics, which stands for the tab:
    // Ultrasound is 0, ECG is 2, MRI is 4. An entry put in the middle would shift the tabs of
    // those after it.
    const QList<std::pair<QString, QString>> diagnostics{{QStringLiteral("WanButton6"), QStringLiteral("Ultrasound")},
                                                          {QStringLiteral("WanButton7"), QStringLiteral("X-RAY")},
                                                          {QStringLiteral("WanButton8"), QStringLiteral("ECG")},
                                                          {QStringLiteral("WanButton9"), QStringLiteral("CT SCan")},
                                                          {QStringLiteral("WanButton10"), QStringLiteral("MRI")}};
    auto *labLayout = new QHBoxLayout(labFrame);
    labLayout->addWidget(WanButton4);
    for (const auto &[name, caption] : diagnostics) {
        // Appends to the member list, so a second run of buildControls would double the buttons
        // and upset the match of index and tab.
        m_diagnostics << l.button(name, caption);
        labLayout->addWidget(m_diagnostics.last());
    }

    WanButton1 = f.button(QStringLiteral("WanButton1"), QStringLiteral("Save"));
    WanButton2 = f.button(QStringLiteral("WanButton2"), QStringLiteral("Print"));
    WanButton3 = f.button(QStringLiteral("WanButton3"), QStringLiteral("Clear"));
    WanButton5 = f.button(QStringLiteral("WanButton5"), QStringLiteral("Close"));

    // Left: the day and its visits; right: the notes of the chosen visit.
    auto *top = new QHBoxLayout;
    // The date keeps its natural width; the consultant row has the only stretch in this line and
    // grows with the window.
    top->addLayout(captioned(DTP, 0));
    top->addLayout(captioned(Combo3, 1));
    top->addWidget(WanButton11);
    auto *left = new QVBoxLayout;
    left->addLayout(top);
    // The visits are the only part of the left column with a stretch, so extra height goes to them
    // and not to the total or the laboratory buttons.
    left->addWidget(MSP, 1);
    left->addWidget(Label3);
    left->addWidget(labFrame);
    auto *right = new QVBoxLayout;
    right->addWidget(Label4);
    // The three frames share spare height as 2 to 3 to 3: of 400 pixels, history gets 100,
    // prescription and advice 150 each.
    right->addWidget(historyFrame, 2);
    right->addWidget(prescriptionFrame, 3);
    right->addWidget(adviceFrame, 3);
    right->addLayout(frame::Form::buttonRow({WanButton1, WanButton2, WanButton3, WanButton5}));
    auto *columns = new QHBoxLayout(FrmMn);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto *outer = new QHBoxLayout(this);
    outer->addStretch();
    // The spacers on both sides have a stretch of 0 against the frame's 40, so spare width goes to
    // the frame.
    outer->addWidget(FrmMn, 40);
    outer->addStretch();
    resize(1100, 720);

    // These four boxes take keys unfiltered and name no next field; the class declares a KeyPress
    // method for each of them.
    frame::applyFieldConventions(this, {{.field = Text1, .filter = frame::KeyFilter::None},
                                        {.field = Text2, .filter = frame::KeyFilter::None},
                                        {.field = Text4, .filter = frame::KeyFilter::None},
                                        {.field = Text5, .filter = frame::KeyFilter::None}});
    // The chain runs from the day and its visits to the notes, each note after the boxes or list
    // that feed it, and ends at the buttons. A control added to that path has to be entered here
    // at its place.
    frame::Form::tabOrder({DTP, WanButton11, MSP, Text1, Text2, Text3, Text4, Text5, Combo1, Text6, Combo2, Text7, Text8,
                           WanButton1, WanButton2, WanButton3, WanButton5});
}

}  // namespace reception
