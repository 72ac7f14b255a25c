// A desk that stops answering while it holds what the other desks wait for, as when its machine
// halts or its network is cut: the year-end clearing stopped mid-run, holding the gate whole, or
// a desk stopped mid-save, holding a supplier's row. The server ends its session once it has sat
// idle for its bound (a second here), its work is rolled back, and another desk's saves land:
// a sale, a purchase on credit and a payment to that supplier.
//
// The test program starts itself again with "--desk" to be the two desks; the one that holds is
// stopped (SIGSTOP, as a halted machine: not ended, so nothing tells the server).
#include <QTest>

#include <QProcess>
#include <signal.h>

#include "frame/ledger/supplierhold.h"
#include "support/allschemas.h"
#include "support/deskprocess.h"
#include "upkeep/databaseupdate.h"
#include "upkeep/deskatwork.h"

using namespace deskatwork;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// The desk that stops: says "ready", starts on a line from the test, clears the period or takes
// the supplier's row as a save does, says "holding" with its server session's number, and holds
// on, its transaction open, waiting for a line that never comes.
int holdingDesk(const QString &kind, db::Connection &c) {
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();
    const auto holdOn = [&] {
        out << "holding " << c.scalar("select pg_backend_pid()").toLongLong() << Qt::endl;
        QTextStream(stdin).readLine();
    };
    if (kind == QLatin1String("clearing")) {
        db::runAlone(c, [&] {
            upkeep::DataClearing(c).run(PeriodCleared, 1);
            holdOn();
        });
    } else {
        db::Transaction tx(c);
        frame::holdSuppliers({Supplier}, c);
        holdOn();
    }
    return 0;
}

int runDesk(const QStringList &arguments) {
    testsupport::registerAllSchemas();  // as the program registers its models at start
    db::ConnectionSettings settings = desktest::settingsFromArguments(arguments.mid(2));
    db::Connection &c = conn();
    if (arguments.at(0) == QLatin1String("saves")) {
        c.open(settings);
        return savingDesk(arguments.at(1).toLongLong(), 1, c);
    }
    settings.idleInTransactionSeconds = 1;
    c.open(settings);
    return holdingDesk(arguments.at(0), c);
}

bool sessionGone(qint64 session) {
    for (int look = 0; look < 500; ++look) {
        if (conn().scalar("select count(*) from pg_stat_activity where pid = ?", {session}).toLongLong() == 0) return true;
        QTest::qWait(20);
    }
    return false;
}

qint64 saleCount() { return conn().scalar("select count(*) from InvM").toLongLong(); }

}  // namespace

class TestStoppedDesk : public QObject {
    Q_OBJECT

private slots:
    void stoppedHolderIsEndedByTheServer_data() {
        QTest::addColumn<QString>("holder");
        QTest::newRow("the clearing stopped mid-run") << "clearing";
        QTest::newRow("a desk stopped mid-save") << "save";
    }
    void stoppedHolderIsEndedByTheServer() {
        QFETCH(QString, holder);
        testsupport::registerAllSchemas();
        const db::ConnectionSettings settings = testdb::fresh();
        if (settings.backend != db::Backend::Postgres)
            QSKIP("the embedded file has no server to end a stopped writer: a save beside it fails after its busy wait, as "
                  "beside any desk holding the file");
        const qint64 pid = stockSupplierAndPatient();
        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true}));
        QCOMPARE(sell(pid, conn()), std::nullopt);  // a sale of the period the clearing empties

        QProcess holding, saving;
        desktest::startDesk(holding, {holder, "0"}, settings);
        QCOMPARE(desktest::readLine(holding), QStringLiteral("ready"));
        QVERIFY(desktest::tell(holding));
        const QString held = desktest::readLine(holding);
        QVERIFY2(held.startsWith(QLatin1String("holding ")), qPrintable(held));
        const qint64 session = held.section(u' ', 1).toLongLong();
        QCOMPARE(::kill(pid_t(holding.processId()), SIGSTOP), 0);

        desktest::startDesk(saving, {"saves", QString::number(pid)}, settings);
        QCOMPARE(desktest::readLine(saving), QStringLiteral("ready"));
        QVERIFY(desktest::tell(saving));
        QCOMPARE(desktest::readLine(saving), QStringLiteral("failed 0 refused 0"));
        // The server ended the stopped desk's session, its process still stopped, and put back
        // what it had done: the period's sale is there, beside the new one.
        QVERIFY(sessionGone(session));
        QCOMPARE(saleCount(), 2);
        QVERIFY(saving.waitForFinished(10000));
        holding.kill();
        QVERIFY(holding.waitForFinished(10000));
    }
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("--desk")) return runDesk(arguments.mid(2));
    TestStoppedDesk test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stoppeddesk.moc"
