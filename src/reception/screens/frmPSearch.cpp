/*
 * Finds a patient or visit and hands the chosen row to the screen it was wanted for. LoadRecord
 * turns the caller's arguments into m_purpose, which goes into the query, decides whether Text6 is
 * used, and finally picks the screen to open and the number it receives. Searches all pass through
 * search(), which builds one statement from the boxes and gives it to m_rows, the model behind
 * DgSr. The Insert button, a double click and Enter in the grid meet in WanButton1_Click, which
 * closes the finder before opening the next screen.
 */
#include "reception/screens/frmPSearch.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/screenopen.h"
#include "frame/widgets/searchrows.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"
#include "reception/screens/frmPatient.h"
#include "reception/visitnumbers.h"

namespace reception {

namespace {

const QString PressEnter = QStringLiteral("Press \"Enter\" after typing.");

// SNO, MSNO (hidden), PRNo, PID, PName, Gender, Address, PContactNo, DepName, RgDate, RTime,
// Admit Status; the row counter before them is hidden.
constexpr int ColumnTwips[] = {0, 600, 0, 1200, 640, 2500, 700, 2200, 1065, 975, 990, 1005, 1000};

// An admission caller wins whatever the mode. For other callers, a mode that is not a new entry
// falls to Editing, unknown values included.
FinderPurpose purposeOf(int caller, int mode) {
    if (caller == SearchCallerAdmission) return FinderPurpose::Admission;
    return mode == SearchModeNewEntry ? FinderPurpose::NewEntry : FinderPurpose::Editing;
}

}  // namespace

frmPSearch::frmPSearch(QWidget *parent) : Screen(QStringLiteral("frmPSearch"), QStringLiteral("Patient Search"), parent, Qt::Window) {
    buildControls();
    connectHandlers();
}

void frmPSearch::buildControls() {
    frame::Form form(this);
    Text1 = form.lineEdit("Text1", "Name:");
    Text2 = form.lineEdit("Text2", "Contact #:");
    Text3 = form.lineEdit("Text3", "Address:");
    Text4 = form.lineEdit("Text4", "PRNo:");
    Text5 = form.lineEdit("Text5", "PID #:");
    Text6 = form.lineEdit("Text6", "Visit ID #:");
    frame::storesNoText({Text1, Text2, Text3, Text4, Text5, Text6});  // a search
    for (QLineEdit *box : {Text4, Text5, Text6}) box->setToolTip(PressEnter);
    DgSr = form.gridView("DgSr", frame::Caption::unlabelled(QStringLiteral("Patients")));
    m_rows = new frame::SearchRows(this);
    DgSr->setModel(m_rows);
    // Column numbers count the hidden row counter as 0, so 3 is PRNo, 10 RgDate and 12 Admit
    // Status.
    DgSr->fitColumn(3, longestPrNumber());
    DgSr->fitColumn(10, frame::LongestIsoDate);
    DgSr->fitColumn(12, QStringLiteral("Discharged"));
    for (int c = 0; c < int(std::size(ColumnTwips)); ++c) DgSr->setColWidth(c, ColumnTwips[c]);
    WanButton1 = form.button("WanButton1", "Insert");
    WanButton5 = form.button("WanButton5", "Close");

    auto *boxes = new QGridLayout;
    const QList<QLineEdit *> order = {Text1, Text2, Text3, Text4, Text5, Text6};
    // Three caption and box pairs to a row. Text5 has i = 4, so it goes to row 1 with its caption
    // in column 2 and its box in column 3.
    for (int i = 0; i < order.size(); ++i) {
        boxes->addWidget(frame::Form::captionLabel(order[i]), i / 3, (i % 3) * 2);
        boxes->addWidget(order[i], i / 3, (i % 3) * 2 + 1);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(DgSr, 1);
    layout->addLayout(frame::Form::buttonRow({WanButton1, WanButton5}));
    frame::Form::tabOrder({Text1, Text2, Text3, Text4, Text5, Text6, DgSr, WanButton1, WanButton5});
    resize(1000, 520);
}

void frmPSearch::connectHandlers() {
    // Typed names keep their apostrophes: every box reaches the search as a bound value.
    frame::applyFieldConventions(this, {{.field = Text1, .next = DgSr},
                                        {.field = Text2, .next = DgSr},
                                        {.field = Text3, .next = DgSr},
                                        {.field = Text4},
                                        {.field = Text5, .kind = frame::Kind::Count},
                                        {.field = Text6, .kind = frame::Kind::Count}});
    for (QLineEdit *box : {Text1, Text4, Text5, Text6}) connect(box, &QLineEdit::returnPressed, this, &frmPSearch::SearchVisits);
    connect(Text3, &QLineEdit::textChanged, this, &frmPSearch::SearchVisits);
    connect(DgSr, &QAbstractItemView::doubleClicked, this, &frmPSearch::WanButton1_Click);
    // Lets eventFilter see the grid's key presses before the grid does.
    DgSr->installEventFilter(this);
    connect(WanButton1, &QPushButton::clicked, this, &frmPSearch::WanButton1_Click);
    connect(WanButton5, &QPushButton::clicked, this, &frmPSearch::WanButton5_Click);
}

// A missing argument reads as 0, since QVariantList::value gives an invalid QVariant past the end.
// The purpose and the state of Text6 must be set before the search, which reads both.
void frmPSearch::LoadRecord(const QVariantList &arguments) {
    m_purpose = purposeOf(arguments.value(0).toInt(), arguments.value(1).toInt());
    // The external visit number belongs to admissions only.
    Text6->setEnabled(m_purpose == FinderPurpose::Admission);
    // Removes a number left from an earlier admission search, which could not be edited in the
    // disabled box.
    if (!Text6->isEnabled()) Text6->clear();
    frame::guardLoad([this] { search(); });
}

// Takes all the boxes together, whichever of them started the search, and replaces the statement
// behind the grid.
void frmPSearch::search() {
    FinderBoxes typed;
    typed.name = Text1->text();
    typed.contact = Text2->text();
    typed.address = Text3->text();
    typed.prNo = Text4->text();
    typed.pid = frame::countIn(Text5);
    typed.visitId = Text6->isEnabled() ? frame::countIn(Text6) : 0;
    m_rows->setStatement(finderSearch(m_purpose, typed, ui::Clock::today()));
}

// For the box signals, which need their own guard; LoadRecord calls search() under guardLoad
// instead.
void frmPSearch::SearchVisits() {
    frame::guard([this] { search(); });
}

// Enter in the grid chooses the row as a double click does. Returning true stops the key there, so
// the grid does not act on it as well; other events go on to the base class.
bool frmPSearch::eventFilter(QObject *watched, QEvent *event) {
    if (watched == DgSr && event->type() == QEvent::KeyPress && frame::isEnterKey(static_cast<QKeyEvent *>(event)->key())) {
        WanButton1_Click();
        return true;
    }
    return Screen::eventFilter(watched, event);
}

void frmPSearch::WanButton1_Click() {
    const int row = DgSr->Row();
    if (row < 1) return;
    // Grid row 0 is the heading, so grid row 1 is record 0 of the model.
    const QHash<QString, QVariant> chosen = m_rows->record(row - 1);
    const qint64 sno = chosen.value(QStringLiteral("sno")).toLongLong();
    const qint64 pid = chosen.value(QStringLiteral("pid")).toLongLong();
    // The purpose and both numbers are copied to locals before closeScreen, so the switch below
    // does not read from a screen already closed.
    const FinderPurpose purpose = m_purpose;
    // For an admission, a row with another status is passed over without a message and the finder
    // stays open for another choice.
    if (purpose == FinderPurpose::Admission && chosen.value(QStringLiteral("admit status")).toString() != QLatin1String("Admitted")) return;
    // The finder goes first (it is deleted later); the caller's screen, found by name, takes the row.
    closeScreen();
    switch (purpose) {
    // A new entry takes the patient's pid, marked by PatientNumberArgument, because it needs the
    // patient and not the visit found; the other two purposes pass the row's sno.
    case FinderPurpose::NewEntry: frame::openScreen(QStringLiteral("frmPatient"), {}, {PatientNumberArgument, pid}); break;
    case FinderPurpose::Editing: frame::openScreen(QStringLiteral("frmPatient"), {}, {sno, 1}); break;
    case FinderPurpose::Admission: frame::openScreen(QStringLiteral("frmPatAdmission"), {}, {sno}); break;
    }
}

void frmPSearch::WanButton5_Click() { closeScreen(); }

}  // namespace reception
