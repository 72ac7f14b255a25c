/*
 * Runs the unlock-and-discharge steps of the admission screen. A tick draws a code into m_code and
 * starts the timer; typing, ticking, timer draws and loading an admission all lead to
 * CheckDischargeCode, which alone sets m_accepted and opens or shuts the date, remarks and button.
 * The button then gathers the desk's figures into one entry, hands it to dischargePatient, and
 * tells the desk how it ended. Until showAdmission has been called for an admitted patient the
 * tick box stays shut, so nothing else here can start.
 */
#include "inpatient/screens/dischargeframe.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/ledger/savecontext.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/ticker.h"
#include "inpatient/finalsettlement.h"
#include "inpatient/screens/fieldrows.h"
#include "inpatient/screens/admissionscreen.h"
#include "inpatient/storedcolumns.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace inpatient {

namespace {

const QString AcceptedStyle = QStringLiteral("color: #00C000;");
const QString RefusedStyle = QStringLiteral("color: #FF0000;");

}  // namespace

DischargeFrame::DischargeFrame(AdmissionScreen &desk, QWidget *parent) : QWidget(parent), m_desk(desk) {
    setObjectName(QStringLiteral("DischargeFrame"));
    frame::Form form(this);
    FrameDischarge = form.frame("FrameDischarge", "Discharge");
    frame::Form in = form.within(FrameDischarge);
    Check1 = in.checkBox("Check1", "Discharge The Patient");
    lblCodePrompt = in.label("lblCodePrompt", "Wrtie the code below in the text box");
    DischargeCode = in.label("DischargeCode", QString(), "Discharge code");
    DischargeCode->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt; letter-spacing: 3px;"));
    Text25 = in.lineEdit("Text25", frame::Caption::unlabelled("Discharge code typed"));
    // Must be no shorter than the drawn code: a longer code could not be typed in full and the
    // discharge would stay locked.
    Text25->setMaxLength(5);
    DT2 = in.dateEdit("DT2", "Date:");
    Text24 = in.lineEdit("Text24", "Remarks:");
    frame::storeInto({{Text24, stored::DischargeRemarks}});
    frame::storesNoText({Text25});  // a code to type back, kept nowhere
    cmdDischarge = in.button("cmdDischarge", "Discharge");
    QFormLayout *fields = fieldRows({DT2, Text24});
    // fieldRows lays out the date and remarks as rows 0 and 1; the three inserts push them down to
    // 3 and 4, so the order reads tick, prompt, code, date, remarks, button.
    fields->insertRow(0, Check1);
    fields->insertRow(1, lblCodePrompt);
    fields->insertRow(2, DischargeCode, Text25);
    fields->addRow(QString(), cmdDischarge);
    FrameDischarge->setLayout(fields);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FrameDischarge);

    CodeTimer = new frame::Ticker(QStringLiteral("CodeTimer"), CodeIntervalMs, this);
    connect(CodeTimer, &frame::Ticker::timeout, this, &DischargeFrame::Timer_Tick);
    // clicked fires for the user's own clicks and not for setChecked, so showAdmission can set the
    // tick without drawing a code or starting the timer.
    connect(Check1, &QCheckBox::clicked, this, &DischargeFrame::Check1_Click);
    connect(Text25, &QLineEdit::textChanged, this, &DischargeFrame::Text25_Change);
    connect(cmdDischarge, &QPushButton::clicked, this, &DischargeFrame::cmdDischarge_Click);
    // Last, since it touches every control and the timer; it also reads the desk's visit, which
    // must be readable while the frame is being built.
    showAdmission(AdmissionState::NotAdmitted, {});
}

// Puts the frame back to its locked start for any state: no code, timer stopped, code boxes hidden
// or shut. An invalid discharge date falls back to today, and remarks are shown for a discharged
// patient only.
void DischargeFrame::showAdmission(AdmissionState state, const QDate &dischargeDate, const QString &remarks) {
    Check1->setChecked(state == AdmissionState::Discharged);
    Check1->setEnabled(state == AdmissionState::Admitted);
    DischargeCode->clear();
    m_code.clear();
    Text25->clear();
    Text24->setText(state == AdmissionState::Discharged ? remarks : QString());
    DT2->setDate(state == AdmissionState::Discharged && dischargeDate.isValid() ? dischargeDate : ui::Clock::today());
    CodeTimer->stop();
    lblCodePrompt->setVisible(false);
    DischargeCode->setVisible(false);
    Text25->setEnabled(false);
    CheckDischargeCode();
}

// Clearing a typed code raises textChanged, so an accepted discharge locks again by way of
// Text25_Change; the drawn code and the timer are left as they are.
void DischargeFrame::clearEntry() {
    Text25->clear();
    Text24->clear();
}

void DischargeFrame::drawCode() {
    m_code = drawDischargeCode();
    DischargeCode->setText(m_code);
}

void DischargeFrame::Check1_Click() {
    frame::guard([this] {
        // Drawn on unticking too, so the code of an earlier tick is not in force when the box is
        // ticked again.
        drawCode();
        const bool ticked = Check1->isChecked();
        lblCodePrompt->setVisible(ticked);
        DischargeCode->setVisible(ticked);
        Text25->setEnabled(ticked);
        if (ticked)
            CodeTimer->start();
        else
            CodeTimer->stop();
        CheckDischargeCode();
    });
}

void DischargeFrame::Text25_Change() {
    // Letters turn to capitals as they are typed.
    const QString upper = Text25->text().toUpper();
    if (upper != Text25->text()) {
        // setText moves the cursor to the end, so it is put back: with "AxC" and the cursor at 2,
        // the text becomes "AXC" and the cursor returns from 3 to 2.
        const int at = Text25->cursorPosition();
        Text25->setText(upper);
        Text25->setCursorPosition(at);
        return;  // setText runs this again
    }
    CheckDischargeCode();
}

// The empty-code test keeps an empty box from matching before a code is drawn. Only the typed side
// is trimmed and capitalised, so drawDischargeCode must give capitals without outer spaces.
// Changing an accepted code shuts the date, remarks and button again.
void DischargeFrame::CheckDischargeCode() {
    m_accepted = m_desk.visit().state == AdmissionState::Admitted && Check1->isChecked() && !m_code.isEmpty() &&
                 Text25->text().trimmed().toUpper() == m_code;
    DT2->setEnabled(m_accepted);
    Text24->setEnabled(m_accepted);
    cmdDischarge->setEnabled(m_accepted);
    Text25->setStyleSheet(m_accepted ? AcceptedStyle : RefusedStyle);
}

void DischargeFrame::Timer_Tick() {
    // A code already typed back stays: the date and remarks being filled in must not lock.
    if (!Check1->isChecked() || m_accepted) return;
    frame::guard([this] {
        drawCode();
        CheckDischargeCode();
    });
}

void DischargeFrame::cmdDischarge_Click() {
    frame::guard([this] {
        if (!m_accepted) return;
        const AdmissionVisit &visit = m_desk.visit();
        if (ui::questionDefaultNo(QStringLiteral("Do you want to Discharge this Patient?"), DischargeTitle, ui::Icon::Question) != ui::Answer::Yes)
            return;
        DischargeEntry e;
        // The balance the account shows is the one settled: the discharge refuses another.
        e.settlement = {visit.prNo, m_desk.isSehatCard() ? AdmissionType::SehatCard : AdmissionType::General, m_desk.consultant(),
                        visit.receiptToken, m_desk.shownBalance()};
        e.pid = visit.patientId;
        e.day = DT2->date();
        e.remarks = Text24->text();
        // The outcome holds either a refusal or a saved settlement; saved() is read only once
        // refusal() has come back null.
        const frame::SaveOutcome<Settlement> done = dischargePatient(e, frame::SaveContext::fromSession());
        if (const frame::Refusal *refused = done.refusal()) {
            ui::message(refused->text, refused->title, ui::Icon::Information);
            m_desk.ledgerChanged();  // the account as it now stands
            return;
        }
        CodeTimer->stop();
        m_desk.keepReceiptToken(done.saved()->token);
        m_desk.discharged();
        // Shut after the desk has been told, so the controls end up closed whatever its own
        // refresh did to them.
        cmdDischarge->setEnabled(false);
        Check1->setEnabled(false);
        DT2->setEnabled(false);
        Text24->setEnabled(false);
        Text25->setEnabled(false);
    });
}

}  // namespace inpatient
