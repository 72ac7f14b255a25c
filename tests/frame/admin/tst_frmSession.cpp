// The session screen as the cashier's supervisor uses it: opened from its menu entry, each
// desk's open session with its takings recounted as the clock moves, the counted cash checked,
// the closing with its refusals, and the printed session report.
#include <QTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/admin/frmSession.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/sessionstore.h"
#include "frame/printing/reportrunner.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/ui/clock.h"
#include "reports/frame/rptAccSessions.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// Used by open() unless a test passes its own list. The first test leaves out SessionsReport and
// expects WB4 and WB33 disabled.
const QList<Right> Supervisor{Right::SessionsView, Right::SessionsNew, Right::SessionsReport, Right::SessionsReceipt};

// Writes one cash line, dated by the test clock, straight into the ledger. The screen is not told
// and learns of it at its next recount. Debits add to the takings and credits reduce them; loc
// decides which desk the line counts for.
void post(int loc, int session, double dr, double cr = 0) {
    db::mainConnection().execute(
        QStringLiteral("insert into AccTransactions (AccTID, LOC, SnID, DR, CR, TrDate, Description) values (?, ?, ?, ?, ?, ?, 'cash')"),
        {frame::CashAccount, loc, session, dr, cr, ui::Clock::today()});
}

// Gives each session as desk, number, active flag, cash, counted cash, depositor and receiver. A
// null becomes an empty cell, so a fresh open session for desk 1 reads "1|1|1||||".
QStringList sessionRows() {
    db::Result r = db::mainConnection().query(QStringLiteral("select SecID, SnID, Act, Cash, CashRec, DepName, RecName from AccSessions order by SecID, SnID"));
    QStringList out;
    while (r.next()) {
        QStringList cells;
        for (int i = 0; i < 7; ++i) {
            const QVariant v = r.value(i);
            const bool money = i == 3 || i == 4;  // Cash, CashRec
            // Null is tested before the money conversion, so a session not yet closed shows blank
            // amounts, not "0". The amounts go through Money so that they compare as plain text
            // such as "300".
            cells << (v.isNull() ? QString() : money ? db::Money::fromVariant(v).toString(0) : v.toString());
        }
        out << cells.join(u'|');
    }
    return out;
}

// Reception fields carry a single digit and admission fields the same digit doubled: Txt8 and
// txt88 are the two takings. The case of the first letter varies, and Qt object names are case
// sensitive, so copy them exactly.
QString text(QWidget *screen, const char *name) { return child<QLineEdit>(screen, QString::fromLatin1(name))->text(); }

}  // namespace

// The tests post ledger lines directly, move ui::Clock by hand to trigger recounts, and queue
// answers before a click that may ask a question. What was shown is then read from m_ws->ui, and
// what was stored from sessionRows().
class TestFrmSession : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // The user is stored with the rights as well as made the acting one, and both happen before
    // the menu entry is triggered.
    frame::frmSession *open(const QList<Right> &rights = Supervisor) {
        m_ws->openMainWindow();
        testsupport::seedUser(1, QStringLiteral("amina"), rights);
        m_ws->actAs(1, rights);
        m_ws->main()->entry(QStringLiteral("mnuITSec"))->trigger();
        return qobject_cast<frame::frmSession *>(m_ws->main()->childScreen(QStringLiteral("frmSession")));
    }

private slots:
    void init() {
        testdb::fresh();
        // A new workstation for each test also starts with empty lists of messages, questions and
        // answers, which the tests count on when they compare sizes.
        m_ws.emplace();
    }
    void cleanup() { m_ws.reset(); }

    void opensWithBothDesksFirstSessions() {
        // With no sessions stored, opening the screen has to create them itself: number 1, active,
        // for each of the two desks.
        db::mainConnection().execute(QStringLiteral("delete from AccSessions"));
        frame::frmSession *screen = open({Right::SessionsView, Right::SessionsNew, Right::SessionsReceipt});
        QVERIFY(screen);
        QVERIFY(m_ws->ui.messages.isEmpty());
        QCOMPARE(screen->windowTitle(), QStringLiteral("Sessions"));
        QTabWidget *tabs = child<QTabWidget>(screen, "SST");
        QCOMPARE(tabs->tabText(0), QStringLiteral("Receiption"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Patient Admission"));
        QCOMPARE(sessionRows(), QStringList({"1|1|1||||", "2|1|1||||"}));
        QCOMPARE(text(screen, "Txt1"), QStringLiteral("1"));
        QCOMPARE(text(screen, "txt11"), QStringLiteral("1"));
        QCOMPARE(text(screen, "Txt2"), QStringLiteral("05-Mar-2024"));
        QCOMPARE(text(screen, "Txt4"), QStringLiteral("05-Mar-2024"));
        QCOMPARE(text(screen, "Txt8"), QStringLiteral("0"));
        auto *grid = child<frame::FlexGrid>(screen, "MSsn2");
        // Row 0 is the heading, so two rows mean a single session, found in row 1.
        QCOMPARE(grid->Rows(), 2);
        // Column 2 is still in the grid but hidden by its zero width, so the desk name stays at
        // index 3.
        QCOMPARE(grid->ColWidth(2), 0);
        QCOMPARE(grid->TextMatrix(1, 3), QStringLiteral("Patient Admission"));
        QVERIFY(child<QPushButton>(screen, "WB1")->isEnabled());
        QVERIFY(child<QPushButton>(screen, "WB22")->isEnabled());
        QVERIFY(!child<QPushButton>(screen, "WB4")->isEnabled());
        QVERIFY(!child<QPushButton>(screen, "WB33")->isEnabled());
        QCOMPARE(child<QPushButton>(screen, "WB11")->text(), QStringLiteral("Save and Start new Session"));
    }

    void recountFollowsTheClockAndStopsOnAFailure() {
        frame::frmSession *screen = open();
        QVERIFY(screen);
        // Both lines are posted after opening, so the fields still show 0. Sale counts for
        // reception and RoomCharges for admission.
        post(frame::Loc::Sale, 1, 500);
        post(frame::Loc::RoomCharges, 1, 70);
        QCOMPARE(text(screen, "Txt8"), QStringLiteral("0"));
        // The recount comes every ten seconds: at 9000 ms nothing has changed yet, and the next
        // 1000 ms bring both totals up to date.
        ui::Clock::advance(9000);
        QCOMPARE(text(screen, "Txt8"), QStringLiteral("0"));
        ui::Clock::advance(1000);
        QCOMPARE(text(screen, "Txt8"), QStringLiteral("500"));
        QCOMPARE(text(screen, "txt88"), QStringLiteral("70"));

        // Renaming the table makes the recount's query fail. The statement cache is cleared so
        // that a statement prepared under the old name is not reused.
        db::mainConnection().executeDirect(QStringLiteral("alter table AccTransactions rename to AccTransactionsAway"));
        db::mainConnection().clearStatementCache();
        ui::Clock::advance(10000);
        // A second full period passes after the failure. If the recount were still running it
        // would fail again, and the count of messages below would be two.
        ui::Clock::advance(10000);
        QCOMPARE(m_ws->ui.messages.size(), 1);
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Error"));
        // The table gets its name back before cleanup takes the workstation down.
        db::mainConnection().executeDirect(QStringLiteral("alter table AccTransactionsAway rename to AccTransactions"));
    }

    void countedCashIsCheckedAsTyped() {
        frame::frmSession *screen = open();
        post(frame::Loc::Sale, 1, 300);
        // One period brings the total to 300, the figure the typed amounts are compared with.
        ui::Clock::advance(10000);
        QLineEdit *counted = child<QLineEdit>(screen, "txt9");
        type(screen, "txt9", "299");
        // The field turns pink while the count differs, even by one, and white again once it
        // matches; no button is needed.
        QCOMPARE(counted->palette().color(QPalette::Base), QColor(255, 192, 192));
        type(screen, "txt9", "300");
        QCOMPARE(counted->palette().color(QPalette::Base), QColor(Qt::white));
        // The letter is dropped and the digits around it are kept, leaving 30.
        type(screen, "txt9", "3a0");  // digits only
        QCOMPARE(counted->text(), QStringLiteral("30"));
    }

    void closingRefusals_data() {
        QTest::addColumn<QString>("depositor");
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QString>("counted");
        QTest::addColumn<int>("taken");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("title");
        // Each row has one thing wrong and the rest in order, so it reaches exactly the check it
        // names. The depositor here is a space, which must count as no name.
        QTest::newRow("no depositor") << " " << "Sana" << "300" << 300 << "Enter Depositor name, please." << "Depositor";
        QTest::newRow("no receiver") << "Bilal" << "" << "300" << 300 << "Enter Receiver name, please." << "Received";
        QTest::newRow("counted differs") << "Bilal" << "Sana" << "290" << 300
                                         << "Received amount is not equal to the Session cash amount. Cannot proceed." << "Amount???";
        // The counted 0 equals the takings of 0, so the comparison of amounts passes and the
        // refusal must come from there being nothing to hand over.
        QTest::newRow("nothing taken") << "Bilal" << "Sana" << "0" << 0
                                       << "There is no collection amount to close the session. No need to close." << "No Recovery";
        // Everything is in order here, so the question is reached and the refusal is the answer
        // itself.
        QTest::newRow("answered No") << "Bilal" << "Sana" << "300" << 300 << "Do you want to close previous session and Start a new one?"
                                     << "Session";
    }
    void closingRefusals() {
        QFETCH(QString, depositor);
        QFETCH(QString, receiver);
        QFETCH(QString, counted);
        QFETCH(int, taken);
        QFETCH(QString, said);
        QFETCH(QString, title);
        frame::frmSession *screen = open();
        // Zero posts no line at all, leaving the session without takings.
        if (taken) post(frame::Loc::Sale, 1, taken);
        const QStringList before = sessionRows();
        type(screen, "Txt6", depositor);
        type(screen, "Txt7", receiver);
        type(screen, "txt9", counted);
        // Queued for every row but used only by the last one; the others must be refused before
        // the question is asked.
        m_ws->ui.answers << ui::Answer::No;
        click(screen, "WB1");  // recounts first: the new sale is in the total
        // Messages and questions are counted together: a refusal that went on to ask the question
        // would make two.
        QCOMPARE(m_ws->ui.messages.size() + m_ws->ui.questions.size(), 1);
        const testsupport::Shown &shown = m_ws->ui.messages.isEmpty() ? m_ws->ui.questions.last() : m_ws->ui.messages.last();
        QCOMPARE(shown.text, said);
        QCOMPARE(shown.title, title);
        QCOMPARE(sessionRows(), before);
        // The label remains after a refusal, whereas a completed closing hides it, as the next
        // test shows.
        QVERIFY(child<QLabel>(screen, "LbExc")->isVisibleTo(screen));
    }

    void closingHandsOverAndOpensTheNext() {
        frame::frmSession *screen = open();
        post(frame::Loc::Sale, 1, 500);
        // The return is a credit, so reception has 500 - 200 = 300. The 900 from Admission belongs
        // to the other desk and must stay out of that figure.
        post(frame::Loc::SaleReturn, 1, 0, 200);
        post(frame::Loc::Admission, 1, 900);
        ui::Clock::advance(10000);
        QCOMPARE(text(screen, "Txt8"), QStringLiteral("300"));
        // The spaces around the name are there to be trimmed: the stored row below has plain
        // "Bilal".
        type(screen, "Txt6", " Bilal ");
        type(screen, "Txt7", "Sana");
        type(screen, "txt9", "300");
        m_ws->ui.answers << ui::Answer::Yes;
        click(screen, "WB1");
        QVERIFY(m_ws->ui.messages.isEmpty());
        QCOMPARE(m_ws->ui.questions.size(), 1);
        // No is the default button, so pressing Enter by habit does not close a session.
        QCOMPARE(m_ws->ui.questions.last().defaultButton, ui::Answer::No);
        // The old session becomes inactive and receives both amounts and both names, session 2
        // opens blank for the same desk, and desk 2 is untouched.
        QCOMPARE(sessionRows(), QStringList({"1|1|0|300|300|Bilal|Sana", "1|2|1||||", "2|1|1||||"}));
        QCOMPARE(text(screen, "Txt1"), QStringLiteral("2"));
        QCOMPARE(text(screen, "Txt8"), QStringLiteral("0"));
        // The admission takings stay at 900, since only the reception session was closed.
        QCOMPARE(text(screen, "txt88"), QStringLiteral("900"));
        // Only the reception button is switched off after the closing; the admission desk can
        // still close its own session.
        QVERIFY(!child<QPushButton>(screen, "WB1")->isEnabled());
        QVERIFY(child<QPushButton>(screen, "WB11")->isEnabled());
        QVERIFY(!child<QLabel>(screen, "LbExc")->isVisibleTo(screen));
        QCOMPARE(child<frame::FlexGrid>(screen, "MSsn1")->TextMatrix(1, 1), QStringLiteral("2"));
        // The session number held in memory must move on too, not just the stored row and the
        // screen.
        QCOMPARE(frame::session().settings.receptionSession, 2);
    }

    // The admission desk compares the last recount; the closing finds the line posted since.
    void aLinePostedAfterTheCountRefusesTheClosing() {
        frame::frmSession *screen = open();
        post(frame::Loc::RoomCharges, 1, 400);
        ui::Clock::advance(10000);
        QCOMPARE(text(screen, "txt88"), QStringLiteral("400"));
        // The clock is not advanced after this line, so the screen still shows 400 and the typed
        // 400 matches it. Only the recount done at closing finds 400 + 150 = 550.
        post(frame::Loc::Admission, 1, 150);
        const QStringList before = sessionRows();
        type(screen, "txt66", "Bilal");
        type(screen, "txt77", "Sana");
        type(screen, "txt99", "400");
        // Yes is queued so that, if the question were wrongly asked, the closing would go through
        // and change the session rows.
        m_ws->ui.answers << ui::Answer::Yes;
        click(screen, "WB11");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Received amount is not equal to the Session cash amount. Cannot proceed."));
        QCOMPARE(text(screen, "txt88"), QStringLiteral("550"));
        // The field was right when typed; it must turn pink because the total changed beneath it.
        QCOMPARE(child<QLineEdit>(screen, "txt99")->palette().color(QPalette::Base), QColor(255, 192, 192));
        QCOMPARE(sessionRows(), before);
    }

    void reportListsTheDesksSessionsWithTheirTotal() {
        db::Connection &c = db::mainConnection();
        testsupport::seedUser(3, QStringLiteral("Rehan"));
        c.execute(QStringLiteral("delete from AccSessions"));
        // Session 2 is inserted before 1 to prove that the report sorts. User 77 is not seeded
        // here, and that session's 5000 is expected to be left out. Session 4 is still open with
        // no cash yet is listed, and the 9999 belongs to the other desk.
        const struct {
            int desk, sn, uid, act;
            double cash;
        } rows[] = {{1, 2, 3, 0, 1250}, {1, 1, 3, 0, 800}, {1, 3, 77, 0, 5000}, {1, 4, 3, 1, 0}, {2, 1, 3, 0, 9999}};
        for (const auto &r : rows)
            c.execute(QStringLiteral("insert into AccSessions (SnID, SecID, SecName, StDate, StTime, ClDate, ClTime, DepName, RecName, Cash, CashRec, UID, Act) "
                                     "values (?, ?, 'x', ?, ?, ?, ?, 'Bilal', 'Sana', ?, ?, ?, ?)"),
                      {r.sn, r.desk, QDate(2024, 3, r.sn), QTime(8, 0, 0), QDate(2024, 3, r.sn + 1), QTime(9, 0, 0), r.cash, r.cash, r.uid, r.act});
        frame::SessionStore store;
        const report::Document doc =
            frame::RunReport(reports::accSessionsRequest(frame::CashDesk::Reception, store.reportRows(frame::CashDesk::Reception), QDate(2024, 3, 9)));
        QCOMPARE(doc.texts("Label3"), QStringList{"Receiption Session Report"});
        QCOMPARE(doc.texts("Text3"), QStringList({"1", "2", "4"}));
        QCOMPARE(doc.texts("Text1"), QStringList({"01-Mar-2024", "02-Mar-2024", "04-Mar-2024"}));
        QCOMPARE(doc.texts("Text6"), QStringList({"800", "1,250", "0"}));
        QCOMPARE(doc.texts("Text7"), QStringList({"Rehan", "Rehan", "Rehan"}));
        QCOMPARE(doc.texts("Label9"), QStringList{"Total :"});
        // 800 + 1250 + 0 = 2050, so neither user 77's session nor the admission desk's is in the
        // total.
        QCOMPARE(doc.texts("Function1"), QStringList{"2,050"});
        const report::Document admission =
            frame::RunReport(reports::accSessionsRequest(frame::CashDesk::Admission, store.reportRows(frame::CashDesk::Admission), QDate(2024, 3, 9)));
        QCOMPARE(admission.texts("Label3"), QStringList{"Patient Admission Sessions"});
        // The same store serves both desks; the desk passed to it and to the request selects the
        // rows and the heading.
        QCOMPARE(admission.texts("Function1"), QStringList{"9,999"});
    }
};

// QTest runs the private slots one by one, with init and cleanup around each test and around each
// data row, so no test may rely on what another stored.
QTEST_MAIN(TestFrmSession)
#include "tst_frmSession.moc"
