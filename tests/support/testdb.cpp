#include "support/testdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <memory>

#include "frame/core/modules.h"
#include "frame/core/passwords.h"
#include "platform/db/error.h"
#include "support/allschemas.h"
#include "support/otherdesk.h"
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

static QStringList &createdDatabases() {
    static QStringList names;
    return names;
}

// One connection to the server's own database serves the program's making, dropping and
// ending of databases: on this machine a server process costs more to start than most cases.
static void dropCreatedDatabases();

static db::Connection &serverAdmin() {
    static db::Connection admin(QStringLiteral("testdb-admin"));
    static const bool closedAtEnd = (qAddPostRoutine(dropCreatedDatabases), true);
    Q_UNUSED(closedAtEnd);
    if (!admin.isOpen()) admin.open(serverSettings(QStringLiteral("postgres")));
    return admin;
}

static void dropCreatedDatabases() {
    if (!createdDatabases().isEmpty()) {
        db::mainConnection().close();
        try {
            for (const QString &name : createdDatabases()) serverAdmin().executeDirect(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
        } catch (...) {
        }
    }
    serverAdmin().close();
}

// Databases this program made on the server, dropped when it ends.
static void rememberCreated(const QString &name) {
    serverAdmin();
    if (!createdDatabases().contains(name)) createdDatabases() << name;
}

static void runOnServer(const QString &sql) {
    try {
        serverAdmin().executeDirect(sql);
    } catch (const db::Error &) {
        // A case may have ended every session on the server, this one too: once more on a new one.
        serverAdmin().close();
        serverAdmin().executeDirect(sql);
    }
}

static void buildServerTemplate(const QString &name, Contents contents) {
    runOnServer(QStringLiteral("CREATE DATABASE %1").arg(name));
    db::Connection c(QStringLiteral("testdb-template"));
    c.open(serverSettings(name));
    c.executeDirect(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
    if (contents == WholeSchema) frame::createOrUpgradeDatabase(c);
}

// scripts/test names its run (WELKARA_TEST_PGRUN) on a server it made for that run alone, so
// every program of the run has the same schema: they share one template per kind, built by
// the first program to need it while the others wait, in place of one per program.
static QString sharedServerTemplate(const QString &run, Contents contents) {
    static const QRegularExpression plainName(QStringLiteral("^[a-z0-9_]{1,40}$"));
    if (!plainName.match(run).hasMatch()) qFatal("WELKARA_TEST_PGRUN must be lower-case letters, digits and underscores.");
    const QString name = QStringLiteral("%1_%2").arg(QLatin1String(contents == WholeSchema ? "wk_runtpl" : "wk_runtple"), run);
    db::Connection &admin = serverAdmin();
    const int lockKey = contents == WholeSchema ? 770101 : 770102;
    admin.scalar(QStringLiteral("select pg_advisory_lock(?)"), {lockKey});
    if (admin.scalar(QStringLiteral("select count(*) from pg_database where datname = ?"), {name}).toInt() == 0) {
        // Built under a name of its own and renamed when whole: a program that fails halfway
        // leaves no template the others would copy.
        const QString building = uniqueName("wk_tplb");
        rememberCreated(building);
        buildServerTemplate(building, contents);
        admin.executeDirect(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, name));
        createdDatabases().removeAll(building);
    }
    admin.scalar(QStringLiteral("select pg_advisory_unlock(?)"), {lockKey});
    return name;
}

// A template of the whole schema, built once per test program and backend (on the server of
// scripts/test, once per run), copied for each test case.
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
    } else if (const QString run = qEnvironmentVariable("WELKARA_TEST_PGRUN"); !run.isEmpty()) {
        name = sharedServerTemplate(run, contents);
    } else {
        name = uniqueName(contents == WholeSchema ? "wk_tpl" : "wk_tple");
        rememberCreated(name);
        buildServerTemplate(name, contents);
    }
    return name;
}

db::ConnectionSettings fresh(Contents contents) { return fresh(backend(), contents); }

// The program's cases share one database on the server per kind of contents.
static SharedDatabase &sharedDatabase(const QString &tpl, Contents contents) {
    static std::unique_ptr<SharedDatabase> shared[2];
    std::unique_ptr<SharedDatabase> &it = shared[contents];
    if (!it) {
        it = std::make_unique<SharedDatabase>(SharedDatabase::Server{
            [] { return uniqueName("wk_case"); },
            [tpl](const QString &name) {
                runOnServer(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(name, tpl));
                rememberCreated(name);
            },
            [](const QString &name) {
                runOnServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
                createdDatabases().removeAll(name);
            },
            serverSettings});
    }
    return *it;
}

// The other desk's connection and, while it is open on the server, its session there.
static db::Connection &otherDeskConnection() {
    static db::Connection desk(QStringLiteral("otherdesk"));
    return desk;
}
static qint64 g_otherDeskSession = 0;

// Its session on the server, asked without a statement kept: the desk starts as new.
static qint64 sessionOf(db::Connection &desk) {
    db::Result r = desk.queryUnprepared(QStringLiteral("select pg_backend_pid()"));
    return r.next() ? r.value(0).toLongLong() : 0;
}

db::ConnectionSettings fresh(db::Backend backend, Contents contents) {
    // Tests seed and sign in users by the hundred; the full cost of a hash is tested on its own.
    frame::testing::useLeastPasswordCost();
    const QString tpl = templateName(backend, contents);
    if (backend == db::Backend::Sqlite) {
        db::mainConnection().close();
        g_current = {};
        g_current.sqliteFile = tempDir().filePath(uniqueName("case") + QStringLiteral(".sqlite"));
        QFile::copy(tpl, g_current.sqliteFile);
        QFile::setPermissions(g_current.sqliteFile, QFile::ReadOwner | QFile::WriteOwner);
        db::mainConnection().open(g_current);
    } else {
        const bool deskKept = g_otherDeskSession != 0 && otherDeskConnection().isOpen();
        g_current = sharedDatabase(tpl, contents).openAsMade(db::mainConnection(), deskKept ? QList<qint64>{g_otherDeskSession} : QList<qint64>{});
    }
    return g_current;
}

db::ConnectionSettings current() { return g_current; }

void open(db::Connection &connection) { connection.open(g_current); }

static bool onCurrent(const db::ConnectionSettings &s) {
    return s.backend == g_current.backend && s.host == g_current.host && s.port == g_current.port && s.user == g_current.user &&
           s.database == g_current.database && s.sqliteFile == g_current.sqliteFile;
}

db::Connection &otherDesk() {
    db::Connection &desk = otherDeskConnection();
    if (g_current.backend == db::Backend::Postgres && g_otherDeskSession != 0 && desk.isOpen() && onCurrent(desk.settings())) {
        try {
            // Still there: a case may have ended the server's sessions, or the database with them.
            if (sessionOf(desk) == g_otherDeskSession) return desk;
        } catch (const db::Error &) {
        }
    }
    g_otherDeskSession = 0;
    desk.open(g_current);
    if (g_current.backend == db::Backend::Postgres) g_otherDeskSession = sessionOf(desk);
    return desk;
}

void otherDeskDone() {
    db::Connection &desk = otherDeskConnection();
    if (g_otherDeskSession != 0 && desk.isOpen()) {
        try {
            // As a session that ended: no lock, setting, temporary table or statement left, and
            // the rows it wrote counted on the server, where the next case looks for them.
            desk.resetSession();
            desk.executeDirect(QStringLiteral("select pg_stat_force_next_flush()"));
            return;
        } catch (const db::Error &) {
            // Left inside a transaction, or gone: closed, as every use once was.
        }
    }
    g_otherDeskSession = 0;
    desk.close();
}

void killMainConnection() {
    db::Connection &main = db::mainConnection();
    if (g_current.backend == db::Backend::Postgres) {
        const qint64 pid = main.scalar(QStringLiteral("select pg_backend_pid()")).toLongLong();
        serverAdmin().scalar(QStringLiteral("select pg_terminate_backend(?)"), {pid});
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
