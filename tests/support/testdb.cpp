#include "support/testdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <memory>

#include "frame/core/modules.h"
#include "frame/core/passwords.h"
#include "platform/db/error.h"
#include "support/allschemas.h"
#include "support/shareddb.h"

namespace testdb {

static db::ConnectionSettings g_current;

db::Backend backend() {
    const QByteArray name = qgetenv("WELKARA_TEST_BACKEND");
    return name == "postgres" ? db::Backend::Postgres : db::Backend::Sqlite;
}

bool available(db::Backend backend) {
    return backend == db::Backend::Sqlite ||
           (!qEnvironmentVariableIsEmpty("WELKARA_TEST_PGHOST") && qEnvironmentVariableIntValue("WELKARA_TEST_PGPORT") != 0);
}

static QTemporaryDir &tempDir() {
    static QTemporaryDir dir;
    return dir;
}

db::ConnectionSettings serverSettings(const QString &database) {
    db::ConnectionSettings s;
    s.backend = db::Backend::Postgres;
    s.host = qEnvironmentVariable("WELKARA_TEST_PGHOST");
    s.port = qEnvironmentVariableIntValue("WELKARA_TEST_PGPORT");
    s.user = qEnvironmentVariable("WELKARA_TEST_PGUSER");
    s.database = database;
    if (s.host.isEmpty() || s.port == 0)
        qFatal("WELKARA_TEST_PGHOST/WELKARA_TEST_PGPORT are not set: run the tests through scripts/test.");
    return s;
}

static QString uniqueName(const char *prefix) {
    static int counter = 0;
    return QStringLiteral("%1_%2_%3").arg(QLatin1String(prefix)).arg(QCoreApplication::applicationPid()).arg(++counter);
}

// A template of the whole schema, built once per test program and backend, copied for each test case.
static QString templateName(db::Backend backend, Contents contents) {
    static QString built[2][2];
    QString &name = built[backend == db::Backend::Postgres][contents];
    if (!name.isEmpty()) return name;
    testsupport::registerAllSchemas();
    if (backend == db::Backend::Sqlite) {
        name = tempDir().filePath(contents == WholeSchema ? QStringLiteral("template-schema.sqlite") : QStringLiteral("template-empty.sqlite"));
        db::Connection c(QStringLiteral("testdb-template"));
        db::ConnectionSettings s;
        s.sqliteFile = name;
        c.open(s);
        if (contents == WholeSchema) frame::createOrUpgradeDatabase(c);
        c.executeDirect(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        c.executeDirect(QStringLiteral("PRAGMA journal_mode=DELETE"));
    } else {
        name = uniqueName(contents == WholeSchema ? "wk_tpl" : "wk_tple");
        {
            db::Connection admin(QStringLiteral("testdb-admin"));
            admin.open(serverSettings(QStringLiteral("postgres")));
            admin.executeDirect(QStringLiteral("CREATE DATABASE %1").arg(name));
        }
        db::Connection c(QStringLiteral("testdb-template"));
        c.open(serverSettings(name));
        c.executeDirect(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
        if (contents == WholeSchema) frame::createOrUpgradeDatabase(c);
    }
    return name;
}

static QStringList &createdDatabases() {
    static QStringList names;
    return names;
}

static void dropCreatedDatabases() {
    if (createdDatabases().isEmpty()) return;
    db::mainConnection().close();
    try {
        db::Connection admin(QStringLiteral("testdb-cleanup"));
        admin.open(serverSettings(QStringLiteral("postgres")));
        for (const QString &name : createdDatabases()) admin.executeDirect(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    } catch (...) {
    }
}

db::ConnectionSettings fresh(Contents contents) { return fresh(backend(), contents); }

static void runOnServer(const QString &sql) {
    db::Connection admin(QStringLiteral("testdb-admin"));
    admin.open(serverSettings(QStringLiteral("postgres")));
    admin.executeDirect(sql);
}

// The program's cases share one database on the server per kind of contents.
static SharedDatabase &sharedDatabase(const QString &tpl, Contents contents) {
    static std::unique_ptr<SharedDatabase> shared[2];
    std::unique_ptr<SharedDatabase> &it = shared[contents];
    if (!it) {
        static const bool cleanupRegistered = (qAddPostRoutine(dropCreatedDatabases), true);
        Q_UNUSED(cleanupRegistered);
        if (!createdDatabases().contains(tpl)) createdDatabases() << tpl;
        it = std::make_unique<SharedDatabase>(SharedDatabase::Server{
            [] { return uniqueName("wk_case"); },
            [tpl](const QString &name) {
                runOnServer(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(name, tpl));
                createdDatabases() << name;
            },
            [](const QString &name) {
                runOnServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
                createdDatabases().removeAll(name);
            },
            serverSettings});
    }
    return *it;
}

db::ConnectionSettings fresh(db::Backend backend, Contents contents) {
    // Tests seed and sign in users by the hundred; the full cost of a hash is tested on its own.
    frame::testing::useLeastPasswordCost();
    db::mainConnection().close();
    const QString tpl = templateName(backend, contents);
    if (backend == db::Backend::Sqlite) {
        g_current = {};
        g_current.sqliteFile = tempDir().filePath(uniqueName("case") + QStringLiteral(".sqlite"));
        QFile::copy(tpl, g_current.sqliteFile);
        QFile::setPermissions(g_current.sqliteFile, QFile::ReadOwner | QFile::WriteOwner);
        db::mainConnection().open(g_current);
    } else {
        g_current = sharedDatabase(tpl, contents).openAsMade(db::mainConnection());
    }
    return g_current;
}

db::ConnectionSettings current() { return g_current; }

void open(db::Connection &connection) { connection.open(g_current); }

void killMainConnection() {
    db::Connection &main = db::mainConnection();
    if (g_current.backend == db::Backend::Postgres) {
        const qint64 pid = main.scalar(QStringLiteral("select pg_backend_pid()")).toLongLong();
        db::Connection admin(QStringLiteral("testdb-killer"));
        admin.open(serverSettings(QStringLiteral("postgres")));
        admin.scalar(QStringLiteral("select pg_terminate_backend(?)"), {pid});
    } else {
        main.database().close();
    }
}

bool refusedAsDuplicate(const QString &sql, const QVariantList &values) {
    try {
        db::mainConnection().execute(sql, values);
    } catch (const db::Error &e) {
        if (e.isUniqueViolation()) return true;
        throw;
    }
    return false;
}

}  // namespace testdb
