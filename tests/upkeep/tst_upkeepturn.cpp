// A server install's login that changes the schema, and the year-end clearing, get their turn
// among what usually runs beside them, each with a bound (a few seconds here) it would give up at:
// - the server's own autovacuum at work on the table the update changes (an index of
//   IssueDetTemp to make again): the update's wait for the table outlasts the server's deadlock
//   check, which cancels an autovacuum in a waiter's way; the index is made;
// - two desks reading reports back to back, each its own process, the second half a read behind
//   the first, so that one of them is always inside a read: the clearing gets in between their
//   reads, and none of their reads fails.
// PostgreSQL only: the embedded file has no autovacuum, and there a read of a desk's own is a
// write transaction that no other overlaps.
//
// The test program starts itself again with "--desk" to be the reading desks.
#include <QTest>

#include <QProcess>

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

void openInAHurry() {
    db::ConnectionSettings hasty = testdb::current();
    hasty.aloneWaitSeconds = AloneWaitSeconds;
    conn().open(hasty);
}

int runDesk(const QStringList &arguments) {
    db::Connection &c = conn();
    c.open(desktest::settingsFromArguments(arguments.mid(1)));
    return readingdesks::readUntilTold(arguments.at(0).toInt(), c);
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

    void loginGetsItsTurnBesideTheAutovacuum() {
        if (!conn().scalar("select rolsuper from pg_roles where rolname = current_user").toBool())
            QSKIP("only a superuser of the server can turn its autovacuum on");
        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true}));
        unindexedissuelines::make(conn(), 5000);

        testsupport::AutovacuumAt vacuum(conn(), QStringLiteral("IssueDetTemp"));
        QVERIFY2(vacuum.working(), qPrintable(vacuum.why()));
        openInAHurry();
        try {
            QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true}));
        } catch (const db::Error &e) {
            QFAIL(qPrintable(QStringLiteral("the update gave up: ") + e.message()));
        }
        QVERIFY(unindexedissuelines::indexed(conn()));
    }

    void clearingGetsItsTurnAmongOverlappingReads() {
        QProcess desks[2];
        for (int k = 0; k < 2; ++k) {
            desktest::startDesk(desks[k], {QString::number(k * readingdesks::StaggerMs)}, testdb::current());
            QCOMPARE(desktest::readLine(desks[k]), QStringLiteral("ready"));
        }
        for (QProcess &d : desks) QVERIFY(desktest::tell(d));
        for (QProcess &d : desks) QCOMPARE(desktest::readLine(d), QStringLiteral("reading"));
        openInAHurry();
        QString gaveUp;
        try {
            upkeep::DataClearing(conn()).run(deskatwork::PeriodCleared, 1);
        } catch (const db::Error &e) {
            gaveUp = e.message();
        }
        for (QProcess &d : desks) QVERIFY(desktest::tell(d, "stop\n"));
        for (QProcess &d : desks) {
            const QString reads = desktest::readLine(d);
            QVERIFY2(reads.contains(QLatin1String(" failed 0 ")), qPrintable(reads));
            QVERIFY(d.waitForFinished(10000));
        }
        QVERIFY2(gaveUp.isEmpty(), qPrintable(QStringLiteral("the clearing gave up: ") + gaveUp));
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
