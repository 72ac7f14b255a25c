#pragma once
// One database connection with bound-parameter execution.
//
//   db::Connection &c = db::mainConnection();
//   db::Result r = c.query("select Name from Users where UID = ?", {uid});
//   while (r.next()) use(r.value(0));
//   c.execute("update Users set Act = ? where UID = ?", {0, uid});
//
// Prepared statements are kept per connection and reused, the most recently used up to
// Connection::StatementCacheLimit; every value is bound. SQL typed by a person runs through
// queryUnprepared, so that a statement run once is not kept.
//
// On PostgreSQL a kept statement is planned once for every value (the server's generic plan)
// as soon as the server finds that as good, which spares a recount or a save's many statements
// their planning. A search with "like" on a bound pattern is the exception: a plan made without
// the pattern cannot use an index for its start, so such a statement is planned for each run's
// pattern (see plannedPerRun).
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <chrono>
#include <memory>
#include <optional>

#include "platform/db/dialect.h"
#include "platform/db/error.h"
#include "platform/db/lrucache.h"
#include "platform/db/statement.h"

namespace db {

struct ConnectionSettings {
    Backend backend = Backend::Sqlite;
    QString sqliteFile;          // embedded database file
    QString host;                // PostgreSQL host name, or a socket folder (starts with "/")
    int port = 5432;
    QString database = QStringLiteral("welkara");
    QString user;                // empty with passwordless sign-in (server install)
    QString password;            // never logged, never shown
    int commandTimeoutSeconds = 12000;
    // How long a statement waits for rows another desk holds before the save ends with
    // BusyMessage and nothing of it is kept.
    int lockWaitSeconds = 10;
    // How long a job that must have the database to itself (db::runAlone: the year-end clearing,
    // a change of the schema) waits for what runs before it gives up, nothing of it done, saying
    // what it waited for (ErrorKind::StillRunning).
    int aloneWaitSeconds = 120;
    // How long such a job queues at the gate, once a job, for the transactions under way to end
    // while those begun meanwhile wait for it (see transactiongate.cpp): longer than a desk's
    // longest usual transaction (a report's read of a long register), so that it gets in among
    // desks whose transactions overlap, and no longer, as the desks wait that long behind it when
    // one runs on.
    int aloneQueueMs = 3000;
    // PostgreSQL: how long a transaction may sit idle before the server ends its session and
    // rolls it back (0: never). No transaction of the program waits for a person, so only one
    // whose desk stopped answering (its machine halted, its network cut) sits that long; ended,
    // it frees the gate or the rows every other desk's save waits for.
    int idleInTransactionSeconds = 60;
};

// What a desk is told when another desk held the same rows too long.
inline const QString BusyMessage = QStringLiteral("Another desk is saving the same records. Please save again.");

// What a job that must have the database to itself says when it gave up after waiting `seconds`:
// for the transactions under way at the other desks, or, holding the gate, for a lock on a table
// it changes that something outside any transaction held (mostly a read: a report's, a list's,
// the backup's).
QString workUnderWayMessage(int seconds);
QString tablesInUseMessage(int seconds);

// Every row of one statement with its columns' names and types, as the row-by-row read gives
// them.
struct Rows {
    QStringList columns;
    QList<QMetaType> types;
    QList<QVariantList> rows;
};

// The rows of one statement. Move-only; releases the statement when it goes out of scope.
class Result {
public:
    Result() = default;
    explicit Result(std::shared_ptr<QSqlQuery> query);
    Result(Result &&) noexcept;
    Result &operator=(Result &&) noexcept;
    Result(const Result &) = delete;
    Result &operator=(const Result &) = delete;
    ~Result();

    bool next() { return m_query && m_query->next(); }
    QVariant value(int column) const { return m_query->value(column); }
    QVariant value(const QString &column) const { return m_query->value(column); }
    int columnCount() const { return m_query ? m_query->record().count() : 0; }
    QString columnName(int column) const { return m_query->record().fieldName(column); }
    QSqlRecord record() const { return m_query ? m_query->record() : QSqlRecord(); }
    // All remaining rows, each as a list of values in column order.
    QList<QVariantList> rows();

private:
    std::shared_ptr<QSqlQuery> m_query;
};

// How a transaction stands beside the others on the database. Shared: beside any number of them.
// Alone: it waits for the transactions running, and every transaction begun after it waits for
// its end (the year-end clearing, a change of the schema), so that none meets its locks half-way
// in another order than its own. On SQLite every write transaction is alone already.
enum class TransactionMode { Shared, Alone };

// How long a job alone holding the gate waits for a table's lock (db::runAlone), every desk
// waiting behind it: a read outside any transaction holding the table (a report's, the backup's)
// or a VACUUM someone typed is waited for this long, then the job puts its work back and tries
// again. While the server's autovacuum is at work in the database it waits this long past the
// server's deadlock check, which cancels an autovacuum in a waiter's way; the autovacuum lets go
// of the table within it.
inline constexpr int AloneMomentMs = 500;

// What a job alone (db::runAlone, a transaction begun alone) met on its way in and while it held
// the gate, as its connection saw it; kept until the next job alone on that connection begins.
// The bench and the probes of a job beside the desks read it.
struct AloneTurn {
    // The server sessions whose transactions of this database it found holding the gate (another
    // database's gate is that database's own).
    QSet<qint64> waitedFor;
    // Each time it queued at the gate: the sessions whose transactions it queued behind.
    QList<QSet<qint64>> queuedBehind;
    // Whether its waits for a table's lock outlasted the server's deadlock check.
    bool lockWaitsStretched = false;
};

class Connection {
public:
    // Prepared statements kept per connection: the program's own statements, with room to spare.
    static constexpr int StatementCacheLimit = 200;

    explicit Connection(const QString &name);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens with the given settings; throws Error (ConnectionLost when the server cannot be reached).
    void open(const ConnectionSettings &settings);
    // Closes when still open, then opens again with the settings of the last open.
    void reopen();
    void close();
    // PostgreSQL: puts the open session back as open() leaves it, without starting a new server
    // process: its prepared statements, temporary tables, settings and advisory locks go. Throws
    // as a statement does when the session is gone or inside a transaction.
    void resetSession();
    bool isOpen() const;
    bool hasSettings() const { return m_hasSettings; }

    Backend backend() const { return m_settings.backend; }
    const ConnectionSettings &settings() const { return m_settings; }
    QSqlDatabase database() const;
    QString name() const { return m_name; }

    Result query(const QString &sql, const QVariantList &params = {});
    Result query(const Statement &statement) { return query(statement.sql, statement.params); }
    // Every row of a statement at once, for a report's many rows. PostgreSQL streams them: each
    // row is taken in while the server makes the next (see streamFromServer).
    Rows queryWhole(const Statement &statement);
    // Runs a statement that returns no rows; gives the number of rows it changed.
    int execute(const QString &sql, const QVariantList &params = {});
    // First field of the first row; an invalid QVariant when there is no row.
    QVariant scalar(const QString &sql, const QVariantList &params = {});
    // Runs an INSERT and gives the key the server assigned to keyColumn.
    qint64 insertReturningKey(const QString &insertSql, const QVariantList &params, const QString &keyColumn);
    // Runs SQL typed by a person (the direct-SQL screen) as it stands: not prepared, not kept.
    Result queryUnprepared(const QString &sql);
    // Runs a statement without preparing it (DDL, pragmas); no parameters.
    void executeDirect(const QString &sql);
    // Forgets the prepared statements (after the schema changed under them).
    void clearStatementCache();
    int cachedStatementCount() const { return m_statements.size(); }
    // Statements sent to the server so far (transaction control included): one round trip each.
    qint64 statementsRun() const { return m_statementsRun; }

    // Transactions; use db::Transaction and db::runAlone rather than these.
    void begin(TransactionMode mode = TransactionMode::Shared);
    // Begins a transaction alone once what runs lets it (see transactiongate.cpp), waiting no
    // later than giveUpAt; then throws ErrorKind::StillRunning, nothing begun. sameJob: a job
    // that put its work back begins again, and what it met so far stays its own.
    void beginAlone(std::chrono::steady_clock::time_point giveUpAt, bool sameJob = false);
    // Inside a transaction begun alone (db::runAlone): its statements wait for a table's lock a
    // moment (AloneMomentMs), and while the server's autovacuum holds a table of this database,
    // past the server's deadlock check, which cancels the autovacuum in their way.
    void waitForLocksAlone();
    const AloneTurn &aloneTurn() const { return m_aloneTurn; }
    void commit();
    void rollback();
    bool inTransaction() const { return m_depth > 0; }

private:
    friend class Transaction;
    // A prepared statement with what the connection knows of its planning.
    struct Kept {
        std::shared_ptr<QSqlQuery> query;
        // Runs left before the server could plan it for every value; -1 when that is welcome.
        int customRunsLeft = -1;
    };
    std::shared_ptr<QSqlQuery> prepared(const QString &sql);
    std::shared_ptr<QSqlQuery> prepareAfresh(const QString &sql, bool keep);
    std::shared_ptr<QSqlQuery> run(const QString &sql, const QVariantList &params);
    // PostgreSQL's rows of a statement as they are made (serverstream.cpp); nothing when a value
    // it binds is one the driver writes with a type of its own (a date-time, bytes).
    std::optional<Rows> streamFromServer(const Statement &statement);
    std::shared_ptr<QSqlQuery> runUnprepared(const QString &sql);
    [[noreturn]] void fail(const QSqlError &error, const QString &sql);
    void applySessionSettings();
    void retire(std::shared_ptr<QSqlQuery> statement);
    void endTransaction(const QString &sql);
    // PostgreSQL's passes through the gate (transactiongate.cpp): a transaction's start with the
    // gate shared; a look at the gate, taking it whole when free (nothing; a transaction begun) or
    // giving the transactions holding it (none begun); a while in its queue, giving whether it was
    // taken; the gate taken whole by a transaction already running.
    void beginAtGate();
    std::optional<QStringList> lookAtGate();
    bool queueAtGate(std::chrono::milliseconds most);
    void passGateAlone();
    // A transaction begun with the statements in one exchange, giving the last one's first value
    // (null for none); nothing, and no transaction, when the server did not grant a lock in time.
    std::optional<QVariant> beginWith(const QStringList &statements);

    QString m_name;
    ConnectionSettings m_settings;
    bool m_hasSettings = false;
    LruCache<Kept> m_statements{StatementCacheLimit};
    // Statements dropped while a transaction is open. PostgreSQL refuses to free a statement
    // in a transaction that a failure aborted, so they are freed when the transaction ends.
    QList<std::shared_ptr<QSqlQuery>> m_retired;
    int m_depth = 0;
    bool m_rollbackOnly = false;
    qint64 m_statementsRun = 0;
    AloneTurn m_aloneTurn;
};

// Whether a statement must be planned for the values of each run: it matches a bound pattern
// with "like" (a prefix or contains search), whose index can serve it only for a known pattern.
// Quoted text and identifiers are not read as SQL.
bool plannedPerRun(const QString &sql);

// The shared connection every screen works on.
Connection &mainConnection();

// Tells a lost connection from any other failure, from the driver's report.
ErrorKind classify(const QSqlError &error, bool connectionOpen, Backend backend);

}  // namespace db
