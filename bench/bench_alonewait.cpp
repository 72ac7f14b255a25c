// What must have the database to itself, begun while something runs, beside two desks that save
// every 100 ms (a sale, a purchase on credit, a payment to a supplier in turn), each its own
// process: the year-end clearing (the period's documents and journal, the stock kept) and a server
// install's login whose update changes the schema. What runs:
// - a desk's transaction under way for --hold seconds (a repair tool's run; default 25), the
//   clearing and a login that makes the views again begun a second into it;
// - a read outside any transaction for --read seconds (the backup's, a report's; default 20) of
//   every table and view, the same two begun a second into it;
// - the server's autovacuum at work on the issue lines' copy (--dead rows deleted from it, default
//   40,000, vacuumed with a pause after every page, as a large table is), with a login that makes
//   an index of that table again;
// - two more desks reading reports back to back (1.2 s each, the second half a read behind the
//   first, so one of them is always inside a read), with the clearing.
// Printed per case: how the upkeep ended and after how long, the saving desks' saves, failures and
// longest save, and the reading desks' reads, failures and longest wait for a read to begin.
// Target: no desk waits behind a waiting upkeep for more than the transactions under
// way make it, none fails, and the upkeep runs once what it waited for ends, or within seconds
// among what runs as usual.
//
//   scripts/bench bench_alonewait [--hold 25] [--read 20] [--dead 40000]
//
// PostgreSQL only: on the embedded file a transaction under way keeps every other writer out, the
// desks too, whatever the upkeep does, and a read keeps none out.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include "support/allschemas.h"
#include "support/autovacuumat.h"
#include "support/deskprocess.h"
#include "support/testdb.h"
#include "upkeep/databaseupdate.h"
#include "upkeep/deskatwork.h"
#include "upkeep/inforows.h"
#include "upkeep/longrunning.h"
#include "upkeep/readingdesks.h"
#include "upkeep/unindexedissuelines.h"

using namespace deskatwork;

namespace {

db::Connection &conn() { return db::mainConnection(); }

constexpr int DeskPauseMs = 100;

// A desk saving until told to stop; reports "saves N failed F longest L" (L in ms).
int savingUntilStopped(qint64 pid, db::Connection &c) {
    QTextStream out(stdout);
    int saves = 0, failed = 0;
    double longest = 0;
    const std::function<std::optional<QString>()> kinds[] = {[&] { return sell(pid, c); }, [&] { return buy(c); }, [&] { return pay(c); }};
    {
        const desktest::UntilTold told;
        for (int k = 0; !told.stopped(); k = (k + 1) % 3) {
            QElapsedTimer t;
            t.start();
            try {
                if (kinds[k]()) ++failed;
            } catch (const db::Error &e) {
                ++failed;
                qWarning("save failed: %s", qPrintable(e.message()));
            }
            longest = std::max(longest, t.nsecsElapsed() / 1e6);
            ++saves;
            QThread::msleep(DeskPauseMs);
        }
    }
    out << "saves " << saves << " failed " << failed << " longest " << qRound(longest) << Qt::endl;
    return 0;
}

// The upkeep once; reports "done S" or "failed S: message" (S in seconds).
int upkeepOnce(const QString &kind, db::Connection &c) {
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();
    QElapsedTimer t;
    t.start();
    try {
        if (kind == QLatin1String("login")) upkeep::mnuDataupdate_Click(c, {.serverInstall = true});
        else upkeep::DataClearing(c).run(PeriodCleared, 1);
        out << "done " << QString::number(t.elapsed() / 1000.0, 'f', 1) << Qt::endl;
    } catch (const db::Error &e) {
        out << "failed " << QString::number(t.elapsed() / 1000.0, 'f', 1) << ": " << e.message() << Qt::endl;
    }
    return 0;
}

int runDesk(const QStringList &arguments) {
    testsupport::registerAllSchemas();
    db::Connection &c = conn();
    c.open(desktest::settingsFromArguments(arguments.mid(2)));
    if (arguments.at(0) == QLatin1String("saves")) return savingUntilStopped(arguments.at(1).toLongLong(), c);
    if (arguments.at(0) == QLatin1String("reads")) return readingdesks::readUntilTold(arguments.at(1).toInt(), c);
    return upkeepOnce(arguments.at(0), c);
}

std::unique_ptr<QProcess> startDesk(const QStringList &arguments, const db::ConnectionSettings &settings) {
    auto p = std::make_unique<QProcess>();
    desktest::startDesk(*p, arguments, settings);
    if (desktest::readLine(*p) != QLatin1String("ready")) qFatal("a desk did not start");
    return p;
}

// What runs beside the upkeep, from before it begins until end(). `amount`: the seconds of a
// transaction or a read, or the rows the autovacuum clears.
class Running {
public:
    Running(const QString &what, int amount, const db::ConnectionSettings &settings) : m_what(what), m_amount(amount) {
        m_held.start();
        if (what == QLatin1String("transaction") || what == QLatin1String("read")) {
            m_long = std::make_unique<longrunning::Running>(what);
        } else if (what == QLatin1String("autovacuum")) {
            unindexedissuelines::make(conn(), amount);
            m_vacuum = std::make_unique<testsupport::AutovacuumAt>(conn(), QStringLiteral("IssueDetTemp"));
            if (!m_vacuum->working()) qFatal("%s", qPrintable(m_vacuum->why()));
        } else {
            for (int k = 0; k < 2; ++k) m_readers[k] = startDesk({"reads", QString::number(k * readingdesks::StaggerMs)}, settings);
            for (auto &r : m_readers) desktest::tell(*r);
            for (auto &r : m_readers)
                if (desktest::readLine(*r) != QLatin1String("reading")) qFatal("a reading desk did not read");
        }
    }
    // A transaction or a read ends once it has run its seconds; the autovacuum and the reports
    // run on until the upkeep has ended.
    void endInItsTime() {
        if (m_what != QLatin1String("transaction") && m_what != QLatin1String("read")) return;
        QThread::msleep(qMax<qint64>(0, m_amount * 1000 - m_held.elapsed()));
        m_long->end();
    }
    void end() {
        m_vacuum.reset();
        for (auto &r : m_readers)
            if (r) desktest::tell(*r, "stop\n");
        for (auto &r : m_readers)
            if (r) {
                std::printf("    reading desk: %s\n", qPrintable(desktest::readLine(*r)));
                r->waitForFinished(30000);
            }
    }
    // The case's title.
    QString title() const {
        if (m_what == QLatin1String("autovacuum")) return QStringLiteral("beside the autovacuum");
        if (m_what == QLatin1String("reports")) return QStringLiteral("among overlapping reports");
        return QStringLiteral("under a %1 of %2 s").arg(m_what).arg(m_amount);
    }

private:
    QString m_what;
    int m_amount;
    QElapsedTimer m_held;
    std::unique_ptr<longrunning::Running> m_long;
    std::unique_ptr<testsupport::AutovacuumAt> m_vacuum;
    std::unique_ptr<QProcess> m_readers[2];
};

// One case: the desks at work, then what runs, then the upkeep begun a second later.
void runCase(const QString &upkeep, const QString &running, int amount) {
    testsupport::registerAllSchemas();
    const db::ConnectionSettings settings = testdb::fresh(db::Backend::Postgres);
    const qint64 pid = stockSupplierAndPatient();
    upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true});
    if (upkeep == QLatin1String("login") && running != QLatin1String("autovacuum"))
        conn().execute("update Info set Valu = 'older' where SNO = ?", {upkeep::inforow::ViewFingerprint});

    std::unique_ptr<QProcess> desks[] = {startDesk({"saves", QString::number(pid)}, settings), startDesk({"saves", QString::number(pid)}, settings)};
    for (auto &d : desks) desktest::tell(*d);
    QThread::sleep(2);

    Running what(running, amount, settings);
    QThread::sleep(1);
    std::unique_ptr<QProcess> other = startDesk({upkeep, "0"}, settings);
    desktest::tell(*other);
    what.endInItsTime();
    while (!other->canReadLine()) other->waitForReadyRead(1000);
    const QString outcome = QString::fromUtf8(other->readLine()).trimmed();
    std::printf("%-8s %s: %s\n", qPrintable(upkeep), qPrintable(what.title()), qPrintable(outcome));
    what.end();
    QThread::sleep(2);
    for (auto &d : desks) desktest::tell(*d, "stop\n");
    for (auto &d : desks) std::printf("    saving desk: %s\n", qPrintable(desktest::readLine(*d)));
    std::fflush(stdout);
    for (auto &d : desks) d->waitForFinished(30000);
    other->waitForFinished(30000);
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("--desk")) return runDesk(arguments.mid(2));
    if (!testdb::available(db::Backend::Postgres)) {
        std::printf("No PostgreSQL server named: nothing to measure.\n");
        return 0;
    }
    int hold = 25, read = 20, dead = 40000;
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--hold")) hold = arguments.at(i + 1).toInt();
        if (arguments.at(i) == QLatin1String("--read")) read = arguments.at(i + 1).toInt();
        if (arguments.at(i) == QLatin1String("--dead")) dead = arguments.at(i + 1).toInt();
    }
    for (const char *upkeep : {"clearing", "login"}) {
        runCase(QLatin1String(upkeep), QStringLiteral("transaction"), hold);
        runCase(QLatin1String(upkeep), QStringLiteral("read"), read);
    }
    runCase(QStringLiteral("login"), QStringLiteral("autovacuum"), dead);
    runCase(QStringLiteral("clearing"), QStringLiteral("reports"), 0);
    return 0;
}
