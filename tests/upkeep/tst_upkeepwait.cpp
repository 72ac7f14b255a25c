// The year-end clearing and a server install's login that changes the schema, begun while
// something long runs: a desk's transaction under way (a repair tool's run, a long save) or a
// read outside any transaction (the backup's, a report's). The upkeep is a process of its own, as
// on another workstation, and in a hurry for rows (a second's wait); while it waits, a third desk
// saves on. Every save of that desk lands while the upkeep still waits, none held up behind it;
// the upkeep waits past its own second for as long as what runs takes, then runs; what it need
// not wait for (a read of the tables the clearing empties) it does not wait for; the server
// counts no deadlock. An update that waits past its bound gives up saying what it waited for,
// with nothing done, and the login window says so.
//
// The test program starts itself again with "--desk" to be the other desks.
#include <QTest>

#include <QApplication>
#include <QProcess>

#include "frame/core/modules.h"
#include "frame/shell/frmLogin2.h"
#include "frame/shell/frmMD.h"
#include "platform/db/schema.h"
#include "support/allschemas.h"
#include "support/blockeddesk.h"
#include "support/deskprocess.h"
#include "support/users.h"
#include "support/workstation.h"
#include "upkeep/databaseupdate.h"
#include "upkeep/deskatwork.h"
#include "upkeep/inforows.h"
#include "upkeep/longrunning.h"

using namespace deskatwork;
using longrunning::Running;

namespace {

db::Connection &conn() { return db::mainConnection(); }

constexpr int Rounds = 5;  // of a sale, a purchase and a payment, while the upkeep waits
const QString OlderViews = QStringLiteral("the views of an older release");

bool onServer() { return conn().backend() == db::Backend::Postgres; }

// A newer release's first login makes the views again: its update changes the schema.
void makeViewsStale() {
    conn().execute("update Info set Valu = ? where SNO = ?", {OlderViews, upkeep::inforow::ViewFingerprint});
}

QString viewsMadeLast() {
    return conn().scalar("select Valu from Info where SNO = ?", {upkeep::inforow::ViewFingerprint}).toString();
}

// The upkeep's desk: says "ready" with its server session's number, starts on a line from the
// test, logs in as a server install or clears the period once, and reports "done" or "failed"
// with what it was told.
int upkeepOnce(const QString &kind, db::Connection &c) {
    QTextStream out(stdout);
    out << "ready " << (c.backend() == db::Backend::Postgres ? c.scalar("select pg_backend_pid()").toLongLong() : 0) << Qt::endl;
    QTextStream(stdin).readLine();
    try {
        if (kind == QLatin1String("login")) upkeep::mnuDataupdate_Click(c, {.serverInstall = true});
        else upkeep::DataClearing(c).run(PeriodCleared, 1);
        out << "done" << Qt::endl;
    } catch (const db::Error &e) {
        out << "failed " << e.message() << Qt::endl;
    }
    return 0;
}

int runDesk(const QStringList &arguments) {
    testsupport::registerAllSchemas();  // as the program registers its models at start
    db::ConnectionSettings settings = desktest::settingsFromArguments(arguments.mid(2));
    db::Connection &c = conn();
    if (arguments.at(0) == QLatin1String("saves")) {
        c.open(settings);
        return savingDesk(arguments.at(1).toLongLong(), Rounds, c);
    }
    settings.lockWaitSeconds = 1;
    c.open(settings);
    return upkeepOnce(arguments.at(0), c);
}

// Whether the server session was seen waiting within a minute: for a lock (the gate's queue, or a
// table or view), or at the gate without queueing.
bool seenWaiting(qint64 session) { return testsupport::waitForABlockedSession(session, 60000); }

}  // namespace

class TestUpkeepWait : public QObject {
    Q_OBJECT

private slots:
    void upkeepWaitsWithoutHoldingUpTheDesks_data() {
        QTest::addColumn<QString>("upkeep");
        QTest::addColumn<QString>("running");
        QTest::newRow("a login behind a desk's transaction") << "login" << "transaction";
        QTest::newRow("a login behind a read of its views") << "login" << "read";
        QTest::newRow("the clearing behind a desk's transaction") << "clearing" << "transaction";
        QTest::newRow("the clearing beside a read of its tables") << "clearing" << "read";
    }
    void upkeepWaitsWithoutHoldingUpTheDesks() {
        QFETCH(QString, upkeep);
        QFETCH(QString, running);
        testsupport::registerAllSchemas();
        const db::ConnectionSettings settings = testdb::fresh();
        const qint64 pid = stockSupplierAndPatient();
        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true}));
        if (upkeep == QLatin1String("login")) makeViewsStale();
        // A transaction keeps the upkeep waiting; so does a read of the views it makes again on the
        // server. The clearing restarts its tables' numbering without a lock any read holds, and on
        // the embedded file a read keeps no writer out.
        const bool waits = running == QLatin1String("transaction") || (onServer() && upkeep == QLatin1String("login"));
        // On the embedded file a transaction under way keeps every other writer out, the desk too.
        const bool deskSaves = onServer() || running == QLatin1String("read");
        const qint64 deadlocksBefore = desktest::deadlocksCounted();

        Running what(running);
        QProcess other, desk;
        desktest::startDesk(other, {upkeep, "0"}, settings);
        const QString ready = desktest::readLine(other);
        QVERIFY2(ready.startsWith(QLatin1String("ready ")), qPrintable(ready));
        QVERIFY(desktest::tell(other));
        if (waits && onServer()) QVERIFY2(seenWaiting(ready.section(u' ', 1).toLongLong()), "the upkeep never waited");
        if (deskSaves) {
            desktest::startDesk(desk, {"saves", QString::number(pid)}, settings);
            QCOMPARE(desktest::readLine(desk), QStringLiteral("ready"));
            QVERIFY(desktest::tell(desk));
            QCOMPARE(desktest::readLine(desk), QStringLiteral("failed 0 refused 0"));
        }
        if (waits) {
            // Past its own second's wait, and (on the server) past every save of the desk, it has
            // neither given up nor run.
            QVERIFY2(!other.waitForReadyRead(deskSaves ? 200 : 3000), qPrintable(QString::fromUtf8(other.readAll())));
            what.end();
        }
        QCOMPARE(desktest::readLine(other), QStringLiteral("done"));
        what.end();
        QCOMPARE(desktest::deadlocksCounted() - deadlocksBefore, 0);
        if (upkeep == QLatin1String("login")) QVERIFY(viewsMadeLast() != OlderViews);
        for (QProcess *p : {&other, &desk}) p->waitForFinished(10000);
    }

    void loginSaysWhatItsUpdateWaitedFor_data() {
        QTest::addColumn<QString>("running");
        QTest::newRow("a desk's transaction under way") << "transaction";
        QTest::newRow("a read of the views") << "read";
    }
    void loginSaysWhatItsUpdateWaitedFor() {
        QFETCH(QString, running);
        testsupport::Workstation ws;
        testdb::fresh();
        if (running == QLatin1String("read") && !onServer()) QSKIP("on the embedded file a read keeps no writer out: the update runs beside it");
        QVERIFY(upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true}));
        makeViewsStale();
        testsupport::seedUser(1, QStringLiteral("amina"), {}, QStringLiteral("pw"));
        ws.setDatabaseUpdate([](db::Connection &c) { upkeep::mnuDataupdate_Click(c, {.serverInstall = true}); });
        // This workstation waits a second for what runs, and for rows.
        frame::frmLogin2::setConnector([](const QString &) {
            db::ConnectionSettings hasty = testdb::current();
            hasty.aloneWaitSeconds = 1;
            hasty.lockWaitSeconds = 1;
            conn().open(hasty);
            return true;
        });

        Running what(running);
        ws.start();
        ws.signIn(QStringLiteral("1"), QStringLiteral("amina"), QStringLiteral("pw"));
        QCOMPARE(ws.ui.messages.size(), 1);
        QCOMPARE(ws.ui.lastMessage(), running == QLatin1String("read") ? db::tablesInUseMessage(1) : db::workUnderWayMessage(1));
        QCOMPARE(ws.ui.messages.last().title, QStringLiteral("Login Error"));
        QVERIFY(!ws.main()->childScreen(QStringLiteral("frmMain")));
        what.end();
        // Nothing of it was done: every view is there as the older release made it.
        QCOMPARE(viewsMadeLast(), OlderViews);
        const db::Schema schema = frame::Modules::instance().schema();
        for (const db::ViewDef &v : schema.views())
            QVERIFY2(conn().query(QStringLiteral("select * from %1 where 1 = 0").arg(v.name)).columnCount() > 0, qPrintable(v.name));
    }
};

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("--desk")) return runDesk(arguments.mid(2));
    TestUpkeepWait test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_upkeepwait.moc"
