#include "platform/db/connection.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QUuid>

#include "platform/db/embeddedengine.h"
#include "platform/db/sqltext.h"

namespace db {

Result::Result(std::shared_ptr<QSqlQuery> query) : m_query(std::move(query)) {}
Result::Result(Result &&other) noexcept : m_query(std::move(other.m_query)) {}
Result &Result::operator=(Result &&other) noexcept {
    if (this != &other) {
        if (m_query) m_query->finish();
        m_query = std::move(other.m_query);
    }
    return *this;
}
Result::~Result() {
    if (m_query) m_query->finish();
}

QList<QVariantList> Result::rows() {
    QList<QVariantList> out;
    const int n = columnCount();
    while (next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) row.append(m_query->value(i));
        out.append(std::move(row));
    }
    return out;
}

Connection::Connection(const QString &name) : m_name(name) {}

Connection::~Connection() {
    m_statements.takeAll();
    m_retired.clear();
    if (QCoreApplication::instance() && QSqlDatabase::contains(m_name)) {
        { QSqlDatabase::database(m_name, false).close(); }
        QSqlDatabase::removeDatabase(m_name);
    }
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(m_name, false); }

bool Connection::isOpen() const { return QSqlDatabase::contains(m_name) && database().isOpen(); }

void Connection::open(const ConnectionSettings &settings) {
    close();
    m_settings = settings;
    m_hasSettings = true;
    if (QSqlDatabase::contains(m_name)) QSqlDatabase::removeDatabase(m_name);
    QSqlDatabase db;
    if (settings.backend == Backend::Sqlite) {
        configureEmbeddedEngine();
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(settings.sqliteFile);
        const qint64 busyMs = qMin<qint64>(qint64(qMax(1, settings.lockWaitSeconds)) * 1000, std::numeric_limits<int>::max());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMs));
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        db.setHostName(settings.host);
        db.setPort(settings.port);
        db.setDatabaseName(settings.database);
        if (!settings.user.isEmpty()) db.setUserName(settings.user);
        if (!settings.password.isEmpty()) db.setPassword(settings.password);
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    }
    if (!db.open()) {
        const QSqlError error = db.lastError();
        throw Error(ErrorKind::ConnectionLost, error.text());
    }
    applySessionSettings();
}

void Connection::applySessionSettings() {
    if (m_settings.backend == Backend::Sqlite) {
        executeDirect(QStringLiteral("PRAGMA journal_mode=WAL"));
        executeDirect(QStringLiteral("PRAGMA foreign_keys=ON"));
        executeDirect(QStringLiteral("PRAGMA synchronous=NORMAL"));
        executeDirect(QStringLiteral("PRAGMA cache_size=-65536"));
        executeDirect(QStringLiteral("PRAGMA mmap_size=1073741824"));
    } else {
        executeDirect(QStringLiteral("SET statement_timeout = %1").arg(qint64(m_settings.commandTimeoutSeconds) * 1000));
        executeDirect(QStringLiteral("SET client_min_messages = warning"));
        executeDirect(QStringLiteral("SET lock_timeout = %1").arg(qint64(qMax(1, m_settings.lockWaitSeconds)) * 1000));
        // A desk's statements read a few rows by index or a year of one ledger; compiling such a
        // statement to machine code costs more than running it (about 150 ms on a year's ledger).
        executeDirect(QStringLiteral("SET jit = off"));
        // A transaction left idle is ended by the server after its bound (see ConnectionSettings).
        // The server asks after a desk's machine once it has said nothing for half a minute, and
        // checks that the desk is still there while a statement of its runs: a desk halted or cut
        // off is found within about a minute instead of the system's two hours. (Over the local
        // socket the questions are not asked; a server too old for a setting goes without it.)
        executeDirect(QStringLiteral("select set_config(s.name, v.value, false) from (values ('idle_in_transaction_session_timeout', '%1'), "
                                     "('tcp_keepalives_idle', '30'), ('tcp_keepalives_interval', '10'), ('tcp_keepalives_count', '3'), "
                                     "('client_connection_check_interval', '10000')) v(name, value) join pg_settings s on s.name = v.name")
                          .arg(qint64(qMax(0, m_settings.idleInTransactionSeconds)) * 1000));
    }
}

void Connection::reopen() {
    if (!m_hasSettings) throw Error(ErrorKind::ConnectionLost, QStringLiteral("The connection was never opened."));
    const ConnectionSettings settings = m_settings;
    open(settings);
}

void Connection::close() {
    m_statements.takeAll();
    m_retired.clear();
    m_depth = 0;
    m_rollbackOnly = false;
    if (QSqlDatabase::contains(m_name)) database().close();
}

void Connection::resetSession() {
    if (m_settings.backend != Backend::Postgres) throw Error(ErrorKind::Statement, QStringLiteral("Only a server session can be reset."));
    if (m_depth > 0) throw Error(ErrorKind::Statement, QStringLiteral("A session cannot be reset inside a transaction."));
    m_statements.takeAll();
    m_retired.clear();
    m_rollbackOnly = false;
    executeDirect(QStringLiteral("DISCARD ALL"));
    applySessionSettings();
}

void Connection::clearStatementCache() {
    for (Kept &statement : m_statements.takeAll()) retire(std::move(statement.query));
}

// A statement the connection no longer keeps. Outside a transaction it goes as soon as no
// caller reads it; inside one it waits for the transaction to end, since PostgreSQL refuses to
// free a statement while a failure has the transaction aborted.
void Connection::retire(std::shared_ptr<QSqlQuery> statement) {
    if (m_depth > 0) m_retired.append(std::move(statement));
}

ErrorKind classify(const QSqlError &error, bool connectionOpen, Backend backend) {
    if (!connectionOpen) return ErrorKind::ConnectionLost;
    const QString text = error.text().toLower();
    const QString code = error.nativeErrorCode();
    // Tested first: the SQLite driver reports a refused row as a connection error.
    if (code == QLatin1String("23505") || code == QLatin1String("2067") || code == QLatin1String("1555") ||
        text.contains(QLatin1String("unique constraint")) || text.contains(QLatin1String("duplicate key")))
        return ErrorKind::UniqueViolation;
    // The SQLite driver files every failed step (a NOT NULL refusal, a busy file) under
    // "connection error"; an embedded file is lost only when it is no longer open.
    if (error.type() == QSqlError::ConnectionError && backend == Backend::Postgres) return ErrorKind::ConnectionLost;
    static const char *lost[] = {"server closed the connection", "terminating connection", "no connection to the server",
                                 "connection to server", "could not connect", "connection not open", "driver not loaded",
                                 "ssl connection has been closed", "could not receive data", "could not send data"};
    for (const char *needle : lost)
        if (text.contains(QLatin1String(needle))) return ErrorKind::ConnectionLost;
    if (code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01")) return ErrorKind::ConnectionLost;
    // A lock not granted in time, a deadlock, an embedded file another writer kept busy.
    if (code == QLatin1String("55P03") || code == QLatin1String("40P01") ||
        (backend == Backend::Sqlite && (code == QLatin1String("5") || code == QLatin1String("6") || text.contains(QLatin1String("database is locked")))))
        return ErrorKind::Busy;
    return ErrorKind::Statement;
}

void Connection::fail(const QSqlError &error, const QString &sql) {
    const bool open = isOpen();
    const ErrorKind kind = classify(error, open, m_settings.backend);
    if (kind == ErrorKind::ConnectionLost) {
        m_statements.takeAll();
        m_retired.clear();
    }
    if (m_depth > 0) m_rollbackOnly = true;
    QString message = error.databaseText().trimmed();
    if (message.isEmpty()) message = error.text().trimmed();
    if (kind == ErrorKind::Busy) message = BusyMessage;
    throw Error(kind, message, sql);
}

static std::shared_ptr<QSqlQuery> newQuery(const QSqlDatabase &database) {
    auto query = std::make_shared<QSqlQuery>(database);
    query->setForwardOnly(true);
    query->setNumericalPrecisionPolicy(QSql::HighPrecision);
    return query;
}

// PostgreSQL plans a prepared statement for the values of each of its first five runs; after
// that it may keep one plan for every value.
constexpr int ServerPlansPerRunAtFirst = 5;

namespace {

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Words that end the pattern of a "like" at its own bracket depth.
bool endsOperand(const QString &word) {
    static const QStringList words = {"and", "or", "escape", "then", "else", "end", "when", "order", "group", "limit", "union",
                                      "except", "intersect", "from", "where", "having", "as", "is", "collate", "offset", "window"};
    return words.contains(word.toLower());
}

}  // namespace

bool plannedPerRun(const QString &sql) {
    bool inPattern = false;
    int depth = 0;
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') {
            i = skipQuoted(sql, i);
            continue;
        }
        if (c == u'-' && i + 1 < sql.size() && sql.at(i + 1) == u'-') {
            while (i < sql.size() && sql.at(i) != u'\n') ++i;
            continue;
        }
        if (isWordChar(c)) {
            qsizetype end = i;
            while (end < sql.size() && isWordChar(sql.at(end))) ++end;
            const QString word = sql.mid(i, end - i);
            i = end;
            if (word.compare(QLatin1String("like"), Qt::CaseInsensitive) == 0 || word.compare(QLatin1String("ilike"), Qt::CaseInsensitive) == 0) {
                inPattern = true;
                depth = 0;
            } else if (inPattern && depth == 0 && endsOperand(word)) {
                inPattern = false;
            }
            continue;
        }
        if (inPattern) {
            if (c == u'?') return true;
            if (c == u'(') ++depth;
            if (c == u')' && --depth < 0) inPattern = false;
            if ((c == u',' || c == u';') && depth == 0) inPattern = false;
        }
        ++i;
    }
    return false;
}

std::shared_ptr<QSqlQuery> Connection::prepared(const QString &sql) {
    Kept *cached = m_statements.find(sql);
    // A statement still being read by a caller is not reused; nested use gets its own.
    const bool busy = cached && cached->query.use_count() > 1;
    if (cached && !busy) {
        if (cached->customRunsLeft != 0) {
            if (cached->customRunsLeft > 0) --cached->customRunsLeft;
            cached->query->finish();
            return cached->query;
        }
        // The server would now be free to plan it without the pattern: prepared again instead,
        // so that this run too is planned for its own values.
        retire(std::move(m_statements.take(sql)->query));
    }
    return prepareAfresh(sql, !busy);
}

std::shared_ptr<QSqlQuery> Connection::prepareAfresh(const QString &sql, bool keep) {
    if (!isOpen()) throw Error(ErrorKind::ConnectionLost, QStringLiteral("The connection is closed."), sql);
    std::shared_ptr<QSqlQuery> query = newQuery(database());
    if (!query->prepare(sql)) fail(query->lastError(), sql);
    if (keep) {
        // This run is the first of those the server plans for their values.
        const int runsLeft = m_settings.backend == Backend::Postgres && plannedPerRun(sql) ? ServerPlansPerRunAtFirst - 1 : -1;
        if (std::optional<Kept> pushedOut = m_statements.insert(sql, Kept{query, runsLeft})) retire(std::move(pushedOut->query));
    }
    return query;
}

std::shared_ptr<QSqlQuery> Connection::run(const QString &sql, const QVariantList &params) {
    std::shared_ptr<QSqlQuery> query = prepared(sql);
    for (int i = 0; i < params.size(); ++i) query->bindValue(i, toBound(m_settings.backend, params.at(i)));
    ++m_statementsRun;
    if (!query->exec()) {
        const QSqlError error = query->lastError();
        // Prepared afresh next time.
        std::optional<Kept> cached = m_statements.take(sql);
        if (cached && cached->query != query) retire(std::move(cached->query));
        query->finish();
        retire(query);
        fail(error, sql);
    }
    return query;
}

std::shared_ptr<QSqlQuery> Connection::runUnprepared(const QString &sql) {
    if (!isOpen()) throw Error(ErrorKind::ConnectionLost, QStringLiteral("The connection is closed."), sql);
    std::shared_ptr<QSqlQuery> query = newQuery(database());
    ++m_statementsRun;
    if (!query->exec(sql)) fail(query->lastError(), sql);
    return query;
}

Result Connection::queryUnprepared(const QString &sql) { return Result(runUnprepared(sql)); }

Result Connection::query(const QString &sql, const QVariantList &params) { return Result(run(sql, params)); }

Rows Connection::queryWhole(const Statement &statement) {
    if (m_settings.backend == Backend::Postgres)
        if (std::optional<Rows> streamed = streamFromServer(statement)) return std::move(*streamed);
    // Read row by row through the driver: SQLite's, asked for all rows, would copy each value into
    // a cache of its own.
    Result result(run(statement.sql, statement.params));
    Rows rows;
    const QSqlRecord record = result.record();
    for (int k = 0; k < record.count(); ++k) {
        rows.columns << record.fieldName(k);
        rows.types << record.field(k).metaType();
    }
    rows.rows = result.rows();
    return rows;
}

int Connection::execute(const QString &sql, const QVariantList &params) {
    std::shared_ptr<QSqlQuery> query = run(sql, params);
    const int affected = query->numRowsAffected();
    query->finish();
    return affected;
}

QVariant Connection::scalar(const QString &sql, const QVariantList &params) {
    Result result = query(sql, params);
    if (!result.next()) return {};
    return result.value(0);
}

qint64 Connection::insertReturningKey(const QString &insertSql, const QVariantList &params, const QString &keyColumn) {
    const QVariant key = scalar(insertSql + QStringLiteral(" RETURNING ") + keyColumn, params);
    return key.toLongLong();
}

void Connection::executeDirect(const QString &sql) { runUnprepared(sql)->finish(); }

void Connection::begin(TransactionMode mode) {
    if (m_depth == 0 && mode == TransactionMode::Alone) {
        beginAlone(std::chrono::steady_clock::now() + std::chrono::seconds(m_settings.aloneWaitSeconds));
        return;
    }
    if (m_depth++ > 0) {
        if (mode == TransactionMode::Shared) return;
        try {
            passGateAlone();  // joined: alone from here on
        } catch (...) {
            --m_depth;
            throw;
        }
        return;
    }
    m_rollbackOnly = false;
    try {
        if (m_settings.backend == Backend::Sqlite) executeDirect(QStringLiteral("BEGIN IMMEDIATE"));
        else beginAtGate();
    } catch (...) {
        m_depth = 0;
        throw;
    }
}

void Connection::commit() {
    if (m_depth == 0) return;
    if (--m_depth > 0) return;
    if (m_rollbackOnly) {
        m_rollbackOnly = false;
        try { endTransaction(QStringLiteral("ROLLBACK")); } catch (const Error &) {}
        throw Error(ErrorKind::Statement, QStringLiteral("The save was undone because one of its steps failed."));
    }
    endTransaction(QStringLiteral("COMMIT"));
}

void Connection::rollback() {
    if (m_depth == 0) return;
    if (--m_depth > 0) {
        m_rollbackOnly = true;
        return;
    }
    m_rollbackOnly = false;
    m_statements.forEach([](const Kept &k) { k.query->finish(); });
    try { endTransaction(QStringLiteral("ROLLBACK")); } catch (const Error &) {}
}

void Connection::endTransaction(const QString &sql) {
    // The server frees a statement only outside an aborted transaction: after this one ends,
    // whether the COMMIT or ROLLBACK itself went through or not.
    const auto freeRetired = qScopeGuard([this] { m_retired.clear(); });
    executeDirect(sql);
}

Connection &mainConnection() {
    // Closed by a post routine while Qt is still alive; static destruction would come too late.
    static Connection *connection = [] {
        auto *c = new Connection(QStringLiteral("MainConnection"));
        qAddPostRoutine([] { mainConnection().close(); });
        return c;
    }();
    return *connection;
}

}  // namespace db
