/*
 * Puts a patient into a bed and keeps the price of that bed in step with the choice. A pick runs
 * down three lists: the ward type loads its free rooms, the room its free beds, and the bed brings
 * its daily charge, each step ending in BedChoiceChanged(), which zeroes the discount and sets the
 * buttons. Edits of charge or discount recompute the net amount through the boxes' change signals.
 * A checked discount on a saved admission and a change of room are written straight to the stay
 * store, after which the screen reads the stays again.
 */
#include "inpatient/screens/admissiontab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/widgets/boxkinds.h"
#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/ledger/savecontext.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "inpatient/screens/dischargeframe.h"
#include "inpatient/staystore.h"
#include "inpatient/screens/fieldrows.h"
#include "inpatient/screens/frmPatAdmission.h"
#include "inpatient/storedcolumns.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace inpatient {

using frame::Right;

namespace {

// SNO, RTID, RoomType, RoomID, RoomName, BedID, BedRefName, FromDate, ToDate, PRNO, Dys, Rate,
// Disc, Net, TAmount after the hidden counter.
constexpr int StayColumnTwips[] = {0, 300, 0, 1840, 0, 1575, 0, 1400, 1200, 1200, 1000, 500, 0, 0, 0, 0};

}  // namespace

AdmissionTab::AdmissionTab(frmPatAdmission &screen, QWidget *parent) : QWidget(parent), m_screen(screen) {
    setObjectName(QStringLiteral("AdmissionTab"));
    frame::Form form(this);
    QGroupBox *details = form.frame("Frame5", "Admission Details");
    frame::Form inDetails = form.within(details);
    Combo8 = inDetails.comboBox("Combo8", "Ward Type:");
    Combo9 = inDetails.comboBox("Combo9", "Ward/Room:");
    Combo10 = inDetails.comboBox("Combo10", "Room/Bed No:");
    Text21 = inDetails.lineEdit("Text21", "Daily Charges:");
    Text22 = inDetails.lineEdit("Text22", "Discount:");
    Text23 = inDetails.lineEdit("Text23", "Net Charges:");
    frame::storesNoText({Text21, Text22, Text23});  // amounts
    Text23->setReadOnly(true);
    cmdChangeRoom = inDetails.button("cmdChangeRoom", "Change Room");
    auto *detailsLayout = new QVBoxLayout(details);
    detailsLayout->addLayout(fieldRows({Combo8, Combo9, Combo10, Text21, Text22, Text23}));
    detailsLayout->addLayout(frame::Form::buttonRow({cmdChangeRoom}));

    MsStays = form.listGrid("MsStays", "Bed stays");

    m_discharge = new DischargeFrame(screen, this);

    auto *top = new QHBoxLayout;
    top->addWidget(details, 1);
    top->addWidget(m_discharge, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(MsStays, 1);

    // The codes are read back out of the text shown, so the lists must hold nothing but their own
    // entries.
    for (QComboBox *list : {Combo8, Combo9, Combo10}) list->setEditable(false);
    frame::applyFieldConventions(this, {{.field = Text21, .kind = frame::Kind::WholeAmount, .next = Text22},
                                        {.field = Text22, .kind = frame::Kind::WholeAmount, .next = Text23}});
    // Picking the entry already shown counts too: the ward type picked again offers its rooms
    // afresh, so a patient can move to another room of the same ward type.
    connect(Combo8, &QComboBox::activated, this, [this] { if (!m_filling) Combo8_Click(); });
    connect(Combo9, &QComboBox::activated, this, [this] { if (!m_filling) Combo9_Click(); });
    connect(Combo10, &QComboBox::activated, this, [this] { if (!m_filling) Combo10_Click(); });
    // textChanged fires for setText() as well as for typing, so amounts filled in by code run the
    // same handlers and the net amount follows by itself.
    connect(Text21, &QLineEdit::textChanged, this, &AdmissionTab::Text21_Change);
    connect(Text22, &QLineEdit::textChanged, this, &AdmissionTab::Text22_Change);
    connect(Text22, &QLineEdit::editingFinished, this, &AdmissionTab::Text22_LostFocus);
    connect(cmdChangeRoom, &QPushButton::clicked, this, &AdmissionTab::cmdChangeRoom_Click);
    // A discount is typed only against a daily charge.
    Text22->installEventFilter(this);
}

// Reads the three codes alone, without the amounts that choice() adds. Handlers that need only the
// bed use this one, because the charge may still be blank or half typed when they run, and
// choice() would refuse it.
BedChoice AdmissionTab::bedPicked() const {
    BedChoice c;
    c.ward = int(frame::ComboCode(Combo8->currentText()));
    c.room = int(frame::ComboCode(Combo9->currentText()));
    c.bed = int(frame::ComboCode(Combo10->currentText()));
    return c;
}

BedChoice AdmissionTab::choice() const {
    BedChoice c = bedPicked();
    c.rate = dailyCharges();
    c.discount = discount();
    return c;
}

// Goes by the text shown: a list set to index -1 shows nothing, so it counts as not chosen until
// the user picks an entry.
bool AdmissionTab::bedComplete() const {
    return !Combo8->currentText().trimmed().isEmpty() && !Combo9->currentText().trimmed().isEmpty() &&
           !Combo10->currentText().trimmed().isEmpty();
}

bool AdmissionTab::chargesEmpty() const { return Text21->text().trimmed().isEmpty(); }
db::Money AdmissionTab::dailyCharges() const { return frame::amountIn(Text21); }
db::Money AdmissionTab::discount() const { return frame::amountIn(Text22); }
void AdmissionTab::setDiscount(const QString &text) { Text22->setText(text); }
void AdmissionTab::setRoomDiscountEnabled(bool enabled) { Text22->setEnabled(enabled); }
void AdmissionTab::setChangeRoomEnabled(bool enabled) { cmdChangeRoom->setEnabled(enabled); }

void AdmissionTab::setBedListsEnabled(bool enabled) {
    for (QComboBox *list : {Combo8, Combo9, Combo10}) list->setEnabled(enabled);
}

void AdmissionTab::setDischargeState(bool checked, bool enabled, const QDate &dischargeDate, const QString &remarks) {
    // A set checked flag wins over enabled: (true, false) and (true, true) both give Discharged,
    // (false, true) gives Admitted and (false, false) NotAdmitted.
    m_discharge->showAdmission(checked ? AdmissionState::Discharged : enabled ? AdmissionState::Admitted : AdmissionState::NotAdmitted,
                               dischargeDate, remarks);
}

void AdmissionTab::clear() {
    m_filling = true;
    for (QComboBox *list : {Combo8, Combo9, Combo10}) list->clear();
    m_filling = false;
    Text21->clear();
    Text23->clear();
    Text22->setText(QStringLiteral("0"));
    m_discharge->showAdmission(AdmissionState::NotAdmitted, {});
    MsStays->Clear();
    // One row is the heading alone. BedChoiceChanged() and showStays() take a last row of 0 to
    // mean that there are no stays.
    MsStays->setRows(1);
    // The daily charge is the room's unless the user may set it.
    Text21->setReadOnly(!frame::hasRight(Right::AdmissionRoomCharges));
    fillWardTypes();
}

void AdmissionTab::fillWardTypes() {
    m_filling = true;
    Combo8->clear();
    Combo9->clear();
    Combo10->clear();
    frame::FillCombo(StayStore::freeWardTypes(), Combo8, true, false);
    // Qt makes the first entry current when an empty list is filled. Index -1 undoes that, so no
    // ward type counts as picked and bedComplete() stays false.
    Combo8->setCurrentIndex(-1);
    m_filling = false;
}

void AdmissionTab::Combo8_Click() {
    frame::guard([this] {
        m_filling = true;
        // Rooms and beds both depend on the ward type, so both lists are emptied. The beds wait
        // for Combo9_Click(), since they need a room as well.
        Combo9->clear();
        Combo10->clear();
        frame::FillCombo(StayStore::freeRooms(int(frame::ComboCode(Combo8->currentText()))), Combo9, true, false);
        Combo9->setCurrentIndex(-1);
        m_filling = false;
        BedChoiceChanged();
    });
}

void AdmissionTab::Combo9_Click() {
    frame::guard([this] {
        m_filling = true;
        Combo10->clear();
        frame::FillCombo(StayStore::freeBeds(int(frame::ComboCode(Combo8->currentText())), int(frame::ComboCode(Combo9->currentText()))),
                         Combo10, true, false);
        Combo10->setCurrentIndex(-1);
        m_filling = false;
        BedChoiceChanged();
    });
}

void AdmissionTab::Combo10_Click() {
    frame::guard([this] {
        const BedChoice c = bedPicked();
        // The charge goes in before BedChoiceChanged() zeroes the discount. With a discount of 300
        // left in the box, a bed at 2000 first gives a net amount of 1700, then 2000.
        frame::showAmount(Text21, StayStore().bedCharge(c.ward, c.room, c.bed));
        BedChoiceChanged();
    });
}

// Common end of a pick in any of the three lists, also called by showStays(). The discount falls
// back to 0 here, so a caller that wants a stored discount shown must set it afterwards.
void AdmissionTab::BedChoiceChanged() {
    const BedChoice c = bedPicked();
    Text22->setText(QStringLiteral("0"));
    const int last = MsStays->Rows() - 1;
    // The last grid row is the current stay. With ward 2, room 5, bed 3 in that row, picking bed 4
    // of the same room gives false and opens Change Room for an admitted patient; picking bed 3
    // again closes it. Without stays, last is 0 and no row is read.
    const bool sameBed = last >= 1 && MsStays->TextMatrix(last, 2).toInt() == c.ward && MsStays->TextMatrix(last, 4).toInt() == c.room &&
                         MsStays->TextMatrix(last, 6).toInt() == c.bed;
    cmdChangeRoom->setEnabled(!sameBed && m_screen.isAdmittedStatus() && c.bed > 0);
    m_screen.updateRecordButtons();
}

// While the daily charge is zero, keys typed into the discount box are swallowed, except Tab,
// Backtab and Enter, so that the user can still leave it. Qt calls the filter installed last
// first, and this one is installed after the field conventions, so it sees a key before any filter
// of theirs.
bool AdmissionTab::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Text22 && event->type() == QEvent::KeyPress && frame::readAmount(Text21).value == db::Money()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab && !frame::isEnterKey(key)) return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Shows a net amount only when both boxes read as amounts, as 2000 and 500 give 1500, and a blank
// otherwise. readAmount() is used rather than dailyCharges() and discount() because this runs on
// each change of text, when a half-typed box must not be refused.
void AdmissionTab::refreshNet() {
    const frame::Reading<db::Money> charges = frame::readAmount(Text21), off = frame::readAmount(Text22);
    Text23->setText(charges && off ? (*charges - *off).toString(0) : QString());
}

void AdmissionTab::Text21_Change() {
    if (Text22->text().trimmed().isEmpty()) Text22->setText(QStringLiteral("0"));
    refreshNet();
}

void AdmissionTab::Text22_Change() {
    m_discountChecked = false;
    refreshNet();
}

void AdmissionTab::Text22_LostFocus() {
    // Enter ends the typing, and so does the focus leaving (to the next box, or to the message
    // shown): the discount typed is checked, and told about, once.
    if (m_discountChecked) return;
    // Set before the message opens: the message takes the focus, which ends the editing again and
    // would bring this handler back in.
    m_discountChecked = true;
    frame::guard([this] {
        // An equal discount is reported as well as a larger one. With a charge of 1000 and 1500
        // typed, the discount becomes 1000 and the net amount 0. The last term keeps 0 against 0
        // quiet.
        if (dailyCharges() <= discount() && !Text21->text().trimmed().isEmpty() && discount() > db::Money()) {
            ui::message(QStringLiteral("Total amount Discounted."), QStringLiteral("Discount"), ui::Icon::Information);
            Text22->setText(Text21->text().trimmed());
            // When setText() changes the text, it runs Text22_Change(), which clears the flag, so
            // it is set again.
            m_discountChecked = true;
        }
        refreshNet();
        const AdmissionVisit &visit = m_screen.visit();
        // The open stay's discount only; an admission not saved yet has none.
        if (dailyCharges() > db::Money() && !visit.isNew && !visit.prNo.isEmpty()) {
            if (const std::optional<frame::Refusal> refused = StayStore().setOpenStayDiscount(visit.prNo, discount())) {
                ui::message(refused->text, refused->title, ui::Icon::Critical);
                m_screen.showAsStored();
                return;
            }
            m_screen.readStaysAgain();
            m_screen.ledgerChanged();  // the room charge shown with its new net
        }
    });
}

// The bed a patient lies in need not be among the free ones listed. A code that selectCode() does
// not find is added in the form code, separator, name, so that ComboCode() can read it back, and
// is made current.
void AdmissionTab::showEntry(QComboBox *combo, const QString &code, const QString &name) {
    if (frame::selectCode(combo, code.toLongLong())) return;
    combo->addItem(code + frame::EntrySeparator + name);
    combo->setCurrentIndex(combo->count() - 1);
}

void AdmissionTab::showStays(const QString &prNo) {
    // The days of a patient in his bed counted to today: shown, not written.
    frame::FillGrid(StayStore().staysGridOn(prNo, ui::Clock::today()), MsStays);
    // Columns of width 0 still hold their text: the ward, room and bed codes used below come from
    // columns 2, 4 and 6.
    for (int c = 0; c < int(std::size(StayColumnTwips)) && c < MsStays->Cols(); ++c) MsStays->setColWidth(c, StayColumnTwips[c]);
    const int last = MsStays->Rows() - 1;
    if (last < 1) return;
    // The bed of the current stay, with the room's charge, its discount and its first day. A room
    // is numbered within its ward type: the rooms and beds listed for another ward type picked
    // before (a change of room refused, another admission shown) are no place to find it.
    m_filling = true;
    for (QComboBox *list : {Combo9, Combo10}) list->clear();
    showEntry(Combo8, MsStays->TextMatrix(last, 2), MsStays->TextMatrix(last, 3));
    showEntry(Combo9, MsStays->TextMatrix(last, 4), MsStays->TextMatrix(last, 5));
    showEntry(Combo10, MsStays->TextMatrix(last, 6), MsStays->TextMatrix(last, 7));
    m_filling = false;
    const BedChoice c = bedPicked();
    frame::showAmount(Text21, StayStore().bedCharge(c.ward, c.room, c.bed));
    // The lists now match the last row, so this turns Change Room off. It also zeroes the
    // discount, which is why the stored one is shown only after it.
    BedChoiceChanged();
    const QList<Stay> stays = StayStore().stays(prNo);
    if (stays.isEmpty()) return;
    frame::showAmount(Text22, stays.last().discount);
    m_screen.setAdmissionDate(stays.last().from);
}

void AdmissionTab::cmdChangeRoom_Click() {
    frame::guard([this] {
        const AdmissionVisit &visit = m_screen.visit();
        // The screen carries today's date while the change is tried. After a success showStays()
        // sets it again from the first day of the last stay.
        m_screen.setAdmissionDate(ui::Clock::today());
        const frame::SaveContext ctx = frame::SaveContext::fromSession();
        // choice() refuses a box that holds no amount, so a bad entry ends here under the guard
        // before anything is written.
        const auto outcome = StayStore().changeRoom(visit.prNo, visit.patientId, choice(),
                                                    {ui::Clock::today(), m_screen.consultant(), ctx.desk, ctx.userId});
        if (const frame::Refusal *refused = outcome.refusal()) {
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            // The bed picked taken meanwhile: the free beds offered again. Anything else: the
            // patient is no longer in his bed as the screen shows him.
            if (refused->meanwhile == frame::Meanwhile::NamedGone) m_screen.refillBedLists();
            else m_screen.showAsStored();
            return;
        }
        m_screen.readStaysAgain();
        showStays(visit.prNo);
        stayOpened();
        m_screen.ledgerChanged();
    });
}

void AdmissionTab::clearDischargeEntry() { m_discharge->clearEntry(); }

QString AdmissionTab::bedText() const { return Combo8->currentText() + QStringLiteral(" (") + Combo9->currentText() + u')'; }
QWidget *AdmissionTab::wardTypeList() const { return Combo8; }
QWidget *AdmissionTab::bedList() const { return Combo10; }
QWidget *AdmissionTab::discountBox() const { return Text22; }

void AdmissionTab::stayOpened() {
    // The patient now lies in a bed and may be discharged from it.
    setDischargeState(false, true);
}

}  // namespace inpatient
