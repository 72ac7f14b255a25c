// Visits at the reception: numbers, the rows a save writes, one transaction per save, two desks
// at once, the work lines, the consultant's fee, departments.
#include <QTest>

#include <QScopeGuard>

#include <atomic>
#include <optional>
#include <thread>

#include "frame/core/session.h"
#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/posting.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "reception/chargesave.h"
#include "reception/departmentstore.h"
#include "reception/visitnumbers.h"
#include "reception/visitsave.h"
#include "reception/visitsearch.h"
#include "reception/workaccount.h"
#include "support/deskrace.h"
#include "support/otherdesk.h"
#include "support/postings.h"
#include "support/faults.h"
#include "support/savecontext.h"
#include "support/testdb.h"
#include "support/workstation.h"

using db::Money;

namespace {

// Helpers that name no connection run here. Rows another desk has written but not committed can't
// be seen through it, so the tests with several desks give those desks connections of their own.
db::Connection &conn() { return db::mainConnection(); }
// The expected numbers below are spelled out for this date: month 202403, month key Mar-2024,
// party number 2024031 for serial 1. Another default moment would break those literals.
const QDate Today = testsupport::Workstation::defaultMoment().date();  // 2024-03-05

// The Staff insert doesn't set EID, so eid has to be the key the table will assign next. In init()
// that is 1, as the first consultant on a fresh database.
void seedConsultant(int eid, int dep, const QString &fee) {
    conn().execute("insert into Departments (DepID, DepName) values (?, ?)", {dep, QStringLiteral("Dep %1").arg(dep)});
    conn().execute("insert into Staff (EmpName, isConsultant, CFee, DepID) values (?, 1, ?, ?)",
                   {QStringLiteral("Dr %1").arg(eid), Money::fromString(fee).toVariant(), dep});
    // Ties the consultant to the department. This row is also why departmentRules() finds
    // department 1 impossible to delete.
    conn().execute("insert into DepReg (EID, DepID) values (?, ?)", {eid, dep});
}

// Consultant 1 and department 1 are the ones init() seeds. Their names stay empty here; the tests
// about deleted or renamed masters fill them in, because they check what the save makes of number
// and name together.
reception::VisitDetails visitOn(const QDate &date) {
    reception::VisitDetails v;
    v.date = date;
    v.time = QTime(9, 30);
    v.consultant = 1;
    v.department = 1;
    return v;
}

// Address, contact, remarks and CNIC are left unset on purpose for newVisitWritesItsRows(), which
// checks the placeholders the save puts in their columns.
reception::PatientDetails patientNamed(const QString &name) {
    reception::PatientDetails p;
    p.name = name;
    p.gender = "Male";
    p.bloodGroup = " ";
    return p;
}

// Registration 50 without discount and a doctor fee of 500 less the discount. With the default 100
// the visit nets 50 + 400 = 450. Two lines make two PAccount rows and four journal lines, a debit
// and a credit for each, and those counts recur through the tests.
QList<reception::ConsultationLine> twoHeads(const QString &discount = "100") {
    return {{frame::MedicalServicesAccount, "Registration", Money::fromUnits(50), Money(), 1},
            {frame::DoctorFeeHead, "Doctor Fee", Money::fromUnits(500), Money::fromString(discount), 1}};
}

QString title(int id) { return conn().scalar("select account_title from AccTitles where AccTID = ?", {id}).toString(); }

// Journal lines of a PR number as "title|DR|CR|RSNO|PerID|Description|SnID".
QStringList journal(const QString &prNo) {
    // The first field is the account number, AccTID. Sorting by RSNO and then AccTID keeps the two
    // sides of a charge next to each other in a fixed order, so that whole lists can be compared.
    return testsupport::postings("PRNo = ?", {prNo}, {"AccTID", "DR", "CR", "RSNO", "PerID", "Description", "SnID"}, "RSNO, AccTID");
}

int count(const QString &sql, const QVariantList &params = {}) { return conn().scalar(sql, params).toInt(); }

// User 7 at DESK-A, the values newVisitWritesItsRows() looks for in UID and CompN. Saves made
// through a second connection use this context too, so those desks differ by connection and
// patient name, not by workstation.
frame::SaveContext ctx() { return testsupport::saveContext(7, "DESK-A", testsupport::Workstation::defaultMoment()); }

// A save's outcome as the checks below read it.
struct Saved {
    std::optional<frame::Refusal> refusal;
    reception::SavedVisit visit;
};
// Copies both sides out of the outcome. A refused save gives a default SavedVisit, whose prNo is
// empty, so tests check the refusal before they rely on the visit.
Saved resultOf(const frame::SaveOutcome<reception::SavedVisit> &o) {
    return {o.refusal() ? std::optional(*o.refusal()) : std::nullopt, o.saved() ? *o.saved() : reception::SavedVisit{}};
}
// Saves with the charge lines handed over directly and no lines on screen; saveShown() does the
// opposite. The connection can be replaced so that another desk can make the save.
Saved saveNew(const reception::PatientDetails &p, const reception::VisitDetails &v, const QList<reception::ConsultationLine> &lines,
              db::Connection &c = conn()) {
    return resultOf(reception::saveNewVisit({p, v, lines, std::nullopt}, ctx(), c));
}
// Passes an empty line list and a description of the lines on screen instead, so the save has to
// fetch the charges from the workstation's work lines itself.
Saved saveShown(const reception::PatientDetails &p, const reception::VisitDetails &v, const reception::ShownLines &shown) {
    return resultOf(reception::saveNewVisit({p, v, {}, shown}, ctx(), conn()));
}
// Saves over an existing visit. The SavedVisit passed in carries the token of its journal lines,
// which is how the save finds the lines to replace.
Saved saveAgain(const reception::SavedVisit &saved, const reception::PatientDetails &p, const reception::VisitDetails &v,
                const QList<reception::ConsultationLine> &lines) {
    return resultOf(reception::saveVisit({saved, p, v, lines, std::nullopt}, ctx(), conn()));
}
// An empty result means the visit was deleted; otherwise it holds the reason it was not.
std::optional<frame::Refusal> deleteSaved(const reception::SavedVisit &saved) { return reception::deleteVisit(saved, ctx(), conn()); }

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. As init() and cleanup() run around every row, no row sees what another
// one wrote.
class TestVisits : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

private slots:
    // Leaves a fresh database, workstation DESK-A, user 7 as in ctx(), and Dr 1 of Dep 1 with a
    // fee of 500. No visit exists yet, so the first one saved for March 2024 gets serial 1.
    void init() {
        testdb::fresh();
        ws.emplace("DESK-A");
        frame::session().userId = 7;
        seedConsultant(1, 1, "500");
    }
    // Runs after a failed test as well, so the workstation is torn down before the next init()
    // builds another.
    void cleanup() { ws.reset(); }

    void prNumbers_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<qint64>("serial");
        QTest::addColumn<QString>("prNo");
        QTest::addColumn<QString>("mont");
        QTest::addColumn<qint64>("party");
        // The party number is the six month digits followed by the serial without its leading
        // zeros: 201601 and 1 give 2016011. The PR number pads the same serial to five digits.
        QTest::newRow("first of a month") << QDate(2016, 1, 31) << 1LL << "201601-00001" << "Jan-2016" << 201601LL * 10 + 1;
        QTest::newRow("serial 12") << QDate(2024, 3, 5) << 12LL << "202403-00012" << "Mar-2024" << 20240312LL;
        QTest::newRow("serial 120") << QDate(2024, 3, 5) << 120LL << "202403-00120" << "Mar-2024" << 202403120LL;
        // Five digits are a minimum width, so serial 100000 is written whole and not cut. The
        // party number 202412100000 no longer fits in 32 bits, which is why the column is qint64.
        QTest::newRow("serial 100000") << QDate(2024, 12, 1) << 100000LL << "202412-100000" << "Dec-2024" << 202412100000LL;
    }
    void prNumbers() {
        QFETCH(QDate, date);
        QFETCH(qint64, serial);
        QFETCH(QString, prNo);
        QFETCH(QString, mont);
        QFETCH(qint64, party);
        QCOMPARE(reception::prNumber(date, serial), prNo);
        QCOMPARE(reception::monthKey(date), mont);
        // The party number is worked out from the text of the PR number, so this also shows that
        // the text can be read back when the serial has more than five digits.
        QCOMPARE(reception::partyNumber(prNo), party);
    }

    void serialRestartsPerMonth_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("prNo");
        QTest::newRow("first of a new month") << QDate(2024, 3, 5) << "202403-00001";
        // The serial follows the month of the visit's date, not the current month: February
        // already has 7, so a visit dated 10 February gets 8 although the workstation's date is in
        // March.
        QTest::newRow("an earlier month") << QDate(2024, 2, 10) << "202402-00008";
    }
    void serialRestartsPerMonth() {
        QFETCH(QDate, date);
        QFETCH(QString, prNo);
        // Written straight into the table, so the next number has to come from the rows of
        // PHistory and not from a count kept by earlier saves.
        conn().execute("insert into PHistory (Mont, MSNO, PRNO, RgDate) values ('Feb-2024', 7, '202402-00007', ?)", {QDate(2024, 2, 9)});
        // Looked up before the save: the number announced to the desk has to be the one the save
        // then takes when no other desk comes in between.
        QCOMPARE(reception::expectedVisitNumber(date).prNo, prNo);
        const Saved r =
            saveNew(patientNamed("Ali"), visitOn(date), twoHeads());
        QVERIFY(!r.refusal);
        QCOMPARE(r.visit.prNo, prNo);
        QCOMPARE(conn().scalar("select Mont from PHistory where SNO = ?", {r.visit.sno}).toString(), reception::monthKey(date));
    }

    void newVisitWritesItsRows() {
        // The spaces around the name are there to be trimmed; the row is expected to hold "Amina".
        reception::PatientDetails p = patientNamed("  Amina  ");
        const Saved r = saveNew(p, visitOn(Today), twoHeads());
        QVERIFY(!r.refusal);
        QCOMPARE(r.visit.prNo, QString("202403-00001"));

        db::Result patient = conn().query("select PName, Address, PContactNo, Remarks, CNIC, RDate from Patients where PID = ?", {r.visit.pid});
        QVERIFY(patient.next());
        QCOMPARE(patient.value(0).toString(), QString("Amina"));
        // Fields left empty are stored as fixed placeholders: two dots for text, 000 for a phone
        // number and a zero pattern for the CNIC.
        QCOMPARE(patient.value(1).toString(), QString(".."));
        QCOMPARE(patient.value(2).toString(), QString("000"));
        QCOMPARE(patient.value(3).toString(), QString(".."));
        QCOMPARE(patient.value(4).toString(), QString("00000-0000000-0"));
        db::Result visit = conn().query("select PRNO, Mont, MSNO, Age, AttContactNo, OPDEmerg, admitted, admType, TrtName, EID, DepID, PID "
                                        "from PHistory where SNO = ?", {r.visit.sno});
        QVERIFY(visit.next());
        QCOMPARE(visit.value(1).toString(), QString("Mar-2024"));
        QCOMPARE(visit.value(2).toInt(), 1);
        QCOMPARE(visit.value(3).toString(), QString(".."));
        QCOMPARE(visit.value(4).toString(), QString("000"));
        // The three flags are added up so that one check covers them: a new reception visit has
        // neither the emergency nor the admission marks set.
        QCOMPARE(visit.value(5).toInt() + visit.value(6).toInt() + visit.value(7).toInt(), 0);
        QCOMPARE(visit.value(8).toString(), QString(".."));
        QCOMPARE(visit.value(11).toLongLong(), r.visit.pid);

        const QString pr = r.visit.prNo;
        // Checks the ledger and the journal for a given discount. It runs after the first save and
        // again after the second, so the same row counts must hold both times: saving again
        // replaces the lines and doesn't add to them.
        const auto checkRows = [&](const QString &discount) {
            QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 4", {pr}), 2);
            QCOMPARE(Money::fromVariant(conn().scalar("select AmountIn from PAccount where PRNO = ? and ActNo = 113", {pr})),
                     Money::fromUnits(500) - Money::fromString(discount));
            QCOMPARE(count("select count(*) from PAccount where PRNO = ? and (CompN <> 'DESK-A' or UID <> 7 or SnID <> 1 or CODE <> 'OPD')", {pr}), 0);
            // With discount 100 the net is 400.00, with 40 it is 460.00. The journal holds this
            // net amount on both sides; the discount has no line of its own.
            const QString net = (Money::fromUnits(500) - Money::fromString(discount)).toString();
            const QString reg = "Registration(PRNo: 202403-00001)";
            const QString fee = "Doctor Fee(PRNo: 202403-00001)";
            // Account 107 is debited for both charges, while 100 is credited for the registration
            // and 113 for the doctor fee. RSNO 1 and 2 number the charges, and 2024031 is the
            // party number of 202403-00001.
            QCOMPARE(journal(pr), QStringList({"100|0.00|50.00|1|2024031|" + reg + "|1", "107|50.00|0.00|1|2024031|" + reg + "|1",
                                               "107|" + net + "|0.00|2|2024031|" + fee + "|1",
                                               "113|0.00|" + net + "|2|2024031|" + fee + "|1"}));
        };
        checkRows("100");

        QVERIFY(!saveAgain(r.visit, p, visitOn(Today), twoHeads("40")).refusal);
        // After the second save no line may carry another token: the visit keeps the token of its
        // first save, and nothing is left under a different one.
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ? and RNDT <> ?", {pr, r.visit.token}), 0);
        checkRows("40");
        // Saving again updates the patient already there and doesn't insert a second one.
        QCOMPARE(count("select count(*) from Patients"), 1);
    }

    // A line charged in a session since closed keeps its amounts and journal when the visit is
    // saved again; the open session's lines take the new ones.
    void aClosedSessionsChargeStaysAsCharged() {
        const Saved r = saveNew(patientNamed("Ali"), visitOn(Today), twoHeads());
        QVERIFY(!r.refusal);
        const QString pr = r.visit.prNo;
        // Session 1 is the open one, so moving the doctor fee's row to session 5 makes it look
        // charged in another, closed session. The registration row stays in session 1.
        conn().execute("update PAccount set SnID = 5 where PRNO = ? and ActNo = ?", {pr, frame::DoctorFeeHead});
        const QStringList before = journal(pr);
        QList<reception::ConsultationLine> changed = twoHeads("40");
        // Both lines now ask for new amounts: the registration 50 - 10 = 40, the doctor fee 500 -
        // 40 = 460. The first has to be taken over; the second has to stay at the 400 it was
        // charged at.
        changed[0].discount = Money::fromUnits(10);
        QVERIFY(!saveAgain(r.visit, patientNamed("Ali"), visitOn(Today), changed).refusal);
        QCOMPARE(Money::fromVariant(conn().scalar("select AmountIn from PAccount where PRNO = ? and ActNo = ?", {pr, frame::DoctorFeeHead})),
                 Money::fromUnits(400));
        QCOMPARE(Money::fromVariant(conn().scalar("select AmountIn from PAccount where PRNO = ? and ActNo = ?", {pr, frame::MedicalServicesAccount})),
                 Money::fromUnits(40));
        // The journal is compared for the fee alone, since the registration's lines are meant to
        // change. The descriptions contain the charge's name, so filtering by it picks out the
        // right pair.
        QCOMPARE(journal(pr).filter("Doctor Fee"), before.filter("Doctor Fee"));
    }

    void aFailureAfterTheLedgerLeavesNothing() {
        // The journal comes after the patient, the visit and its ledger lines.
        testsupport::failEveryInsert("AccTransactions");
        // A database error comes out of the save as an exception, unlike a broken rule, which
        // comes back as a refusal. The four empty tables then show that the rows written before
        // the error were rolled back with it.
        QVERIFY_THROWS_EXCEPTION(db::Error, saveNew(patientNamed("Ali"), visitOn(Today), twoHeads()));
        for (const char *table : {"Patients", "PHistory", "PAccount", "AccTransactions"})
            QCOMPARE(count(QStringLiteral("select count(*) from %1").arg(table)), 0);
    }

    void aSaveWithoutAnOpenSessionIsRefused() {
        // Session 1 is the one the other tests charge to. With it closed there is none to book the
        // charges in, and the save has to refuse before a visit row stays behind.
        conn().execute("update AccSessions set Act = 0 where SecID = 1");
        const Saved r =
            saveNew(patientNamed("Ali"), visitOn(Today), twoHeads());
        QVERIFY(r.refusal);
        QCOMPARE(r.refusal->text, reception::NoSessionText);
        QCOMPARE(count("select count(*) from PHistory"), 0);
    }

    void twoDesksSaveVisitsOfOneMonthAtOnce() {
        constexpr int PerDesk = 15;
        // Runs on a thread of its own and opens its connection there. It checks nothing itself: it
        // collects the numbers and tokens into lists that belong to this one desk, so no lock is
        // needed.
        const auto desk = [](const QString &name, QStringList *prNumbers, QStringList *tokens) {
            db::Connection c(name);
            testdb::open(c);
            for (int i = 0; i < PerDesk; ++i) {
                const auto r = saveNew(patientNamed(name), visitOn(Today), twoHeads(), c);
                prNumbers->append(r.visit.prNo);
                tokens->append(r.visit.token);
            }
        };
        QStringList a, b, tokensA, tokensB;
        std::thread first(desk, QStringLiteral("A"), &a, &tokensA);
        std::thread second(desk, QStringLiteral("B"), &b, &tokensB);
        // The lists may be read only after both threads have ended; until then the desks are still
        // appending to them.
        first.join();
        second.join();
        QSet<QString> all(a.begin(), a.end());
        all.unite(QSet<QString>(b.begin(), b.end()));
        // 30 different numbers from 2 * 15 saves: had both desks taken the same serial once, the
        // set would be smaller than 30.
        QCOMPARE(all.size(), 2 * PerDesk);
        const QStringList tokens = tokensA + tokensB;
        QCOMPARE(QSet<QString>(tokens.begin(), tokens.end()).size(), 2 * PerDesk);
        // Both combined lists put desk A first, so index i gives the number and the token of the
        // same save, and i below 15 means desk A made it.
        const QStringList numbers = a + b;
        for (int i = 0; i < numbers.size(); ++i) {
            const QString &pr = numbers[i];
            QCOMPARE(count("select count(*) from PAccount where PRNO = ?", {pr}), 2);
            // Four lines under the party number derived from this very PR number: a journal
            // written with another visit's number would miss here.
            QCOMPARE(count("select count(*) from AccTransactions where PRNo = ? and PerID = ?", {pr, reception::partyNumber(pr)}), 4);
            // Every row of a visit was written by the save of the desk that made it.
            QCOMPARE(count("select count(*) from PHistory h inner join Patients p on p.PID = h.PID "
                           "inner join AccTransactions t on t.PRNo = h.PRNO where h.PRNO = ? and t.RNDT = ? and p.PName = ?",
                           {pr, tokens[i], i < PerDesk ? "A" : "B"}),
                     4);
            QCOMPARE(count("select count(*) from PAccount where PRNO = ? and RNDT = ?", {pr, tokens[i]}), 2);
        }
    }

    // The month's number is a new visit's last step: a desk waiting for the number another desk
    // holds has already written every row of its visit, so the number is held only from there to
    // the commit. Once the number is free the waiting visit takes it, with no stand-in left behind.
    void theNumberIsTheLastStep_data() {
        QTest::addColumn<bool>("withLines");
        QTest::addColumn<QStringList>("writtenBeforeTheNumber");
        // The names are in lower case and sorted, exactly as the query on the locks returns them.
        // Without charges neither the ledger nor the journal is touched.
        QTest::newRow("with its charges") << true << QStringList{"acctransactions", "paccount", "patients", "phistory", "visitpatienttext"};
        QTest::newRow("without charges") << false << QStringList{"patients", "phistory", "visitpatienttext"};
    }
    void theNumberIsTheLastStep() {
        QFETCH(bool, withLines);
        QFETCH(QStringList, writtenBeforeTheNumber);
        if (conn().backend() != db::Backend::Postgres) QSKIP("the number's lock is the server's; SQLite lets one desk write at a time");
        // Kept in an optional so that the test can end the transaction at a chosen moment. Nothing
        // commits it, so number 1 becomes free again when it ends.
        std::optional<db::Transaction> holding(std::in_place, conn());
        // Takes the month's first number and keeps its lock for as long as the transaction above
        // is open.
        QCOMPARE(reception::takeVisitNumber(Today, conn()).msno, 1);

        // Set by the desk's thread and read by this one while it polls, hence atomic. The initial
        // 0 matches no server process, so a poll that comes too early just finds nothing.
        std::atomic<qint64> waitingPid = 0;
        Saved saved;
        std::thread desk([&] {
            db::Connection waiting(QStringLiteral("waiting desk"));
            testdb::open(waiting);
            // Has to be read before the save begins: once the save waits for the number, this
            // connection can't answer another query.
            waitingPid = waiting.scalar("select pg_backend_pid()").toLongLong();
            saved = saveNew(patientNamed("Bilal"), visitOn(Today), withLines ? twoHeads() : QList<reception::ConsultationLine>{}, waiting);
        });
        // The number let go and the desk's save ended, however this check ends.
        auto letGo = qScopeGuard([&] {
            holding.reset();
            desk.join();
        });
        // A third connection, because the main one is inside the open transaction, where Postgres
        // may keep answering with the same snapshot of the activity view, and the desk's own
        // connection is blocked.
        db::Connection watching(QStringLiteral("watching"));
        testdb::open(watching);
        // True once the desk's server process is stopped at an advisory lock, which is how the
        // number is held.
        const auto waitsForTheNumber = [&] {
            return watching.scalar("select count(*) from pg_stat_activity where pid = ? and wait_event = 'advisory'", {waitingPid.load()}).toInt() == 1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(waitsForTheNumber(), 20000);
        QStringList written;
        // The desk's rows aren't committed and can't be read from here, but its locks can: insert,
        // update and delete take a RowExclusiveLock on the table and keep it until the transaction
        // ends. The tables locked that way are therefore the ones already written to. This has to
        // be read while the desk still waits; after its commit the locks are gone.
        db::Result r = watching.query("select distinct lower(c.relname) from pg_locks l inner join pg_class c on c.oid = l.relation "
                                      "where l.pid = ? and l.mode = 'RowExclusiveLock' and c.relkind = 'r' and c.relname not like 'pg%' "
                                      "and lower(c.relname) <> 'accdaytotalspending' order by 1",
                                      {waitingPid.load()});
        while (r.next()) written << r.value(0).toString();
        // From here the guard's two steps are done by hand, because the saved visit can be read
        // only once the thread has ended. The comparisons come after that, when a failure can't
        // leave a running thread behind.
        letGo.dismiss();
        holding.reset();
        desk.join();
        QCOMPARE(written, writtenBeforeTheNumber);

        QVERIFY(!saved.refusal);
        // The waiting visit gets serial 1, the one just let go, and doesn't skip to 2.
        QCOMPARE(saved.visit.prNo, QString("202403-00001"));
        QCOMPARE(count("select count(*) from PHistory where PRNO = ? and Mont = 'Mar-2024' and MSNO = 1", {saved.visit.prNo}), 1);
        QCOMPARE(count("select count(*) from PAccount where PRNO = ?", {saved.visit.prNo}), withLines ? 2 : 0);
        // The party number and the text in brackets depend on the PR number, yet these lines were
        // written before it was known. The check shows that both were completed once the visit had
        // its number.
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ? and PerID = 2024031 and Description like '%(PRNo: 202403-00001)'",
                       {saved.visit.prNo}),
                 withLines ? 4 : 0);
        // A number starting with ~ would be one given to the rows before the real one was taken;
        // none of the tables that carry the PR number may still hold it.
        for (const char *table : {"PHistory", "PAccount", "AccTransactions"})
            QCOMPARE(count(QStringLiteral("select count(*) from %1 where PRNO like '~%'").arg(table)), 0);
    }

    void deleteVisit_data() {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("deletable") << "" << "";
        QTest::newRow("closed session") << "session" << "Cannot delete record of previous session.";
        QTest::newRow("result entered") << "result" << "The test result is already entered. Cannot be deleted.";
        // A result line carries its test's default text from the order on: no result is entered.
        QTest::newRow("a default result only") << "default" << "";
        QTest::newRow("admission") << "admission" << "Admission Section patient cannot be deleted in this section.";
    }
    void deleteVisit() {
        QFETCH(QString, block);
        QFETCH(QString, refusal);
        // A second visit that must come through untouched: its two ledger rows are counted at the
        // end, so a delete that reaches too far is noticed.
        const auto other = saveNew(patientNamed("Other"), visitOn(Today), twoHeads());
        const auto r = saveNew(patientNamed("Ali"), visitOn(Today), twoHeads());
        // The open session is 1, so ledger rows in session 0 count as charged in an earlier one.
        if (block == "session") conn().execute("update PAccount set SnID = 0 where PRNO = ?", {r.visit.prNo});
        if (block == "admission") conn().execute("update PHistory set OPDEmerg = 1 where SNO = ?", {r.visit.sno});
        if (block == "result" || block == "default") {
            // As the bench saves a result, or as the order writes a test's default text.
            const qint64 inv = conn().insertReturningKey("insert into Lab (PRNO) values (?)", {r.visit.prNo}, "InvNo");
            // The two cases differ in the text and in TrackR: "positive" with 1 stands for an
            // entered result and blocks the delete, "nil" with null is the default text and
            // doesn't.
            conn().execute("insert into LabTest (InvNo, SNO, Result, TrackR) values (?, 1, ?, ?)",
                           {inv, block == "result" ? "positive" : "nil", block == "result" ? QVariant(1) : QVariant()});
        }
        const std::optional<frame::Refusal> result = deleteSaved(r.visit);
        QCOMPARE(result ? result->text : QString(), refusal);
        // 1 if the visit has to survive, 0 if it has to go. The counts below are scaled by it: two
        // ledger rows stay or none, and 4 * (1 - left) gives four voided journal lines after a
        // delete and none after a refusal.
        const int left = refusal.isEmpty() ? 0 : 1;
        QCOMPARE(count("select count(*) from PHistory where SNO = ?", {r.visit.sno}), left);
        QCOMPARE(count("select count(*) from Patients where PID = ?", {r.visit.pid}), left);
        QCOMPARE(count("select count(*) from PAccount where PRNO = ?", {r.visit.prNo}), 2 * left);
        // A delete removes the visit, the patient and the ledger rows, but not the journal lines:
        // these stay with both amounts at zero and a description that says why.
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ? and DR = 0 and CR = 0 and Description = ?",
                       {r.visit.prNo, "Transaction Deleted while updating Receiption Record"}), 4 * (1 - left));
        QCOMPARE(count("select count(*) from PAccount where PRNO = ?", {other.visit.prNo}), 2);
    }

    // A visit's save naming a department or consultant that another desk deleted while it was
    // typed is refused, naming it and its box, with nothing written.
    void aVisitNamingADeletedMasterIsRefused_data() {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("deleted");  // the table the other desk deleted number 1 from
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        QTest::newRow("a new visit's consultant") << false << "Staff" << "Consultant 1 Dr 1 does not exist: another desk deleted it. Nothing was saved."
                                                 << "Combo5";
        QTest::newRow("a new visit's department") << false << "Departments"
                                                  << "Department 1 Dep 1 does not exist: another desk deleted it. Nothing was saved." << "Combo4";
        QTest::newRow("a saved visit's consultant") << true << "Staff"
                                                    << "Consultant 1 Dr 1 does not exist: another desk deleted it. Nothing was saved." << "Combo5";
    }
    void aVisitNamingADeletedMasterIsRefused() {
        QFETCH(bool, saved);
        QFETCH(QString, deleted);
        QFETCH(QString, message);
        QFETCH(QString, field);
        reception::VisitDetails v = visitOn(Today);
        v.consultantName = "Dr 1";
        v.departmentName = "Dep 1";
        // For a new visit there is no earlier save, so first is empty. Its prNo is then empty as
        // well, and the two journal comparisons compare empty lists.
        const Saved first = saved ? saveNew(patientNamed("Ali"), v, twoHeads()) : Saved{};
        // Deleted straight from the table, past the store's own check for attached records, since
        // the case is about a row that is already gone when the save arrives.
        conn().execute(QStringLiteral("delete from %1 where %2 = 1").arg(deleted, deleted == "Staff" ? "EID" : "DepID"));
        const QStringList before = journal(first.visit.prNo);
        const int visits = count("select count(*) from PHistory"), patients = count("select count(*) from Patients");
        // The age marks the refused save: if any row shows 40 afterwards, part of the save got
        // through. The discount of 40 does the same for the journal of a visit saved before.
        v.age = "40";
        const Saved r = saved ? saveAgain(first.visit, patientNamed("Ali"), v, twoHeads("40")) : saveNew(patientNamed("Bilal"), v, twoHeads());
        QVERIFY(r.refusal);
        QCOMPARE(r.refusal->text, message);
        QCOMPARE(r.refusal->field, field);
        QCOMPARE(count("select count(*) from PHistory"), visits);
        QCOMPARE(count("select count(*) from Patients"), patients);
        QCOMPARE(count("select count(*) from PHistory where Age = '40'"), 0);
        QCOMPARE(journal(first.visit.prNo), before);
        QCOMPARE(count("select count(*) from PAccount"), saved ? 2 : 0);
    }

    // The department deleted at another desk while the visit was typed and another made under
    // its number: the visit's save names both and writes nothing. The department and consultant
    // only renamed are still the ones its boxes showed, and the visit is saved on them.
    void aVisitLandsOnlyOnTheDepartmentItsBoxShowed_data() {
        QTest::addColumn<QStringList>("meanwhile");
        QTest::addColumn<QString>("message");  // empty: saved
        // The number exists again at the time of the save, so looking for the row alone would find
        // it and book the visit under Surgery. The save has to notice that the department was
        // replaced.
        QTest::newRow("the department made anew") << QStringList{"delete from Departments where DepID = 1",
                                                                 "insert into Departments (DepID, DepName) values (1, 'Surgery')"}
                                                  << "Department 1 Dep 1 was deleted at another desk; 1 is now Surgery. Nothing was saved.";
        // The rows are the same ones with new names, so a difference in name alone must not lead
        // to a refusal.
        QTest::newRow("both renamed") << QStringList{"update Departments set DepName = 'Medicine' where DepID = 1",
                                                     "update Staff set EmpName = 'Dr 1 Khan' where EID = 1"}
                                      << QString();
    }
    void aVisitLandsOnlyOnTheDepartmentItsBoxShowed() {
        QFETCH(QStringList, meanwhile);
        QFETCH(QString, message);
        reception::VisitDetails v = visitOn(Today);
        v.consultantName = "Dr 1";
        v.departmentName = "Dep 1";
        // The changes are made on another desk's connection and are complete before the visit is
        // saved; there is no race here, just a form that has become out of date.
        testsupport::atOtherDesk([&](db::Connection &desk) {
            for (const QString &sql : meanwhile) desk.execute(sql);
        });
        const Saved r = saveNew(patientNamed("Bilal"), v, twoHeads());
        if (message.isEmpty()) {
            // The refusal's text is read only if there is one: the message argument may be
            // evaluated even when the check passes, and an empty optional must not be
            // dereferenced.
            QVERIFY2(!r.refusal, qPrintable(r.refusal ? r.refusal->text : QString()));
            QCOMPARE(count("select count(*) from PHistory where DepID = 1 and EID = 1"), 1);
            return;
        }
        QVERIFY(r.refusal);
        QCOMPARE(r.refusal->text, message);
        QCOMPARE(r.refusal->field, QStringLiteral("Combo4"));
        // Counts can't be negative, so a sum of 0 means that all three tables are empty.
        QCOMPARE(count("select count(*) from PHistory") + count("select count(*) from Patients") + count("select count(*) from PAccount"), 0);
    }

    // A charge saved at another desk while the visit is deleted: the delete holds the visit
    // before it reads, so it waits for the charge and takes it with the visit; no ledger row or
    // journal amount is left of a visit that is gone.
    void aDeleteTakesAChargeSavedMeanwhile() {
        const Saved r = saveNew(patientNamed("Ali"), visitOn(Today), twoHeads());
        // The charge belongs to the visit just saved and is linked to it by the PR number alone.
        // That is why the delete has to look for ledger rows under the number and not rely on what
        // the visit had when it was shown.
        reception::ChargeDocument charge =
            reception::chargeDocument(reception::ChargeDesk::Reception, reception::ChargeKind::General, r.visit.prNo, {}, 1);
        reception::ChargeLine dressing;
        dressing.account = frame::OtherChargesHead;
        dressing.details = "Dressing";
        dressing.narration = "Dressing(PRNo: " + r.visit.prNo + ")";
        dressing.price = Money::fromUnits(300);
        dressing.serial = 1;
        dressing.refNo = 1;
        charge.lines = {dressing};
        std::optional<frame::Refusal> deleted;
        // The first function saves the charge on the main connection, the second deletes the visit
        // on the connection it is given. The result tells whether the second really had to wait
        // for the first; without that the test would say nothing about two desks overlapping.
        const bool waited = testsupport::raceTwoDesks(
            [&] { QVERIFY(reception::saveCharges(charge, ctx(), conn()).isSaved()); },
            [&](db::Connection &c) { deleted = reception::deleteVisit(r.visit, testsupport::saveContext(8, "DESK-B", Today.startOfDay()), c); });
        QVERIFY2(waited, "the delete never waited for the charge");
        QVERIFY(!deleted);
        QCOMPARE(count("select count(*) from PHistory where PRNO = ?", {r.visit.prNo}), 0);
        // Zero covers the visit's own two rows and the dressing charge for 300 that came in
        // meanwhile.
        QCOMPARE(count("select count(*) from PAccount where PRNO = ?", {r.visit.prNo}), 0);
        // Journal lines may remain under the number, but only with both amounts at zero.
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ? and (DR <> 0 or CR <> 0)", {r.visit.prNo}), 0);
        // Deleted already: the second delete is refused, naming the visit.
        const std::optional<frame::Refusal> again = deleteSaved(r.visit);
        QVERIFY(again);
        QCOMPARE(again->text, "Visit " + r.visit.prNo + " was deleted at another desk since it was shown. Nothing was saved.");
    }

    // The registration screen's save reads the lines on screen (this workstation's work lines
    // under the number shown) and keeps them whatever number the visit takes.
    void aNewVisitKeepsTheLinesOnScreen_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("prNo");  // taken by the visit; empty: refused
        QTest::newRow("the number shown is free") << "" << Today << "202403-00001";
        // The other desk's visit takes 00001, the number on this screen, so the new visit moves on
        // to 00002 and has to bring its lines along.
        QTest::newRow("another desk took the number shown") << "taken" << Today << "202403-00002";
        // The number shown was worked out for March; a visit dated in February is numbered in
        // February, where it is the first.
        QTest::newRow("dated in an earlier month") << "" << QDate(2024, 2, 20) << "202402-00001";
        // A discount entered after the screen was read changes the fee from 500 to 480, so the
        // work lines no longer add up to the 500 that was shown.
        QTest::newRow("the lines are not those on screen") << "discount" << Today << "";
        QTest::newRow("no lines under the number shown") << "gone" << Today << "";
    }
    void aNewVisitKeepsTheLinesOnScreen() {
        QFETCH(QString, meanwhile);
        QFETCH(QDate, date);
        QFETCH(QString, prNo);
        // Uses Today and not the row's date, so in the February case the number on screen and the
        // number taken belong to different months.
        const QString shownNumber = reception::expectedVisitNumber(Today).prNo;
        reception::WorkAccount work("DESK-A");
        work.applyConsultantFee(shownNumber, Money::fromUnits(500));
        // Describes what the desk saw: workstation DESK-A, the number shown and the single fee
        // line of 500 just written. The save compares the work lines with it before it charges
        // them.
        const reception::ShownLines shown{"DESK-A", shownNumber, 1, Money::fromUnits(500)};
        if (meanwhile == "taken") {
            db::Connection other("other");
            testdb::open(other);
            QVERIFY(!saveNew(patientNamed("Other"), visitOn(Today), twoHeads(), other).refusal);
        }
        if (meanwhile == "discount") QVERIFY(work.setDiscount(shownNumber, frame::DoctorFeeHead, Money::fromUnits(20)));
        if (meanwhile == "gone") work.renumber(shownNumber, "202403-00009");
        // Counted after the other desk's save, so its visit and journal lines are already included
        // and the comparison covers this save alone.
        const int visitsBefore = count("select count(*) from PHistory");
        const int journalBefore = count("select count(*) from AccTransactions");

        const Saved r = saveShown(patientNamed("Ali"), visitOn(date), shown);
        if (prNo.isEmpty()) {
            QVERIFY(r.refusal);
            QCOMPARE(r.refusal->text, reception::LinesNotOnScreenText);
            QCOMPARE(count("select count(*) from PHistory"), visitsBefore);
            QCOMPARE(count("select count(*) from Patients where PName = 'Ali'"), 0);
            QCOMPARE(count("select count(*) from AccTransactions"), journalBefore);
            // The single line is still there in both refused cases, whether it was discounted or
            // moved to another number, so the desk can correct the form and save again.
            QCOMPARE(count("select count(*) from TempAcc where CompN = 'DESK-A'"), 1);  // the work lines as they were
            return;
        }
        QVERIFY(!r.refusal);
        QCOMPARE(r.visit.prNo, prNo);
        QCOMPARE(count("select count(*) from PAccount where PRNO = ? and LOC = 4 and ActNo = ? and AmountIn = 500", {prNo, frame::DoctorFeeHead}), 1);
        // One charge, so two journal lines: 500 on the debit side and 500 on the credit side. The
        // next check adds up the debits.
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ? and RNDT = ?", {prNo, r.visit.token}), 2);
        QCOMPARE(Money::fromVariant(conn().scalar("select sum(DR) from AccTransactions where PRNo = ? and RNDT = ?", {prNo, r.visit.token})),
                 Money::fromUnits(500));
        // The work lines went with the visit to its number.
        QCOMPARE(work.consultationLines(prNo).size(), 1);
        // Looked at only if the number changed; otherwise the number shown is the visit's own, and
        // its line is meant to be there.
        if (prNo != shownNumber) QCOMPARE(work.consultationLines(shownNumber).size(), 0);
        // Another desk's visit kept its own lines.
        if (meanwhile == "taken") QCOMPARE(count("select count(*) from PAccount where PRNO = ?", {shownNumber}), 2);
    }

    // The newest visit of a month deleted, the next one takes its PR number: the deleted
    // visit's voided lines stay as they were, beside the new visit's own lines, through the
    // new visit's later saves too.
    void aDeletedVisitsVoidStays() {
        const auto first = saveNew(patientNamed("Ali"), visitOn(Today), twoHeads());
        QVERIFY(!deleteSaved(first.visit));
        // Both visits will share a PR number, so the token is what tells the voided lines from the
        // new visit's lines.
        const QString voided = first.visit.token;
        const auto voidLines = [&] {
            return count("select count(*) from AccTransactions where RNDT = ? and DR = 0 and CR = 0 and Description = ? and TmpRNDT = '...'",
                         {voided, frame::VoidedChargeNarration});
        };
        QCOMPARE(voidLines(), 4);

        const auto second = saveNew(patientNamed("Bilal"), visitOn(Today), twoHeads("40"));
        QVERIFY(!second.refusal);
        // With the deleted visit gone from PHistory, its serial is the next free one again, and
        // the second visit gets the same number.
        QCOMPARE(second.visit.prNo, first.visit.prNo);
        QCOMPARE(voidLines(), 4);
        // Together with the check before it: four lines under the old token, all void, so the new
        // visit neither changed them nor added to them.
        QCOMPARE(count("select count(*) from AccTransactions where RNDT = ?", {voided}), 4);
        QVERIFY(second.visit.token != voided);
        QCOMPARE(count("select count(*) from AccTransactions where RNDT = ? and Description <> ?",
                       {second.visit.token, frame::VoidedChargeNarration}), 4);
        // Summed over the whole number, voided lines included. These add 0, leaving 50 for the
        // registration and 500 - 40 = 460 for the fee.
        QCOMPARE(Money::fromVariant(conn().scalar("select sum(DR) from AccTransactions where PRNo = ?", {second.visit.prNo})),
                 Money::fromUnits(510));

        // Loaded again as the desk does, the visit keeps its own token and saves over its own lines.
        reception::WorkAccount work("DESK-A");
        // Lines of two tokens now stand under this number. Loading has to return the token of the
        // living visit; with the voided one, the next save would write over the deleted visit's
        // lines.
        const reception::VisitTokens tokens = work.LoadAccount(2, second.visit.prNo, 0);
        QCOMPARE(tokens.consultation, second.visit.token);
        reception::SavedVisit loaded = second.visit;
        loaded.token = tokens.consultation;
        QVERIFY(!saveAgain(loaded, patientNamed("Bilal"), visitOn(Today), twoHeads("60")).refusal);
        QCOMPARE(voidLines(), 4);
        // Four voided lines and the visit's own four. The later save replaced its own and added
        // none; the debits become 50 + 440 = 490.
        QCOMPARE(count("select count(*) from AccTransactions where PRNo = ?", {second.visit.prNo}), 8);
        QCOMPARE(Money::fromVariant(conn().scalar("select sum(DR) from AccTransactions where PRNo = ?", {second.visit.prNo})),
                 Money::fromUnits(490));
    }

    void loadAccountReadsOneLaboratoryOrder() {
        const auto r = saveNew(patientNamed("Ali"), visitOn(Today), twoHeads());
        // Two laboratory orders on the same visit, told apart by LabNO and by their tokens T5 and
        // T6, so that the row loaded shows which order it came from.
        for (int order : {5, 6})
            conn().execute("insert into PAccount (PRNO, LOC, ActNo, Details, CODE, Amount, AmountIn, LabNO, SnID, TmpRNDT, RNDT) "
                           "values (?, 3, 120, 'CBC', 'CBC', 300, 300, ?, 1, ?, 'LABTOKEN')",
                           {r.visit.prNo, order, QStringLiteral("T%1").arg(order)});
        reception::WorkAccount work("DESK-A");
        work.LoadAccount(2, r.visit.prNo, 6);
        QCOMPARE(count("select count(*) from TempLabAcc where CompN = 'DESK-A' and PRNO = ?", {r.visit.prNo}), 1);
        QCOMPARE(conn().scalar("select TmpRNDT from TempLabAcc where CompN = 'DESK-A'").toString(), QString("T6"));
        // The laboratory rows lie in the same ledger under the same number but must not show up
        // among the consultation lines: two lines remain, and the total is 50 + 400 = 450.
        QCOMPARE(work.consultationLines(r.visit.prNo).size(), 2);
        QCOMPARE(work.consultationTotal(r.visit.prNo), Money::fromUnits(450));
        // Another desk's admission lines on this workstation survive the reception's reload.
        conn().execute("insert into TempLabAcc (CompN, PRNO, Desk) values ('DESK-A', 'ADM', 2)");
        // Loading another order replaces the reception's rows, those with Desk 1, and leaves the
        // row with Desk 2 alone although it has the same workstation name. Clearing by workstation
        // would lose it.
        work.LoadAccount(2, r.visit.prNo, 5);
        QCOMPARE(count("select count(*) from TempLabAcc where Desk = 2"), 1);
        QCOMPARE(conn().scalar("select TmpRNDT from TempLabAcc where Desk = 1").toString(), QString("T5"));
    }

    void consultantFee_data() {
        QTest::addColumn<QString>("fees");  // fees chosen one after the other
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("price");
        QTest::newRow("fee 0 adds no line") << "0" << 0 << "";
        // The second fee has to change the line the first one made; a line added for each choice
        // would give two.
        QTest::newRow("a change reprices") << "500,700" << 1 << "700.00";
        QTest::newRow("six digits charged whole") << "123456" << 1 << "123456.00";
    }
    void consultantFee() {
        QFETCH(QString, fees);
        QFETCH(int, lines);
        QFETCH(QString, price);
        reception::WorkAccount work("DESK-A");
        for (const QString &fee : fees.split(',')) {
            // The fee is stored and then read back through the store, so the amount passes through
            // the database before it becomes a price. That matters for the six digits, which have
            // to come back whole.
            conn().execute("update Staff set CFee = ? where EID = 1", {Money::fromString(fee).toVariant()});
            work.applyConsultantFee("202403-00001", reception::DepartmentStore().consultantFee(1));
        }
        const QList<reception::ConsultationLine> got = work.consultationLines("202403-00001");
        QCOMPARE(got.size(), lines);
        // An empty list has no first line, so the price is looked at only if a line is expected.
        if (lines) QCOMPARE(got.first().price.toString(), price);
        if (lines) {
            // The limit is the price itself: one hundredth more is refused, exactly the price is
            // accepted and brings the total to zero.
            QVERIFY(!work.setDiscount("202403-00001", frame::DoctorFeeHead, got.first().price + Money::fromCents(1)));
            QVERIFY(work.setDiscount("202403-00001", frame::DoctorFeeHead, got.first().price));
            QCOMPARE(work.consultationTotal("202403-00001"), Money());
        }
    }

    void departmentRules() {
        reception::DepartmentStore store;
        // A name made of spaces counts as empty.
        QCOMPARE(store.save({}, "  ", true).refusal->text, QString("Enter Departments Name Please."));
        const auto added = store.save({}, "Surgery", false);
        QCOMPARE(added.depId, 2);
        // The same save twice: with false as the last argument, a number that already exists is
        // refused; with true it is renamed.
        QVERIFY(store.save({.key = {2}}, "Renamed", false).refusal);
        QVERIFY(!store.save({.key = {2}}, "Renamed", true).refusal);
        QCOMPARE(conn().scalar("select DepName from Departments where DepID = 2").toString(), QString("Renamed"));
        QCOMPARE(store.remove(1, frame::Shown::typedAlone())->title, QString("Records"));  // its consultant's rows
        // Any visit that names the department is enough to block its deletion. Once the row is
        // removed again, the same call succeeds.
        conn().execute("insert into PHistory (PRNO, DepID) values ('X', 2)");
        QVERIFY(store.remove(2, frame::Shown::typedAlone()));
        conn().execute("delete from PHistory");
        QVERIFY(!store.remove(2, frame::Shown::typedAlone()));
        QCOMPARE(count("select count(*) from Departments where DepID = 2"), 0);
    }

    // A visit saved for a department while another desk deletes it: the delete holds the row
    // before it counts what names it, so it waits for the visit and is refused.
    void aDepartmentDeleteWaitsForAVisitNamingIt() {
        // A department without a consultant. Department 1 couldn't be deleted anyway because of Dr
        // 1, and the refusal would then prove nothing about the visit.
        conn().execute("insert into Departments (DepID, DepName) values (2, 'Eye')");
        reception::VisitDetails v = visitOn(Today);
        v.department = 2;
        std::optional<frame::Refusal> removed;
        // The visit is saved on the main connection while the store on the second one tries to
        // delete. A delete that counted before it waited would find no visit and remove the
        // department from under it.
        const bool waited = testsupport::raceTwoDesks([&] { QVERIFY(!saveNew(patientNamed("Ali"), v, twoHeads()).refusal); },
                                                      [&](db::Connection &c) { removed = reception::DepartmentStore(c).remove(2, frame::Shown::typedAlone()); });
        QVERIFY2(waited, "the delete never waited for the visit");
        QVERIFY(removed);
        QCOMPARE(removed->text, QString("There are some records attached to this department. Cannot be deleted."));
        QCOMPARE(count("select count(*) from Departments where DepID = 2"), 1);
        QCOMPARE(count("select count(*) from PHistory where DepID = 2"), 1);
    }

    void visitSearch_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("names");  // newest first
        // The three visits are saved in the order Amina, Ameer, Bilal. The results are compared as
        // lists, so each row checks the order, newest first, as well as the names found.
        QTest::newRow("start of name, any case") << "name" << "am" << QStringList{"Ameer", "Amina"};
        QTest::newRow("no such name") << "name" << "zz" << QStringList{};
        // 4455 stands in the middle of 0300-1144556: a contact is matched anywhere, while names
        // and PR numbers are matched from the start.
        QTest::newRow("part of contact") << "contact" << "4455" << QStringList{"Bilal"};
        // Ten characters of the number fit serials 1 to 9 of the month, and so all three visits;
        // the whole number in the next row leaves one.
        QTest::newRow("start of PR number") << "prNo" << "202403-0000" << QStringList{"Bilal", "Ameer", "Amina"};
        QTest::newRow("whole PR number") << "prNo" << "202403-00002" << QStringList{"Ameer"};
        QTest::newRow("another month") << "prNo" << "202402" << QStringList{};
        QTest::newRow("admitted") << "state" << "1" << QStringList{};
        QTest::newRow("out-patients") << "state" << "0" << QStringList{"Bilal", "Ameer", "Amina"};
        QTest::newRow("limit") << "limit" << "1" << QStringList{"Bilal"};
    }
    void visitSearch() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QStringList, names);
        for (const char *name : {"Amina", "Ameer", "Bilal"}) {
            reception::PatientDetails p = patientNamed(name);
            p.contact = QString(name) == "Bilal" ? "0300-1144556" : "0321-000";
            QVERIFY(!saveNew(p, visitOn(Today), twoHeads()).refusal);
        }
        reception::VisitSearch s;
        // Sets one field per row and leaves the rest at their defaults, which must not narrow the
        // search. "202402" finding nothing shows that the month part is really compared.
        if (field == "name") s.name = value;
        if (field == "contact") s.contact = value;
        if (field == "prNo") s.prNo = value;
        if (field == "state") s.state = reception::VisitState(value.toInt());
        if (field == "limit") s.limit = value.toInt();
        QStringList got;
        db::Result r = conn().query(reception::visitSearch(s));
        while (r.next()) got << r.value("PName").toString();
        QCOMPARE(got, names);
    }

    void visitViewShowsConsultantsWithoutDesignation() {
        const auto r = saveNew(patientNamed("Ali"), visitOn(Today), twoHeads());
        // The seeded consultant has no designation. A view that joined designations strictly would
        // drop the visit, and next() would find no row.
        db::Result row = conn().query("select * from QPatientRecord where PRNo = ?", {r.visit.prNo});
        QVERIFY(row.next());
        // Counts the view's columns, so a column added or removed has to be matched here.
        QCOMPARE(row.columnCount(), 53);
        QCOMPARE(row.value("HRemarks").toString(), QString(".."));
        QCOMPARE(row.value("DepName").toString(), QString("Dep 1"));
    }
};

// Supplies main() and runs the class above. The class is declared in a .cpp file, so the output of
// moc for it has to be included at the end of the same file.
QTEST_MAIN(TestVisits)
#include "tst_visits.moc"
