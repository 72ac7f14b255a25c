/*
 * Admits patients and keeps one visit on the screen at a time. m_visit holds that visit's numbers
 * and state, the boxes hold what is typed, and the tabs work on their own parts of it. A visit
 * comes in through LoadRecord, from the arrows, the admitted list, a visit id or another screen,
 * and ClearAll makes room for a new one. Saving runs ValidateAdmission, then typedSave gathers
 * boxes and tabs, and the screen takes over the numbers that come back. m_read is the stored state
 * the shown entry came from and has to be renewed with a load or save.
 */
#include "inpatient/screens/frmPatAdmission.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "frame/widgets/boxkinds.h"
#include "frame/core/agetext.h"
#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/ledger/savecontext.h"
#include "frame/ledger/opensession.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/screenopen.h"
#include "frame/widgets/useredits.h"
#include "inpatient/admissionsave.h"
#include "inpatient/staystore.h"
#include "inpatient/admissionaccount.h"
#include "inpatient/screens/admissionreceipts.h"
#include "inpatient/screens/admissiontab.h"
#include "inpatient/screens/patientaccounttab.h"
#include "inpatient/screens/staydesk.h"
#include "reception/screens/diagnosticsview.h"
#include "reception/screens/generalchargesview.h"
#include "reception/screens/laboratoryview.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "reception/screens/frmPatient.h"
#include "reception/visitnumbers.h"

namespace inpatient {

using frame::Right;

namespace {

QPointer<frmPatAdmission> g_shown;

const QString Male = QStringLiteral("Male"), Female = QStringLiteral("Female");
// The blank entry has to stay first, as pick() falls back to index 0 for a group it cannot find.
const QStringList BloodGroups = {QStringLiteral(" "), QStringLiteral("A+ive"), QStringLiteral("A-ive"), QStringLiteral("B+ive"),
                                 QStringLiteral("B-ive"), QStringLiteral("AB+ive"), QStringLiteral("AB-ive"), QStringLiteral("O+ive"),
                                 QStringLiteral("O-ive")};
const QString VisitIdTakenStyle = QStringLiteral("background-color: #FF8080;");
constexpr int AccountTab = 5;
constexpr int DiagnostingTab = 2;

// The entry of that code picked; none when the list no longer holds it.
void pickCode(QComboBox *combo, qint64 code) {
    int found = -1;
    for (int i = 0; i < combo->count() && found < 0; ++i)
        if (frame::ComboCode(combo->itemText(i)) == code) found = i;
    // Index -1 leaves the list without a choice, which ValidateAdmission then refuses for a
    // department or consultant; falling back to the first entry would silently name another one.
    combo->setCurrentIndex(found);
}

// Compares without regard to case, so a stored "male" picks Male. Text the list lacks picks the
// first entry.
void pick(QComboBox *combo, const QString &text) {
    const int i = combo->findText(text.trimmed(), Qt::MatchFixedString);
    combo->setCurrentIndex(i >= 0 ? i : 0);
}

QString textOrEmpty(const QComboBox *combo) { return combo->currentText().trimmed(); }

}  // namespace

frmPatAdmission *frmPatAdmission::shown() { return g_shown.data(); }

frmPatAdmission::frmPatAdmission(QWidget *parent) : Screen(QStringLiteral("frmPatAdmission"), QStringLiteral("Patient Admission"), parent) {
    g_shown = this;
    buildControls();
    connectHandlers();
    // The handlers are connected by now, so what setUp puts into the controls can reach them; the
    // places below that must not set one off block it or correct its effect afterwards.
    frame::guardLoad([this] { setUp(); });
}

frmPatAdmission::~frmPatAdmission() = default;

void frmPatAdmission::connectHandlers() {
    connect(cmdSave, &QPushButton::clicked, this, &frmPatAdmission::cmdSave_Click);
    connect(CmdClear, &QPushButton::clicked, this, &frmPatAdmission::CmdClear_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &frmPatAdmission::CmdDelete_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmPatAdmission::cmdClose_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmPatAdmission::cmdRefresh_Click);
    connect(CmdSearch, &QPushButton::clicked, this, &frmPatAdmission::CmdSearch_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &frmPatAdmission::CmdPrint_Click);
    connect(WB7, &QPushButton::clicked, this, &frmPatAdmission::WB7_Click);
    connect(WB8, &QPushButton::clicked, this, &frmPatAdmission::WB8_Click);
    connect(WB12, &QPushButton::clicked, this, &frmPatAdmission::WB12_Click);
    connect(WB13, &QPushButton::clicked, this, &frmPatAdmission::WB13_Click);
    connect(cmdBDon, &QPushButton::clicked, this, &frmPatAdmission::cmdBDon_Click);
    connect(MsAdm, &QTableWidget::cellDoubleClicked, this, &frmPatAdmission::MsAdm_DblClick);
    // activated comes only from the user's choice, not from filling the list in code, so setUp and
    // CmdClear_Click call Combo4_Click themselves.
    connect(Combo4, &QComboBox::activated, this, &frmPatAdmission::Combo4_Click);
    connect(Combo6, &QComboBox::activated, this, &frmPatAdmission::Combo6_Click);
    // clicked is not sent by setChecked either, which is why ClearAll and LoadRecord set the
    // pictures and the room discount on their own.
    connect(Option1, &QRadioButton::clicked, this, &frmPatAdmission::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frmPatAdmission::Option2_Click);
    connect(Text1, &QLineEdit::returnPressed, this, [this] {
        qint16 enter = 13;
        Text1_KeyPress(enter);
    });
    // Every change of the number the screen did not make itself is the user's key, whatever way
    // it came (keys, paste, the accessibility interface).
    frame::onUserEdit(Text1, this, [this] {
        qint16 other = 0;
        Text1_KeyPress(other);
    });
    connect(Text16, &QLineEdit::returnPressed, this, [this] {
        qint16 enter = 13;
        Text16_KeyPress(enter);
    });
    // The colour follows every change of the visit id; the screen's own settings come with theirs.
    connect(Text11, &QLineEdit::textChanged, this, &frmPatAdmission::Text11_Change);
    // The dashes come as the user types, by whatever way; a CNIC the screen shows stays as stored.
    frame::onUserEdit(Text9, this, [this] { Text9_Change(); });
    // dateChanged comes from setDate as well, so code that sets the picker without wanting a new
    // age has to block its signals.
    connect(DTP1, &QDateEdit::dateChanged, this, &frmPatAdmission::DTP1_Change);
    connect(DTP1, &QDateEdit::editingFinished, this, [this] { showBirthDatePicker(false); });
    connect(SST, &QTabWidget::currentChanged, this, &frmPatAdmission::SST_Click);
    // Clicking a caption of the patient area shows or hides the date-of-birth picker.
    for (QWidget *box : std::initializer_list<QWidget *>{Text4, Text3, Text5})
        if (QLabel *caption = frame::Form::captionLabel(box)) caption->installEventFilter(this);
    Image1->installEventFilter(this);
    MsAdm->installEventFilter(this);
}

void frmPatAdmission::closeEvent(QCloseEvent *event) {
    m_labTab->screenClosing();
    frame::Screen::closeEvent(event);
}

bool frmPatAdmission::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        Image1_Click();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel *>(watched) && watched != Image1) {
        showBirthDatePicker(!DTP1->isVisible());
        return true;
    }
    // The list goes away when it loses the focus or on Escape, and is emptied as well. The event
    // is passed on, so the grid still handles it.
    if (watched == MsAdm && (event->type() == QEvent::FocusOut ||
                             (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape))) {
        MsAdm->Clear();
        MsAdm->setRows(1);
        MsAdm->hide();
    }
    return Screen::eventFilter(watched, event);
}

// --- opening, clearing ------------------------------------------------------------------------

void frmPatAdmission::setUp() {
    ClearAll();
    // One past the newest visit, so that the newest itself can be found: with 120 as the newest
    // the search goes back from 121.
    m_navigationSno = m_lastVisitSno + 1;
    m_navigationSno = qint32(m_store.previousAdmitted(m_navigationSno));
    if (m_navigationSno != 0) {
        qint32 sno = m_navigationSno;
        LoadRecord(sno);
    } else {
        Combo4_Click();  // ClearAll has just filled the departments
    }
    WB7->setEnabled(m_navigationSno > 1);
    WB8->setEnabled(true);
    SST->setCurrentIndex(0);
    SST->setTabVisible(DiagnostingTab, false);
    refreshCaptions();
}

void frmPatAdmission::refreshCaptions() {
    const QDate today = ui::Clock::today();
    // showAdmitted reads the count back from the end of this caption, so the ": " before the
    // number must stay.
    WB12->setText(QStringLiteral("G. Admitted : ") + QString::number(m_store.admittedCount(AdmissionType::General, today)));
    WB13->setText(QStringLiteral("SC. Admitted : ") + QString::number(m_store.admittedCount(AdmissionType::SehatCard, today)));
}

void frmPatAdmission::fillDepartments() {
    Combo4->clear();
    frame::FillCombo(AdmissionStore::departments(), Combo4, true, false);
}

void frmPatAdmission::fillTreatments() {
    Combo6->clear();
    frame::FillCombo(AdmissionStore::treatments(), Combo6, true, false);
    if (Combo6->count() == 0) Combo6->addItem(QStringLiteral("-1         ....."));
}

void frmPatAdmission::refillNamedLists() {
    // The codes are read before the lists are cleared, and the department is restored before its
    // consultants are fetched. A code that is gone leaves its list without a choice; without a
    // department the consultants stay empty.
    const qint64 department = frame::ComboCode(Combo4->currentText());
    const qint64 consultant = frame::ComboCode(Combo5->currentText());
    const qint64 package = frame::ComboCode(Combo6->currentText());
    fillDepartments();
    pickCode(Combo4, department);
    Combo5->clear();
    if (Combo4->currentIndex() >= 0) frame::FillCombo(AdmissionStore::consultantsOf(int(department)), Combo5, true, false);
    pickCode(Combo5, consultant);
    // A loaded admission's package is not changed here: its list stays as loaded.
    if (!Combo6->isEnabled()) return;
    fillTreatments();
    pickCode(Combo6, package);
}

void frmPatAdmission::ClearAll() {
    // Clears the boxes on the tabs too, since findChildren goes through the whole widget tree.
    // ScreenSetsBox marks the change as the screen's own; without it the user-edit handlers of
    // Text1 and Text9 would take the clearing for typing.
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        const frame::ScreenSetsBox setting(box);
        box->clear();
    }
    Combo3->clear();
    Text11->setText(QStringLiteral("0"));
    Text11->setStyleSheet(QString());
    Option1->setEnabled(true);
    Option2->setEnabled(true);
    Combo6->setEnabled(true);
    Option2->setChecked(true);
    showSehatPictures(false);
    m_visit.state = AdmissionState::NotAdmitted;
    m_visit.isNew = true;
    // A new admission still has its package to be posted by the save; LoadRecord and a finished
    // save switch this off so it is not posted twice.
    m_postTreatmentOnSave = true;
    m_lookedUpPid = 0;
    for (QComboBox *gender : {Combo1, Combo7}) {
        gender->clear();
        gender->addItems({Male, Female});
        gender->setCurrentIndex(0);
    }
    Combo2->clear();
    Combo2->addItems(BloodGroups);
    Combo2->setCurrentIndex(0);
    // Needs the type and isNew set above: it derives the discount and the delete button from them.
    // The rights are applied again further down, once the tabs are cleared.
    SetChargeControls(false);
    m_admissionTab->setBedListsEnabled(true);
    // No token is drawn here: each save draws the ones it stamps.
    m_visit.receiptToken.clear();
    m_visit.bedLocation.clear();
    m_visit.loaded = false;
    m_admissionTab->clear();
    m_read = {};
    fillTreatments();
    Combo6->setCurrentIndex(-1);
    // The newest number bounds the stepping; the patient and PR numbers shown below are previews,
    // and typedSave leaves them out for a new admission.
    m_lastVisitSno = qint32(m_store.newestVisitNumber());
    m_visit.patientId = qint32(m_store.expectedPatientNumber());
    frame::setBoxText(Text1, QString::number(m_visit.patientId));
    // Set before nextPrNumberShown, which works out the PR number from this date.
    DT1->setDate(ui::Clock::today());
    Text15->setText(reception::visitTimeText(ui::Clock::now().time()));
    m_visit.prNo = nextPrNumberShown();
    m_visit.sno = 0;
    Text2->setText(m_visit.prNo);
    fillDepartments();
    setStatus(AdmissionState::NotAdmitted);
    cmdSave->setEnabled(frame::hasRight(Right::AdmissionSave));
    cmdBDon->setEnabled(frame::hasRight(Right::AdmissionSave));
    CmdDelete->setEnabled(frame::hasRight(Right::AdmissionDelete));
    CmdPrint->setEnabled(frame::hasRight(Right::AdmissionReport));
    m_admissionTab->setRoomDiscountEnabled(Option2->isChecked() && frame::hasRight(Right::AdmissionDiscount));
    m_labTab->reset();
    m_chargesTab->loadStored();
    m_chargesTab->clearEntry();
    m_diagnosticsTab->FillSpecialPriceList();
    m_accountTab->reset();
}

QString frmPatAdmission::nextPrNumberShown() {
    // A preview: the number is taken when the admission is saved.
    return reception::expectedVisitNumber(DT1->date()).prNo;
}

// One switch for the charge entry over several tabs. Editing beds and donors needs the save right
// on top, and the room discount needs both its own right and a General admission, so a Sehat card
// visit never gets it here.
void frmPatAdmission::SetChargeControls(bool enabled) {
    // A control is switched on only where the user also holds its right.
    const bool general = Option2->isChecked();
    const bool mayEdit = enabled && frame::hasRight(Right::AdmissionSave);
    m_admissionTab->setBedListsEnabled(mayEdit);
    cmdBDon->setEnabled(mayEdit);
    m_admissionTab->setRoomDiscountEnabled(enabled && general && frame::hasRight(Right::AdmissionDiscount));
    // Goes by isNew and the right alone. Callers that judge by the admission's state set the
    // button again after this call, so the order matters.
    CmdDelete->setEnabled(m_visit.isNew && frame::hasRight(Right::AdmissionDelete));
    m_labTab->setEntryEnabled(enabled);
    m_chargesTab->setEntryEnabled(enabled);
    m_diagnosticsTab->setEntryEnabled(enabled);
    m_accountTab->setChargeControls(enabled);
}

// Changes the label only; m_visit.state is set by the callers, and the two have to be kept in
// step.
void frmPatAdmission::setStatus(AdmissionState s) {
    switch (s) {
    case AdmissionState::NotAdmitted:
        lblStatus->setText(QStringLiteral("Not Admitted"));
        lblStatus->setStyleSheet(QStringLiteral("border: 2px solid #C0C0C0; color: #808080; font-weight: bold; padding: 2px;"));
        break;
    case AdmissionState::Admitted:
        lblStatus->setText(QStringLiteral("Admitted"));
        lblStatus->setStyleSheet(QStringLiteral("border: 2px solid #00C000; color: #00C000; font-weight: bold; padding: 2px;"));
        break;
    case AdmissionState::Discharged:
        lblStatus->setText(QStringLiteral("Discharged"));
        lblStatus->setStyleSheet(QStringLiteral("border: 2px solid #FF0000; color: #FF0000; font-weight: bold; padding: 2px;"));
        break;
    }
}

// Reads the label's wording, not m_visit.state: a changed or translated "Admitted" in setStatus
// has to be changed here too.
bool frmPatAdmission::isAdmittedStatus() const { return lblStatus->text() == QLatin1String("Admitted"); }

void frmPatAdmission::updateRecordButtons() {
    cmdSave->setEnabled(m_visit.state != AdmissionState::Discharged && frame::hasRight(Right::AdmissionSave));
    const bool admitted = m_visit.state == AdmissionState::Admitted;
    CmdDelete->setEnabled(admitted && frame::hasRight(Right::AdmissionDelete));
    cmdBDon->setEnabled(admitted && frame::hasRight(Right::AdmissionSave));
}

void frmPatAdmission::refillBedLists() { m_admissionTab->fillWardTypes(); }

int frmPatAdmission::consultant() const { return int(frame::ComboCode(Combo5->currentText())); }
QString frmPatAdmission::consultantText() const { return Combo5->currentText(); }
QString frmPatAdmission::patientName() const { return Text3->text().trimmed(); }
bool frmPatAdmission::isSehatCard() const { return Option1->isChecked(); }
QDate frmPatAdmission::admissionDate() const { return DT1->date(); }
QString frmPatAdmission::bedText() const { return m_admissionTab->bedText(); }
db::Money frmPatAdmission::shownBalance() const { return m_accountTab->shownBalance(); }

// Mixes stored and typed: numbers and bed come from m_visit, while name, age, gender and contact
// are whatever the boxes hold now, saved or not.
PatientHead frmPatAdmission::patientHead() const {
    PatientHead h;
    h.prNo = m_visit.prNo.trimmed();
    h.name = Text3->text();
    h.age = Text4->text();
    h.gender = Combo1->currentText();
    h.contact = Text6->text();
    h.bed = m_visit.bedLocation;
    h.pid = m_visit.patientId;
    h.sehatCard = isSehatCard();
    return h;
}

void frmPatAdmission::keepReceiptToken(const QString &token) {
    // An empty token is ignored, so the one already drawn for this PR number is not lost.
    if (!token.isEmpty()) m_visit.receiptToken = token;
}

// Brings the screen in line with a discharge. The state goes first and updateRecordButtons last,
// because SetChargeControls sets the delete and donor buttons by its own rules and would otherwise
// have the final say.
void frmPatAdmission::discharged() {
    m_visit.state = AdmissionState::Discharged;
    SetChargeControls(false);
    m_admissionTab->showStays(m_visit.prNo);
    RefreshLedger();
    refreshCaptions();
    setStatus(AdmissionState::Discharged);
    updateRecordButtons();
}

void frmPatAdmission::RefreshLedger() {
    m_accountTab->RefreshLedger();
    m_chargesTab->loadStored();
}

void frmPatAdmission::LoadAccount(int mode, int labNo) {
    // Mode 0 starts a new, empty order; any other mode loads order labNo with the stored
    // diagnostics and the bed. Both ways end with the ledger read again and the clearance tick
    // removed.
    frame::guard([&] {
        // Loading or starting an order drops the alerts of tests left unsaved.
        if (mode != 0) {
            m_labTab->loadOrder(labNo);
            m_diagnosticsTab->loadStored();
            m_visit.bedLocation = AdmissionAccount(frame::session().computerName).bedLocation(m_visit.patientId);
        } else {
            m_labTab->newOrder();
            m_diagnosticsTab->clearLines();
        }
        RefreshLedger();
        m_accountTab->untickClearance();
    });
}

void frmPatAdmission::setAdmissionDate(const QDate &date) {
    if (date.isValid()) DT1->setDate(date);
}

void frmPatAdmission::showSehatPictures(bool shown) {
    Image2->setVisible(shown);
    Image3->setVisible(shown);
}

void frmPatAdmission::showEntry(QComboBox *combo, qint64 code, const QString &name) {
    // Puts a single entry in the same form as the filled lists, so frame::ComboCode and
    // frame::entryName read code and name from it alike. The stored entry can thus be shown even
    // when the current list no longer holds it.
    combo->clear();
    combo->addItem(QString::number(code) + frame::EntrySeparator + name);
    combo->setCurrentIndex(0);
}


// --- patient lookup, loading --------------------------------------------------------------------

void frmPatAdmission::Text1_KeyPress(qint16 &keyAscii) {
    // Enter looks the patient up; any other code means the number was edited and only drops the
    // earlier lookup and starts a new order.
    frame::guardField(Text1, [&] {
        if (keyAscii == 13) {
            const QString typed = Text1->text().trimmed();
            if (typed.isEmpty()) return;
            // Text and number are taken before ClearAll, which puts the next expected patient
            // number into Text1. With 45 typed and 812 expected, the box would otherwise show 812;
            // the lines after it put 45 back.
            const qint64 pid = frame::countIn(Text1);
            ClearAll();
            frame::setBoxText(Text1, typed);
            m_visit.patientId = qint32(pid);
            const std::optional<reception::PatientDetails> p = m_store.patient(pid);
            // An unknown number leaves a cleared entry with that number shown and m_lookedUpPid at
            // 0, so the save is not told of a patient who was not found.
            if (!p) return;
            m_lookedUpPid = pid;
            Text3->setText(p->name);
            pick(Combo1, p->gender);
            pick(Combo2, p->bloodGroup);
            Text6->setText(p->contact);
            Text8->setText(p->address);
            Text7->setText(p->remarks);
            frame::setBoxText(Text9, p->cnic.trimmed().isEmpty() ? reception::BlankCnic : p->cnic);
            return;
        }
        // Another number than the one looked up: that patient is no longer the one shown.
        m_lookedUpPid = 0;
        LoadAccount(0, 0);
    });
}

void frmPatAdmission::LoadRecord(const QVariantList &arguments) {
    if (arguments.isEmpty()) return;
    qint32 sno = arguments.value(0).toInt();
    frame::guard([&] {
        LoadRecord(sno);
        setNavigation();
    });
}

// Shows a stored visit in the boxes and on the tabs and sets m_visit to match. A number that is
// not found returns early and leaves the previous visit on screen, apart from the discharge entry
// and donor lists, which are emptied before the check.
void frmPatAdmission::LoadRecord(qint32 &visitSno) {
    m_admissionTab->clearDischargeEntry();
    Combo3->clear();
    m_labDesk->showDonors({});
    // What a later save compares with, read before what is shown.
    AdmissionRead read = readAdmission(visitSno);
    const std::optional<AdmissionRecord> loaded = m_store.admission(visitSno);
    if (!loaded) return;
    // Replaced only now that the visit is known to exist; otherwise m_read would belong to another
    // visit than the one still shown.
    m_read = std::move(read);
    const AdmissionRecord &a = *loaded;
    m_visit.isNew = false;
    m_visit.loaded = true;
    m_postTreatmentOnSave = false;
    m_lookedUpPid = 0;
    // The package of a stored admission is fixed; refillNamedLists goes by this disabled state
    // too.
    Combo6->setEnabled(false);
    const reception::PatientDetails &p = a.details.patient;
    const reception::VisitDetails &v = a.details.visit;
    Text3->setText(p.name);
    pick(Combo1, p.gender);
    Text8->setText(p.address);
    Text6->setText(p.contact);
    pick(Combo2, p.bloodGroup);
    Text7->setText(p.remarks);
    frame::setBoxText(Text9, p.cnic);
    m_visit.prNo = a.saved.prNo;
    Text2->setText(a.saved.prNo);
    m_visit.patientId = qint32(a.saved.pid);
    frame::setBoxText(Text1, QString::number(a.saved.pid));
    Text12->setText(v.referredBy);
    showEntry(Combo5, v.consultant, a.consultantName);
    showEntry(Combo4, v.department, a.departmentName);
    showEntry(Combo6, a.details.treatment.package, a.details.treatment.name);
    frame::showAmount(Text13, a.details.treatment.amount);
    Text10->setText(v.bp);
    Text5->setText(v.weight);
    Text4->setText(v.age);
    // DTP1_Change would put an age worked out from this date over the stored age text. The date is
    // only an estimate from the leading number: an age text starting with 34 gives today 34 years
    // back, and one without a leading number gives today.
    DTP1->blockSignals(true);
    DTP1->setDate(ui::Clock::today().addYears(-v.age.section(u' ', 0, 0).toInt()));
    DTP1->blockSignals(false);
    DT1->setDate(v.date);
    Text15->setText(reception::visitTimeText(v.time));
    Text11->setText(QString::number(a.details.visitId));
    // Setting the number ran Text11_Change, which can find this very visit under its id and mark
    // it as taken; the mark is removed again here.
    Text11->setStyleSheet(QString());
    Text17->setText(v.attendantName);
    Text20->setText(v.attendantRelation);
    pick(Combo7, v.attendantGender);
    Text18->setText(v.attendantAge);
    Text19->setText(v.attendantContact);
    m_visit.sno = qint32(a.saved.sno);

    m_visit.state = a.state;
    setStatus(a.state);
    m_admissionTab->setDischargeState(a.state == AdmissionState::Discharged, a.state == AdmissionState::Admitted, a.dischargeDate,
                                     a.dischargeRemarks);
    m_admissionTab->setChangeRoomEnabled(false);

    const bool sehat = a.details.type == AdmissionType::SehatCard;
    (sehat ? Option1 : Option2)->setChecked(true);
    showSehatPictures(sehat);

    // A visit not yet admitted takes today as its admission date and needs bed lists to choose
    // from; an admitted or discharged one shows the day its first stay began, when there is one.
    if (a.state == AdmissionState::NotAdmitted) {
        m_admissionTab->fillWardTypes();
        DT1->setDate(ui::Clock::today());
    } else if (a.firstStayDay.isValid()) {
        DT1->setDate(a.firstStayDay);
    }
    // The receipts' token the PR number already has; none yet: its first receipt draws it.
    m_visit.receiptToken = StayStore().receiptToken(a.saved.prNo);
    m_labTab->FillLabOrderList();
    LoadBldDonar();
    if (a.state == AdmissionState::Admitted) {
        Option1->setEnabled(false);
        Option2->setEnabled(false);
    }
    // Only an admission lying in its bed shows its stays; the bed lists follow its last one.
    if (a.state != AdmissionState::NotAdmitted) m_admissionTab->showStays(a.saved.prNo);
    SetChargeControls(a.state != AdmissionState::Discharged);
    cmdSave->setEnabled(a.state != AdmissionState::Discharged && frame::hasRight(Right::AdmissionSave));
    CmdDelete->setEnabled(a.state != AdmissionState::Admitted && frame::hasRight(Right::AdmissionDelete));
    cmdBDon->setEnabled(a.state == AdmissionState::Admitted && frame::hasRight(Right::AdmissionSave));
    m_admissionTab->setChangeRoomEnabled(false);
    // Loading writes nothing: the stays' days and the room charges are shown as they stand
    // today, and written so by the next save, change of room, settlement or discharge.
    LoadAccount(2, m_labTab->lastOrder());
    m_navigationSno = qint32(a.saved.sno);
}

void frmPatAdmission::LoadBldDonar() {
    frame::guard([this] {
        Combo3->clear();
        const QStringList donors = m_store.donors(m_visit.prNo);
        Combo3->addItems(donors);
        m_labDesk->showDonors(donors);
    });
}

// --- validation, save, delete --------------------------------------------------------------------

bool frmPatAdmission::ValidateAdmission() {
    // Checks stop at the first refusal, with the focus on the field concerned. Blank optional
    // boxes are filled on the way, so a later refusal leaves those fillers in place.
    if (Text1->text().trimmed().isEmpty()) frame::setBoxText(Text1, QString::number(m_store.expectedPatientNumber()));
    if (m_visit.prNo.trimmed().isEmpty()) {
        m_visit.prNo = reception::expectedVisitNumber(ui::Clock::today()).prNo;
        Text2->setText(m_visit.prNo);
    }
    const auto refuse = [](QWidget *focus, const char *text, const char *title, ui::Icon icon) {
        ui::message(QString::fromUtf8(text), QString::fromUtf8(title), icon);
        focus->setFocus();
        return false;
    };
    if (Text3->text().trimmed().isEmpty()) return refuse(Text3, "Enter Patient Name Please.", "Name", ui::Icon::Warning);
    if (!m_admissionTab->bedComplete())
        return refuse(m_admissionTab->wardTypeList(), "Enter Ward/Room/Bed complete information Please.", "Bed", ui::Icon::Warning);
    if (m_admissionTab->chargesEmpty()) return refuse(m_admissionTab->bedList(), "Add Bed charges please.", "Charges", ui::Icon::Critical);
    // The visit's own PR number goes along, so saving an admission again does not clash with its
    // own id.
    if (m_store.visitIdTaken(frame::countIn(Text11), m_visit.prNo)) {
        Text11->setStyleSheet(VisitIdTakenStyle);
        return refuse(Text11, "Visit ID already entered for another patient.", "Disc", ui::Icon::Critical);
    }
    // Equal amounts pass: with daily charges of 1500 a discount of 1500 is accepted and 1501 is
    // refused.
    if (m_admissionTab->dailyCharges() < m_admissionTab->discount())
        return refuse(m_admissionTab->discountBox(), "Discount cannot be greater than total.", "Disc", ui::Icon::Critical);
    if (Text11->text().trimmed().isEmpty()) Text11->setText(QStringLiteral("0"));
    for (QLineEdit *box : {Text4, Text5, Text8, Text7, Text17, Text18, Text20, Text12, Text10})
        if (box->text().trimmed().isEmpty()) box->setText(reception::BlankText);
    for (QLineEdit *box : {Text6, Text19})
        if (box->text().trimmed().isEmpty()) box->setText(reception::BlankContact);
    if (Text9->text().trimmed().isEmpty()) frame::setBoxText(Text9, reception::BlankCnic);
    if (textOrEmpty(Combo4).isEmpty()) return refuse(Combo4, "Select a department please.", "Department", ui::Icon::Warning);
    if (textOrEmpty(Combo5).isEmpty()) return refuse(Combo5, "Select a consultant please.", "Consulantt", ui::Icon::Warning);
    return true;
}

reception::PatientDetails frmPatAdmission::typedPatient() const {
    return {Text3->text(), Combo1->currentText(), Text8->text(), Text6->text(), Combo2->currentText(), Text7->text(), Text9->text()};
}

AdmissionDetails frmPatAdmission::typedDetails() const {
    AdmissionDetails d;
    d.patient = typedPatient();
    reception::VisitDetails &v = d.visit;
    v.date = DT1->date();
    // The moment of saving, not the time shown in Text15.
    v.time = ui::Clock::now().time();
    v.consultant = consultant();
    v.department = int(frame::ComboCode(Combo4->currentText()));
    v.consultantName = frame::entryName(Combo5->currentText());
    v.departmentName = frame::entryName(Combo4->currentText());
    v.referredBy = Text12->text();
    v.bp = Text10->text();
    v.weight = Text5->text();
    v.age = Text4->text();
    v.remarks = Text7->text();
    v.attendantName = Text17->text();
    v.attendantRelation = Text20->text();
    v.attendantGender = Combo7->currentText();
    v.attendantAge = Text18->text();
    v.attendantContact = Text19->text();
    d.type = Option1->isChecked() ? AdmissionType::SehatCard : AdmissionType::General;
    const QString package = Combo6->currentText();
    d.treatment = {int(frame::ComboCode(package)), package.mid(3).trimmed(), frame::amountIn(Text13)};
    // The name after the number, however wide the number is.
    const qsizetype gap = package.indexOf(QStringLiteral("  "));
    // With "1234  Dressing" the double space is at 4 and the name is "Dressing", while the fixed
    // cut at 3 would have kept "4  Dressing". The fixed cut stays in use when no double space is
    // found.
    if (gap > 0) d.treatment.name = package.mid(gap).trimmed();
    d.visitId = frame::countIn(Text11);
    return d;
}

AdmissionSave frmPatAdmission::typedSave() const {
    AdmissionSave save;
    save.details = typedDetails();
    save.bed = m_admissionTab->choice();
    // A new admission gets no numbers here, as those on screen are only expected ones; the save
    // returns the real ones. For a stored one m_read goes along to be compared with what is stored
    // now.
    if (!m_visit.isNew) {
        save.sno = m_visit.sno;
        save.pid = m_visit.patientId;
        save.prNo = m_visit.prNo;
        save.read = m_read;
    }
    save.lookedUpPid = m_lookedUpPid;
    save.postTreatment = m_postTreatmentOnSave;
    save.labToken = m_labTab->voucherToken();
    return save;
}

void frmPatAdmission::savePatientRow() {
    // A discharged visit takes this path instead of saveAdmission. The read is renewed after it,
    // so the next save compares with what was just written.
    if (const std::optional<frame::Refusal> refused = savePatientOnly(typedSave(), db::mainConnection())) return showSaveRefusal(*refused);
    m_read = readAdmission(m_visit.sno);
    ui::message(DischargedText, DischargedTitle, ui::Icon::Critical);
}

void frmPatAdmission::showSaveRefusal(const frame::Refusal &refused) {
    ui::message(refused.text, refused.title, ui::Icon::Critical);
    // Only a named record that has gone keeps the typed entry; after any other refusal the stored
    // visit is shown and the typing is dropped.
    if (refused.meanwhile != frame::Meanwhile::NamedGone) return showAsStored();
    // A record the save names is gone: a department, consultant or package deleted, or the bed
    // picked taken. The lists say what is left; the rest of the entry stays as typed.
    if (QComboBox *list = refused.field.isEmpty() ? nullptr : findChild<QComboBox *>(refused.field);
        list && (list == Combo4 || list == Combo5 || list == Combo6)) {
        // refused.field is matched against the combo's object name, so renaming one of the three
        // would send its refusal to the bed lists below.
        refillNamedLists();
        list->setFocus();
        return;
    }
    refillBedLists();
}

void frmPatAdmission::showAsStored() {
    qint32 sno = m_visit.sno;
    // Number 0 is a new admission, and a visit deleted meanwhile is not found; both end in an
    // empty entry.
    if (sno > 0 && m_store.admission(sno)) {
        LoadRecord(sno);
        return;
    }
    CmdClear_Click();
}

void frmPatAdmission::readStaysAgain() {
    // Renews only the stays part of m_read. The rest remains as when shown, so a change made
    // elsewhere to the admission itself can still be noticed at the save.
    if (!m_visit.isNew) m_read.stays = readStays(m_visit.prNo);
}

void frmPatAdmission::cmdSave_Click() {
    frame::guard([this] {
        if (!ValidateAdmission()) return;
        if (m_visit.state == AdmissionState::Discharged) return savePatientRow();
        if (m_visit.isNew &&
            ui::questionDefaultNo(QStringLiteral("Do you want to save this record?"), QStringLiteral("Save OPD"), ui::Icon::Question) !=
                ui::Answer::Yes)
            return;
        frame::SaveContext ctx = frame::SaveContext::fromSession();
        ctx.cashDesk = frame::CashDesk::Admission;
        const frame::SaveOutcome<SavedAdmission> outcome = saveAdmission(typedSave(), ctx, db::mainConnection());
        if (const frame::Refusal *refused = outcome.refusal()) return showSaveRefusal(*refused);
        const SavedAdmission &saved = *outcome.saved();
        // Renewed at once: a second save compared with the earlier read would take this save's
        // changes for someone else's.
        m_read = readAdmission(saved.sno);
        const bool wasNew = m_visit.isNew;
        // From here the numbers the save returned replace the expected ones shown before; they can
        // differ when another desk saved in between.
        m_visit.prNo = saved.prNo;
        m_visit.patientId = qint32(saved.pid);
        m_visit.sno = qint32(saved.sno);
        m_labDesk->keepVoucherToken(saved.packageToken);  // the laboratory rows share the package's token
        m_lookedUpPid = 0;
        Text2->setText(saved.prNo);
        frame::setBoxText(Text1, QString::number(saved.pid));
        m_visit.state = AdmissionState::Admitted;
        setStatus(AdmissionState::Admitted);
        m_admissionTab->showStays(saved.prNo);
        if (wasNew) {
            m_admissionTab->stayOpened();
            m_lastVisitSno = qint32(m_store.newestVisitNumber());
            m_visit.isNew = false;
            // isNew is already false, so this switches the delete button off; updateRecordButtons
            // at the end sets it from the state.
            SetChargeControls(true);
        }
        // The package has been dealt with by now, and with Combo6 locked a further save neither
        // posts it again nor can change it.
        m_postTreatmentOnSave = false;
        Combo6->setEnabled(false);
        RefreshLedger();
        refreshCaptions();
        m_visit.isNew = false;
        ui::message(QStringLiteral("Record Saved."), QStringLiteral("Save"), ui::Icon::Information);
        updateRecordButtons();
    });
}

void frmPatAdmission::CmdDelete_Click() {
    frame::guard([this] {
        if (m_visit.state == AdmissionState::Discharged) {
            ui::message(DischargedText, DischargedTitle, ui::Icon::Critical);
            return;
        }
        const std::optional<int> opd = m_store.opdEmergency(m_visit.prNo);
        if (!opd || *opd == 0) {
            ui::message(QStringLiteral("OPD patient cannot be deleted in this section."), QStringLiteral("OPD Patient"), ui::Icon::Critical);
            return;
        }
        if (ui::questionDefaultNo(QStringLiteral("Do you want to delete this record?"), QStringLiteral("Delete"), ui::Icon::Question) !=
            ui::Answer::Yes)
            return;
        if (const std::optional<frame::Refusal> refused = deleteAdmission(m_visit.sno, db::mainConnection())) {
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            // The screen follows the store: the visit is reloaded, or an empty entry shown when it
            // is already gone.
            showAsStored();
            return;
        }
        m_lastVisitSno = qint32(m_store.newestVisitNumber());
        refreshCaptions();
    });
}

// --- buttons ---------------------------------------------------------------------------------

void frmPatAdmission::CmdClear_Click() {
    frame::guard([this] {
        m_visit.isNew = true;
        ClearAll();
        Combo4_Click();  // the first department's consultants, not the last admission's
        // Back to one past the newest, so WB7 leads to the latest admission first, as after setUp.
        m_navigationSno = m_lastVisitSno + 1;
        LoadAccount(0, 0);
        WB7->setEnabled(true);
        cmdBDon->setEnabled(false);
        m_admissionTab->setChangeRoomEnabled(false);
        m_admissionTab->setDischargeState(false, false);
        setStatus(AdmissionState::NotAdmitted);
        Text3->setFocus();
    });
}

void frmPatAdmission::cmdClose_Click() { closeScreen(); }

void frmPatAdmission::cmdRefresh_Click() { LoadBldDonar(); }

void frmPatAdmission::CmdSearch_Click() {
    frame::OpenOptions o;
    o.modal = true;
    frame::openScreen(QStringLiteral("frmPSearch"), o, {reception::SearchCallerAdmission, reception::SearchModeEditing});
}

void frmPatAdmission::CmdPrint_Click() { printAdmissionSlip(*this); }

void frmPatAdmission::loadAndStep(qint32 sno) {
    // 0 means the store found no further admission: the visit on screen stays, and the callers set
    // the arrows from the new position.
    m_navigationSno = sno;
    if (sno != 0) LoadRecord(sno);
}

void frmPatAdmission::setNavigation() {
    WB7->setEnabled(m_navigationSno > 1);
    WB8->setEnabled(m_navigationSno < m_lastVisitSno);
}

void frmPatAdmission::WB7_Click() {
    frame::guard([this] {
        loadAndStep(qint32(m_store.previousAdmitted(m_navigationSno)));
        WB7->setEnabled(m_navigationSno > 1);
        WB8->setEnabled(true);
    });
}

void frmPatAdmission::WB8_Click() {
    frame::guard([this] {
        loadAndStep(qint32(m_store.nextAdmitted(m_navigationSno)));
        WB8->setEnabled(m_navigationSno < m_lastVisitSno);
        WB7->setEnabled(true);
    });
}

void frmPatAdmission::showAdmitted(AdmissionType type, QPushButton *button) {
    frame::guard([&] {
        // The count is taken from the caption: "G. Admitted : 0" stops here, "G. Admitted : 10"
        // does not, as it ends in ": 10".
        if (button->text().endsWith(QLatin1String(": 0"))) return;
        const QDate today = ui::Clock::today();
        const QList<AdmissionStore::AdmittedRow> rows = m_store.admittedRows(type, today);
        MsAdm->Clear();
        MsAdm->setCols(9);
        MsAdm->setRows(int(rows.size()) + 1);
        const QStringList headers = {QStringLiteral("PRNO"), QStringLiteral("PName"), QStringLiteral("Gender"), QStringLiteral("Address"),
                                     QStringLiteral("Status"), QStringLiteral("AdmnDate"), QStringLiteral("DischDate"), QStringLiteral("SNO")};
        MsAdm->setTextMatrix(0, 0, QStringLiteral("S.NO"));
        for (int c = 0; c < headers.size(); ++c) MsAdm->setTextMatrix(0, c + 1, headers[c]);
        for (int r = 0; r < rows.size(); ++r) {
            const AdmissionStore::AdmittedRow &row = rows[r];
            const QStringList cells = {row.prNo, row.name, row.gender, row.address, row.status,
                                       row.admitted.toString(QStringLiteral("dd MMM yyyy")), row.discharged.toString(QStringLiteral("dd MMM yyyy")),
                                       QString::number(row.sno)};
            MsAdm->setTextMatrix(r + 1, 0, QString::number(r + 1));
            for (int c = 0; c < cells.size(); ++c) MsAdm->setTextMatrix(r + 1, c + 1, cells[c]);
            // Admitted today in green, discharged today in red with white text.
            const bool leftToday = row.discharged == today && row.status == QLatin1String("Discharged");
            const bool cameToday = row.admitted == today;
            if (!leftToday && !cameToday) continue;
            // One more than the cells, to colour the counter column as well.
            for (int c = 0; c <= cells.size(); ++c) {
                QTableWidgetItem *cell = MsAdm->item(r, c);  // grid row r + 1 below the heading
                if (!cell) continue;
                // Red wins for a patient who came and left on the same day.
                cell->setBackground(leftToday ? QColor(255, 0, 0) : QColor(0, 255, 0));
                if (leftToday) cell->setForeground(Qt::white);
            }
        }
        MsAdm->fitColumn(1, reception::longestPrNumber());
        // The last width of 0 hides the visit number in column 8, which MsAdm_DblClick reads to
        // load the row.
        MsAdm->setColWidths(0, {500, 1290, 2280, 750, 2385, 1110, 1125, 1065, 0});
        // The caption's count can be older than the rows just read, so an empty list is still
        // possible and stays hidden.
        if (rows.isEmpty()) return;
        MsAdm->show();
        // The focus is needed for closing: eventFilter hides the list when it loses it.
        MsAdm->setFocus();
    });
}

void frmPatAdmission::WB12_Click() { showAdmitted(AdmissionType::General, WB12); }
void frmPatAdmission::WB13_Click() { showAdmitted(AdmissionType::SehatCard, WB13); }

void frmPatAdmission::MsAdm_DblClick() {
    frame::guard([this] {
        const int row = MsAdm->Row();
        if (row < 1 || row >= MsAdm->Rows()) return;
        // Read before the list is hidden, as hiding takes the focus from it and eventFilter then
        // empties it.
        qint32 sno = MsAdm->TextMatrix(row, 8).toInt();
        MsAdm->hide();
        LoadRecord(sno);
        setNavigation();
    });
}

void frmPatAdmission::cmdBDon_Click() {
    frame::OpenOptions o;
    o.modal = true;
    // The order is that of the labels frmBlood::LoadRecord fills: PR number, patient number, name,
    // consultant, blood group.
    frame::openScreen(QStringLiteral("frmBlood"), o,
                      {m_visit.prNo, m_visit.patientId, Text3->text(), Combo5->currentText(), Combo2->currentText()});
}

// --- lists and fields ----------------------------------------------------------------------------

void frmPatAdmission::Combo4_Click() {
    frame::guard([this] {
        Combo5->clear();
        frame::FillCombo(AdmissionStore::consultantsOf(int(frame::ComboCode(Combo4->currentText()))), Combo5, true, false);
    });
}

void frmPatAdmission::Combo6_Click() {
    frame::guard([this] {
        const AdmissionStore::PackagePrice price = m_store.packagePrice(int(frame::ComboCode(Combo6->currentText())));
        frame::showAmount(Text13, price.amount);
        // A package with a fixed price locks the amount; one marked editable lets the user change
        // it.
        Text13->setReadOnly(!price.editable);
    });
}

// A Sehat card admission gets no room discount, whatever the user's rights.
void frmPatAdmission::Option1_Click() {
    showSehatPictures(true);
    m_admissionTab->setRoomDiscountEnabled(false);
}

void frmPatAdmission::Option2_Click() {
    showSehatPictures(false);
    m_admissionTab->setRoomDiscountEnabled(frame::hasRight(Right::AdmissionDiscount));
}

void frmPatAdmission::Image1_Click() {
    Text16->show();
    Text16->clear();
    Text16->setFocus();
}

void frmPatAdmission::Text16_KeyPress(qint16 &keyAscii) {
    if (keyAscii != 13) return;
    frame::guard([this] {
        const qint64 visitId = frame::countIn(Text16);
        // No match leaves the box open with the number in it, so it can be corrected; it is hidden
        // only after a visit was found.
        if (visitId <= 0) return;
        const qint64 sno = m_store.visitWithId(visitId);
        if (sno == 0) return;
        qint32 n = qint32(sno);
        LoadRecord(n);
        setNavigation();
        Text16->clear();
        Text16->hide();
    });
}

void frmPatAdmission::Text11_Change() {
    frame::guard([this] {
        // Marked while typed; a number the box cannot take is named by the save.
        const frame::Reading<qint64> visitId = frame::readCount(Text11);
        // An unreadable number shows no mark. The visit's own id counts as taken here, unlike in
        // ValidateAdmission, which passes the PR number along.
        Text11->setStyleSheet(visitId && m_store.visitWithId(*visitId) != 0 ? VisitIdTakenStyle : QString());
    });
}

void frmPatAdmission::Text9_Change() {
    // Typed as 00000-0000000-0: the dashes come by themselves.
    const QString text = Text9->text().trimmed();
    // Five characters end the first group and thirteen the second: 12345 becomes 12345-, and
    // 12345-1234567 becomes 12345-1234567-, leaving the last digit to type. setBoxText keeps this
    // change from running the handler again.
    if (text.size() == 5 || text.size() == 13) {
        frame::setBoxText(Text9, text + u'-');
        Text9->setCursorPosition(text.size() + 1);
    }
}

void frmPatAdmission::showBirthDatePicker(bool shown) {
    DTP1->setVisible(shown);
    if (QLabel *caption = frame::Form::captionLabel(DTP1)) caption->setVisible(shown);
}

void frmPatAdmission::DTP1_Change() { Text4->setText(frame::AgeText(DTP1->date())); }

void frmPatAdmission::SST_Click(int tab) {
    // A new entry has only an expected PR number, so there is no ledger to read for it.
    if (tab != AccountTab || m_visit.prNo.isEmpty() || m_visit.isNew) return;
    frame::guard([this] {
        // The room charges as they stand today, shown and not written: the saves write them.
        RefreshLedger();
    });
}

}  // namespace inpatient
