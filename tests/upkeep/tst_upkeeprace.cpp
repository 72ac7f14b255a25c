// A server install's login and the year-end clearing beside a desk at work, each its own process
// as on two workstations: the desk saves a sale, a purchase on credit and a payment to the
// supplier in turn, while the other desk logs in again and again as a server install (the
// login's database update) or clears the period again and again (the stock kept, the documents
// and the journal gone). Every save of the desk goes through, none refused and none failed, and
// the other desk's work never fails either; on PostgreSQL the server counts no deadlock.
//
// The test program starts itself twice more with "--desk" to be the two desks.
#include <QTest>

#include <QProcess>
#include <atomic>
#include <thread>

#include "support/allschemas.h"
#include "support/deskprocess.h"
#include "upkeep/databaseupdate.h"
#include "upkeep/deskatwork.h"

using namespace deskatwork;

namespace {

db::Connection &conn() { return db::mainConnection(); }

constexpr int Rounds = 20;  // of a sale, a purchase and a payment

// The other desk: says "ready", starts on a line from the test, logs in or clears again and again
// until the test's next line, and reports "failed F ran N".
int upkeepDesk(const QString &kind, db::Connection &c) {
    QTextStream out(stdout);
    int failed = 0, runs = 0;
    {
        const desktest::UntilTold told;
        do {
            try {
                if (kind == QLatin1String("login")) upkeep::mnuDataupdate_Click(c, {.serverInstall = true});
                else upkeep::DataClearing(c).run(PeriodCleared, 1);
            } catch (const db::Error &e) {
                ++failed;
                qWarning("%s %d failed: %s", qPrintable(kind), runs + 1, e.what());
            }
            ++runs;
        } while (!told.stopped());
    }
    out << "failed " << failed << " ran " << runs << Qt::endl;
    return 0;
}

int runDesk(const QStringList &arguments) {
    testsupport::registerAllSchemas();  // as the program registers its models at start
    db::Connection &c = conn();
    c.open(desktest::settingsFromArguments(arguments.mid(2)));
    if (arguments.at(0) == QLatin1String("saves")) return savingDesk(arguments.at(1).toLongLong(), Rounds, c);
    return upkeepDesk(arguments.at(0), c);
}

}  // namespace

class TestUpkeepRace : public QObject {
    Q_OBJECT

private slots:
    void deskSavesBesideTheUpkeep_data() {
        QTest::addColumn<QString>("upkeep");
        QTest::newRow("a server install logging in") << "login";
        QTest::newRow("the period cleared") << "clearing";
    }
    void deskSavesBesideTheUpkeep() {
        QFETCH(QString, upkeep);
        testsupport::registerAllSchemas();
        const db::ConnectionSettings settings = testdb::fresh();
        const qint64 pid = stockSupplierAndPatient();
        // The update has run once, as at the install: from then on the schema is whole.
        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true}));
        const qint64 deadlocksBefore = desktest::deadlocksCounted();

        QProcess saving, other;
        desktest::startDesk(saving, {"saves", QString::number(pid)}, settings);
        desktest::startDesk(other, {upkeep, "0"}, settings);
        for (QProcess *p : {&saving, &other}) QCOMPARE(desktest::readLine(*p), QStringLiteral("ready"));
        for (QProcess *p : {&other, &saving}) QVERIFY(desktest::tell(*p));
        QVERIFY2(saving.waitForFinished(300000), "the saving desk did not finish");
        QVERIFY(desktest::tell(other, "stop\n"));
        QVERIFY2(other.waitForFinished(300000), qPrintable(upkeep + QStringLiteral(" desk did not finish")));
        QCOMPARE(saving.exitCode(), 0);
        QCOMPARE(other.exitCode(), 0);
        const QString saves = desktest::readLine(saving), upkeepRuns = desktest::readLine(other);
        const qint64 deadlocks = desktest::deadlocksCounted() - deadlocksBefore;
        qInfo("%d saves: %s; %s: %s; deadlocks: %lld", 3 * Rounds, qPrintable(saves), qPrintable(upkeep), qPrintable(upkeepRuns), deadlocks);
        QCOMPARE(saves, QStringLiteral("failed 0 refused 0"));
        QVERIFY2(upkeepRuns.startsWith(QStringLiteral("failed 0 ran ")), qPrintable(upkeepRuns));
        QCOMPARE(deadlocks, 0);
    }
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("--desk")) return runDesk(arguments.mid(2));
    TestUpkeepRace test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_upkeeprace.moc"
