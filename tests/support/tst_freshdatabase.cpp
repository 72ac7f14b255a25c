// Every case starts from the database as the template made it, whatever the case before it
// wrote, numbered, changed in the schema or left open. The cases run in the order written: each
// odd one makes a mess and each even one looks for it.
#include <QTest>

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "support/otherdesk.h"
#include "support/testdb.h"

// Checks that testdb::fresh() gives back a database and a main connection with no trace of earlier
// use. Qt Test calls init() before each slot, so the fresh() made there between two cases is what
// is under test, and the cases only dirty the state or look at it. One object serves the whole
// run, and its members carry what one case saw or left open into later ones. The order therefore
// matters: the first case fills m_infoAsMade, and a later case that compares with it fails when
// run alone.
class tst_freshdatabase : public QObject {
    Q_OBJECT

    static db::Connection &c() { return db::mainConnection(); }

    // Flattens Info to one string a row, in SNo order, so that two states compare with a plain
    // list comparison. A null cell reads the same as an empty one.
    static QStringList infoRows() {
        QStringList rows;
        db::Result r = c().query("select SNo, Valu, Chk from Info order by SNo");
        while (r.next()) rows << QStringLiteral("%1|%2|%3").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString());
        return rows;
    }
    static qint64 newPatient(const QString &name) {
        return c().insertReturningKey("insert into Patients (PName) values (?)", {name}, "PID");
    }
    // Reads the result to its end, so no open result is left on the connection. Any db::Error
    // counts as not running, whatever its cause, so callers use it where a missing table or column
    // is the expected reason.
    static bool runs(const QString &sql) {
        try {
            c().query(sql).rows();
            return true;
        } catch (const db::Error &) {
            return false;
        }
    }
    // Rows of the planner's statistics about Patients.
    static qint64 patientStatistics() {
        // The server folds unquoted names to lower case, hence 'patients'. pg_statistic has rows
        // per analysed column, so the count grows with the columns covered.
        if (c().backend() == db::Backend::Postgres)
            return c().scalar("select count(*) from pg_statistic s join pg_class t on t.oid = s.starelid where t.relname = 'patients'").toLongLong();
        // SQLite creates sqlite_stat1 only when analyze first runs; selecting from it before that
        // would be an error, so its absence is counted as 0.
        if (c().scalar("select count(*) from sqlite_master where name = 'sqlite_stat1'").toLongLong() == 0) return 0;
        return c().scalar("select count(*) from sqlite_stat1 where tbl = 'Patients' collate nocase").toLongLong();
    }

    QStringList m_infoAsMade;
    qint64 m_firstPatient = 0;
    qint64 m_statisticsAsMade = 0;
    // A member and not a local, so that the connection and its open transaction survive the end of
    // the case and are still there when the next init() runs.
    std::unique_ptr<db::Connection> m_desk;

private Q_SLOTS:
    void init() { testdb::fresh(); }

    void aCaseWritesRowsAndNumbers() {
        m_infoAsMade = infoRows();
        QVERIFY(m_infoAsMade.size() > 2);
        // The key is kept because the next case must be given the same one for its own first
        // patient.
        m_firstPatient = newPatient("First");
        newPatient("Second");
        c().execute("update Info set Valu = ? where SNo = 1", {"Changed by a case"});
        c().execute("delete from Info where SNo = (select max(SNo) from Info)");
        QCOMPARE(c().scalar("select count(*) from Patients").toLongLong(), 2);
        // Proves the mess was really made; otherwise the next case would pass without showing
        // anything.
        QVERIFY(infoRows() != m_infoAsMade);
    }
    void theNextCaseSeesNoneOfIt() {
        QCOMPARE(infoRows(), m_infoAsMade);
        QCOMPARE(c().scalar("select count(*) from Patients").toLongLong(), 0);
        // Tests the numbering apart from the rows. Were the rows merely deleted and a server
        // sequence left running, keys 1 and 2 used before would make this one 3 instead of 1.
        QCOMPARE(newPatient("Again first"), m_firstPatient);
    }

    void aCaseKeepsATemporaryTable() {
        c().executeDirect("create temporary table CaseNote (Note integer)");
        c().execute("insert into CaseNote (Note) values (?)", {1});
        newPatient("Beside a temporary table");
    }
    void theNextCaseHasNoneOfItsSession() {
        QVERIFY(!runs("select count(*) from CaseNote"));
        QCOMPARE(c().scalar("select count(*) from Patients").toLongLong(), 0);
    }

    void aCaseChangesTheSchema() {
        c().executeDirect("alter table Info add column CaseColumn integer");
        c().executeDirect("create table CaseTable (Note integer)");
        c().executeDirect("create view CaseView as select SNo from Info");
        QVERIFY(runs("select CaseColumn from Info"));
        QVERIFY(runs("select Note from CaseTable"));
    }
    void theNextCaseHasTheSchemaAsMade() {
        QVERIFY(!runs("select CaseColumn from Info"));
        QVERIFY(!runs("select Note from CaseTable"));
        QVERIFY(!runs("select SNo from CaseView"));
        QCOMPARE(infoRows(), m_infoAsMade);
    }

    void aCaseGathersStatistics() {
        m_statisticsAsMade = patientStatistics();
        // Rows have to come first: analyze records nothing about an empty table, and the count
        // would stay as it was.
        for (int i = 0; i < 50; ++i) newPatient(QStringLiteral("Patient %1").arg(i));
        c().executeDirect("analyze");
        QVERIFY(patientStatistics() != m_statisticsAsMade);
    }
    void theNextCaseHasTheStatisticsAsMade() {
        QCOMPARE(patientStatistics(), m_statisticsAsMade);
        QCOMPARE(c().scalar("select count(*) from Patients").toLongLong(), 0);
    }

    void aCaseLeavesADeskWriting() {
        m_desk = std::make_unique<db::Connection>("LeftOpen");
        testdb::open(*m_desk);
        m_desk->begin();
        // From here the desk holds uncommitted writes: on SQLite the write lock of that file, on
        // the server a lock on each row it changed.
        m_desk->execute("insert into Patients (PName) values (?)", {"Never saved"});
        m_desk->execute("update Info set Valu = ? where SNo = 1", {"Held by a desk"});
    }
    void theNextCaseIsNeitherBlockedNorSeesIt() {
        QCOMPARE(c().scalar("select count(*) from Patients").toLongLong(), 0);
        // The same row the abandoned desk updated. If this case still shared that row with it, the
        // update would wait for its lock instead of going through.
        c().execute("update Info set Valu = ? where SNo = 1", {"Written freely"});
        QCOMPARE(c().scalar("select Valu from Info where SNo = 1").toString(), QStringLiteral("Written freely"));
        // Released only after the checks, so that they ran while the desk's connection object
        // still existed.
        m_desk.reset();
    }

    // On the server the main connection's session outlives its case; what the case left in it
    // must not reach the next one.
    void aCaseChangesItsSession() {
        if (c().backend() != db::Backend::Postgres) QSKIP("a file database's connection is opened anew for every case");
        c().executeDirect("set statement_timeout = 1234");
        c().executeDirect("set lock_timeout = 4321");
        c().executeDirect("set jit = on");
        // A session-level advisory lock outlasts transactions and goes only when unlocked or when
        // the session is reset or ended. The function returns void, so only the presence of a
        // result can be checked.
        QVERIFY(c().scalar("select pg_advisory_lock(?)", {4242}).isValid());
        c().query("select SNo from Info where SNo = ?", {1}).rows();
        QVERIFY(c().cachedStatementCount() > 0);
        newPatient("Beside a changed session");
    }
    void theNextCaseHasTheSessionAsNew() {
        if (c().backend() != db::Backend::Postgres) QSKIP("a file database's connection is opened anew for every case");
        // Has to come before any other query here, since the checks below run statements on this
        // connection that may be kept themselves.
        QCOMPARE(c().cachedStatementCount(), 0);
        // A newly opened connection is the yardstick, so the expected settings need not be written
        // down as values.
        db::Connection fresh("AsNew");
        testdb::open(fresh);
        for (const char *setting : {"statement_timeout", "lock_timeout", "jit", "client_min_messages"})
            QCOMPARE(c().scalar("select current_setting(?)", {setting}), fresh.scalar("select current_setting(?)", {setting}));
        // Asked from the other session on purpose: advisory locks are re-entrant, so the main
        // connection would get 4242 even if it still held it.
        QCOMPARE(fresh.scalar("select pg_try_advisory_lock(?)", {4242}).toBool(), true);
        QCOMPARE(c().scalar("select count(*) from Patients").toLongLong(), 0);
    }

    // The other desk ends each piece of its work as a closed connection would, though on the
    // server its session is kept for the next: what it left in its session reaches neither this
    // desk, nor its own next piece of work, nor the next case.
    void anotherDeskChangesItsSession() {
        const bool server = c().backend() == db::Backend::Postgres;
        testsupport::atOtherDesk([server](db::Connection &desk) {
            desk.executeDirect("create temporary table DeskNote (Note integer)");
            if (server) {
                desk.executeDirect("set lock_timeout = 4321");
                QVERIFY(desk.scalar("select pg_advisory_lock(?)", {4343}).isValid());
            }
            desk.execute("insert into Patients (PName) values (?)", {"Saved at another desk"});
        });
        if (server) {
            // Succeeds only if the desk's session has let go of 4343. The lock is given back at
            // once, so that this check leaves none behind on the main connection.
            QVERIFY(c().scalar("select pg_try_advisory_lock(?)", {4343}).toBool());
            c().scalar("select pg_advisory_unlock(?)", {4343});
        }
        // Cleaning the desk's session must not cost its saved work: the row is there, though the
        // temporary table is not.
        QCOMPARE(c().scalar("select count(*) from Patients").toLongLong(), 1);
        testsupport::atOtherDesk([](db::Connection &desk) {
            QVERIFY_THROWS_EXCEPTION(db::Error, desk.query("select count(*) from DeskNote").rows());
            QCOMPARE(desk.cachedStatementCount(), 0);
        });
    }
    void theNextCasesOtherDeskIsAsNew() {
        QCOMPARE(c().scalar("select count(*) from Patients").toLongLong(), 0);
        db::Connection fresh("AsNew");
        testdb::open(fresh);
        testsupport::atOtherDesk([&](db::Connection &desk) {
            QCOMPARE(desk.scalar("select count(*) from Patients").toLongLong(), 0);
            QVERIFY_THROWS_EXCEPTION(db::Error, desk.query("select count(*) from DeskNote").rows());
            if (c().backend() == db::Backend::Postgres)
                for (const char *setting : {"statement_timeout", "lock_timeout", "jit", "client_min_messages"})
                    QCOMPARE(desk.scalar("select current_setting(?)", {setting}), fresh.scalar("select current_setting(?)", {setting}));
        });
    }

    void aCaseOpensItsConnectionWithItsOwnWaits() {
        db::ConnectionSettings hasty = testdb::current();
        hasty.lockWaitSeconds = 1;
        hasty.commandTimeoutSeconds = 2;
        // Reopens the main connection on the same database with shorter waits; the next fresh()
        // has to notice the difference and not carry them on.
        c().open(hasty);
        newPatient("Opened in haste");
    }
    void theNextCaseWaitsAsTheRunOpensIt() {
        QCOMPARE(c().settings().lockWaitSeconds, testdb::current().lockWaitSeconds);
        QCOMPARE(c().settings().commandTimeoutSeconds, testdb::current().commandTimeoutSeconds);
        // The settings above are what the connection object reports; this asks the server what is
        // in force in the session, as the two could differ.
        if (c().backend() == db::Backend::Postgres) {
            db::Connection fresh("AsRun");
            testdb::open(fresh);
            for (const char *setting : {"statement_timeout", "lock_timeout"})
                QCOMPARE(c().scalar("select current_setting(?)", {setting}), fresh.scalar("select current_setting(?)", {setting}));
        }
        QCOMPARE(c().scalar("select count(*) from Patients").toLongLong(), 0);
    }

    void aCaseOpensItsConnectionWithItsOwnBounds() {
        db::ConnectionSettings hasty = testdb::current();
        hasty.aloneWaitSeconds = 1;
        hasty.idleInTransactionSeconds = 1;
        c().open(hasty);
        newPatient("Opened with short bounds");
    }
    void theNextCaseIsBoundAsTheRunOpensIt() {
        // aloneWaitSeconds is compared only here, in the connection's own settings; the idle bound
        // is also compared in the session below.
        QCOMPARE(c().settings().aloneWaitSeconds, testdb::current().aloneWaitSeconds);
        QCOMPARE(c().settings().idleInTransactionSeconds, testdb::current().idleInTransactionSeconds);
        if (c().backend() == db::Backend::Postgres) {
            db::Connection fresh("AsRun");
            testdb::open(fresh);
            QCOMPARE(c().scalar("select current_setting('idle_in_transaction_session_timeout')"),
                     fresh.scalar("select current_setting('idle_in_transaction_session_timeout')"));
        }
        QCOMPARE(c().scalar("select count(*) from Patients").toLongLong(), 0);
    }

    void aCaseLeavesATransactionOpen() {
        // Here the main connection itself is left inside a transaction, unlike the earlier case
        // where a second desk was.
        c().begin();
        newPatient("Never committed");
        c().execute("update Info set Valu = ? where SNo = 1", {"Never committed"});
    }
    void theNextCaseStartsOutsideIt() {
        QVERIFY(!c().inTransaction());
        QCOMPARE(infoRows(), m_infoAsMade);
        newPatient("Committed");
        db::Connection other("Other");
        testdb::open(other);
        // A second connection sees only committed rows. Had the insert landed in a transaction
        // still open, the count would be 0 and not 1.
        QCOMPARE(other.scalar("select count(*) from Patients").toLongLong(), 1);
    }

    void anEmptyDatabaseAfterAFullOne() {
        // init() has just made a full database, so this switches kinds within one case. The Info
        // table created below has one column and no rows, and must reach neither the next full
        // database nor the next empty one.
        testdb::fresh(testdb::Empty);
        QVERIFY(!runs("select count(*) from Info"));
        c().executeDirect("create table Info (SNo integer)");
    }
    // No call to fresh() is needed: init() has already asked for the whole schema.
    void aFullDatabaseAfterAnEmptyOne() { QCOMPARE(infoRows(), m_infoAsMade); }
    void theNextEmptyDatabaseIsEmptyAgain() {
        testdb::fresh(testdb::Empty);
        QVERIFY(!runs("select count(*) from Info"));
    }
};

QTEST_GUILESS_MAIN(tst_freshdatabase)
#include "tst_freshdatabase.moc"
