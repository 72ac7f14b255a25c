// A server install's login that changes the schema, and the year-end clearing, get their turn
// among what usually runs beside them, each with a bound (a few seconds here) it would give up at,
// and hold up the desks no more than the job's queueing once:
// - the server's own autovacuum at work on the table the update changes (an index of
//   IssueDetTemp to make again): the update's wait for the table outlasts the server's deadlock
//   check, which cancels an autovacuum in a waiter's way; the index is made. Beside a VACUUM
//   someone typed, which the server does not cancel, the update's waits stay a moment and it gives
//   up saying the tables were in use;
// - two desks reading reports back to back, each its own process, the second half a read behind
//   the first, so that one of them is always inside a read: the clearing gets in between their
//   reads, and none of their reads fails. With reads longer than the job's while in the queue, it
//   queues behind them once at most, however many reads begin while it waits;
// - a transaction held in another database on the same server is none of the job's business.
// PostgreSQL only: the embedded file has no autovacuum, and there a read of a desk's own is a
// write transaction that no other overlaps.
//
// The test program starts itself again with "--desk" to be the other desks.
#include <QTest>

#include <QProcess>
#include <QScopeGuard>
#include <optional>

#include "support/allschemas.h"
#include "support/autovacuumat.h"
#include "support/deskprocess.h"
#include "upkeep/databaseupdate.h"
#include "upkeep/deskatwork.h"
#include "upkeep/readingdesks.h"
#include "upkeep/unindexedissuelines.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

// Long enough for a job that gets its turn among these to run, short enough that one that does
// not gives up within the test.
constexpr int AloneWaitSeconds = 5;

void openInAHurry(int aloneWaitSeconds = AloneWaitSeconds, int aloneQueueMs = db::ConnectionSettings().aloneQueueMs) {
    db::ConnectionSettings hasty = testdb::current();
    hasty.aloneWaitSeconds = aloneWaitSeconds;
    hasty.aloneQueueMs = aloneQueueMs;
    conn().open(hasty);
}

qint64 session(db::Connection &c) { return c.scalar("select pg_backend_pid()").toLongLong(); }

// A desk holding a transaction of this database until told: says "holding" with its session.
int holdUntilTold(db::Connection &c) {
    QTextStream out(stdout);
    db::Transaction held(c);
    out << "holding " << session(c) << Qt::endl;
    QTextStream(stdin).readLine();
    held.commit();
    return 0;
}

// A VACUUM of the issue lines' copy typed at another desk, until the test cancels it: says
// "vacuuming" with its session.
int vacuumUntilCancelled(db::Connection &c) {
    QTextStream out(stdout);
    out << "vacuuming " << session(c) << Qt::endl;
    try {
        unindexedissuelines::vacuumAsTyped(c);
    } catch (const db::Error &) {
        // Cancelled.
    }
    return 0;
}

// "--desk reads START LENGTH", "--desk holds - -" or "--desk vacuums - -", then the database.
int runDesk(const QStringList &arguments) {
    db::Connection &c = conn();
    c.open(desktest::settingsFromArguments(arguments.mid(3)));
    if (arguments.at(0) == QLatin1String("holds")) return holdUntilTold(c);
    if (arguments.at(0) == QLatin1String("vacuums")) return vacuumUntilCancelled(c);
    return readingdesks::readUntilTold(arguments.at(1).toInt(), c, arguments.at(2).toInt());
}

// The reading desks started, the second half a read behind the first; returns once both read.
void startReading(QProcess (&desks)[2], int readMs) {
    for (int k = 0; k < 2; ++k) {
        desktest::startDesk(desks[k], {QStringLiteral("reads"), QString::number(k * readMs / 2), QString::number(readMs)}, testdb::current());
        QCOMPARE(desktest::readLine(desks[k]), QStringLiteral("ready"));
    }
    for (QProcess &d : desks) QVERIFY(desktest::tell(d));
    for (QProcess &d : desks) QCOMPARE(desktest::readLine(d), QStringLiteral("reading"));
}

// The reading desks stopped; none of their reads failed.
void stopReading(QProcess (&desks)[2]) {
    for (QProcess &d : desks) QVERIFY(desktest::tell(d, "stop\n"));
    for (QProcess &d : desks) {
        const QString reads = desktest::readLine(d);
        QVERIFY2(reads.contains(QLatin1String(" failed 0 ")), qPrintable(reads));
        QVERIFY(d.waitForFinished(10000));
    }
}

// The sessions of this database beside the test's own.
QSet<qint64> otherSessions() {
    QSet<qint64> sessions;
    db::Result r = conn().query("select pid from pg_stat_activity where datname = current_database() and pid <> pg_backend_pid()");
    while (r.next()) sessions.insert(r.value(0).toLongLong());
    return sessions;
}

// The clearing's message when it gave up, empty when it ran.
QString clearingGaveUp() {
    try {
        upkeep::DataClearing(conn()).run(deskatwork::PeriodCleared, 1);
    } catch (const db::Error &e) {
        return e.message();
    }
    return {};
}

}  // namespace

class TestUpkeepTurn : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testsupport::registerAllSchemas();
        testdb::fresh();
        if (conn().backend() != db::Backend::Postgres)
            QSKIP("the embedded file has no autovacuum, and a desk's read there is a write transaction no other overlaps");
    }

    void loginsLockWaitsOutlastTheDeadlockCheckOnlyBehindTheAutovacuum_data() {
        QTest::addColumn<bool>("autovacuum");
        QTest::newRow("the server's autovacuum") << true;
        QTest::newRow("a VACUUM typed at another desk") << false;
    }
    void loginsLockWaitsOutlastTheDeadlockCheckOnlyBehindTheAutovacuum() {
        QFETCH(bool, autovacuum);
        if (autovacuum && !conn().scalar("select rolsuper from pg_roles where rolname = current_user").toBool())
            QSKIP("only a superuser of the server can turn its autovacuum on");
        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true}));
        unindexedissuelines::make(conn(), autovacuum ? 5000 : 20000);

        std::optional<testsupport::AutovacuumAt> vacuum;
        QProcess typed;
        qint64 vacuuming = 0;
        const auto endTyped = qScopeGuard([&] {
            if (vacuuming) conn().scalar("select pg_cancel_backend(?)", {vacuuming});
            typed.waitForFinished(30000);
        });
        if (autovacuum) {
            vacuum.emplace(conn(), QStringLiteral("IssueDetTemp"));
            QVERIFY2(vacuum->working(), qPrintable(vacuum->why()));
            openInAHurry();
        } else {
            desktest::startDesk(typed, {QStringLiteral("vacuums"), QStringLiteral("-"), QStringLiteral("-")}, testdb::current());
            const QString said = desktest::readLine(typed);
            QVERIFY2(said.startsWith(QLatin1String("vacuuming ")), qPrintable(said));
            vacuuming = said.section(u' ', 1).toLongLong();
            bool holds = false;
            for (int look = 0; look < 1500 && !holds; ++look, QTest::qWait(20))
                holds = conn().scalar("select count(*) from pg_locks where pid = ? and relation = 'issuedettemp'::regclass "
                                      "and mode = 'ShareUpdateExclusiveLock' and granted",
                                      {vacuuming})
                            .toLongLong() > 0;
            QVERIFY2(holds, "the VACUUM never held the table");
            openInAHurry(2);
        }
        QString gaveUp;
        try {
            QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true}));
        } catch (const db::Error &e) {
            gaveUp = e.message();
        }
        QCOMPARE(conn().aloneTurn().lockWaitsStretched, autovacuum);
        if (autovacuum) {
            QVERIFY2(gaveUp.isEmpty(), qPrintable(QStringLiteral("the update gave up: ") + gaveUp));
            QVERIFY(unindexedissuelines::indexed(conn()));
        } else {
            QCOMPARE(gaveUp, db::tablesInUseMessage(2));
            QVERIFY(!unindexedissuelines::indexed(conn()));
        }
    }

    void clearingGetsItsTurnAmongOverlappingReads() {
        QProcess desks[2];
        startReading(desks, readingdesks::ReportMs);
        openInAHurry();
        const QString gaveUp = clearingGaveUp();
        stopReading(desks);
        QVERIFY2(gaveUp.isEmpty(), qPrintable(QStringLiteral("the clearing gave up: ") + gaveUp));
    }

    // Reads half again as long as the job's while in the queue, the job begun as the second desk's
    // first read begins: had it queued at once, the second desk's read would outlast its queue, and
    // each later read again. It queues behind the reading desks once at most, then waits for a gap
    // among their reads, which never comes, and says it gave up for the other desks' work.
    void jobQueuesOnceAmongReadsLongerThanItsQueue() {
        constexpr int QueueMs = 1000, ReadMs = 1500, WaitSeconds = 4;
        QProcess desks[2];
        startReading(desks, ReadMs);
        const QSet<qint64> readers = otherSessions();
        openInAHurry(WaitSeconds, QueueMs);
        const QString gaveUp = clearingGaveUp();
        stopReading(desks);
        const db::AloneTurn &turn = conn().aloneTurn();
        QCOMPARE(readers.size(), 2);
        QVERIFY(turn.waitedFor.contains(readers));
        QVERIFY2(turn.queuedBehind.size() <= 1, qPrintable(QStringLiteral("queued %1 times").arg(turn.queuedBehind.size())));
        for (const QSet<qint64> &behind : turn.queuedBehind) QVERIFY(readers.contains(behind));
        if (!gaveUp.isEmpty()) QCOMPARE(gaveUp, db::workUnderWayMessage(WaitSeconds));
    }

    // Every program's transaction on the server passes a gate of its own database. A desk holding
    // one of this database keeps the clearing waiting; one of another database on the same server
    // (the postgres database here) is not among what it waits for.
    void onlyThisDatabasesTransactionsKeepTheJobWaiting() {
        QProcess holding;
        desktest::startDesk(holding, {QStringLiteral("holds"), QStringLiteral("-"), QStringLiteral("-")}, testdb::current());
        const QString held = desktest::readLine(holding);
        QVERIFY2(held.startsWith(QLatin1String("holding ")), qPrintable(held));
        db::Connection elsewhere(QStringLiteral("elsewhere"));
        elsewhere.open(testdb::serverSettings(QStringLiteral("postgres")));
        db::Transaction heldElsewhere(elsewhere);
        const qint64 elsewhereSession = session(elsewhere);

        openInAHurry(1);
        const QString gaveUp = clearingGaveUp();
        heldElsewhere.commit();
        QVERIFY(desktest::tell(holding));
        QVERIFY(holding.waitForFinished(10000));
        QCOMPARE(gaveUp, db::workUnderWayMessage(1));
        const db::AloneTurn &turn = conn().aloneTurn();
        QVERIFY2(!turn.waitedFor.contains(elsewhereSession), "another database's transaction was waited for");
        QCOMPARE(turn.waitedFor, QSet<qint64>{held.section(u' ', 1).toLongLong()});
    }
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("--desk")) return runDesk(arguments.mid(2));
    TestUpkeepTurn test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_upkeepturn.moc"
