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
// The server queues every shared request behind a whole one that waits, so a job alone waiting
// for a long transaction would hold up every desk as long. It never queues for more than a
// moment: it looks whether the gate is free without queueing, and queues only now and then, for
// a moment, so that among desks saving without a pause it still gets its turn; the desks' saves
// go on in between. It gives up after its bound (ConnectionSettings::aloneWaitSeconds).
#include <QThread>

#include "platform/db/connection.h"
#include "platform/db/serversession.h"

namespace db {

namespace {

// The gate's key among the server's advisory locks: a pair of numbers beside the program's other
// locks (the numbering locks take pairs of hashes of names, the session locks one number).
constexpr const char *GateKey = "1464159307, 0";  // "WELK", 0

// Between two looks at the gate a job alone sleeps this long; it queues for a moment once in so
// many milliseconds.
constexpr unsigned long LookEveryMs = 100;
constexpr std::chrono::milliseconds QueueEvery{2000};

QString gateStatement(TransactionMode mode) {
    return QStringLiteral("select %1(%2)")
        .arg(mode == TransactionMode::Alone ? QLatin1StringView("pg_advisory_xact_lock") : QLatin1StringView("pg_advisory_xact_lock_shared"),
             QLatin1StringView(GateKey));
}

QString lookAtGateStatement() { return QStringLiteral("select pg_try_advisory_xact_lock(%1)").arg(QLatin1StringView(GateKey)); }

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

// One try at the gate whole: a look whether it is free, or, when asked, a moment in its queue.
// Taken, the transaction is open and its statements wait for locks as long as ever; not taken,
// nothing is open.
bool Connection::tryGateAlone(bool queue) {
    const QString asEver = QStringLiteral("SET LOCAL lock_timeout = %1").arg(qint64(qMax(1, m_settings.lockWaitSeconds)) * 1000);
    const QString inQueue = QStringLiteral("SET LOCAL lock_timeout = %1").arg(AloneMomentMs);
    PGconn *server = server::session(database());
    if (!server) {
        executeDirect(QStringLiteral("BEGIN"));
        try {
            if (queue) {
                executeDirect(inQueue);
                execute(gateStatement(TransactionMode::Alone));
                executeDirect(asEver);
            } else if (!scalar(lookAtGateStatement()).toBool()) {
                executeDirect(QStringLiteral("ROLLBACK"));
                return false;
            }
            return true;
        } catch (const Error &error) {
            try { executeDirect(QStringLiteral("ROLLBACK")); } catch (const Error &) {}
            if (error.isBusy()) return false;
            throw;
        }
    }
    // One exchange: a failed statement ends the rest of it, so the lock waits as ever only once
    // the gate is taken.
    const QString sql = queue ? QStringLiteral("BEGIN; %1; %2; %3").arg(inQueue, gateStatement(TransactionMode::Alone), asEver)
                              : QStringLiteral("BEGIN; ") + lookAtGateStatement();
    server::dropUnreadAnswers(server);
    ++m_statementsRun;
    PGresult *answer = PQexec(server, sql.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(answer);
    if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) {
        const bool taken = queue || (PQntuples(answer) == 1 && *PQgetvalue(answer, 0, 0) == 't');
        PQclear(answer);
        if (!taken) PQclear(PQexec(server, "ROLLBACK"));
        return taken;
    }
    const QString code = QString::fromLatin1(PQresultErrorField(answer, PG_DIAG_SQLSTATE));
    const QSqlError failure = server::error(server, answer);
    PQclear(answer);
    const PGTransactionStatusType state = PQtransactionStatus(server);
    if (state == PQTRANS_INTRANS || state == PQTRANS_INERROR) PQclear(PQexec(server, "ROLLBACK"));
    // Not granted within the moment: the transactions under way go on, and so do the desks'.
    if (code == QLatin1String("55P03") || code == QLatin1String("40P01")) return false;
    fail(failure, sql);
}

void Connection::beginAlone(std::chrono::steady_clock::time_point giveUpAt) {
    if (m_depth > 0) {
        begin(TransactionMode::Alone);  // joined: alone from here on
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::time_point queueAt = Clock::now();
    for (;;) {
        const bool queue = Clock::now() >= queueAt;
        if (queue) queueAt = Clock::now() + QueueEvery;
        m_depth = 1;
        m_rollbackOnly = false;
        bool begun = false;
        try {
            if (m_settings.backend == Backend::Postgres) {
                begun = tryGateAlone(queue);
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
