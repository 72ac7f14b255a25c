#pragma once
// A lock that one connection holds across many transactions, so that a long job made of
// short transactions runs at one desk at a time. On PostgreSQL a session advisory lock (the
// server frees it when the connection ends, however the program ended); on SQLite, whose
// file belongs to one workstation, a lock among this program's connections to that file.
//
//   db::SessionLock lock(conn, "posting repair");
//   if (!lock.held()) return;   // another desk is at it
#include <QString>

#include "platform/db/connection.h"

namespace db {

class SessionLock {
public:
    // Tries once, without waiting.
    SessionLock(Connection &connection, const QString &name);
    ~SessionLock();
    SessionLock(const SessionLock &) = delete;
    SessionLock &operator=(const SessionLock &) = delete;

    bool held() const { return m_held; }

private:
    Connection &m_connection;
    QString m_key;
    bool m_held = false;
};

}  // namespace db
