/*
 * Joins message and statement into what(), as "message [sql]", while message() keeps the bare
 * text.
 */
#include "platform/db/error.h"

namespace db {

Error::Error(ErrorKind kind, const QString &message, const QString &sql)
    : std::runtime_error((message + (sql.isEmpty() ? QString() : QStringLiteral(" [") + sql + u']')).toStdString()),
      m_kind(kind), m_message(message), m_sql(sql) {}

}  // namespace db
