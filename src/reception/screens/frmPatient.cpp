/*
 * Runs the out-patient registration desk: a new visit is typed and saved, or a stored one is
 * loaded, corrected, printed or deleted. The charge lines on screen live in a work copy, m_work,
 * reached through the visit's number m_prNo, so m_prNo must be right before lines are loaded,
 * priced or shown. ClearAll prepares a new visit and loadVisit a stored one; both set m_isNew and
 * m_readOnly, which the saving, printing and rights methods then consult. Saves and deletes pass
 * through functions that may refuse when another desk changed the visit meanwhile, so the rows and
 * lines last read are kept for comparison.
 */
#include "reception/screens/frmPatient.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/ledger/opensession.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/screenopen.h"
#include "frame/widgets/ticker.h"
#include "frame/widgets/useredits.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "reception/screens/accounttab.h"
#include "reception/screens/consultationgrid.h"
#include "reception/screens/generalchargesview.h"
#include "reception/screens/diagnosticsview.h"
#include "reception/screens/chargetabhost.h"
#include "reception/screens/laboratoryview.h"
#include "reception/visitnumbers.h"
#include "reception/visitsave.h"

namespace reception {

using frame::hasRight;
using frame::Right;

namespace {
const QStringList Genders = {QStringLiteral("Male"), QStringLiteral("Female")};
// The first entry is a single space, and ClearAll selects index 0, so a new patient starts with no
// blood group chosen.
const QStringList BloodGroups = {QStringLiteral(" "),      QStringLiteral("A+ive"),  QStringLiteral("A-ive"),
                                 QStringLiteral("B+ive"),  QStringLiteral("B-ive"),  QStringLiteral("AB+ive"),
                                 QStringLiteral("AB-ive"), QStringLiteral("O+ive"),  QStringLiteral("O-ive")};
// The newest registration screen still open.
QPointer<frmPatient> g_shown;
}  // namespace

// The guarded pointer turns null by itself when that screen is destroyed, so a caller must be
// ready for null.
frmPatient *frmPatient::shown() { return g_shown.data(); }

// The order matters: Form_Load fills controls that buildControls creates, and the timer starts
// last, so a tick finds a date box that is already built and loaded. The work lines and the prints
// are both given this computer's name.
frmPatient::frmPatient(QWidget *parent)
    : Screen(QStringLiteral("frmPatient"), QStringLiteral("Registration Form"), parent),
      m_work(frame::session().computerName),
      m_prints(frame::session().computerName) {
    g_shown = this;
    buildControls();
    connectHandlers();
    Form_Load();
    Timer1->start();
}

// LoadAccount(0, 0) has to come before Combo5_Click, because the consultant's fee is written into
// the work lines the former prepares. m_pointer stands one past the newest visit, so the first
// step back lands on the newest: with 120 as the newest it starts at 121, and WB7_Click goes to
// 120.
void frmPatient::Form_Load() {
    frame::guardLoad([this] {
        ClearAll();
        m_pointer = m_newest.sno + 1;
        LoadAccount(0, 0);
        Combo5_Click();
        const ReceiptSize size = m_patients.receiptSize();
        Option1->setChecked(size == ReceiptSize::Normal);
        Option2->setChecked(size == ReceiptSize::Small);
        SST->setCurrentIndex(0);
    });
}

void frmPatient::showTokens() {
    LbRNDT1->setText(m_tokens.consultation);
    LbRNDT2->setText(m_tokens.laboratory);
    LbRndt3->setText(m_tokens.diagnostics);
}

// Resets controls and members for a new visit, but leaves m_pointer alone and does not load the
// default account lines; startNewVisit and Form_Load do both afterwards. The patient and visit
// numbers shown are expectations, and the save decides the final ones.
void frmPatient::ClearAll() {
    // The search goes down through nested widgets, so line edits inside child widgets are emptied
    // too. Boxes that need a starting value are therefore filled after this loop.
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        const frame::ScreenSetsBox setting(box);
        box->clear();
    }
    for (QTextEdit *box : {txtPh, txtLP, txtPresc}) box->clear();
    for (QComboBox *box : {Combo1, Combo3}) {
        box->clear();
        box->addItems(Genders);
        box->setCurrentIndex(0);
    }
    Combo2->clear();
    Combo2->addItems(BloodGroups);
    Combo2->setCurrentIndex(0);
    const QDateTime now = ui::Clock::now();
    DT1->setDate(now.date());
    Text15->setText(visitTimeText(now.time()));
    m_labOrder = 0;
    LabTest->reset();
    // A new visit's voucher tokens are drawn by the saves that first need them.
    m_tokens = {};
    showTokens();
    m_isNew = true;
    m_readOnly = false;
    m_saved = {};
    m_read = {};
    // Read afresh on each clear, since browsing and the read-only rule measure against the newest
    // visit and other desks register visits too.
    m_newest = m_patients.newestVisit();
    Text1->setText(QString::number(m_patients.expectedPatientNumber()));
    m_work.clear();
    // Must be set before Combo4_Click below: that call goes on to Combo5_Click, which applies the
    // fee to the lines of m_prNo and shows them.
    m_prNo = expectedVisitNumber(DT1->date()).prNo;
    Text2->setText(m_prNo);
    readReceptionSession();
    Combo4->clear();
    frame::FillCombo(DepartmentStore::codesAndNames(), Combo4, true, false);
    Combo4_Click();
    applyRightsAfterClear();
    // Charges need a registered visit, so entry stays off until the first save or a load turns it
    // on. m_isNew and m_readOnly have been reset by now, and the tabs' entry state depends on the
    // latter.
    EnableChargeEntry(false);
    m_registeredHere = false;
    Diagnostics->clearLines();
    Diagnostics->FillSpecialPriceList();
    OtherCharges->clearLines();
}

// Keeps the session settings and the consultation grid on the same open session.
// applyRightsAfterLoad later compares a visit's first line with this value, so the two must not
// drift apart.
void frmPatient::readReceptionSession() {
    frame::session().settings.receptionSession = frame::openSession(frame::CashDesk::Reception);
    Consultation->setOpenSession(frame::session().settings.receptionSession);
}

// Rights for a new visit, where no read-only rule applies. The delete button follows the right
// alone and may be enabled with nothing saved; CmdDelete_Click itself turns away a new visit.
void frmPatient::applyRightsAfterClear() {
    const bool save = hasRight(Right::ReceptionSave);
    CmdSave->setEnabled(save);
    Combo4->setEnabled(save);
    Combo5->setEnabled(save);
    CmdDelete->setEnabled(hasRight(Right::ReceptionDelete));
    CmdPrint->setEnabled(hasRight(Right::ReceptionReport));
    WanButton1->setEnabled(hasRight(Right::ReceptionReport));
    for (QTextEdit *box : {txtPh, txtLP, txtPresc}) box->setEnabled(hasRight(Right::ReceptionMasterRecords));
}

// Narrows the user's rights by the loaded visit's state. It needs m_readOnly, the open session and
// the grid's lines in place, so it runs at the end of loadVisit.
void frmPatient::applyRightsAfterLoad() {
    const bool save = !m_readOnly && hasRight(Right::ReceptionSave);
    CmdSave->setEnabled(save);
    CmdDelete->setEnabled(!m_readOnly && hasRight(Right::ReceptionDelete));
    // The grid holds the lines as just read, the session of each among them.
    const int firstSession = Consultation->lineCount() == 0 ? 1 : Consultation->firstSession();
    // Department and consultant can change only while the visit's first line belongs to the open
    // session. With session 12 open, a visit whose first line is from session 11 keeps both boxes
    // off although Save may stay enabled; a visit without lines counts as session 1.
    const bool boxes = save && firstSession == frame::session().settings.receptionSession;
    Combo4->setEnabled(boxes);
    Combo5->setEnabled(boxes);
    Consultation->setEditingAllowed(!m_readOnly && hasRight(Right::ReceptionDiscount));
}

// Reads m_readOnly, so that flag must be set before the call. The laboratory tab receives both
// flags, diagnostics and other charges receive their combination, and the accounts tab follows the
// switch alone, even for a read-only visit.
void frmPatient::EnableChargeEntry(bool on) {
    // Consultation editing follows the discount right as well; the other tabs' controls join with their tabs.
    Consultation->setEditingAllowed(on && hasRight(Right::ReceptionDiscount));
    Accounts->setEntryEnabled(on);
    LabTest->setEntryEnabled(on, m_readOnly);
    Diagnostics->setEntryEnabled(on && !m_readOnly);
    OtherCharges->setEntryEnabled(on && !m_readOnly);
}

// Gathers a snapshot of the visit for the charge tabs. The values are copied out of the controls
// and members at the moment of the call, so a tab that keeps an old snapshot would miss a later
// save or load.
VisitOnScreen frmPatient::chargeVisit() const {
    VisitOnScreen v;
    v.prNo = m_prNo;
    v.sno = visitOnScreen();
    // A patient number the box cannot take names no patient.
    v.pid = frame::readCount(Text1).value.value_or(0);
    // A visit registered on this screen is stored, yet does not count as loaded until it is loaded
    // again, which clears m_registeredHere.
    v.loaded = !m_isNew && !m_registeredHere;
    v.consultant = int(frame::ComboCode(Combo5->currentText()));
    v.laboratoryToken = m_tokens.laboratory;
    v.diagnosticsToken = m_tokens.diagnostics;
    v.head = {m_prNo, DT1->date().toString(QStringLiteral("dd-MMM-yyyy")), Text3->text(), Text4->text(), Combo1->currentText(),
              Text6->text(), m_bedLocation};
    return v;
}

// Refills the work lines for m_prNo and then everything that shows them, so the work copy has to
// be loaded first. Mode 0 is used for a new visit and 2 for a stored one.
void frmPatient::LoadAccount(int mode, int labNo) {
    const VisitTokens loaded = m_work.LoadAccount(mode, m_prNo, labNo);
    // For a new visit the returned tokens are ignored, and the tokens and laboratory order on
    // screen stay as they are.
    if (mode != 0) {
        m_labOrder = labNo;
        m_tokens = loaded;
        showTokens();
    }
    readConsultation();
    LabTest->loadOrder(labNo, mode != 0);
    BindConsultationLines();
    Diagnostics->loadStored();
    ShowAccountDetail();
}

// Takes over what a charge tab's save gave, so that later saves and snapshots use the same voucher
// token. Each kind touches its own token, and a laboratory order of 0 keeps the order already
// known, which CmdRef_Click needs to reload it.
void frmPatient::chargesSaved(ChargeKind kind, const SavedCharges &saved) {
    if (kind == ChargeKind::Laboratory) {
        m_tokens.laboratory = saved.voucherToken;
        if (saved.labNo != 0) m_labOrder = saved.labNo;
    }
    if (kind == ChargeKind::Diagnostics) m_tokens.diagnostics = saved.voucherToken;
    showTokens();
}

void frmPatient::readConsultation() {
    // The work lines were just copied from the ledger: what this desk read of the saved visit.
    m_consultationRead = m_isNew ? QList<ReadCharge>{} : reception::readConsultation(m_work.consultationLines(m_prNo));
}

// Compares the work lines, consultant and department with those last read or saved. It looks at
// the work lines and not at the grid's open editor, so an edit in progress must be committed
// first, as WanButton1_Click does.
bool frmPatient::consultationTyped() {
    return reception::readConsultation(m_work.consultationLines(m_prNo)) != m_consultationRead ||
           frame::ComboCode(Combo5->currentText()) != m_savedConsultant || frame::ComboCode(Combo4->currentText()) != m_savedDepartment;
}

// After a refusal: the visit as stored now, or a new visit when another desk deleted it.
void frmPatient::showStoredVisit() {
    // loadVisit is called directly because LoadRecord would walk on to a neighbouring visit when
    // this one is gone.
    if (!loadVisit(m_saved.sno)) startNewVisit();
}

// The same steps as at opening: clear, place the pointer past the newest visit, load the default
// lines, then price them with the chosen consultant's fee.
void frmPatient::startNewVisit() {
    ClearAll();
    m_pointer = m_newest.sno + 1;
    LoadAccount(0, 0);
    Combo5_Click();
    WB7->setEnabled(true);
    Text3->setFocus();
}

// The departments and their consultants listed again, what was chosen kept where it still is.
void frmPatient::refreshVisitLists() {
    // Both codes are read before the lists are cleared, as clearing loses the selection.
    const qint64 department = frame::ComboCode(Combo4->currentText());
    const qint64 consultant = frame::ComboCode(Combo5->currentText());
    Combo4->clear();
    frame::FillCombo(DepartmentStore::codesAndNames(), Combo4, true, false);
    frame::selectCode(Combo4, department);
    // The consultants are listed for the department selected now, which need not be the earlier
    // one if that has gone.
    frame::FillComboThreeFields(DepartmentStore::consultantsOf(frame::ComboCode(Combo4->currentText())), Combo5, true, false);
    frame::selectCode(Combo5, consultant);
    // Prices the lines again, since the consultant or the stored fee may have changed.
    Combo5_Click();
}

void frmPatient::BindConsultationLines() { Consultation->load(m_work.consultationLines(m_prNo)); }

void frmPatient::ShowAccountDetail() { Accounts->ShowAccountDetail(m_prNo); }

void frmPatient::CmdClear_Click() {
    frame::guard([this] { startNewVisit(); });
}

// Receives character codes; 13 is Enter, which looks the patient up. Any other key on a new visit
// resets its lines to the defaults without reading the box, so the key need not have reached the
// text yet.
void frmPatient::Text1_KeyPress(int keyAscii) {
    frame::guardField(Text1, [&] {
        if (keyAscii != 13) {
            // Typing a number starts another new visit: its lines go back to the defaults, the
            // consultant's fee among them. A loaded visit keeps the lines it was saved with.
            if (!m_isNew) return;
            LoadAccount(0, 0);
            Combo5_Click();
            return;
        }
        const QString typed = Text1->text().trimmed();
        if (typed.isEmpty()) return;
        // Text and number are both taken before ClearAll, which empties the box and puts the next
        // expected patient number there.
        const qint64 pid = frame::countIn(Text1);
        ClearAll();
        Text1->setText(typed);
        const std::optional<PatientDetails> p = m_patients.patient(pid);
        // With an unknown number the screen stays cleared and shows the number that was typed.
        if (!p) return;
        Text3->setText(p->name);
        Combo1->setCurrentText(p->gender);
        Combo2->setCurrentText(p->bloodGroup);
        Text6->setText(p->contact);
        Text7->setText(p->address);
        Text8->setText(p->remarks);
        frame::setBoxText(Text35, p->cnic);
        LoadAccount(0, 0);
        Combo5_Click();
    });
}

// Adds the dashes as the digits are typed: "12345" becomes "12345-", and once seven more digits
// make 13 characters, "12345-1234567" gets its second dash. The results are 6 and 14 characters
// long, which match neither case, so a change raised by this edit adds nothing more.
void frmPatient::Text35_Change() {
    const QString t = Text35->text().trimmed();
    if (t.size() == 5 || t.size() == 13) {
        frame::setBoxText(Text35, t + u'-');
        Text35->setCursorPosition(t.size() + 1);
    }
}

// Lists the chosen department's consultants and picks the first, then runs Combo5_Click so that
// the fee on the lines belongs to the consultant now shown.
void frmPatient::Combo4_Click() {
    frame::guard([this] {
        frame::FillComboThreeFields(DepartmentStore::consultantsOf(frame::ComboCode(Combo4->currentText())), Combo5, true, false);
        if (Combo5->count() > 0) Combo5->setCurrentIndex(0);
        Combo5_Click();
    });
}

// Writes the consultant's fee into the work lines and shows them again. With no consultant listed
// the fee is left as it was, but the lines are still rebound.
void frmPatient::Combo5_Click() {
    frame::guard([this] {
        // The fee comes from the consultant's row: the entry's text would cut a long fee short.
        if (Combo5->count() > 0) m_work.applyConsultantFee(m_prNo, m_departments.consultantFee(frame::ComboCode(Combo5->currentText())));
        BindConsultationLines();
    });
}

// Fills the controls and nothing else; loadVisit sets the members that go with them.
void frmPatient::showVisit(const VisitRecord &r) {
    Text3->setText(r.patient.name);
    Combo1->setCurrentText(r.patient.gender);
    Text7->setText(r.patient.address);
    Text6->setText(r.patient.contact);
    Combo2->setCurrentText(r.patient.bloodGroup);
    Text8->setText(r.patient.remarks);
    frame::setBoxText(Text35, r.patient.cnic);
    Text2->setText(r.saved.prNo);
    Text1->setText(QString::number(r.saved.pid));
    Text20->setText(r.visit.referredBy);
    frame::selectCode(Combo4, r.visit.department);
    // The list must hold this department's consultants before one can be selected. It is filled
    // here and not through Combo4_Click, which would pick the first consultant and put that fee on
    // the lines.
    frame::FillComboThreeFields(DepartmentStore::consultantsOf(r.visit.department), Combo5, true, false);
    frame::selectCode(Combo5, r.visit.consultant);
    Text21->setText(r.visit.bp);
    Text5->setText(r.visit.weight);
    Text4->setText(r.visit.age);
    DT1->setDate(r.visit.date);
    Text15->setText(visitTimeText(r.visit.time));
    Text9->setText(r.visit.attendantName);
    Combo3->setCurrentText(r.visit.attendantGender);
    Text10->setText(r.visit.attendantAge);
    Text11->setText(r.visit.attendantContact);
    Text12->setText(r.visit.attendantRelation);
    txtPh->setPlainText(r.history);
    txtLP->setPlainText(r.tests);
    txtPresc->setPlainText(r.medicine);
}

void frmPatient::LoadRecord(const QVariantList &arguments) {
    if (arguments.value(0).typeId() == QMetaType::QString && arguments.value(0).toString() == PatientNumberArgument) {
        // As typing the number and Enter: the screen cleared, the patient's details copied.
        Text1->setText(QString::number(arguments.value(1).toLongLong()));
        Text1_KeyPress(13);
        // Text1_KeyPress returns early for an unknown patient, before any lines are loaded; this
        // gives the new visit its default lines in that case too.
        frame::guard([this] {
            LoadAccount(0, 0);
            Combo5_Click();
        });
        return;
    }
    // A local copy, because the overload below moves the number it is given. Without a second
    // argument the direction is 1, so a missing visit number leads to the next higher one.
    qint64 sno = arguments.value(0).toLongLong();
    frame::guard([&] { LoadRecord(sno, arguments.value(1, 1).toInt()); });
}

// Looks for the nearest existing visit, upwards for a nonzero direction and downwards for 0. If 7
// is missing, direction 1 tries 8 and direction 0 tries 6, stopping at the newest visit or at 1.
// The caller's number moves along with the search; when nothing is found the earlier visit stays
// on screen with charge entry off.
void frmPatient::LoadRecord(qint64 &sno, int direction) {
    while (!loadVisit(sno)) {
        EnableChargeEntry(false);
        if (direction != 0 && sno < m_newest.sno)
            ++sno;
        else if (direction == 0 && sno >= 2)
            --sno;
        else
            return;
    }
}

// Shows the out-patient visit with that number; false, the screen untouched, when there is none.
bool frmPatient::loadVisit(qint64 sno) {
    // Read before what is shown: a change landing in between makes the next save refuse rather
    // than write over it.
    VisitRead read = readVisit(sno);
    if (!read.visit.wasFound()) return false;
    const std::optional<VisitToLoad> loaded = m_patients.visitToLoad(sno);
    if (!loaded) return false;
    // Kept only after both reads succeeded, so a failed load leaves the comparison data of the
    // visit still on screen.
    m_read = std::move(read);
    const VisitRecord &record = loaded->record;
    m_isNew = false;
    m_savedConsultant = record.visit.consultant;
    m_savedDepartment = record.visit.department;
    m_newest = loaded->newest;
    // Editable only when the visit is dated today and no different date stands on the newest
    // visit. A visit of 3 March opened on 4 March is read-only, and so is one of 4 March when the
    // newest is dated 5 March.
    m_readOnly = record.visit.date != ui::Clock::today() || record.visit.date != m_newest.date;
    showVisit(record);
    m_saved = record.saved;
    // Set before LoadAccount, which fetches the lines by this number.
    m_prNo = record.saved.prNo;
    m_registeredHere = false;
    m_bedLocation = loaded->bedLocation;
    LoadAccount(2, loaded->laboratoryOrder);
    OtherCharges->loadStored();
    EnableChargeEntry(true);
    m_pointer = record.saved.sno;
    // Has to follow EnableChargeEntry(true), which opens consultation editing by the discount
    // right alone; this call closes it again for a read-only visit.
    applyRightsAfterLoad();
    return true;
}

// Steps back, never below 1. LoadRecord may skip missing numbers and moves m_pointer itself, so
// the button states are worked out after it returns.
void frmPatient::WB7_Click() {
    frame::guard([this] {
        m_pointer = qMax<qint64>(1, m_pointer - 1);
        LoadRecord(m_pointer, 0);
        WB7->setEnabled(m_pointer > 1);
        WB8->setEnabled(true);
    });
}

void frmPatient::WB8_Click() {
    frame::guard([this] {
        // The limit also covers a new visit, whose pointer is one past the newest: with 120 as the
        // newest, 121 + 1 is cut to 120 and the newest visit is shown.
        m_pointer = qMin(m_newest.sno, m_pointer + 1);
        LoadRecord(m_pointer, 1);
        WB8->setEnabled(m_pointer < m_newest.sno);
        WB7->setEnabled(true);
    });
}

// Reads the account lines again and leaves the patient and visit boxes as typed. A stored visit
// gets its ledger lines back with the known laboratory order, a new one the default lines.
void frmPatient::CmdRef_Click() {
    frame::guard([this] { LoadAccount(m_isNew ? 0 : 2, m_labOrder); });
}

PatientDetails frmPatient::typedPatient() const {
    // Filled by position: name, gender, address, contact, blood group, remarks, CNIC. All are
    // strings, so two swapped entries would still compile and be saved in each other's place.
    return {Text3->text(), Combo1->currentText(), Text7->text(), Text6->text(), Combo2->currentText(), Text8->text(), Text35->text()};
}

VisitDetails frmPatient::typedVisit() const {
    VisitDetails v;
    v.date = DT1->date();
    // The moment of the call, not the time shown in Text15.
    v.time = ui::Clock::now().time();
    v.consultant = int(frame::ComboCode(Combo5->currentText()));
    v.department = int(frame::ComboCode(Combo4->currentText()));
    // Section 1, counted from 0, is the entry's second field, the name that follows the code.
    v.consultantName = Combo5->currentText().section(frame::EntrySeparator, 1, 1).trimmed();
    v.departmentName = frame::entryName(Combo4->currentText());
    v.referredBy = Text20->text();
    v.bp = Text21->text();
    v.weight = Text5->text();
    v.age = Text4->text();
    v.remarks = Text8->text();
    v.attendantName = Text9->text();
    v.attendantRelation = Text12->text();
    v.attendantGender = Combo3->currentText();
    v.attendantAge = Text10->text();
    v.attendantContact = Text11->text();
    return v;
}

bool frmPatient::ValidateVisit() {
    if (Text1->text().trimmed().isEmpty()) Text1->setText(QString::number(m_patients.expectedPatientNumber()));
    if (m_prNo.isEmpty() || m_isNew) {
        // Worked out again because the date may have been changed, or another desk may have
        // registered a visit, since the screen was cleared.
        const QString expected = expectedVisitNumber(DT1->date()).prNo;
        // The work lines on screen carry the number shown; they follow it to the new one.
        if (m_isNew && !m_prNo.isEmpty() && expected != m_prNo) m_work.renumber(m_prNo, expected);
        m_prNo = expected;
        Text2->setText(m_prNo);
    }
    if (Text3->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Enter Patient Name Please."), QStringLiteral("Name"), ui::Icon::Warning);
        Text3->setFocus();
        return false;
    }
    for (QLineEdit *box : {Text4, Text5, Text7, Text8, Text9, Text10, Text12, Text20, Text21})
        if (box->text().trimmed().isEmpty()) box->setText(BlankText);
    for (QLineEdit *box : {Text6, Text11})
        if (box->text().trimmed().isEmpty()) box->setText(BlankContact);
    if (Text35->text().trimmed().isEmpty()) frame::setBoxText(Text35, BlankCnic);
    if (Combo4->currentText().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Select a department please."), QStringLiteral("Department"), ui::Icon::Warning);
        Combo4->setFocus();
        return false;
    }
    if (Combo5->currentText().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Select a consultant please."), QStringLiteral("Consulantt"), ui::Icon::Warning);
        Combo5->setFocus();
        return false;
    }
    return true;
}

// Saves a new visit after a question and a stored one at once. On success the members, the work
// lines and the comparison data are brought in line with what was stored, so that the next save or
// receipt starts from there.
void frmPatient::CmdSave_Click() {
    frame::guard([this] {
        // An edit still open in the grid must reach the work lines before they are counted,
        // totalled and saved.
        Consultation->commitPending();
        if (!ValidateVisit()) return;
        const frame::SaveContext context = frame::SaveContext::fromSession();
        frame::SaveOutcome<SavedVisit> result;
        if (m_isNew) {
            if (ui::questionDefaultNo(QStringLiteral("Do you want to save this record?"), QStringLiteral("Save OPD"),
                             ui::Icon::Question) != ui::Answer::Yes)
                return;
            // The save reads the lines on screen itself and moves them to the number it takes.
            const ShownLines shown{m_work.computer(), m_prNo, Consultation->lineCount(), Consultation->total()};
            result = saveNewVisit({typedPatient(), typedVisit(), {}, shown}, context, db::mainConnection());
            if (result.saved()) m_tokens = {};
            m_registeredHere = result.saved() != nullptr;
        } else {
            // A copy, so a refused save leaves m_saved as it was. It carries the token on screen,
            // while m_consultationRead and m_read let the save notice changes made elsewhere.
            SavedVisit saved = m_saved;
            saved.token = m_tokens.consultation;
            result = saveVisit({saved, typedPatient(), typedVisit(), m_work.consultationLines(m_prNo), m_consultationRead, m_read},
                               context, db::mainConnection());
        }
        if (const frame::Refusal *refused = result.refusal()) {
            // Nothing was written. A saved visit refused for what another desk did meanwhile is
            // shown as stored; a new visit keeps what was typed, with the lists as they stand now.
            if (!m_isNew && refused->meanwhile != frame::Meanwhile::Nothing) showStoredVisit();
            else if (refused->meanwhile == frame::Meanwhile::NamedGone) refreshVisitLists();
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            if (QWidget *box = findChild<QWidget *>(refused->field)) box->setFocus();
            return;
        }
        if (!result.saved()) return;
        // Remembered here because m_isNew is cleared before the branch below, and must be:
        // readConsultation would otherwise record an empty list as the saved lines.
        const bool wasNew = m_isNew;
        m_saved = *result.saved();
        m_tokens.consultation = m_saved.token;
        m_prNo = m_saved.prNo;
        m_isNew = false;
        m_pointer = m_saved.sno;
        // Read again after the save, or the next one would take this desk's own changes for
        // another desk's.
        m_read = readVisit(m_saved.sno);
        showTokens();
        Text1->setText(QString::number(m_saved.pid));
        Text2->setText(m_prNo);
        const VisitDetails savedVisit = typedVisit();
        m_savedConsultant = savedVisit.consultant;
        m_savedDepartment = savedVisit.department;
        if (wasNew) {
            // The work lines now come from the ledger, under the number the visit was given; its
            // charge tabs held nothing, their entry being off until this first save.
            m_work.LoadAccount(2, m_prNo, m_labOrder);
            LabTest->reloadOrder();
            Diagnostics->loadStored();
        } else {
            // Only the consultation lines are read again: what the charge tabs hold unsaved stays,
            // with the pending alerts of its tests, until their own Save or a load, Clear,
            // Refresh or another order.
            m_work.reloadConsultation(m_prNo);
        }
        // Comes after the work lines were reloaded, so the comparison list matches the stored
        // lines and consultationTyped reports nothing typed.
        readConsultation();
        BindConsultationLines();
        ShowAccountDetail();
        m_newest = m_patients.newestVisit();
        EnableChargeEntry(true);
    });
}

void frmPatient::CmdPrint_Click() {
    frame::guard([this] {
        readReceptionSession();
        if (const auto slip = m_prints.visitSlip(visitOnScreen(), frame::session().settings.printHeadingPrescription))
            frame::ShowReport(*slip);
    });
}

// Prints the receipt of a stored visit in the size chosen on screen. A new visit skips the check
// for unsaved changes, since its number is passed as 0 and prints nothing.
void frmPatient::WanButton1_Click() {
    frame::guard([this] {
        Consultation->commitPending();  // a discount still being typed counts as typed
        // The receipt prints the lines as saved, which the ledger and the session's cash hold.
        if (!m_isNew && consultationTyped()) {
            ui::message(QStringLiteral("Save the record and then try to print."), QStringLiteral("Save??"), ui::Icon::Critical);
            return;
        }
        const ReceiptSize size = Option1->isChecked() ? ReceiptSize::Normal : ReceiptSize::Small;
        if (const auto receipt = m_prints.consultationReceipt(visitOnScreen(), size, frame::session().settings.printHeadingPrescription))
            frame::ShowReport(*receipt);
    });
}

void frmPatient::CmdDelete_Click() {
    frame::guard([this] {
        if (m_isNew || m_readOnly) return;  // only a loaded, saved visit of today
        if (ui::questionDefaultNo(QStringLiteral("Do you want to delete this record?"), QStringLiteral("Delete"),
                         ui::Icon::Question) != ui::Answer::Yes)
            return;
        // An empty result means the visit was deleted. If another desk had already deleted it, the
        // screen starts a new visit before the message appears.
        if (const std::optional<Refusal> refusal = deleteVisit(m_saved, frame::SaveContext::fromSession(), db::mainConnection())) {
            if (refusal->meanwhile == frame::Meanwhile::Gone) startNewVisit();
            ui::message(refusal->text, refusal->title, ui::Icon::Critical);
            return;
        }
        // The patient and visit boxes keep their text, but the screen now counts as a new visit:
        // printing finds no number, and Save would take the path of a first registration.
        m_newest = m_patients.newestVisit();
        m_work.clear();
        m_isNew = true;
        m_saved = {};
        m_read = {};
        BindConsultationLines();
        ShowAccountDetail();  // the deleted visit's lines are gone from the ledger too
    });
}

// Opens the search for correcting a visit; WanButton5_Click opens the same screen to start a new
// entry from an earlier one.
void frmPatient::CmdSearch_Click() {
    frame::OpenOptions o;
    o.modal = true;
    frame::openScreen(QStringLiteral("frmPSearch"), o, {SearchCallerRegistration, SearchModeEditing});
}

void frmPatient::WanButton5_Click() {
    frame::OpenOptions o;
    o.modal = true;
    frame::openScreen(QStringLiteral("frmPSearch"), o, {SearchCallerRegistration, SearchModeNewEntry});
}

// The size is stored as soon as it is picked, without Save, and Form_Load reads it back when the
// screen next opens.
void frmPatient::Option1_Click() {
    frame::guard([this] { m_patients.setReceiptSize(ReceiptSize::Normal); });
}

void frmPatient::Option2_Click() {
    frame::guard([this] { m_patients.setReceiptSize(ReceiptSize::Small); });
}

void frmPatient::closeEvent(QCloseEvent *event) {
    LabTest->screenClosing();
    frame::Screen::closeEvent(event);
}

bool frmPatient::eventFilter(QObject *watched, QEvent *event) {
    // Enter is left out here because its lookup clears the screen. Other keys in the patient
    // number box reset a new visit's lines and are then passed on to the base class, not
    // swallowed.
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int code = frame::keyCode(key->key(), int(key->modifiers()), key->text());
        if (code != 0 && code != 13) Text1_KeyPress(code);
    }
    return Screen::eventFilter(watched, event);
}

// Acts on ticks in the first minute of an hour. A screen left open overnight thus moves to the new
// date at 00:00, and ValidateVisit then derives a new visit's number from that date.
void frmPatient::Timer1_Timer() {
    if (ui::Clock::now().time().minute() == 0) DT1->setDate(ui::Clock::today());
}

}  // namespace reception
