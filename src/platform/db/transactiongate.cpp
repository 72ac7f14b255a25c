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
// those under way end: it gets in once the longest of them has ended. It looks at the gate first
// without queueing, which among short saves is often enough; then it queues, but for a while at
// a time (AloneQueueMs), longer than a desk's longest usual transaction, so that a transaction
// that runs on (a repair tool's, a long save) holds up the desks that long once, not for its whole
// run. The server ends that while even for a job whose machine stopped. A transaction the job has
// seen under way for that long already is one that runs on: it does not queue behind it again, it
// looks until it has ended, then queues. It gives up after its bound
// (ConnectionSettings::aloneWaitSeconds).
#include <QHash>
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
// by the server's name for it, unique while the server runs.
QString lookAtGateStatement() {
    return QStringLiteral("select case when pg_try_advisory_xact_lock(%1) then null else "
                          "(select coalesce(string_agg(virtualtransaction, ' '), '') from pg_locks where locktype = 'advisory' "
                          "and classid = %2::oid and objid = %3::oid and objsubid = 2 and granted and pid <> pg_backend_pid()) end")
        .arg(GateKey)
        .arg(GateKeyHigh)
        .arg(GateKeyLow);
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

void Connection::beginAlone(std::chrono::steady_clock::time_point giveUpAt) {
    if (m_depth > 0) {
        begin(TransactionMode::Alone);  // joined: alone from here on
        return;
    }
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds queueWhile{AloneQueueMs};
    // The transactions seen holding the gate, each since the look that first saw it.
    QHash<QString, Clock::time_point> underWay;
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
                        const Clock::time_point since = underWay.value(holder, now);
                        still.insert(holder, since);
                        onesRunningOn = onesRunningOn || now - since >= queueWhile;
                    }
                    underWay = std::move(still);
                    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUpAt - now);
                    if (!onesRunningOn && left.count() > 0) begun = queueAtGate(std::min(queueWhile, left));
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

void Connection::passGateAlone() {
    if (m_settings.backend == Backend::Postgres) execute(gateStatement(TransactionMode::Alone));
}

}  // namespace db
