// The cash sessions' store without a window: what a session has taken, the first sessions of
// a new database, and the closing that hands the cash over, refused when the total moved and
// made once when two workstations close the same session.
#include <QTest>

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/sessionstore.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/ui/clock.h"
#include "support/testdb.h"

using frame::CashDesk;
using frame::ClosingOutcome;
using frame::SessionStore;

namespace {

// One fixed moment serves the pinned clock, the journal dates and the closing time, so expected
// dates can be written out as literals.
const QDateTime Now(QDate(2024, 3, 5), QTime(16, 45, 30));

// Rows fill this by position, so the field order matters. The title comes last with cash as its
// default, and only lines on another account need to name it.
struct Line {
    int loc;
    int session;
    double dr;
    double cr;
    int title = frame::CashAccount;
};

// Writes straight to the journal table without a balancing line, so a test can set up a lone
// debit, a lone credit or a line with zero on both sides.
void post(const Line &l) {
    db::mainConnection().execute(
        QStringLiteral("insert into AccTransactions (AccTID, LOC, SnID, DR, CR, TrDate, Description) values (?, ?, ?, ?, ?, ?, 'cash')"),
        {l.title, l.loc, l.session, l.dr, l.cr, Now.date()});
}

// Desk 1 at session 7 (1 to 6 closed), desk 2 at session 3.
void seedSessions() {
    // Clearing first makes these eight rows the whole table, even when a test has already opened
    // sessions of its own.
    db::Connection &c = db::mainConnection();
    c.execute(QStringLiteral("delete from AccSessions"));
    for (int sn = 1; sn <= 7; ++sn)
        c.execute(QStringLiteral("insert into AccSessions (SnID, SecID, SecName, StDate, StTime, Act) values (?, 1, 'Receiption', ?, ?, ?)"),
                  {sn, QDate(2024, 3, 5), QTime(8, 0, 0), sn == 7 ? 1 : 0});
    // Session 3 exists for desk 1 as well, so a session is identified by desk and number together.
    // The start on the previous day also sets this row apart from desk 1's.
    c.execute(QStringLiteral("insert into AccSessions (SnID, SecID, SecName, StDate, StTime, Act) values (3, 2, 'Patient Admission', ?, ?, 1)"),
              {QDate(2024, 3, 4), QTime(20, 0, 0)});
}

// Flattens each session into one string so that a whole row can be compared at once. A null shows
// as an empty field, which keeps an unset amount distinct from a 0.
QStringList rowsOf(int desk) {
    db::Result r = db::mainConnection().query(
        QStringLiteral("select SnID, Act, Cash, CashRec, DepName, RecName, UID, StDate, ClDate from AccSessions where SecID = ? order by SnID"),
        {desk});
    QStringList out;
    // Names and user go through the multi-argument arg, which replaces its markers in one pass, so
    // a percent sign in a name could not be taken for a later marker.
    while (r.next())
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(r.value(0).toInt())
                   .arg(r.value(1).toInt())
                   .arg(r.value(2).isNull() ? QString() : db::Money::fromVariant(r.value(2)).toString(0))
                   .arg(r.value(3).isNull() ? QString() : db::Money::fromVariant(r.value(3)).toString(0))
                   .arg(r.value(4).toString(), r.value(5).toString(), r.value(6).isNull() ? QString() : r.value(6).toString())
                   .arg(db::toDate(r.value(7)).toString(Qt::ISODate), db::toDate(r.value(8)).toString(Qt::ISODate));
    return out;
}

// The names are padded with spaces because the stored row is expected to hold them trimmed. Shown
// and counted are separate so that a test can make them disagree.
frame::SessionClosing closingOf7(db::Money shown, db::Money counted) {
    return {.desk = CashDesk::Reception,
            .session = 7,
            .shownTotal = shown,
            .counted = counted,
            .depositor = QStringLiteral("  Bilal "),
            .receiver = QStringLiteral("Sana  "),
            .userId = 4,
            .at = Now};
}

}  // namespace

// The test table holds QList<Line> as a column, which requires a registered metatype. The macro
// specialises a Qt template, so it has to stand outside the anonymous namespace and before the
// first use.
Q_DECLARE_METATYPE(QList<Line>)

class TestSessionStore : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testdb::fresh();
        ui::Clock::fix(Now);
    }
    // Qt Test calls this after each test or row even when it failed, which a reset at the end of a
    // test body would not guarantee.
    void cleanup() { ui::Clock::fix({}); }

    // Each row's lines are summed twice, once per desk, always for session 7. A line that lands at
    // the wrong desk therefore upsets two figures.
    void totalsCountTheDesksLines_data() {
        QTest::addColumn<QList<Line>>("lines");
        QTest::addColumn<int>("reception");  // session 7 of desk 1
        QTest::addColumn<int>("admission");  // session 7 of desk 2
        using namespace frame::Loc;
        QTest::newRow("no lines") << QList<Line>{} << 0 << 0;
        QTest::newRow("sale less its return") << QList<Line>{{Sale, 7, 500, 0}, {SaleReturn, 7, 0, 200}} << 300 << 0;
        // Each code has its own power of ten, so a wrong sum names the culprit: 11011 would mean
        // that OpdConsultation was left out.
        QTest::newRow("every reception code")
            << QList<Line>{{Sale, 7, 1, 0}, {OpdLaboratory, 7, 10, 0}, {OpdConsultation, 7, 100, 0}, {OpdSpecialDiagnostics, 7, 1000, 0},
                           {OpdOtherCharges, 7, 10000, 0}}
            << 11111 << 0;
        // Cash paid back on any of the desk's codes is taken off, cash taken on any is counted.
        QTest::newRow("debits less credits whatever the code")
            << QList<Line>{{OpdLaboratory, 7, 0, 300}, {SaleReturn, 7, 50, 0}, {Sale, 7, 80, 0}} << -170 << 0;
        // Sessions 6 and 8 are the direct neighbours of 7, and the room charge puts the same
        // question to the admission desk.
        QTest::newRow("another session's lines") << QList<Line>{{Sale, 8, 500, 0}, {SaleReturn, 6, 0, 200}, {RoomCharges, 6, 90, 0}} << 0 << 0;
        // 400 + 250 - 70 + 900 = 1480 for admission. The sale of 30 goes to reception although it
        // has the same session number.
        QTest::newRow("the admission desk's codes")
            << QList<Line>{{RoomCharges, 7, 400, 0}, {Admission, 7, 250, 0}, {Admission, 7, 0, 70}, {SehatCardReceipt, 7, 900, 0}, {Sale, 7, 30, 0}}
            << 30 << 1480;
        // A sale or a settlement on the receivable, or a receipt's advance line, takes no cash.
        QTest::newRow("other titles")
            << QList<Line>{{Sale, 7, 95, 0, frame::ReceivableAccount},
                           {SaleReturn, 7, 0, 20, frame::ReceivableAccount},
                           {Admission, 7, 500, 0, frame::ReceivableAccount},
                           {Admission, 7, 0, 1000, frame::PatientAdvanceAccount},
                           {OpdLaboratory, 7, 0, 400, frame::LabTestsAccount}}
            << 0 << 0;
        // These are cash lines of session 7, so only their location code keeps them out.
        // AdmissionLaboratory counts for neither desk, whatever its name suggests.
        QTest::newRow("other codes") << QList<Line>{{GeneralVoucher, 7, 700, 0}, {Purchase, 7, 60, 0}, {AdmissionLaboratory, 7, 5, 0}}
                                     << 0 << 0;
        QTest::newRow("a voided line") << QList<Line>{{OpdLaboratory, 7, 0, 0}, {Sale, 7, 120, 0}} << 120 << 0;
        // Each sum in whole units, half away from zero, then the returns off.
        QTest::newRow("units rounded per sum") << QList<Line>{{Sale, 7, 100.25, 0}, {Sale, 7, 100.25, 0}, {SaleReturn, 7, 0, 40.5}}
                                               << 201 - 41 << 0;
    }
    void totalsCountTheDesksLines() {
        QFETCH(QList<Line>, lines);
        QFETCH(int, reception);
        QFETCH(int, admission);
        for (const Line &l : lines) post(l);
        SessionStore store;
        // In the "units rounded per sum" row the debits add up to 200.50, or 201, and the credit
        // of 40.50 becomes 41, leaving 160. Rounding each line first would give 100 + 100 - 41 =
        // 159.
        QCOMPARE(store.total(CashDesk::Reception, 7), db::Money::fromUnits(reception));
        QCOMPARE(store.total(CashDesk::Admission, 7), db::Money::fromUnits(admission));
    }

    void firstSessionsAreMadeOncePerDesk() {
        // The store must find no session at either desk, otherwise it would have nothing to
        // create.
        db::mainConnection().execute(QStringLiteral("delete from AccSessions"));
        // A second connection to the test database plays the other workstation.
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        SessionStore(db::mainConnection()).openFirstSessions(Now);
        // The second and third calls find sessions already there and must add none. Each expected
        // list below holds a single row, so a duplicate would fail the comparison.
        SessionStore(second).openFirstSessions(Now.addSecs(5));
        SessionStore(db::mainConnection()).openFirstSessions(Now.addSecs(9));
        // Session 1 is active and has only a start date: cash, names, user and closing date are
        // still null and show as empty fields.
        QCOMPARE(rowsOf(1), QStringList{"1|1||||||2024-03-05|"});
        QCOMPARE(rowsOf(2), QStringList{"1|1||||||2024-03-05|"});
        QCOMPARE(frame::openSession(CashDesk::Reception), 1);
        QCOMPARE(db::mainConnection().scalar(QStringLiteral("select SecName from AccSessions where SecID = 2")).toString(),
                 QStringLiteral("Patient Admission"));
        // A desk that has sessions keeps them as they are.
        seedSessions();
        // Desk 1 must keep its seven rows and desk 2 its open session 3, where a fresh start would
        // have made it 1.
        SessionStore().openFirstSessions(Now);
        QCOMPARE(rowsOf(1).size(), 7);
        QCOMPARE(frame::openSession(CashDesk::Admission), 3);
    }

    void closingOpensTheNextSession() {
        seedSessions();
        post({frame::Loc::Sale, 7, 500, 0});
        post({frame::Loc::SaleReturn, 7, 0, 200});
        // Taken before the closing so that the last check can show that closing one desk leaves
        // the other's rows as they were.
        const QStringList admissionBefore = rowsOf(2);
        // The session took 500 - 200 = 300. The closing goes through because both the shown and
        // the counted figure equal that total.
        const ClosingOutcome outcome = SessionStore().close(closingOf7(db::Money::fromUnits(300), db::Money::fromUnits(300)));
        QCOMPARE(outcome.kind, ClosingOutcome::Closed);
        QCOMPARE(outcome.nextSession, 8);
        const QStringList rows = rowsOf(1);
        QCOMPARE(rows.size(), 8);
        // Rows are ordered by session number, so index 6 is session 7. It is now inactive and
        // holds both amounts, the trimmed names, the closing user and the closing date.
        QCOMPARE(rows.at(6), QStringLiteral("7|0|300|300|Bilal|Sana|4|2024-03-05|2024-03-05"));
        // The next session starts on the closing date and carries the closing user's id, 4, while
        // its amounts, names and closing date stay empty.
        QCOMPARE(rows.at(7), QStringLiteral("8|1|||||4|2024-03-05|"));
        QCOMPARE(frame::openSession(CashDesk::Reception), 8);
        QCOMPARE(rowsOf(2), admissionBefore);
    }

    // A line posted after the total was shown, or a count that does not match the total, leaves
    // the session open and writes nothing.
    void closingRefusesAMovedTotal_data() {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("counted");
        QTest::addColumn<int>("postedMeanwhile");
        QTest::addColumn<int>("expectedTotal");
        QTest::newRow("cash taken since") << 500 << 500 << 50 << 550;
        // A negative figure is posted as a credit on the sale return code: 500 - 100 = 400.
        QTest::newRow("return taken since") << 500 << 500 << -100 << 400;
        // Nothing was posted in between, yet the outcome is the same TotalMoved, because the count
        // of 450 does not match the 500 taken.
        QTest::newRow("counted differs") << 500 << 450 << 0 << 500;
    }
    void closingRefusesAMovedTotal() {
        QFETCH(int, shown);
        QFETCH(int, counted);
        QFETCH(int, postedMeanwhile);
        QFETCH(int, expectedTotal);
        seedSessions();
        post({frame::Loc::Sale, 7, 500, 0});
        if (postedMeanwhile > 0) post({frame::Loc::OpdConsultation, 7, double(postedMeanwhile), 0});
        if (postedMeanwhile < 0) post({frame::Loc::SaleReturn, 7, 0, double(-postedMeanwhile)});
        // Read after the extra line is posted and just before the attempt, so any difference
        // afterwards can only come from close.
        const QStringList before = rowsOf(1);
        const ClosingOutcome outcome = SessionStore().close(closingOf7(db::Money::fromUnits(shown), db::Money::fromUnits(counted)));
        QCOMPARE(outcome.kind, ClosingOutcome::TotalMoved);
        // The refusal reports the total as it stands now, not the one that was shown, for example
        // 550 against a shown 500.
        QCOMPARE(outcome.total, db::Money::fromUnits(expectedTotal));
        QCOMPARE(rowsOf(1), before);
    }

    // The two closings run one after the other, but the second still carries the figures of a
    // workstation that saw session 7 open.
    void twoWorkstationsCloseOneSessionOnce() {
        seedSessions();
        post({frame::Loc::Sale, 7, 500, 0});
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        const ClosingOutcome first = SessionStore().close(closingOf7(db::Money::fromUnits(500), db::Money::fromUnits(500)));
        frame::SessionClosing late = closingOf7(db::Money::fromUnits(500), db::Money::fromUnits(500));
        // A different user and a later time make an overwrite visible: the stored row must still
        // show user 4 at the end.
        late.userId = 9;
        late.at = Now.addSecs(3);
        const ClosingOutcome again = SessionStore(second).close(late);
        QCOMPARE(first.kind, ClosingOutcome::Closed);
        QCOMPARE(again.kind, ClosingOutcome::AlreadyClosed);
        // The late workstation is told the number of the session that the first closing opened, so
        // it does not create a session 9.
        QCOMPARE(again.nextSession, 8);
        // Exactly one active session may remain for the desk, and the row count of 8 confirms that
        // only one was added.
        QCOMPARE(db::mainConnection().scalar(QStringLiteral("select count(*) from AccSessions where SecID = 1 and Act = 1")).toInt(), 1);
        QCOMPARE(rowsOf(1).at(6), QStringLiteral("7|0|500|500|Bilal|Sana|4|2024-03-05|2024-03-05"));
        QCOMPARE(rowsOf(1).size(), 8);
    }
};

// The guiless main starts a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(TestSessionStore)
#include "tst_sessionstore.moc"
