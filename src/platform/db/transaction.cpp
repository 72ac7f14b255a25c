#include "platform/db/transaction.h"

#include "platform/db/dialect.h"

namespace db {

Transaction::Transaction(Connection &connection) : m_connection(connection) { m_connection.begin(); }

Transaction::~Transaction() {
    if (!m_done) m_connection.rollback();
}

void Transaction::commit() {
    m_done = true;
    m_connection.commit();
}

void holdTablesForWriting(Connection &connection, const QStringList &tables) {
    const QString lock = dialect::lockForWriting(connection.backend(), tables);
    if (!lock.isEmpty()) connection.executeDirect(lock);  // a LOCK cannot be prepared
}

void planWithoutWorkers(Connection &connection) {
    if (connection.backend() == Backend::Postgres) connection.executeDirect(QStringLiteral("SET LOCAL max_parallel_workers_per_gather = 0"));
}

}  // namespace db
