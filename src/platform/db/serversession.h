#pragma once
// The PostgreSQL session under a connection, for the few exchanges the program has with the
// server by its own protocol rather than through Qt's driver (serverstream.cpp, transactiongate.cpp).
#include <libpq-fe.h>

#include <QSqlDatabase>
#include <QSqlError>

namespace db::server {

// The driver's session; nullptr when the connection is not one of PostgreSQL's.
PGconn *session(const QSqlDatabase &database);

// A failure as the driver reports it: the server's message with its code, or the session's own
// when the statement never reached the server.
QSqlError error(PGconn *server, const PGresult *result);

// Drops what is left of the last statement's answer, as the driver does before it sends the next.
void dropUnreadAnswers(PGconn *server);

}  // namespace db::server
