/*
 * Runs the cash sessions of two desks, reception and admission: shows each desk's open session
 * with its cash, closes it against a counted amount and goes on to the next one. Both desks share
 * code that works on a Desk record, and the click handlers choose the desk. Form_Load has the
 * first sessions opened, lists and shows them and starts the timer, which then recounts the cash.
 * The numbers of the open sessions also live in session().settings, which showSession and recount
 * keep up to date.
 */
#include "frame/admin/frmSession.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/data/storedcolumns.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/ticker.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "reports/frame/rptAccSessions.h"

namespace frame {

namespace {

const QString SessionDateFormat = QStringLiteral("dd-MMM-yyyy");
// The AP part makes hh count to 12, so 14:05:09 shows as 02:05:09 PM.
const QString SessionTimeFormat = QStringLiteral("hh:mm:ss AP");
const QColor CountedDiffers(255, 192, 192);
// Used for two cases: the typed amount differs from the cash on screen, or the store finds that
// the total has moved since it was shown.
const QString AmountDiffers = QStringLiteral("Received amount is not equal to the Session cash amount. Cannot proceed.");

// The session's cash as the desk shows it (its own figure, never typed).
db::Money shownCash(const QLineEdit *box) { return db::Money::fromString(box->text().trimmed()); }

void paintCounted(QLineEdit *box, const QColor &colour) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

// The two tables below fill this by position, and all members have the same type, so a name in the
// wrong place still compiles and ends up on the wrong control.
struct SessionDeskNames {
    const char *frame, *sn, *stDate, *stTime, *clDate, *clTime, *cash, *depositor, *receiver, *counted, *save, *report, *receipt, *close,
        *busy, *grid;
};

// The four buttons stand in the order save, report, receipt, close, which is why WB4 comes before
// WB2.
const SessionDeskNames ReceptionNames{"Frame1", "Txt1", "Txt2", "Txt3", "Txt4", "Txt5", "Txt8", "Txt6", "Txt7",
                               "txt9",   "WB1",  "WB4",  "WB2",  "WB5",  "LbExc", "MSsn1"};
const SessionDeskNames AdmissionNames{"Frame2", "txt11", "txt22", "txt33", "txt44", "txt55", "txt88", "txt66", "txt77",
                               "txt99",  "WB11",  "WB33",  "WB22",  "WB44",  "LbExc2", "MSsn2"};

}  // namespace

frmSession::frmSession(QWidget *parent) : Screen(QStringLiteral("frmSession"), QStringLiteral("Sessions"), parent) {
    // The desk must be set before Form_Load runs, because the store calls pick their session by
    // it.
    m_reception.desk = CashDesk::Reception;
    m_admission.desk = CashDesk::Admission;

    FrmMn = new QWidget(this);
    FrmMn->setObjectName(QStringLiteral("FrmMn"));
    Form form(FrmMn);
    QLabel *title = form.heading(QStringLiteral("Label1"), QStringLiteral("ACCOUT SESSIONS AND RECEIVING"));
    SST = form.tabs(QStringLiteral("SST"), QStringLiteral("Sessions"));

    // Builds one desk's page and stores its widgets in the Desk record. It has to run for both
    // desks before the connections below and before Form_Load, which use those pointers.
    auto buildDesk = [&](Desk &d, const SessionDeskNames &n, const QString &tabCaption) {
        QWidget *page = Form::tab(SST, tabCaption);
        Form f(page);
        d.frame = f.frame(QString::fromLatin1(n.frame), QStringLiteral("Session"));
        Form in = f.within(d.frame);
        d.sn = in.lineEdit(QString::fromLatin1(n.sn), "Sn ID:");
        d.stDate = in.lineEdit(QString::fromLatin1(n.stDate), "St. Date:");
        d.stTime = in.lineEdit(QString::fromLatin1(n.stTime), "St. Time:");
        d.clDate = in.lineEdit(QString::fromLatin1(n.clDate), "Closing Date:");
        d.clTime = in.lineEdit(QString::fromLatin1(n.clTime), "Closing Time:");
        d.cash = in.lineEdit(QString::fromLatin1(n.cash), "Cash:");
        d.depositor = in.lineEdit(QString::fromLatin1(n.depositor), "Depositer Name:");
        d.receiver = in.lineEdit(QString::fromLatin1(n.receiver), "Receiver Name:");
        d.counted = in.lineEdit(QString::fromLatin1(n.counted), "Cash Received:");
        frame::storeInto({{d.depositor, stored::SessionDepositor}, {d.receiver, stored::SessionReceiver}});
        frame::storesNoText({d.counted});
        d.save = in.button(QString::fromLatin1(n.save), QStringLiteral("Save and Start new Session"));
        d.report = in.button(QString::fromLatin1(n.report), QStringLiteral("Report"));
        d.receipt = in.button(QString::fromLatin1(n.receipt), QStringLiteral("Print Receipt of a Session"));
        d.close = in.button(QString::fromLatin1(n.close), QStringLiteral("Close"));
        d.busy = in.label(QString::fromLatin1(n.busy), QStringLiteral("!"), QStringLiteral("Closing"));
        d.busy->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        d.busy->hide();
        d.grid = f.listGrid(QString::fromLatin1(n.grid), tabCaption + QStringLiteral(" sessions"));
        // These six are filled by code alone. closeSession reads the session number and the cash
        // back from their text, so typing in them would change what is closed.
        for (QLineEdit *shown : {d.sn, d.stDate, d.stTime, d.clDate, d.clTime, d.cash}) shown->setReadOnly(true);

        auto *fields = new QFormLayout;
        for (QLineEdit *box : {d.sn, d.stDate, d.stTime, d.clDate, d.clTime, d.cash, d.depositor, d.receiver, d.counted})
            Form::addRow(fields, box);
        auto *buttons = new QVBoxLayout;
        for (QWidget *b : {static_cast<QWidget *>(d.save), static_cast<QWidget *>(d.report), static_cast<QWidget *>(d.receipt),
                           static_cast<QWidget *>(d.close), static_cast<QWidget *>(d.busy)})
            buttons->addWidget(b);
        buttons->addStretch();
        auto *frameLayout = new QHBoxLayout(d.frame);
        frameLayout->addLayout(fields, 1);
        frameLayout->addLayout(buttons);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(d.frame);
        pageLayout->addWidget(d.grid, 1);
        Form::tabOrder({d.depositor, d.receiver, d.counted, d.save});
        applyFieldConventions(this, {{.field = d.depositor, .filter = KeyFilter::TextSafe, .next = d.receiver},
                                     {.field = d.receiver, .filter = KeyFilter::TextSafe, .next = d.counted},
                                     {.field = d.counted, .kind = Kind::WholeAmount, .next = d.save}});
        connect(d.close, &QPushButton::clicked, this, &Screen::closeScreen);
    };
    buildDesk(m_reception, ReceptionNames, QStringLiteral("Receiption"));
    buildDesk(m_admission, AdmissionNames, QStringLiteral("Patient Admission"));

    connect(m_reception.save, &QPushButton::clicked, this, &frmSession::WB1_Click);
    connect(m_admission.save, &QPushButton::clicked, this, &frmSession::WB11_Click);
    connect(m_reception.report, &QPushButton::clicked, this, &frmSession::WB4_Click);
    connect(m_admission.report, &QPushButton::clicked, this, &frmSession::WB33_Click);
    connect(m_reception.receipt, &QPushButton::clicked, this, &frmSession::WB2_Click);
    connect(m_admission.receipt, &QPushButton::clicked, this, &frmSession::WB22_Click);
    connect(m_reception.counted, &QLineEdit::textChanged, this, &frmSession::txt9_Change);
    connect(m_admission.counted, &QLineEdit::textChanged, this, &frmSession::txt99_Change);

    auto *frameLayout = new QVBoxLayout(FrmMn);
    frameLayout->addWidget(title);
    frameLayout->addWidget(SST, 1);
    auto *outer = new QHBoxLayout(this);
    outer->addStretch();
    outer->addWidget(FrmMn, 20);
    outer->addStretch();

    Timer1 = new Ticker(QStringLiteral("Timer1"), 10000, this);
    connect(Timer1, &Ticker::timeout, this, &frmSession::Timer1_Timer);

    Form_Load();
}

// The order counts: sessions are opened first so that there is something to show, ClearAll empties
// the boxes before the two show calls fill them, and the timer starts last, so a load that throws
// on the way never starts the recount.
void frmSession::Form_Load() {
    guardLoad([&] {
        OpenFirstSessions();
        ClearAll();
        ShowReceptionSession();
        ShowAdmissionSession();
        Timer1->start();
    });
}

void frmSession::OpenFirstSessions() {
    m_store.openFirstSessions(ui::Clock::now());
    session().settings.receptionSession = openSession(CashDesk::Reception);
    session().settings.admissionSession = openSession(CashDesk::Admission);
}

void frmSession::showSession(Desk &d) {
    // With no open row the desk's number in the settings becomes 0 and the boxes keep their
    // earlier text.
    const std::optional<OpenSessionRow> row = m_store.openRow(d.desk);
    (d.desk == CashDesk::Reception ? session().settings.receptionSession : session().settings.admissionSession) = row ? row->snId : 0;
    if (!row) return;
    const QDateTime now = ui::Clock::now();
    d.sn->setText(QString::number(row->snId));
    d.stDate->setText(row->opened.toString(SessionDateFormat));
    d.stTime->setText(row->openedAt.toString(SessionTimeFormat));
    // The closing date and time shown here are only the present moment; closeSession writes them
    // again with the moment it uses.
    d.clDate->setText(now.date().toString(SessionDateFormat));
    d.clTime->setText(now.time().toString(SessionTimeFormat));
    // The names belong to one closing, so they are emptied for each session shown. The counted
    // amount is not touched here: ClearAll and closeSession reset it.
    d.depositor->clear();
    d.receiver->clear();
    d.cash->setText(m_store.total(d.desk, row->snId).toString(0));
}

void frmSession::ShowReceptionSession() { showSession(m_reception); }
void frmSession::ShowAdmissionSession() { showSession(m_admission); }

void frmSession::listSessions(Desk &d) {
    FillGrid(m_store.sessions(d.desk), d.grid);
    d.grid->setColWidths(1, {600, 0, 915, 780, 885, 780, 800, 1500, 1500, 645, 735, 555});
}

void frmSession::ListReceptionSessions() { listSessions(m_reception); }
void frmSession::ListAdmissionSessions() { listSessions(m_admission); }

// Empties both desks, reloads both lists and sets the buttons by the user's rights. This is also
// what turns a save button on again after closeSession has disabled it.
void frmSession::ClearAll() {
    for (Desk *d : {&m_reception, &m_admission})
        for (QLineEdit *box : {d->sn, d->stDate, d->stTime, d->clDate, d->clTime, d->cash, d->depositor, d->receiver, d->counted})
            box->clear();
    ListReceptionSessions();
    ListAdmissionSessions();
    for (Desk *d : {&m_reception, &m_admission}) {
        d->save->setEnabled(hasRight(Right::SessionsNew));
        d->report->setEnabled(hasRight(Right::SessionsReport));
        d->receipt->setEnabled(hasRight(Right::SessionsReceipt));
    }
}

// Asks the store for both open sessions again, as another workstation may have closed one since.
// It renews the two settings and the cash boxes but leaves the session number box alone, so a
// closing still names the session that was shown.
void frmSession::recount() {
    const int reception = openSession(CashDesk::Reception);
    const int admission = openSession(CashDesk::Admission);
    session().settings.receptionSession = reception;
    session().settings.admissionSession = admission;
    m_reception.cash->setText(m_store.total(CashDesk::Reception, reception).toString(0));
    m_admission.cash->setText(m_store.total(CashDesk::Admission, admission).toString(0));
}

void frmSession::Timer1_Timer() {
    // A recount that fails would fail again in ten seconds: say it once and stop counting.
    if (!guard([&] { recount(); })) Timer1->stop();
}

void frmSession::checkCounted(Desk &d) {
    const Reading<db::Money> counted = readAmount(d.counted);
    // Text that cannot be read as an amount counts as different. With 1500 in the cash box, a
    // typed 150 turns the box light red and 1500 turns it white.
    paintCounted(d.counted, counted && *counted == shownCash(d.cash) ? QColor(Qt::white) : CountedDiffers);
}

void frmSession::txt9_Change() { checkCounted(m_reception); }
void frmSession::txt99_Change() { checkCounted(m_admission); }

// Takes a desk's open session through its checks, the confirming question and the store, then
// shows the session that follows. Each failed check returns before the store is asked to close
// anything. recountFirst brings the cash boxes up to date before the amounts are compared.
void frmSession::closeSession(Desk &d, bool recountFirst) {
    guard([&] {
        if (recountFirst) recount();
        // One moment is taken for both the boxes and the stored closing, so the two agree however
        // long the question below stays open.
        const QDateTime now = ui::Clock::now();
        d.clDate->setText(now.date().toString(SessionDateFormat));
        d.clTime->setText(now.time().toString(SessionTimeFormat));
        d.busy->show();
        if (d.depositor->text().trimmed().isEmpty()) {
            ui::message(QStringLiteral("Enter Depositor name, please."), QStringLiteral("Depositor"), ui::Icon::Information);
            d.depositor->setFocus();
            return;
        }
        if (d.receiver->text().trimmed().isEmpty()) {
            ui::message(QStringLiteral("Enter Receiver name, please."), QStringLiteral("Received"), ui::Icon::Information);
            d.receiver->setFocus();
            return;
        }
        auto refuseAmount = [&] {
            ui::message(AmountDiffers, QStringLiteral("Amount???"), ui::Icon::Critical);
            paintCounted(d.counted, CountedDiffers);
            d.counted->setFocus();
        };
        const db::Money shown = shownCash(d.cash);
        const db::Money counted = amountIn(d.counted);
        if (shown != counted) return refuseAmount();
        // The two amounts are equal by now, so testing one for zero covers both: 0 shown and 0
        // counted ends here without a closing.
        if (shown == db::Money()) {
            ui::message(QStringLiteral("There is no collection amount to close the session. No need to close."), QStringLiteral("No Recovery"),
                        ui::Icon::Critical);
            return;
        }
        if (ui::questionDefaultNo(QStringLiteral("Do you want to close previous session and Start a new one?"), QStringLiteral("Session")) !=
            ui::Answer::Yes)
            return;
        // The store gets the total the user saw as well as the count, so it can answer TotalMoved
        // when the session's total is no longer that figure.
        const ClosingOutcome outcome = m_store.close({.desk = d.desk,
                                                      .session = d.sn->text().toInt(),
                                                      .shownTotal = shown,
                                                      .counted = counted,
                                                      .depositor = d.depositor->text(),
                                                      .receiver = d.receiver->text(),
                                                      .userId = session().userId,
                                                      .at = now});
        switch (outcome.kind) {
        case ClosingOutcome::TotalMoved:
            // Putting the new total in the cash box lets the user see what to count against. If
            // 1500 was shown and counted but the store now has 1700, the box changes to 1700 and
            // the closing is refused.
            d.cash->setText(outcome.total.toString(0));
            return refuseAmount();
        // Another workstation closed this session first, so nothing is left to close here; the
        // break leads to the same refresh as a closing, which shows the session now open.
        case ClosingOutcome::AlreadyClosed:
            ui::message(QStringLiteral("Session %1 was already closed at another workstation. Session %2 is open now.")
                            .arg(d.sn->text())
                            .arg(outcome.nextSession),
                        QStringLiteral("Session"), ui::Icon::Information);
            break;
        case ClosingOutcome::Closed:
            break;
        }
        d.counted->setText(QStringLiteral("0"));
        // showSession replaces this with the new session's total; if no session is open it returns
        // early and the 0 stays.
        d.cash->setText(QStringLiteral("0"));
        d.save->setEnabled(false);
        showSession(d);
        listSessions(d);
        d.busy->hide();
    });
}

// Reception recounts before comparing, so a total that has changed since the last timer tick is
// already caught by the comparison on the screen.
void frmSession::WB1_Click() { closeSession(m_reception, true); }
// The admission desk compares the total of the last recount; the closing recounts both anyway.
void frmSession::WB11_Click() { closeSession(m_admission, false); }

// The rows are read at the click, so the report shows what is stored then, not what the grid was
// last filled with.
void frmSession::WB4_Click() {
    guard([&] { ShowReport(reports::accSessionsRequest(CashDesk::Reception, m_store.reportRows(CashDesk::Reception), ui::Clock::today())); });
}

void frmSession::WB33_Click() {
    guard([&] { ShowReport(reports::accSessionsRequest(CashDesk::Admission, m_store.reportRows(CashDesk::Admission), ui::Clock::today())); });
}

}  // namespace frame
