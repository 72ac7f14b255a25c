/*
 * Reaches the libpq session beneath Qt's driver and reports that session's failures as Qt errors.
 */
#include "platform/db/serversession.h"

#include <QSqlDriver>

namespace db::server {

PGconn *session(const QSqlDatabase &database) {
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    // The driver names the session by libpq's struct ("pg_conn*"), which libpq calls PGconn.
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0)) return nullptr;
    // The variant holds the pointer itself, so its data is the address of a PGconn pointer. The
    // driver keeps ownership of the session.
    return *static_cast<PGconn *const *>(handle.constData());
}

QSqlError error(PGconn *server, const PGresult *result) {
    QString message = QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(server));
    QString code;
    if (result) {
        code = QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE));
        message += QStringLiteral("(%1)").arg(code);
    }
    // A lost session makes it a ConnectionError even when a result came back.
    const QSqlError::ErrorType type = PQstatus(server) == CONNECTION_OK ? QSqlError::StatementError : QSqlError::ConnectionError;
    return QSqlError(QStringLiteral("QPSQL: Unable to create query"), message, type, code);
}

// Until PQgetResult gives null, libpq refuses to send another statement.
void dropUnreadAnswers(PGconn *server) {
    while (PGresult *left = PQgetResult(server)) PQclear(left);
}

}  // namespace db::server
