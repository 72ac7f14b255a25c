#pragma once
// The database that a test program's cases share on the test server.
//
// On this server a database per case costs far more than the case itself: every connection is
// a new server process, and every copy of the template writes its files anew. So a program's
// cases share one copy, and before each case it is put back as the template made it: stray
// sessions are ended, every table a case wrote is emptied and given back its fixed rows, the
// sequences and the planner's row counts are set back. A case that changed the schema (a
// table, view, index, function or the planner's statistics) gets a new copy of the template.
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>

#include "platform/db/connection.h"

namespace testdb {

class SharedDatabase {
public:
    struct Server {
        std::function<QString()> newName;
        std::function<void(const QString &)> make;  // a database of that name, copied from the template
        std::function<void(const QString &)> drop;
        std::function<db::ConnectionSettings(const QString &)> settings;  // to open a database of that name
    };
    explicit SharedDatabase(Server server);
    // Opens `main` on the database as the template made it and returns its settings. The
    // sessions `kept` (idle, holding nothing, their counts handed in) stay; every other ends.
    db::ConnectionSettings openAsMade(db::Connection &main, const QList<qint64> &kept = {});

private:
    struct Table {
        qint64 oid = 0;
        QString name;
        QString fixedRows;  // as JSON, when there are any
        QList<qint64> references;  // tables this one refers to by a foreign key
    };
    struct Sequence {
        qint64 oid = 0;
        QString name;
        qint64 value = 0;
        bool called = false;
    };
    struct PlannerFigures {
        qint64 table = 0;  // the table itself, or the table of an index
        qint64 pages = 0;
        double tuples = 0;
        qint64 allVisible = 0;
        bool operator==(const PlannerFigures &) const = default;
    };

    bool sessionKept(db::Connection &main, const db::ConnectionSettings &settings);
    void makeNew(db::Connection &main);
    void recordAsMade(const QSqlDatabase &db);
    void readWrites(const QSqlDatabase &db);
    bool endOtherSessions(const QSqlDatabase &db, const QList<qint64> &kept);
    bool schemaChanged(const QSqlDatabase &db);
    QList<int> writtenTables(const QSqlDatabase &db);
    QList<int> changedSequences(const QSqlDatabase &db);
    void putBack(const QSqlDatabase &db, QList<int> tables, const QList<int> &sequences);

    Server m_server;
    QString m_name;
    QList<Table> m_tables;
    QList<Sequence> m_sequences;
    QHash<qint64, PlannerFigures> m_figures;  // by relation
    // Rows written so far, as the server counts them: by table, and in all the catalogs.
    QHash<qint64, qint64> m_tableWrites;
    qint64 m_catalogWrites = 0;
};

}  // namespace testdb
