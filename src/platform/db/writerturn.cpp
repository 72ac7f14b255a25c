/*
 * Sleeps the calling thread on SQLite, two milliseconds even when heldMs is zero.
 */
#include "platform/db/writerturn.h"

#include <QThread>
#include <algorithm>

namespace db {

void letWaitingWritersIn(Connection &connection, qint64 heldMs) {
    if (connection.backend() != Backend::Sqlite) return;
    QThread::msleep(static_cast<unsigned long>(2 * std::max<qint64>(heldMs, 1)));
}

}  // namespace db
