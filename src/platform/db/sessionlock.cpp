/*
 * Takes a named lock on construction and releases it on destruction, through the server on
 * PostgreSQL and otherwise through a process-wide set of keys guarded by a mutex.
 */
#include "platform/db/sessionlock.h"

#include <QMutex>
#include <QSet>

#include "platform/db/error.h"

namespace db {

namespace {

QMutex g_mutex;
QSet<QString> &heldHere() {
    static QSet<QString> keys;
    return keys;
}

}  // namespace

SessionLock::SessionLock(Connection &connection, const QString &name) : m_connection(connection) {
    if (connection.backend() == Backend::Postgres) {
        m_key = name;
        // The server counts repeated takes by one session, so each one held needs its own unlock.
        m_held = connection.scalar(QStringLiteral("select pg_try_advisory_lock(hashtext(?))"), {name}).toBool();
        return;
    }
    m_key = connection.settings().sqliteFile + u'\n' + name;
    QMutexLocker locker(&g_mutex);
    if (heldHere().contains(m_key)) return;
    heldHere().insert(m_key);
    m_held = true;
}

SessionLock::~SessionLock() {
    // Without this, a refused SQLite lock would remove the key of its holder.
    if (!m_held) return;
    if (m_connection.backend() == Backend::Postgres) {
        try {
            if (m_connection.isOpen()) m_connection.scalar(QStringLiteral("select pg_advisory_unlock(hashtext(?))"), {m_key});
        } catch (const Error &) {
            // A lost connection has freed the lock on the server already.
        }
        return;
    }
    QMutexLocker locker(&g_mutex);
    heldHere().remove(m_key);
}

}  // namespace db
