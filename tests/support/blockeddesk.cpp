#include "support/blockeddesk.h"

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QSqlDriver>
#include <QThread>
#include <atomic>

#include "support/testdb.h"

namespace testsupport {

namespace {

// Set by a reporting SQLite connection each time it finds the file locked by another.
std::atomic<bool> g_sqliteDeskWaited{false};

struct BusyLimit {
    int milliseconds;
};

// SQLite calls this while another connection holds the lock this one needs; a nonzero answer
// makes it try again. It replaces the driver's busy timeout, so it keeps the same limit.
int reportingBusyHandler(void *limit, int attempts) {
    g_sqliteDeskWaited = true;
    if (attempts >= static_cast<BusyLimit *>(limit)->milliseconds) return 0;
    sqlite3_sleep(1);
    return 1;
}

}  // namespace

void reportWaits(db::Connection &desk) {
    if (desk.settings().backend != db::Backend::Sqlite) return;
    const QVariant handle = desk.database().driver()->handle();
    sqlite3 *file = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr;
    if (!file) qFatal("reportWaits: the connection is not open on SQLite");
    g_sqliteDeskWaited = false;
    // One limit per connection, alive as long as the process (a handful per test program).
    auto *limit = new BusyLimit{qMax(1, desk.settings().lockWaitSeconds) * 1000};
    sqlite3_busy_handler(file, reportingBusyHandler, limit);
}

bool waitForABlockedDesk() {
    QElapsedTimer timer;
    timer.start();
    if (testdb::current().backend == db::Backend::Sqlite) {
        while (!g_sqliteDeskWaited.exchange(false)) {
            if (timer.elapsed() > 10000) return false;
            QThread::msleep(2);
        }
        return true;
    }
    return waitForABlockedSession(0, 10000);
}

bool waitForABlockedSession(qint64 session, int withinMs) {
    QElapsedTimer timer;
    timer.start();
    // Its own connection, as the main one may be the blocking desk in the middle of its save.
    db::Connection observer(QStringLiteral("blocked-desk-observer"));
    testdb::open(observer);
    const QString waiting = QStringLiteral(
        "select pid, wait_event_type = 'Lock', query_start::text from pg_stat_activity where datname = current_database() "
        "and pid <> pg_backend_pid() and (? = 0 or pid = ?) and (wait_event_type = 'Lock' or (state = 'idle' and query = 'ROLLBACK'))");
    // The looks seen of each session, by when each ended.
    QHash<qint64, QSet<QString>> looks;
    for (;;) {
        db::Result seen = observer.query(waiting, {session, session});
        while (seen.next()) {
            if (seen.value(1).toBool()) return true;
            QSet<QString> &its = looks[seen.value(0).toLongLong()];
            its.insert(seen.value(2).toString());
            if (its.size() >= 3) return true;
        }
        if (timer.elapsed() > withinMs) return false;
        QThread::msleep(5);
    }
}

}  // namespace testsupport
