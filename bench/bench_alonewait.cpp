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
// - two more desks reading reports back to back (--report ms each, default 1.2 s, the second half
//   a read behind the first, so one of them is always inside a read; for --reports-for seconds,
//   default until the upkeep has ended), with the clearing;
// - a VACUUM typed at another desk of the issue lines' copy (--dead rows, slowed as the
//   autovacuum is), with the login that makes an index of that table again;
// - a desk's transaction under way for 8 s beside the two reading desks, and one of another
//   database on the same server for --elsewhere seconds (default 45; 0: none), the clearing begun a
//   second into them.
// Printed per case: how the upkeep ended and after how long, how often it queued at the gate,
// how many transactions it found holding it and whether its lock waits outlasted the server's
// deadlock check; the saving desks' saves, failures, longest save and the saves over a second
// (how many, and their seconds together); and the reading desks' reads, failures and longest wait
// for a read to begin.
// Target: the desks wait behind a waiting upkeep once at most, for no more than its queue, none
// fails, and the upkeep runs once what it waited for ends, or within seconds among what runs as
// usual; its lock waits outlast the deadlock check behind the autovacuum only.
//
//   scripts/bench bench_alonewait [--hold 25] [--read 20] [--dead 40000] [--report 1200]
//                                 [--reports-for 0] [--elsewhere 45] [--savers 2] [--only CASE]
//
// CASE: transaction, read, autovacuum, reports, vacuum or elsewhere.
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

// A save this long the desk counts as held up.
constexpr double SlowSaveMs = 1000;

// A desk saving until told to stop; reports "saves N failed F longest L slow K (S s)" (L in ms; K
// saves over a second, S their seconds together).
int savingUntilStopped(qint64 pid, db::Connection &c) {
    QTextStream out(stdout);
    int saves = 0, failed = 0, slow = 0;
    double longest = 0, slowMs = 0;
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
            const double took = t.nsecsElapsed() / 1e6;
            longest = std::max(longest, took);
            if (took > SlowSaveMs) {
                ++slow;
                slowMs += took;
            }
            ++saves;
            QThread::msleep(DeskPauseMs);
        }
    }
    out << "saves " << saves << " failed " << failed << " longest " << qRound(longest) << " slow " << slow << " ("
        << QString::number(slowMs / 1000, 'f', 1) << " s)" << Qt::endl;
    return 0;
}

// What the job met: how often it queued, the transactions it found holding the gate, whether its
// lock waits were stretched.
QString met(const db::AloneTurn &turn) {
    return QStringLiteral("queued %1, waited for %2 transactions' sessions, lock waits %3")
        .arg(turn.queuedBehind.size())
        .arg(turn.waitedFor.size())
        .arg(turn.lockWaitsStretched ? QStringLiteral("stretched") : QStringLiteral("a moment"));
}

// The upkeep once; reports "done S; met" or "failed S: message; met" (S in seconds).
int upkeepOnce(const QString &kind, db::Connection &c) {
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();
    QElapsedTimer t;
    t.start();
    try {
        if (kind == QLatin1String("login")) upkeep::mnuDataupdate_Click(c, {.serverInstall = true});
        else upkeep::DataClearing(c).run(PeriodCleared, 1);
        out << "done " << QString::number(t.elapsed() / 1000.0, 'f', 1) << "; " << met(c.aloneTurn()) << Qt::endl;
    } catch (const db::Error &e) {
        out << "failed " << QString::number(t.elapsed() / 1000.0, 'f', 1) << ": " << e.message() << "; " << met(c.aloneTurn()) << Qt::endl;
    }
    return 0;
}

// A VACUUM typed at another desk, slowed as the autovacuum of a large table is; ends with it.
int vacuumTyped(db::Connection &c) {
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    QTextStream(stdin).readLine();
    unindexedissuelines::vacuumAsTyped(c);
    return 0;
}

int runDesk(const QStringList &arguments) {
    testsupport::registerAllSchemas();
    db::Connection &c = conn();
    c.open(desktest::settingsFromArguments(arguments.mid(3)));
    if (arguments.at(0) == QLatin1String("saves")) return savingUntilStopped(arguments.at(1).toLongLong(), c);
    if (arguments.at(0) == QLatin1String("reads")) return readingdesks::readUntilTold(arguments.at(1).toInt(), c, arguments.at(2).toInt());
    if (arguments.at(0) == QLatin1String("vacuum")) return vacuumTyped(c);
    return upkeepOnce(arguments.at(0), c);
}

// What the cases run for, from the command line.
struct Amounts {
    int hold = 25, read = 20, dead = 40000, report = readingdesks::ReportMs, reportsFor = 0, elsewhere = 45, savers = 2;
};

std::unique_ptr<QProcess> startDesk(const QStringList &arguments, const db::ConnectionSettings &settings) {
    auto p = std::make_unique<QProcess>();
    // Every desk is given three arguments of its own before the database's.
    QStringList own = arguments;
    while (own.size() < 3) own << QStringLiteral("-");
    desktest::startDesk(*p, own, settings);
    if (desktest::readLine(*p) != QLatin1String("ready")) qFatal("a desk did not start");
    return p;
}

// What runs beside the upkeep, from before it begins until end().
class Running {
public:
    Running(const QString &what, const Amounts &amounts, const db::ConnectionSettings &settings) : m_what(what), m_amounts(amounts) {
        m_held.start();
        if (what == QLatin1String("transaction") || what == QLatin1String("read")) {
            m_long = std::make_unique<longrunning::Running>(what);
        } else if (what == QLatin1String("elsewhere")) {
            m_long = std::make_unique<longrunning::Running>(QStringLiteral("transaction"));
            if (amounts.elsewhere > 0) {
                m_elsewhere = std::make_unique<db::Connection>(QStringLiteral("elsewhere"));
                m_elsewhere->open(testdb::serverSettings(QStringLiteral("postgres")));
                m_elsewhere->begin();
            }
            startReaders(settings);
        } else if (what == QLatin1String("autovacuum")) {
            unindexedissuelines::make(conn(), amounts.dead);
            m_vacuum = std::make_unique<testsupport::AutovacuumAt>(conn(), QStringLiteral("IssueDetTemp"));
            if (!m_vacuum->working()) qFatal("%s", qPrintable(m_vacuum->why()));
        } else if (what == QLatin1String("vacuum")) {
            unindexedissuelines::make(conn(), amounts.dead);
            m_typedVacuum = startDesk({QStringLiteral("vacuum")}, settings);
            desktest::tell(*m_typedVacuum);
        } else {
            startReaders(settings);
        }
    }
    // A transaction or a read ends once it has run its seconds, the other database's transaction
    // once it has run its own, the reports when they were to stop; the autovacuum, the VACUUM and
    // reports without an end run on until the upkeep has ended.
    void endInItsTime(QProcess &upkeep) {
        if (m_what == QLatin1String("reports") && m_amounts.reportsFor > 0) {
            whileUpkeepRuns(upkeep, m_amounts.reportsFor);
            stopReaders();
        }
        if (m_what == QLatin1String("elsewhere")) {
            whileUpkeepRuns(upkeep, ElsewhereOwnSeconds);
            m_long->end();
            if (!m_elsewhere) return;
            whileUpkeepRuns(upkeep, m_amounts.elsewhere);
            m_elsewhere->commit();
        }
        if (m_what != QLatin1String("transaction") && m_what != QLatin1String("read")) return;
        whileUpkeepRuns(upkeep, m_what == QLatin1String("read") ? m_amounts.read : m_amounts.hold);
        m_long->end();
    }
    void end() {
        m_vacuum.reset();
        if (m_elsewhere && m_elsewhere->inTransaction()) m_elsewhere->commit();
        if (m_typedVacuum) {
            m_typedVacuum->waitForFinished(-1);
            std::printf("    the VACUUM ended after %.1f s\n", m_held.elapsed() / 1000.0);
        }
        stopReaders();
    }
    // The case's title.
    QString title() const {
        if (m_what == QLatin1String("autovacuum")) return QStringLiteral("beside the autovacuum");
        if (m_what == QLatin1String("vacuum")) return QStringLiteral("beside a VACUUM typed at another desk");
        if (m_what == QLatin1String("reports"))
            return QStringLiteral("among overlapping reports of %1 s%2")
                .arg(m_amounts.report / 1000.0)
                .arg(m_amounts.reportsFor > 0 ? QStringLiteral(" for %1 s").arg(m_amounts.reportsFor) : QString());
        if (m_what == QLatin1String("elsewhere"))
            return QStringLiteral("under a transaction of %1 s among reports of %2 s, %3")
                .arg(ElsewhereOwnSeconds)
                .arg(m_amounts.report / 1000.0)
                .arg(m_elsewhere ? QStringLiteral("another database's of %1 s").arg(m_amounts.elsewhere)
                                 : QStringLiteral("none in another database"));
        return QStringLiteral("under a %1 of %2 s").arg(m_what).arg(m_what == QLatin1String("read") ? m_amounts.read : m_amounts.hold);
    }

private:
    static constexpr int ElsewhereOwnSeconds = 8;

    // Until `seconds` from the start, or until the upkeep has said how it ended.
    void whileUpkeepRuns(QProcess &upkeep, int seconds) {
        while (m_held.elapsed() < seconds * 1000LL && !upkeep.canReadLine()) upkeep.waitForReadyRead(100);
    }
    void startReaders(const db::ConnectionSettings &settings) {
        for (int k = 0; k < 2; ++k)
            m_readers[k] = startDesk({"reads", QString::number(k * m_amounts.report / 2), QString::number(m_amounts.report)}, settings);
        for (auto &r : m_readers) desktest::tell(*r);
        for (auto &r : m_readers)
            if (desktest::readLine(*r) != QLatin1String("reading")) qFatal("a reading desk did not read");
    }
    void stopReaders() {
        for (auto &r : m_readers)
            if (r) desktest::tell(*r, "stop\n");
        for (auto &r : m_readers)
            if (r) {
                std::printf("    reading desk: %s\n", qPrintable(desktest::readLine(*r)));
                r->waitForFinished(30000);
                r.reset();
            }
    }

    QString m_what;
    Amounts m_amounts;
    QElapsedTimer m_held;
    std::unique_ptr<longrunning::Running> m_long;
    std::unique_ptr<db::Connection> m_elsewhere;
    std::unique_ptr<testsupport::AutovacuumAt> m_vacuum;
    std::unique_ptr<QProcess> m_typedVacuum;
    std::unique_ptr<QProcess> m_readers[2];
};

// One case: the desks at work, then what runs, then the upkeep begun a second later.
void runCase(const QString &upkeep, const QString &running, const Amounts &amounts) {
    testsupport::registerAllSchemas();
    const db::ConnectionSettings settings = testdb::fresh(db::Backend::Postgres);
    const qint64 pid = stockSupplierAndPatient();
    upkeep::mnuDataupdate_Click(conn(), {.serverInstall = true});
    if (upkeep == QLatin1String("login") && running != QLatin1String("autovacuum") && running != QLatin1String("vacuum"))
        conn().execute("update Info set Valu = 'older' where SNO = ?", {upkeep::inforow::ViewFingerprint});

    std::vector<std::unique_ptr<QProcess>> desks;
    for (int k = 0; k < amounts.savers; ++k) desks.push_back(startDesk({"saves", QString::number(pid)}, settings));
    for (auto &d : desks) desktest::tell(*d);
    QThread::sleep(2);

    Running what(running, amounts, settings);
    QThread::sleep(1);
    std::unique_ptr<QProcess> other = startDesk({upkeep}, settings);
    desktest::tell(*other);
    what.endInItsTime(*other);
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
    Amounts amounts;
    QString only;
    const std::pair<const char *, int *> options[] = {{"--hold", &amounts.hold},          {"--read", &amounts.read},
                                                      {"--dead", &amounts.dead},          {"--report", &amounts.report},
                                                      {"--reports-for", &amounts.reportsFor}, {"--elsewhere", &amounts.elsewhere},
                                                      {"--savers", &amounts.savers}};
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        for (const auto &[name, value] : options)
            if (arguments.at(i) == QLatin1String(name)) *value = arguments.at(i + 1).toInt();
        if (arguments.at(i) == QLatin1String("--only")) only = arguments.at(i + 1);
    }
    const auto run = [&](const char *upkeep, const char *running) {
        if (only.isEmpty() || only == QLatin1String(running)) runCase(QLatin1String(upkeep), QLatin1String(running), amounts);
    };
    for (const char *upkeep : {"clearing", "login"}) {
        run(upkeep, "transaction");
        run(upkeep, "read");
    }
    run("login", "autovacuum");
    run("clearing", "reports");
    run("login", "vacuum");
    run("clearing", "elsewhere");
    return 0;
}
