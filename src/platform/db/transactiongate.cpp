// Every transaction on PostgreSQL passes one gate, a lock of the server's own that the program
// keeps for this alone: an ordinary transaction takes it shared, beside any number of others;
// one that must have the database to itself (the year-end clearing, a change of the schema) takes
// it whole, so it waits for the transactions running and every transaction begun after it waits
// for its end. A desk's save then never meets the clearing's locks half-way, in another order
// than its own, which the server could only break by failing one of the two.
//
// The gate is taken in the same exchange with the server as the transaction's start, so a
// transaction costs no more round trips than before.
//
// How a job alone gets its turn. The server queues every shared request behind a whole one that
// waits, so while the job queues at the gate the transactions begun meanwhile wait for it and
// those under way end: it gets in once the longest of them has ended. The desks pay for that
// wait, so a job queues once at most, for a while (ConnectionSettings::aloneQueueMs) longer than
// a desk's longest usual transaction, and only behind transactions that are likely to end within
// it: those it saw begin while it waited and has not seen run that long. Until then it looks at the
// gate every 100 ms without queueing, which among short saves is often enough: a transaction it
// found under way at its first look may have run for any time before, and one it has seen run
// that long runs on (a repair tool's, a long save); it waits for those to end without holding up
// the desks. Once it has queued in vain it only looks, for a gap among the desks' transactions,
// however many of them begin meanwhile. The server ends its while in the queue even for a job
// whose machine stopped. It gives up after its bound (ConnectionSettings::aloneWaitSeconds),
// saying that other desks' work was under way. Only this database's transactions count: another
// database on the same server has a gate of its own, which the server keeps apart.
#include <QHash>
#include <QSet>
#include <QThread>

#include "platform/db/connection.h"
#include "platform/db/serversession.h"

namespace db {

namespace {

// The gate's key among the server's advisory locks: a pair of numbers beside the program's other
// locks (the numbering locks take pairs of hashes of names, the session locks one number).
constexpr qint64 GateKeyHigh = 1464159307;  // "WELK"
constexpr qint64 GateKeyLow = 0;
const QString GateKey = QStringLiteral("%1, %2").arg(GateKeyHigh).arg(GateKeyLow);

// Between two looks at the gate a job alone sleeps this long.
constexpr unsigned long LookEveryMs = 100;

QString gateStatement(TransactionMode mode) {
    return QStringLiteral("select %1(%2)")
        .arg(mode == TransactionMode::Alone ? QLatin1StringView("pg_advisory_xact_lock") : QLatin1StringView("pg_advisory_xact_lock_shared"),
             GateKey);
}

// Takes the gate whole if it is free, giving null; else gives the transactions that hold it, each
// as its session's number and the server's name for it, unique while the server runs
// ("4711:3/45").
QString lookAtGateStatement() {
    return QStringLiteral("select case when pg_try_advisory_xact_lock(%1) then null else "
                          "(select coalesce(string_agg(pid || ':' || virtualtransaction, ' '), '') from pg_locks where locktype = 'advisory' "
                          "and database = (select oid from pg_database where datname = current_database()) "
                          "and classid = %2::oid and objid = %3::oid and objsubid = 2 and granted and pid <> pg_backend_pid()) end")
        .arg(GateKey)
        .arg(GateKeyHigh)
        .arg(GateKeyLow);
}

// The sessions of transactions the look gave.
QSet<qint64> sessionsOf(const QStringList &holders) {
    QSet<qint64> sessions;
    for (const QString &holder : holders) sessions.insert(holder.section(u':', 0, 0).toLongLong());
    return sessions;
}

// How long a job alone holding the gate waits for a lock: a moment, and while the server's
// autovacuum holds a table of this database (its lock, which no desk's statement takes), past the
// server's deadlock check as it stands for this session, which cancels an autovacuum in a
// waiter's way. The server cancels no other vacuum nor analysis, nor an autovacuum against
// wraparound: behind those, as behind a read outside any transaction holding a table (a report's,
// the backup's), the job waits no longer than the moment, as every desk waits behind it
// meanwhile; an autovacuum begun after the look is cancelled at the next try. A login without the
// right to read the server's other sessions sees an autovacuum worker only as a session of no
// login, and not what it vacuums. Gives the wait set, in milliseconds.
QString aloneLockWait() {
    return QStringLiteral("select w, set_config('lock_timeout', w::text, true) from (select %1 + case when exists (select 1 from pg_locks l "
                          "join pg_stat_activity a on a.pid = l.pid "
                          "where l.database = (select oid from pg_database where datname = current_database()) "
                          "and l.locktype = 'relation' and l.mode = 'ShareUpdateExclusiveLock' and l.granted "
                          "and a.usesysid is null and coalesce(a.backend_type, 'autovacuum worker') = 'autovacuum worker' "
                          "and coalesce(a.query, '') not like '%(to prevent wraparound)%') "
                          "then s.setting::bigint else 0 end w from pg_settings s where s.name = 'deadlock_timeout') x")
        .arg(AloneMomentMs);
}

QString waited(int seconds) {
    if (seconds >= 120 && seconds % 60 == 0) return QStringLiteral("%1 minutes").arg(seconds / 60);
    return seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds);
}

}  // namespace

QString workUnderWayMessage(int seconds) {
    return QStringLiteral("Other desks' work was still under way after %1, so nothing was changed. Please try again once it has ended.")
        .arg(waited(seconds));
}

QString tablesInUseMessage(int seconds) {
    return QStringLiteral("A report, a list, the backup or another job was still using the tables to be changed after %1, so nothing "
                          "was changed. Please try again once it has ended.")
        .arg(waited(seconds));
}

void Connection::beginAtGate() {
    // A save waits at the gate for as long as the clearing or the schema change holding it takes,
    // however long: it is not another desk saving the same records, and failing the save for it
    // would lose the desk's work. Its own statements then wait as long as ever.
    const QString waitWhole = QStringLiteral("SET LOCAL lock_timeout = 0; SET LOCAL statement_timeout = 0; ");
    const QString waitAsEver = QStringLiteral("; SET LOCAL lock_timeout = %1; SET LOCAL statement_timeout = %2")
                                   .arg(qint64(qMax(1, m_settings.lockWaitSeconds)) * 1000)
                                   .arg(qint64(m_settings.commandTimeoutSeconds) * 1000);
    const QString sql = QStringLiteral("BEGIN; ") + waitWhole + gateStatement(TransactionMode::Shared) + waitAsEver;
    PGconn *server = server::session(database());
    if (!server) {
        executeDirect(QStringLiteral("BEGIN"));
        execute(gateStatement(TransactionMode::Shared));
        return;
    }
    server::dropUnreadAnswers(server);
    ++m_statementsRun;
    PGresult *answer = PQexec(server, sql.toUtf8().constData());
    if (PQresultStatus(answer) == PGRES_TUPLES_OK || PQresultStatus(answer) == PGRES_COMMAND_OK) {
        PQclear(answer);
        return;
    }
    const QSqlError failure = server::error(server, answer);
    PQclear(answer);
    // The transaction began but the gate was not passed: it ends here.
    const PGTransactionStatusType state = PQtransactionStatus(server);
    if (state == PQTRANS_INTRANS || state == PQTRANS_INERROR) PQclear(PQexec(server, "ROLLBACK"));
    fail(failure, sql);
}

std::optional<QVariant> Connection::beginWith(const QStringList &statements) {
    PGconn *server = server::session(database());
    if (!server) {
        executeDirect(QStringLiteral("BEGIN"));
        try {
            for (qsizetype k = 0; k + 1 < statements.size(); ++k) executeDirect(statements.at(k));
            return scalar(statements.last());
        } catch (const Error &error) {
            try { executeDirect(QStringLiteral("ROLLBACK")); } catch (const Error &) {}
            if (error.isBusy()) return std::nullopt;
            throw;
        }
    }
    // One exchange: a failed statement ends the rest of it.
    const QString sql = QStringLiteral("BEGIN; ") + statements.join(QStringLiteral("; "));
    server::dropUnreadAnswers(server);
    ++m_statementsRun;
    PGresult *answer = PQexec(server, sql.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(answer);
    if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
        QVariant value;
        if (status == PGRES_TUPLES_OK && PQntuples(answer) > 0 && !PQgetisnull(answer, 0, 0))
            value = QString::fromUtf8(PQgetvalue(answer, 0, 0));
        PQclear(answer);
        return value;
    }
    const QString code = QString::fromLatin1(PQresultErrorField(answer, PG_DIAG_SQLSTATE));
    const QSqlError failure = server::error(server, answer);
    PQclear(answer);
    const PGTransactionStatusType state = PQtransactionStatus(server);
    if (state == PQTRANS_INTRANS || state == PQTRANS_INERROR) PQclear(PQexec(server, "ROLLBACK"));
    if (code == QLatin1String("55P03") || code == QLatin1String("40P01")) return std::nullopt;
    fail(failure, sql);
}

std::optional<QStringList> Connection::lookAtGate() {
    const std::optional<QVariant> holders = beginWith({lookAtGateStatement()});
    if (!holders) return QStringList();  // refused before the look; nothing is open
    if (holders->isNull()) return std::nullopt;
    executeDirect(QStringLiteral("ROLLBACK"));
    return holders->toString().split(u' ', Qt::SkipEmptyParts);
}

bool Connection::queueAtGate(std::chrono::milliseconds most) {
    // The lock waits as ever only once the gate is taken.
    return beginWith({QStringLiteral("SET LOCAL lock_timeout = %1").arg(qMax<qint64>(1, most.count())), gateStatement(TransactionMode::Alone),
                      QStringLiteral("SET LOCAL lock_timeout = %1").arg(qint64(qMax(1, m_settings.lockWaitSeconds)) * 1000)})
        .has_value();
}

void Connection::beginAlone(std::chrono::steady_clock::time_point giveUpAt, bool sameJob) {
    if (m_depth > 0) {
        begin(TransactionMode::Alone);  // joined: alone from here on
        return;
    }
    if (!sameJob) m_aloneTurn = {};
    using Clock = std::chrono::steady_clock;
    const std::chrono::milliseconds queueWhile{m_settings.aloneQueueMs};
    // The transactions seen holding the gate, each since the look that first saw it; those of the
    // first look as seen that while already.
    QHash<QString, Clock::time_point> underWay;
    bool firstLook = true;
    for (;;) {
        m_depth = 1;
        m_rollbackOnly = false;
        bool begun = false;
        try {
            if (m_settings.backend == Backend::Postgres) {
                const std::optional<QStringList> holders = lookAtGate();
                begun = !holders;
                if (holders) {
                    const Clock::time_point now = Clock::now();
                    QHash<QString, Clock::time_point> still;
                    bool onesRunningOn = false;
                    for (const QString &holder : *holders) {
                        const Clock::time_point since = underWay.value(holder, firstLook ? now - queueWhile : now);
                        still.insert(holder, since);
                        onesRunningOn = onesRunningOn || now - since >= queueWhile;
                    }
                    underWay = std::move(still);
                    firstLook = false;
                    m_aloneTurn.waitedFor.unite(sessionsOf(*holders));
                    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUpAt - now);
                    if (m_aloneTurn.queuedBehind.isEmpty() && !holders->isEmpty() && !onesRunningOn && left.count() > 0) {
                        m_aloneTurn.queuedBehind.append(sessionsOf(*holders));
                        begun = queueAtGate(std::min(queueWhile, left));
                    }
                }
            } else {
                // The embedded file lets one writer at a time, and a writer that waits for it
                // keeps no other out: it waits for as long as its busy timeout, then tries again.
                try {
                    executeDirect(QStringLiteral("BEGIN IMMEDIATE"));
                    begun = true;
                } catch (const Error &error) {
                    if (!error.isBusy()) throw;
                }
            }
        } catch (...) {
            m_depth = 0;
            throw;
        }
        if (begun) return;
        m_depth = 0;
        m_rollbackOnly = false;
        if (Clock::now() >= giveUpAt) throw Error(ErrorKind::StillRunning, workUnderWayMessage(m_settings.aloneWaitSeconds));
        QThread::msleep(LookEveryMs);
    }
}

void Connection::waitForLocksAlone() {
    if (m_settings.backend != Backend::Postgres) return;
    if (scalar(aloneLockWait()).toLongLong() > AloneMomentMs) m_aloneTurn.lockWaitsStretched = true;
}

void Connection::passGateAlone() {
    if (m_settings.backend == Backend::Postgres) execute(gateStatement(TransactionMode::Alone));
}

}  // namespace db
