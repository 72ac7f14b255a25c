#include "platform/db/transaction.h"

#include <QThread>

#include "platform/db/dialect.h"

namespace db {

namespace {

// Working memory for a report's read: a month's register of 50,000 tests sorts in about 8 MB,
// where the server's usual 4 MB would write the sort out to disk and read it back.
constexpr qint64 ReportSortRoom = 16 * 1024 * 1024;

// After a lock the work waited for in vain, the desks go on this long before it is tried again.
constexpr unsigned long StepBackMs = 2000;

}  // namespace

Transaction::Transaction(Connection &connection, TransactionMode mode) : m_connection(connection) { m_connection.begin(mode); }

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

void planAsReport(Connection &connection) {
    if (connection.backend() != Backend::Postgres) return;
    // The room to sort is raised only: a server given more keeps it.
    connection.scalar(QStringLiteral("select set_config('max_parallel_workers_per_gather', '0', true), "
                                     "set_config('work_mem', greatest(pg_size_bytes(current_setting('work_mem')), ?) / 1024 || 'kB', true)"),
                      {ReportSortRoom});
}

void runAlone(Connection &connection, const std::function<void()> &work) {
    if (connection.inTransaction()) {
        // What the caller's transaction did before cannot be put back and done again.
        Transaction tx(connection, TransactionMode::Alone);
        work();
        tx.commit();
        return;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point giveUpAt = Clock::now() + std::chrono::seconds(connection.settings().aloneWaitSeconds);
    for (bool again = false;; again = true) {
        connection.beginAlone(giveUpAt, again);
        try {
            connection.waitForLocksAlone();
            work();
            connection.commit();
            return;
        } catch (const Error &error) {
            connection.rollback();
            if (!error.isBusy()) throw;
            if (Clock::now() >= giveUpAt)
                throw Error(ErrorKind::StillRunning, tablesInUseMessage(connection.settings().aloneWaitSeconds), error.sql());
        } catch (...) {
            connection.rollback();
            throw;
        }
        QThread::msleep(StepBackMs);
    }
}

}  // namespace db
