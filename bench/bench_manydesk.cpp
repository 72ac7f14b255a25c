// Many desks on one database at once: N desks, each its own process with its own connection,
// doing the program's own saves and reads in a hospital's mix (bench_manydesk_desk.h) with a
// pause between actions, on 100,000 patients and 1,000,000 journal lines (bench_manydesk_data.h,
// built once and kept). Prints per kind of action the count, the outcomes and p50/p95/p99/max, the
// saves a second, the errors by kind, the deadlocks the server counted, where the server's
// sessions waited (pg_stat_activity sampled), and afterwards every stock figure against its recount,
// every bed against the patient lying in it and every discharged account against 0.
//
//   scripts/bench bench_manydesk --desks 30 --pace 0-100 --seconds 60      PostgreSQL
//   scripts/bench bench_manydesk --desks 100 --pace 1000 --seconds 60      one action a second each
//   build/bench/bench_manydesk --backend sqlite --desks 4 --seconds 30     the embedded database
//
// --pace A-B waits a random A..B ms between a desk's actions (A alone: always A); each desk starts
// at a random point of its first pause. Before the run every desk does each kind of its actions
// once, unrecorded (--cold 1: not, and each desk's first save of a kind is shown apart). Also
// printed: the statements an action runs, the saves by when they started, and the processor time
// of the desk processes and of their server sessions. Targets: 30 desks at 0-100 ms every kind
// of save p95 <= 100 ms, 100 desks at 1000 ms saves p95 <= 100 ms, nothing failing, no deadlock.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "bench_manydesk_data.h"
#include "bench_manydesk_desk.h"
#include "bench_manydesk_later.h"
#include "platform/db/connection.h"
#include "support/deskprocess.h"
#include "support/testdb.h"

namespace {

struct Options {
    db::Backend backend = db::Backend::Sqlite;
    int desks = 10;
    int paceMin = 0, paceMax = 100;
    int seconds = 60;
    int sampleMs = 250;
    bool warmUp = true;
};

Options parse(const QStringList &a) {
    Options o;
    o.backend = testdb::available(db::Backend::Postgres) ? db::Backend::Postgres : db::Backend::Sqlite;
    for (int i = 1; i + 1 < a.size(); i += 2) {
        const QString key = a.at(i), value = a.at(i + 1);
        if (key == QLatin1String("--desks")) o.desks = qMax(1, value.toInt());
        else if (key == QLatin1String("--seconds")) o.seconds = qMax(1, value.toInt());
        else if (key == QLatin1String("--backend")) o.backend = value == QLatin1String("sqlite") ? db::Backend::Sqlite : db::Backend::Postgres;
        else if (key == QLatin1String("--sample-ms")) o.sampleMs = qMax(20, value.toInt());
        else if (key == QLatin1String("--cold")) o.warmUp = value == QLatin1String("0");
        else if (key == QLatin1String("--pace")) {
            const QStringList range = value.split(u'-');
            o.paceMin = range.first().toInt();
            o.paceMax = range.size() > 1 ? range.at(1).toInt() : o.paceMin;
        } else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(key));
        }
    }
    return o;
}

struct Action {
    QString kind;
    double ms = 0;
    QString outcome;
    QString reason;  // a refusal's or an error's text
    bool first = false;  // the desk's first action of its kind
    qint64 startedAt = 0;  // ms from the desk's start
    qint64 statements = 0;  // statements the action ran (each a round trip)
};

double percentile(QList<double> values, double p) {
    if (values.isEmpty()) return 0;
    std::sort(values.begin(), values.end());
    const qsizetype at = qMin<qsizetype>(values.size() - 1, qsizetype(p * double(values.size() - 1) + 0.5));
    return values.at(at);
}

// The machine's load (1, 5 and 15 minutes): the desks share it with whatever else runs.
QString loadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("unknown");
    return QString::fromLatin1(f.readLine()).section(u' ', 0, 2);
}

bool isSave(const QString &kind) { return kind.endsWith(QLatin1String(" save")); }

// What the server's sessions of this database were doing, sampled while the desks work.
class WaitSampler {
public:
    explicit WaitSampler(const db::ConnectionSettings &settings) : m_connection(QStringLiteral("wait sampler")) { m_connection.open(settings); }

    void sample() {
        ++m_samples;
        db::Result r = m_connection.query(
            "select state, coalesce(wait_event_type, ''), coalesce(wait_event, ''), query, pid from pg_stat_activity "
            "where datname = current_database() and pid <> pg_backend_pid() and backend_type = 'client backend'");
        while (r.next()) {
            noteCpu(r.value(4).toLongLong());
            const QString state = r.value(0).toString();
            ++m_sessions;
            if (state == QLatin1String("idle")) {
                ++m_idle;
                continue;
            }
            const QString wait = r.value(1).toString().isEmpty() ? QStringLiteral("on CPU") : r.value(1).toString() + u':' + r.value(2).toString();
            ++m_waits[state + QStringLiteral(" / ") + wait];
            // A lock wait is told by the statement that waits.
            if (r.value(1).toString() == QLatin1String("Lock"))
                ++m_lockedStatements[wait + QStringLiteral(" / ") + r.value(3).toString().simplified().left(110)];
        }
    }

    // Processor time the sampled sessions used between their first and their last sample (the
    // server runs on this machine; its processes' times are read from /proc).
    qint64 serverCpuMs() const {
        qint64 sum = 0;
        for (auto it = m_cpuSeen.cbegin(); it != m_cpuSeen.cend(); ++it) sum += it.value().second - it.value().first;
        return sum * 1000 / qMax(1L, sysconf(_SC_CLK_TCK));
    }

    qint64 deadlocks() { return m_connection.scalar("select deadlocks from pg_stat_database where datname = current_database()").toLongLong(); }

    void print() const {
        if (m_sessions == 0) return;
        std::printf("\nserver sessions, %lld samples (share of all sampled sessions; idle between actions %.1f%%):\n", m_samples,
                    100.0 * double(m_idle) / double(m_sessions));
        QList<std::pair<qint64, QString>> sorted;
        for (auto it = m_waits.cbegin(); it != m_waits.cend(); ++it) sorted.append({it.value(), it.key()});
        std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        for (qsizetype i = 0; i < qMin<qsizetype>(12, sorted.size()); ++i)
            std::printf("  %6.1f%%  %s\n", 100.0 * double(sorted[i].first) / double(m_sessions), qPrintable(sorted[i].second));
        QList<std::pair<qint64, QString>> locked;
        for (auto it = m_lockedStatements.cbegin(); it != m_lockedStatements.cend(); ++it) locked.append({it.value(), it.key()});
        std::sort(locked.begin(), locked.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        if (!locked.isEmpty()) std::printf("the statements that waited on a lock most often (share of all sampled sessions):\n");
        for (qsizetype i = 0; i < qMin<qsizetype>(8, locked.size()); ++i)
            std::printf("  %6.1f%%  %s\n", 100.0 * double(locked[i].first) / double(m_sessions), qPrintable(locked[i].second));
    }

private:
    void noteCpu(qint64 pid) {
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!f.open(QIODevice::ReadOnly)) return;
        // The fields after the command's closing bracket: utime and stime are the 12th and 13th.
        const QByteArray line = f.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13) return;
        const qint64 ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong();
        auto seen = m_cpuSeen.find(pid);
        if (seen == m_cpuSeen.end()) m_cpuSeen.insert(pid, {ticks, ticks});
        else seen->second = ticks;
    }

    db::Connection m_connection;
    QMap<qint64, std::pair<qint64, qint64>> m_cpuSeen;  // session pid -> first and last ticks seen
    QMap<QString, qint64> m_waits;
    QMap<QString, qint64> m_lockedStatements;
    qint64 m_samples = 0, m_sessions = 0, m_idle = 0;
};

void printReport(const Options &o, const QList<Action> &actions) {
    QMap<QString, QList<const Action *>> byKind;
    for (const Action &a : actions) byKind[a.kind].append(&a);
    QMap<QString, QList<const Action *>> rows = byKind;
    for (const Action &a : actions)
        if (isSave(a.kind)) {
            rows[QStringLiteral("~ all saves")].append(&a);
            // The first save of each kind at each desk also prepares its statements and fills its
            // server session's caches: shown apart, so a cold start is not mistaken for the steady state.
            rows[a.first ? QStringLiteral("~ first of each desk") : QStringLiteral("~ saves after those")].append(&a);
        }
    std::printf("\n%-22s %7s %7s %7s %7s %7s %9s %9s %9s %9s %6s\n", "action", "count", "done", "refused", "busy", "error", "p50 ms", "p95 ms", "p99 ms",
                "max ms", "stmts");
    QMap<QString, qint64> errors;
    if (!rows.contains(QStringLiteral("~ first of each desk"))) rows.remove(QStringLiteral("~ saves after those"));
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        QList<double> ms;
        qint64 done = 0, refused = 0, busy = 0, error = 0, statements = 0;
        for (const Action *a : it.value()) {
            ms.append(a->ms);
            statements += a->statements;
            if (a->outcome == QLatin1String("saved") || a->outcome == QLatin1String("read")) ++done;
            else if (a->outcome == QLatin1String("refused")) ++refused;
            else if (a->outcome == QLatin1String("busy")) ++busy;
            else ++error;
            if (!it.key().startsWith(u'~') && a->outcome != QLatin1String("saved") && a->outcome != QLatin1String("read") &&
                a->outcome != QLatin1String("refused"))
                ++errors[a->outcome];
        }
        std::printf("%-22s %7lld %7lld %7lld %7lld %7lld %9.1f %9.1f %9.1f %9.1f %6.1f\n", qPrintable(it.key()), qint64(ms.size()), done, refused, busy,
                    error, percentile(ms, 0.5), percentile(ms, 0.95), percentile(ms, 0.99), ms.isEmpty() ? 0.0 : *std::max_element(ms.begin(), ms.end()),
                    ms.isEmpty() ? 0.0 : double(statements) / double(ms.size()));
    }
    // Whether the tail belongs to a moment of the run (the start) or to all of it.
    const qint64 window = o.seconds >= 30 ? 10000 : 5000;
    QMap<qint64, QList<double>> byWindow;
    for (const Action &a : actions)
        if (isSave(a.kind)) byWindow[a.startedAt / window].append(a.ms);
    std::printf("\nsaves by when they started: from s, count, p50, p95, max ms\n");
    for (auto it = byWindow.cbegin(); it != byWindow.cend(); ++it)
        std::printf("  %5lld %7lld %9.1f %9.1f %9.1f\n", it.key() * window / 1000, qint64(it.value().size()), percentile(it.value(), 0.5),
                    percentile(it.value(), 0.95), *std::max_element(it.value().begin(), it.value().end()));
    qint64 saved = 0;
    for (const Action &a : actions) saved += a.outcome == QLatin1String("saved");
    std::printf("\nsaves a second: %.1f (%lld saves in %d s); actions a second, reads and refusals with them: %.1f\n", double(saved) / o.seconds, saved,
                o.seconds, double(actions.size()) / o.seconds);
    QMap<QString, qint64> reasons;
    for (const Action &a : actions)
        if (!a.reason.isEmpty()) ++reasons[a.kind + QStringLiteral(" ") + a.outcome + QStringLiteral(": ") + a.reason];
    QList<std::pair<qint64, QString>> byCount;
    for (auto it = reasons.cbegin(); it != reasons.cend(); ++it) byCount.append({it.value(), it.key()});
    std::sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    if (!byCount.isEmpty()) std::printf("refusals and errors, the most frequent texts:\n");
    for (qsizetype i = 0; i < qMin<qsizetype>(8, byCount.size()); ++i) std::printf("  %6lld x %s\n", byCount[i].first, qPrintable(byCount[i].second));
    std::printf("database errors by kind (busy: a lock wait ran out or a deadlock was broken):");
    if (errors.isEmpty()) std::printf(" none");
    for (auto it = errors.cbegin(); it != errors.cend(); ++it) std::printf(" %s %lld", qPrintable(it.key()), it.value());
    std::printf("\n");
}

int coordinate(const Options &o) {
    QString why;
    std::fprintf(stderr, "Opening the kept data (built on the first run)...\n");
    if (!manydesk::openData(o.backend, &why)) {
        std::printf("%s skipped: %s\n", qPrintable(db::backendName(o.backend)), qPrintable(why));
        return 0;
    }
    db::Connection &c = db::mainConnection();
    const db::ConnectionSettings settings = c.settings();
    manydesk::receptionSession(c);
    c.close();

    QTemporaryDir dir;
    QMap<manydesk::Role, int> roles;
    std::vector<std::unique_ptr<QProcess>> desks;
    for (int i = 0; i < o.desks; ++i) {
        ++roles[manydesk::roleOf(i)];
        manydesk::DeskOrders orders{i, o.seconds, o.paceMin, o.paceMax, dir.filePath(QStringLiteral("desk%1.tsv").arg(i)), o.warmUp};
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), QStringList{"--desk"} + orders.toArguments() + desktest::settingsArguments(settings));
        desks.push_back(std::move(p));
    }
    for (std::size_t i = 0; i < desks.size(); ++i)
        if (desktest::readLine(*desks[i]) != QLatin1String("ready")) {
            std::printf("desk %zu did not start\n", i + 1);
            return 1;
        }

    QStringList mix;
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) mix << QStringLiteral("%1 %2").arg(it.value()).arg(manydesk::roleName(it.key()));
    std::printf("%s: %d desks (%s), pace %d-%d ms, %d s, %s\n", qPrintable(db::backendName(o.backend)), o.desks, qPrintable(mix.join(", ")),
                o.paceMin, o.paceMax, o.seconds, o.warmUp ? "each kind of action done once by every desk before the run" : "cold desks");
    std::fflush(stdout);

    std::unique_ptr<WaitSampler> sampler;
    qint64 deadlocksBefore = 0;
    if (o.backend == db::Backend::Postgres) {
        sampler = std::make_unique<WaitSampler>(settings);
        deadlocksBefore = sampler->deadlocks();
    }
    std::printf("load average before: %s\n", qPrintable(loadAverage()));
    for (auto &p : desks) p->write("go\n");
    for (auto &p : desks) p->waitForBytesWritten(1000);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < qint64(o.seconds) * 1000) {
        if (sampler) sampler->sample();
        QThread::msleep(ulong(o.sampleMs));
    }
    std::printf("load average at the end: %s\n", qPrintable(loadAverage()));
    int failed = 0;
    for (auto &p : desks) {
        p->waitForFinished(qMax(120000, o.seconds * 1000));
        failed += p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0;
    }
    if (failed) std::printf("%d desks ended with an error (see above)\n", failed);

    QList<Action> actions;
    qint64 deskCpuMs = 0;
    for (int i = 0; i < o.desks; ++i) {
        QFile f(dir.filePath(QStringLiteral("desk%1.tsv").arg(i)));
        if (!f.open(QIODevice::ReadOnly)) continue;
        while (!f.atEnd()) {
            const QStringList fields = QString::fromUtf8(f.readLine()).trimmed().split(u'\t');
            if (fields.first() == QLatin1String("~cpu")) {
                deskCpuMs += fields.value(1).toLongLong();
                continue;
            }
            if (fields.size() >= 3) actions.append({fields[0], fields[1].toDouble(), fields[2], fields.value(3), fields.value(4) == QLatin1String("1"),
                                            fields.value(5).toLongLong(), fields.value(6).toLongLong()});
        }
    }
    printReport(o, actions);
    std::printf("processor time of the desk processes: %.1f s over %d s (%.2f of a core each; %.1f ms an action)\n", deskCpuMs / 1000.0,
                o.seconds, double(deskCpuMs) / 1000.0 / o.seconds / o.desks, actions.isEmpty() ? 0.0 : double(deskCpuMs) / double(actions.size()));
    if (sampler) std::printf("processor time of their server sessions: %.1f s (%.1f ms an action)\n", sampler->serverCpuMs() / 1000.0,
                             actions.isEmpty() ? 0.0 : double(sampler->serverCpuMs()) / double(actions.size()));
    if (sampler) {
        // A backend hands its counts to the server's statistics as it ends: give the last a moment.
        QThread::msleep(1500);
        std::printf("deadlocks the server broke: %lld\n", sampler->deadlocks() - deadlocksBefore);
        sampler->print();
    }

    c.open(settings);
    QElapsedTimer checkClock;
    checkClock.start();
    const manydesk::StockCheck check = manydesk::checkStock(c);
    std::printf("\nstock figures against their recount: %lld compared, %lld differ (%.1f s)\n", check.figures, qint64(check.differing.size()),
                checkClock.elapsed() / 1000.0);
    for (qsizetype i = 0; i < qMin<qsizetype>(20, check.differing.size()); ++i) std::printf("  %s\n", qPrintable(check.differing[i]));
    const QStringList admissions = manydesk::checkAdmissions(c);
    std::printf("beds and discharged accounts: %lld differ\n", qint64(admissions.size()));
    for (qsizetype i = 0; i < qMin<qsizetype>(20, admissions.size()); ++i) std::printf("  %s\n", qPrintable(admissions[i]));
    return check.differing.isEmpty() && admissions.isEmpty() && failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("--desk")) {
        const QStringList rest = arguments.mid(2);
        if (rest.size() < manydesk::DeskOrders::ArgumentCount + 6) return 2;
        return manydesk::runDesk(manydesk::DeskOrders::fromArguments(rest), rest.mid(manydesk::DeskOrders::ArgumentCount));
    }
    try {
        return coordinate(parse(arguments));
    } catch (const db::Error &e) {
        std::printf("failed: %s\n%s\n", qPrintable(e.message()), qPrintable(e.sql()));
        return 1;
    }
}
