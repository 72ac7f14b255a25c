// The stock repair tools of "Data Settings and Backup" beside a counter desk at work, each its
// own process as on two workstations: one desk runs "Qty Check", "Check2" or "Issued Batches"
// again and again over the pharmacy's batches, while the counter desk sells from those batches
// and buys more of them. The counter's lock wait is a second here (ten at a desk), so a tool that
// held the batches it passed until its end, as one transaction over every batch does at this
// size, would fail its saves. Every save goes through, none refused and none failed, and the
// tool never fails either; on PostgreSQL the server counts no deadlock.
//
// The test program starts itself twice more with "--desk" to be the two desks.
#include <QTest>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <thread>

#include "support/allschemas.h"
#include "support/deskprocess.h"
#include "support/testdb.h"
#include "upkeep/closingrepair.h"
#include "support/repairstock.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

// More batches and lines than one transaction gets through within the counter's lock wait.
const repairtest::PharmacySize Size{.items = 400, .batchesPerItem = 5, .issueLines = 5000};
constexpr int Rounds = 20;  // of a sale and a purchase
constexpr int CounterLockWaitSeconds = 1;

// The batches each save names: the first the tools walk, one half-way and the last.
QList<std::pair<QString, QString>> soldBatches() {
    return {{repairtest::itemCode(0), repairtest::batchName(0)},
            {repairtest::itemCode(Size.items / 2), repairtest::batchName(Size.batchesPerItem / 2)},
            {repairtest::itemCode(Size.items - 1), repairtest::batchName(Size.batchesPerItem - 1)}};
}

// The counter desk: says "ready", starts on a line from the test, sells and buys its rounds and
// reports "failed F refused R"; its longest save goes to the log.
int counterDesk(qint64 pid, db::Connection &c) {
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();
    const repairtest::CounterDesk desk(pid);
    int failed = 0, refused = 0;
    qint64 longest = 0;
    for (int round = 0; round < Rounds; ++round) {
        for (const bool sale : {true, false}) {
            QElapsedTimer timer;
            timer.start();
            try {
                if (const auto refusal = sale ? desk.sell(soldBatches(), c) : desk.buy(soldBatches(), c)) {
                    ++refused;
                    qWarning("%s %d refused: %s", sale ? "sale" : "purchase", round + 1, qPrintable(*refusal));
                }
            } catch (const db::Error &e) {
                ++failed;
                qWarning("%s %d failed: %s", sale ? "sale" : "purchase", round + 1, e.what());
            }
            longest = std::max(longest, timer.elapsed());
        }
        QThread::msleep(50);
    }
    qInfo("the counter's longest save: %lld ms", longest);
    out << "failed " << failed << " refused " << refused << Qt::endl;
    return 0;
}

// The tool's desk: says "ready", starts on a line from the test, runs the tool again and again
// until the test's next line, and reports "failed F ran N".
int toolDesk(const QString &tool, const QString &closingPath, db::Connection &c) {
    db::Connection closing(QStringLiteral("closing"));
    closing.open(repairtest::closingFile(closingPath));
    QTextStream out(stdout);
    int failed = 0, runs = 0;
    qint64 longest = 0;
    {
        const desktest::UntilTold told;
        do {
            QElapsedTimer timer;
            timer.start();
            try {
                if (tool == QLatin1String("Qty Check")) upkeep::QtyCheck(c, closing);
                else if (tool == QLatin1String("Check2")) upkeep::Check2(c, closing);
                else upkeep::IssuedBatches(c);
            } catch (const db::Error &e) {
                ++failed;
                qWarning("%s %d failed: %s", qPrintable(tool), runs + 1, e.what());
            }
            ++runs;
            longest = std::max(longest, timer.elapsed());
        } while (!told.stopped());
    }
    qInfo("%s's longest run: %lld ms", qPrintable(tool), longest);
    out << "failed " << failed << " ran " << runs << Qt::endl;
    return 0;
}

int runDesk(const QStringList &arguments) {
    testsupport::registerAllSchemas();  // as the program registers its models at start
    db::ConnectionSettings settings = desktest::settingsFromArguments(arguments.mid(2));
    db::Connection &c = conn();
    if (arguments.at(0) == QLatin1String("counter")) {
        settings.lockWaitSeconds = CounterLockWaitSeconds;
        c.open(settings);
        return counterDesk(arguments.at(1).toLongLong(), c);
    }
    c.open(settings);
    return toolDesk(arguments.at(0), arguments.at(1), c);
}

}  // namespace

class TestRepairRace : public QObject {
    Q_OBJECT

private slots:
    void counterSellsBesideARepairTool_data() {
        QTest::addColumn<QString>("tool");
        for (const char *tool : {"Qty Check", "Check2", "Issued Batches"}) QTest::newRow(tool) << QString::fromLatin1(tool);
    }
    void counterSellsBesideARepairTool() {
        QFETCH(QString, tool);
        testsupport::registerAllSchemas();
        const db::ConnectionSettings settings = testdb::fresh();
        repairtest::seedPharmacy(Size);
        const qint64 pid = repairtest::supplierAndPatient();
        QTemporaryDir dir;
        const QString closingPath = dir.filePath(QStringLiteral("Closing_1.sqlite"));
        repairtest::writeClosing(closingPath, repairtest::closingOfEveryBatch(Size));
        const qint64 deadlocksBefore = desktest::deadlocksCounted();

        QProcess counter, repair;
        desktest::startDesk(counter, {"counter", QString::number(pid)}, settings);
        desktest::startDesk(repair, {tool, closingPath}, settings);
        for (QProcess *p : {&counter, &repair}) QCOMPARE(desktest::readLine(*p), QStringLiteral("ready"));
        for (QProcess *p : {&repair, &counter}) QVERIFY(desktest::tell(*p));
        QVERIFY2(counter.waitForFinished(300000), "the counter desk did not finish");
        QVERIFY(desktest::tell(repair, "stop\n"));
        QVERIFY2(repair.waitForFinished(300000), qPrintable(tool + QStringLiteral(" did not finish")));
        QCOMPARE(counter.exitCode(), 0);
        QCOMPARE(repair.exitCode(), 0);
        const QString saves = desktest::readLine(counter), runs = desktest::readLine(repair);
        const qint64 deadlocks = desktest::deadlocksCounted() - deadlocksBefore;
        qInfo("%d saves: %s; %s: %s; deadlocks: %lld", 2 * Rounds, qPrintable(saves), qPrintable(tool), qPrintable(runs), deadlocks);
        QCOMPARE(saves, QStringLiteral("failed 0 refused 0"));
        QVERIFY2(runs.startsWith(QStringLiteral("failed 0 ran ")), qPrintable(runs));
        QCOMPARE(deadlocks, 0);
    }
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("--desk")) return runDesk(arguments.mid(2));
    TestRepairRace test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_repairrace.moc"
