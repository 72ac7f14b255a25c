/*
 * Runs the consultant's working page: a day's patients in one grid, and the notes of the chosen
 * visit beside it. Choosing a row sets Label4 and m_prNo, opens the boxes the user's rights allow
 * and loads the notes; code boxes and phrase combos then append entries to those notes on Enter.
 * The first such entry locks the day list until a save succeeds or is refused, so the notes cannot
 * be swapped for another visit's in between. m_loading keeps grid and date signals quiet while the
 * page fills itself. m_read, taken when the notes are loaded, goes back to the store with the
 * save.
 */
#include "reception/screens/frmConsultant.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/screenopen.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "reception/visitprints.h"

namespace reception {

using frame::Right;

namespace {

const QString LineBreak = QStringLiteral("\r\n");
// The chosen PR number after a clear: no visit.
const QString NoVisit = QStringLiteral("0");

// Day list columns.
enum DayColumn { PatientName = 1, Opd = 4, PrNumber = 6 };
// Medicine list columns.
enum MedicineColumn { MedicineCode = 2, MedicineName = 3 };

// A note as stored: its lines separated by CR LF, whatever the box keeps.
QString note(const QPlainTextEdit *box) {
    // Both kinds of line end are first brought to a bare LF, then each LF becomes CR LF. Without
    // the first step an existing CR LF would turn into CR CR LF. For example "a\r\nb\nc" becomes
    // "a\nb\nc" and then "a\r\nb\r\nc".
    QString text = box->toPlainText();
    text.replace(LineBreak, QStringLiteral("\n"));
    text.replace(u'\n', LineBreak);
    return text;
}

void setNote(QPlainTextEdit *box, QString text) {
    text.replace(LineBreak, QStringLiteral("\n"));
    box->setPlainText(text);
}

void appendToNote(QPlainTextEdit *box, const QString &entry) {
    // The whole text is set anew, which puts the cursor back at the start and drops the box's undo
    // history; the cursor is therefore moved to the end, where the entry just added is in view.
    setNote(box, note(box) + entry);
    box->moveCursor(QTextCursor::End);
}

}  // namespace

frmConsultant::frmConsultant(QWidget *parent)
    : Screen(QStringLiteral("frmConsultant"), QStringLiteral("Consultant Page"), parent, Qt::Window) {
    // The controls must exist before the filters and connections below can refer to them.
    buildControls();

    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, Text4, Text5, Combo1, Combo2, Combo3, MSPr, DTP})
        w->installEventFilter(this);
    connect(DTP, &QDateEdit::dateChanged, this, [this] { frame::guard([this] { LoadDayList(); }); });
    connect(WanButton11, &QPushButton::clicked, this, [this] { frame::guard([this] { LoadDayList(); }); });
    connect(MSP, &QTableWidget::cellClicked, this, [this] { MSP_Click(); });
    // Moving by keyboard changes the current cell without a click, so this covers it; moving
    // within one row loads nothing. The click signal above is still needed for a click on the row
    // that is already current.
    connect(MSP, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow) {
        if (row != previousRow) MSP_Click();
    });
    connect(MSPr, &QTableWidget::cellDoubleClicked, this, [this] { MSPr_DblClick(); });
    connect(WanButton1, &QPushButton::clicked, this, &frmConsultant::WanButton1_Click);
    connect(WanButton2, &QPushButton::clicked, this, &frmConsultant::WanButton2_Click);
    connect(WanButton3, &QPushButton::clicked, this, &frmConsultant::WanButton3_Click);
    connect(WanButton4, &QPushButton::clicked, this, &frmConsultant::WanButton4_Click);
    connect(WanButton5, &QPushButton::clicked, this, &frmConsultant::WanButton5_Click);
    // The button's place in m_diagnostics, counted from 0, is also the tab it opens.
    for (int tab = 0; tab < m_diagnostics.size(); ++tab)
        connect(m_diagnostics.at(tab), &QPushButton::clicked, this, [this, tab] { openSpecialDiagnostics(tab); });

    frame::guardLoad([this] {
        // Setting the date may emit dateChanged, which would load the list before Combo3 holds its
        // entry. The flag makes that call return at once; the list is loaded below, after ClearAll
        // has filled Combo3.
        m_loading = true;
        DTP->setDate(ui::Clock::today());
        m_loading = false;
        ClearAll();
        LoadDayList();
        ApplyConsultantLocks();
        // These two rights do not depend on a chosen patient, so they are applied once here and
        // not in ApplyConsultantLocks.
        WanButton1->setEnabled(frame::hasRight(Right::ConsultationSave));
        WanButton2->setEnabled(frame::hasRight(Right::ConsultationReport));
    });
}

// Returning true swallows the event, returning false lets the control handle it as usual. Enter is
// passed to the handlers as 13 and Escape as 27.
bool frmConsultant::eventFilter(QObject *watched, QEvent *event) {
    if (watched == MSPr && event->type() == QEvent::FocusOut) {
        hideMedicineList();
        return false;
    }
    // A mouse release on the date box reloads the list even when the date stays the same, which
    // dateChanged would not report.
    if (watched == DTP && event->type() == QEvent::MouseButtonRelease) {
        frame::guard([this] { LoadDayList(); });
        return false;
    }
    if (event->type() != QEvent::KeyPress) return Screen::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Combo3 shows the user's setting; keys other than the focus moves do nothing there.
    if (watched == Combo3) return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    const bool enter = frame::isEnterKey(key);
    if (watched == MSPr && (enter || key == Qt::Key_Escape)) {
        MSPr_KeyPress(enter ? 13 : 27);
        return true;
    }
    if (!enter) return Screen::eventFilter(watched, event);
    if (watched == Text1) Text1_KeyPress(13);
    else if (watched == Text2) Text2_KeyPress(13);
    else if (watched == Text4) Text4_KeyPress(13);
    else if (watched == Text5) Text5_KeyPress(13);
    else if (watched == Combo1) Combo1_KeyPress(13);
    else if (watched == Combo2) Combo2_KeyPress(13);
    else return Screen::eventFilter(watched, event);
    // Enter ends here even when the handler declined it, for instance because its box is
    // read-only.
    return true;
}

// Returns the page to no chosen visit and refills the three combos. Combo3 gets its entry here,
// and LoadDayList takes its code from that entry, so a first load has to follow this call. The
// lock on the day list is left as it is.
void frmConsultant::ClearAll() {
    frame::ClearTextBoxes(this);
    m_prNo = NoVisit;
    m_read = {};
    Combo1->clear();
    frame::FillCombo(ConsultantStore::timings(), Combo1, false, false);
    Combo2->clear();
    frame::FillCombo(ConsultantStore::advicePhrases(), Combo2, false, false);
    Combo3->clear();
    Combo3->addItem(m_store.seePat(frame::session().userId));
    hideMedicineList();
}

void frmConsultant::LoadDayList() {
    if (m_loading) return;
    m_loading = true;
    // Filling the grid can change its current cell, and MSP_Click must not take that for a choice.
    // The destructor lowers the flag on every way out, also when the query throws; otherwise no
    // list or row would load again.
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_loading};
    frame::FillGrid(ConsultantStore::dayList(DTP->date(), frame::ComboCode(Combo3->currentText())), MSP);
    // The PR number gets room for its twelve characters (800 twips cut it off).
    MSP->setColWidths(0, {600, 2100, 700, 750, 1300, 1300, 1300, 0, 0});
    // Rows() counts the heading, so a grid of 5 rows shows "TOTAL : 4".
    Label3->setText(QStringLiteral("TOTAL : ") + QString::number(MSP->Rows() - 1));
    // An empty Label4 means that no patient is chosen, so it must be cleared before
    // ApplyConsultantLocks looks at it.
    Label4->clear();
    Text1->clear();
    Text2->clear();
    Text3->clear();
    ApplyConsultantLocks();
}

// Label4's text serves as the page's mark of a chosen patient: MSP_Click sets it and LoadDayList
// clears it. A grid with only its heading has no patient, whatever the label says.
bool frmConsultant::patientChosen() const { return MSP->Rows() > 1 && !Label4->text().trimmed().isEmpty(); }

// Gives the number in the grid's current row, or an empty string on the heading or no row. m_prNo,
// by contrast, is the visit whose notes were last loaded, and "0" after a clear.
QString frmConsultant::currentRowPrNumber() const {
    const int row = MSP->Row();
    return row >= 1 ? MSP->TextMatrix(row, PrNumber) : QString();
}

// Each group of controls opens only with both a chosen patient and its own right. Text boxes
// become read-only, so their text can still be read and copied, while combos and buttons are
// disabled. Call it after any change to Label4 or the current row.
void frmConsultant::ApplyConsultantLocks() {
    const bool chosen = patientChosen();
    const bool history = chosen && frame::hasRight(Right::ConsultationHistory);
    const bool proposals = chosen && frame::hasRight(Right::ConsultationLabProposals);
    const bool prescription = chosen && frame::hasRight(Right::ConsultationLabPrescription);
    const bool record = chosen && frame::hasRight(Right::ConsultationLabRecord);
    for (QLineEdit *box : {Text1, Text2}) box->setReadOnly(!history);
    Text3->setReadOnly(!history);
    Text8->setReadOnly(!proposals);
    for (QLineEdit *box : {Text4, Text5}) box->setReadOnly(!prescription);
    for (QPlainTextEdit *box : {Text6, Text7}) box->setReadOnly(!prescription);
    Combo1->setEnabled(prescription);
    Combo2->setEnabled(prescription);
    for (QPushButton *button : m_diagnostics) button->setEnabled(record);
    // The store is asked for an order only when the right and the patient are there, since &&
    // stops at the first false.
    WanButton4->setEnabled(record && m_store.hasLaboratoryOrder(currentRowPrNumber()));
}

void frmConsultant::MSP_Click() {
    if (m_loading || m_dayListLocked || MSP->Rows() < 2 || MSP->Row() < 1) return;
    frame::guard([this] {
        const int row = MSP->Row();
        Label4->setText(QStringLiteral("PRNO : ") + MSP->TextMatrix(row, PrNumber) + QStringLiteral("    Patient Name : ") +
                        MSP->TextMatrix(row, PatientName) + QStringLiteral("   OPD : ") + MSP->TextMatrix(row, Opd));
        // Label4 must be set by now, because the locks read it; m_prNo must be set before
        // LoadVisitNotes, which reads that.
        ApplyConsultantLocks();
        m_prNo = MSP->TextMatrix(row, PrNumber);
        LoadVisitNotes();
    });
}

void frmConsultant::LoadVisitNotes() {
    for (QLineEdit *box : {Text1, Text2}) box->clear();
    for (QPlainTextEdit *box : {Text3, Text6, Text7, Text8}) box->clear();
    // The record is read before the notes, so m_read is never newer than the text on screen when
    // it is handed to saveNotes.
    m_read = frame::RecordRead::of(ConsultantStore::notesRecord(m_prNo));
    const VisitNotes n = m_store.notes(m_prNo);
    if (!n.history.isEmpty()) setNote(Text3, n.history);
    if (!n.medicine.isEmpty()) setNote(Text6, n.medicine);
    if (!n.advice.isEmpty()) setNote(Text7, n.advice);
    if (!n.tests.isEmpty()) setNote(Text8, n.tests);
}

// Called after an entry is appended to a note. Disabling the grid stops mouse and keys, and the
// flag stops MSP_Click when the current cell changes by other means.
void frmConsultant::lockDayList() {
    m_dayListLocked = true;
    MSP->setEnabled(false);
}

void frmConsultant::unlockDayList() {
    m_dayListLocked = false;
    MSP->setEnabled(true);
}

void frmConsultant::hideMedicineList() {
    MSPr->setRowCount(0);
    MSPr->hide();
}

// Looks up the typed code and puts its description in Text2, selected, so that typing replaces it
// and a second Enter adds it to the history.
void frmConsultant::Text1_KeyPress(int keyAscii) {
    if (keyAscii != 13 || Text1->isReadOnly()) return;
    frame::guardField(Text1, [this] {
        Text2->setText(m_store.historyDescription(Text1->text().trimmed()));
        Text2->setFocus();
        Text2->selectAll();
    });
}

void frmConsultant::Text2_KeyPress(int keyAscii) {
    if (keyAscii != 13 || Text2->isReadOnly()) return;
    // Two line breaks leave an empty line between one history entry and the next.
    appendToNote(Text3, Text2->text() + LineBreak + LineBreak);
    Text2->clear();
    Text1->clear();
    Text1->setFocus();
    lockDayList();
}

// Fills the medicine list from what was typed and sets Text5 to the name for that exact code. With
// matches the focus moves into the list; with none the list stays hidden and the focus remains in
// Text4.
void frmConsultant::Text4_KeyPress(int keyAscii) {
    if (keyAscii != 13 || Text4->isReadOnly() || !patientChosen()) return;
    frame::guardField(Text4, [this] {
        // Only the setting "1", spaces aside, asks for a search in stock; an empty or other value
        // does not.
        const bool fromStock = frame::session().prescriptionSource.trimmed() == QStringLiteral("1");
        frame::FillGrid(m_store.medicineSearch(Text4->text(), fromStock), MSPr);
        MSPr->setColWidth(MedicineCode, 1000);
        MSPr->setColWidth(MedicineName, 5800);
        MSPr->setColAlignment(MedicineCode, Qt::AlignLeft | Qt::AlignVCenter);
        MSPr->setColAlignment(MedicineName, Qt::AlignLeft | Qt::AlignVCenter);
        Text5->setText(m_store.medicineName(Text4->text().trimmed()));
        if (MSPr->Rows() > 1) {
            // The list has to be visible before it can take the focus.
            MSPr->show();
            MSPr->setCurrentCell(0, MedicineName);
            MSPr->setFocus();
        } else {
            hideMedicineList();
        }
    });
}

void frmConsultant::MSPr_KeyPress(int keyAscii) {
    if (keyAscii == 13) {
        MSPr_DblClick();
    } else if (keyAscii == 27) {
        hideMedicineList();
        Text4->setFocus();
    }
}

void frmConsultant::MSPr_DblClick() {
    const int row = MSPr->Row();
    if (row < 1) return;
    // Both texts are copied before the list is hidden, because hideMedicineList also removes its
    // rows.
    Text4->setText(MSPr->TextMatrix(row, MedicineCode));
    Text5->setText(MSPr->TextMatrix(row, MedicineName));
    hideMedicineList();
    Text5->setFocus();
    // With nothing selected and the cursor at the end, typing adds to the medicine's name and does
    // not replace it.
    Text5->deselect();
    Text5->end(false);
}

void frmConsultant::Text5_KeyPress(int keyAscii) {
    if (keyAscii == 13 && !Label4->text().trimmed().isEmpty()) Combo1->setFocus();
}

void frmConsultant::Combo1_KeyPress(int keyAscii) {
    if (keyAscii != 13 || !Combo1->isEnabled()) return;
    // The name and the chosen timing form one line: "Syrup A" with "1+0+1" gives "Syrup A       (
    // 1+0+1 )". The code and name are then cleared and the focus returns to Text4 for the next
    // medicine.
    appendToNote(Text6, Text5->text() + QStringLiteral("       ( ") + Combo1->currentText() + QStringLiteral(" )") + LineBreak);
    Text5->clear();
    Text4->clear();
    Text4->setFocus();
    hideMedicineList();
    lockDayList();
}

void frmConsultant::Combo2_KeyPress(int keyAscii) {
    if (keyAscii != 13 || !Combo2->isEnabled()) return;
    appendToNote(Text7, Combo2->currentText() + LineBreak);
    // The focus stays here, so several phrases can be added one after another.
    Combo2->setFocus();
    lockDayList();
}

void frmConsultant::WanButton1_Click() {
    if (Label4->text().trimmed().isEmpty()) return;
    frame::guard([this] {
        // After a clear no visit is chosen: there is nothing to write.
        if (m_prNo != NoVisit) {
            // The four notes are passed by position as history, medicine, advice and tests, so
            // their order here matters. On a refusal the stored notes are already back on screen
            // when the message appears.
            if (const std::optional<Refusal> refused = m_store.saveNotes(m_prNo, {note(Text3), note(Text6), note(Text7), note(Text8)}, m_read)) {
                showStoredNotes();
                ui::message(refused->text, refused->title, ui::Icon::Critical);
                return;
            }
            // The save changed the record, so it is read again; a second save then starts from
            // what this one wrote.
            m_read = frame::RecordRead::of(ConsultantStore::notesRecord(m_prNo));
        }
        unlockDayList();
        ui::message(QStringLiteral("Saved Successfully"), QStringLiteral("Saved"), ui::Icon::Information);
    });
}

// A save refused: the notes as stored now replace what was typed, so nothing is left unsaved and
// the list is free again; a visit deleted meanwhile leaves the list.
void frmConsultant::showStoredNotes() {
    // Unlocked first, as nothing typed remains to protect once the stored notes are loaded.
    unlockDayList();
    LoadVisitNotes();
    // LoadVisitNotes has just renewed m_read, so this tells whether the visit still exists. If
    // not, the page is cleared and the day list read again without it.
    if (m_read.wasFound()) return;
    ClearAll();
    LoadDayList();
}

void frmConsultant::WanButton2_Click() {
    frame::guard([this] {
        const auto slip = VisitPrints(frame::session().computerName).visitSlip(m_prNo, frame::session().settings.printHeadingPrescription);
        // When visitSlip gives no slip, nothing is shown and no message appears.
        if (slip) frame::ShowReport(*slip);
    });
}

void frmConsultant::WanButton3_Click() {
    frame::guard([this] { ClearAll(); });
}

void frmConsultant::WanButton4_Click() {
    // Takes the grid's current row, the same one ApplyConsultantLocks asked about when it switched
    // this button on.
    const QString prNo = currentRowPrNumber();
    if (prNo.isEmpty()) return;
    frame::guard([&] { frame::openScreen(QStringLiteral("frmTestRep"), {}, {prNo, true}); });
}

// Opens the screen modally on the tab of the button pressed: the third button passes 2. Without a
// patient row it does nothing.
void frmConsultant::openSpecialDiagnostics(int tab) {
    const QString prNo = currentRowPrNumber();
    if (prNo.isEmpty()) return;
    frame::OpenOptions o;
    o.modal = true;
    o.tab = tab;
    frame::guard([&] { frame::openScreen(QStringLiteral("frmLabExtra"), o, {prNo, true}); });
}

void frmConsultant::WanButton5_Click() { closeScreen(); }

}  // namespace reception
