// Every transaction on PostgreSQL passes one gate, a lock of the server's own that the program
// keeps for this alone: an ordinary transaction takes it shared, beside any number of others;
// one that must have the database to itself (the year-end clearing, a change of the schema) takes
// it whole, so it waits for the transactions running and every transaction begun after it waits
// for its end. A desk's save then never meets the clearing's locks half-way, in another order
// than its own, which the server could only break by failing one of the two.
//
// The gate is taken in the same exchange with the server as the transaction's start, so a
// transaction costs no more round trips than before.
#include "platform/db/connection.h"
#include "platform/db/serversession.h"

namespace db {

namespace {

// The gate's key among the server's advisory locks: a pair of numbers beside the program's other
// locks (the numbering locks take pairs of hashes of names, the session locks one number).
constexpr const char *GateKey = "1464159307, 0";  // "WELK", 0

QString gateStatement(TransactionMode mode) {
    return QStringLiteral("select %1(%2)")
        .arg(mode == TransactionMode::Alone ? QLatin1StringView("pg_advisory_xact_lock") : QLatin1StringView("pg_advisory_xact_lock_shared"),
             QLatin1StringView(GateKey));
}

}  // namespace

void Connection::beginAtGate(TransactionMode mode) {
    // A save waits at the gate for as long as the clearing or the schema change holding it takes,
    // however long: it is not another desk saving the same records, and failing the save for it
    // would lose the desk's work. Its own statements then wait as long as ever.
    const QString waitWhole = QStringLiteral("SET LOCAL lock_timeout = 0; SET LOCAL statement_timeout = 0; ");
    const QString waitAsEver = QStringLiteral("; SET LOCAL lock_timeout = %1; SET LOCAL statement_timeout = %2")
                                   .arg(qint64(qMax(1, m_settings.lockWaitSeconds)) * 1000)
                                   .arg(qint64(m_settings.commandTimeoutSeconds) * 1000);
    const QString sql = mode == TransactionMode::Alone ? QStringLiteral("BEGIN; ") + gateStatement(mode)
                                                       : QStringLiteral("BEGIN; ") + waitWhole + gateStatement(mode) + waitAsEver;
    PGconn *server = server::session(database());
    if (!server) {
        executeDirect(QStringLiteral("BEGIN"));
        execute(gateStatement(mode));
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
    // The transaction began but the gate was not passed (not in time): it ends here.
    const PGTransactionStatusType state = PQtransactionStatus(server);
    if (state == PQTRANS_INTRANS || state == PQTRANS_INERROR) PQclear(PQexec(server, "ROLLBACK"));
    fail(failure, sql);
}

void Connection::passGateAlone() {
    if (m_settings.backend == Backend::Postgres) execute(gateStatement(TransactionMode::Alone));
}

}  // namespace db
