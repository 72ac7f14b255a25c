#include "support/shareddb.h"

#include <QDeadlineTimer>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include "platform/db/error.h"

namespace testdb {

namespace {

// Statements of the fixture itself, run beside the connection's own bookkeeping so that a case
// sees its connection's counters and kept statements as a new connection has them.
QSqlQuery run(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {}) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok = false;
    if (values.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (const QVariant &v : values) q.addBindValue(v);
        ok = ok && q.exec();
    }
    if (!ok) throw db::Error(db::ErrorKind::Statement, q.lastError().text(), sql);
    return q;
}

QString quoted(const QString &name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

QString relation(qint64 oid) { return QStringLiteral("%1::oid::regclass").arg(oid); }

// Rows inserted, updated and deleted in each table of a schema, committed or not, as the server
// counts them. Reading them opens no table; a session's counts are in by the time it has ended.
QString writesIn(const char *schema) {
    return QStringLiteral("select c.oid::bigint, pg_stat_get_tuples_inserted(c.oid) + pg_stat_get_tuples_updated(c.oid) + "
                          "pg_stat_get_tuples_deleted(c.oid) from pg_class c "
                          "where c.relnamespace = '%1'::regnamespace and c.relkind = 'r' and not c.relisshared")
        .arg(QLatin1String(schema));
}

const QString PlannerFiguresSql = QStringLiteral(
    "select c.oid::bigint, coalesce(i.indrelid, c.oid)::bigint, c.relpages, c.reltuples::text, c.relallvisible "
    "from pg_class c left join pg_index i on i.indexrelid = c.oid "
    "where c.relnamespace = 'public'::regnamespace and c.relkind in ('r', 'i')");

}  // namespace

SharedDatabase::SharedDatabase(Server server) : m_server(std::move(server)) {}

db::ConnectionSettings SharedDatabase::openAsMade(db::Connection &main, const QList<qint64> &kept) {
    if (m_name.isEmpty()) {
        makeNew(main);
        return main.settings();
    }
    const db::ConnectionSettings settings = m_server.settings(m_name);
    if (!sessionKept(main, settings)) main.open(settings);
    bool asMade = false;
    {
        const QSqlDatabase db = main.database();
        try {
            if (endOtherSessions(db, kept) && !schemaChanged(db)) {
                putBack(db, writtenTables(db), changedSequences(db));
                asMade = true;
            }
        } catch (const db::Error &) {
            // A case that left the database unfit to put back (a lost connection, a table it
            // broke) gets a new copy, as every case once did.
        }
    }
    if (asMade) return settings;
    makeNew(main);
    return main.settings();
}

// The last case's session on this database, put back as a new one has it: a new server
// process costs more here than most cases. What the session wrote is counted on the server
// before the tables are looked at.
bool SharedDatabase::sessionKept(db::Connection &main, const db::ConnectionSettings &settings) {
    const db::ConnectionSettings &was = main.settings();
    // Kept only as the run opens it: a case may have opened it with its own waits or timeouts.
    if (!main.isOpen() || was.backend != settings.backend || was.host != settings.host || was.port != settings.port ||
        was.user != settings.user || was.password != settings.password || was.database != settings.database ||
        was.commandTimeoutSeconds != settings.commandTimeoutSeconds || was.lockWaitSeconds != settings.lockWaitSeconds ||
        was.aloneWaitSeconds != settings.aloneWaitSeconds || was.idleInTransactionSeconds != settings.idleInTransactionSeconds)
        return false;
    try {
        main.resetSession();
        run(main.database(), QStringLiteral("select pg_stat_force_next_flush()"));
        return true;
    } catch (const db::Error &) {
        return false;
    }
}

void SharedDatabase::makeNew(db::Connection &main) {
    main.close();
    if (!m_name.isEmpty()) m_server.drop(m_name);
    m_name = m_server.newName();
    m_server.make(m_name);
    main.open(m_server.settings(m_name));
    recordAsMade(main.database());
}

void SharedDatabase::recordAsMade(const QSqlDatabase &db) {
    m_tables.clear();
    m_sequences.clear();
    m_figures.clear();
    {
        QSqlQuery q = run(db, QStringLiteral("select c.oid::bigint, c.relname, c.relkind from pg_class c "
                                             "where c.relnamespace = 'public'::regnamespace and c.relkind in ('r', 'S') order by c.oid"));
        while (q.next()) {
            if (q.value(2).toString() == QLatin1String("S"))
                m_sequences.append({q.value(0).toLongLong(), quoted(q.value(1).toString()), 0, false});
            else
                m_tables.append({q.value(0).toLongLong(), quoted(q.value(1).toString()), {}, {}});
        }
    }
    for (Table &t : m_tables) {
        QSqlQuery q = run(db, QStringLiteral("select json_agg(t)::text from %1 t").arg(t.name));
        q.next();
        t.fixedRows = q.value(0).toString();
    }
    {
        QHash<qint64, int> byOid;
        for (int i = 0; i < m_tables.size(); ++i) byOid.insert(m_tables[i].oid, i);
        QSqlQuery q = run(db, QStringLiteral("select conrelid::bigint, confrelid::bigint from pg_constraint where contype = 'f'"));
        while (q.next())
            if (byOid.contains(q.value(0).toLongLong())) m_tables[byOid.value(q.value(0).toLongLong())].references << q.value(1).toLongLong();
    }
    for (Sequence &s : m_sequences) {
        QSqlQuery q = run(db, QStringLiteral("select last_value, is_called from %1").arg(s.name));
        q.next();
        s.value = q.value(0).toLongLong();
        s.called = q.value(1).toBool();
    }
    QSqlQuery q = run(db, PlannerFiguresSql);
    while (q.next())
        m_figures.insert(q.value(0).toLongLong(), {q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toDouble(), q.value(4).toLongLong()});
    readWrites(db);
}

void SharedDatabase::readWrites(const QSqlDatabase &db) {
    m_tableWrites.clear();
    QSqlQuery tables = run(db, writesIn("public"));
    while (tables.next()) m_tableWrites.insert(tables.value(0).toLongLong(), tables.value(1).toLongLong());
    QSqlQuery catalogs = run(db, QStringLiteral("select sum(w) from (%1) c(oid, w)").arg(writesIn("pg_catalog")));
    catalogs.next();
    m_catalogWrites = catalogs.value(0).toLongLong();
}

// Sessions an earlier case left (a second desk, a connection it closed, the server's own upkeep)
// end before anything is looked at: what they held or were writing is settled by then.
bool SharedDatabase::endOtherSessions(const QSqlDatabase &db, const QList<qint64> &kept) {
    QStringList spared{QStringLiteral("pg_backend_pid()")};
    for (qint64 pid : kept) spared << QString::number(pid);
    const QString others = QStringLiteral("select pid from pg_stat_get_activity(null) a where a.pid not in (%1) "
                                          "and a.datid = (select oid from pg_database where datname = current_database())")
                               .arg(spared.join(QStringLiteral(", ")));
    QDeadlineTimer deadline(30000);
    for (bool asked = false; !deadline.hasExpired(); asked = true) {
        QSqlQuery q = run(db, asked ? others : QStringLiteral("select pid, pg_terminate_backend(pid) from (%1) o").arg(others));
        if (!q.next()) return true;
        QThread::msleep(2);
    }
    return false;
}

// Any row of the catalogs written since the database was as made: a table, column, index,
// view, trigger, function, temporary table or statistic made, changed or dropped.
bool SharedDatabase::schemaChanged(const QSqlDatabase &db) {
    QSqlQuery q = run(db, QStringLiteral("select sum(w) from (%1) c(oid, w)").arg(writesIn("pg_catalog")));
    q.next();
    return q.value(0).toLongLong() != m_catalogWrites;
}

// A table a case wrote (a row inserted, updated or deleted, kept or rolled back), or whose
// planner's figures, or its indexes', a vacuum changed.
QList<int> SharedDatabase::writtenTables(const QSqlDatabase &db) {
    QHash<qint64, int> byOid;
    for (int i = 0; i < m_tables.size(); ++i) byOid.insert(m_tables[i].oid, i);
    QSet<int> written;
    QSqlQuery writes = run(db, writesIn("public"));
    while (writes.next())
        if (writes.value(1).toLongLong() != m_tableWrites.value(writes.value(0).toLongLong(), -1) && byOid.contains(writes.value(0).toLongLong()))
            written.insert(byOid.value(writes.value(0).toLongLong()));
    QSqlQuery q = run(db, PlannerFiguresSql);
    while (q.next()) {
        const PlannerFigures now{q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toDouble(), q.value(4).toLongLong()};
        if (m_figures.value(q.value(0).toLongLong()) != now && byOid.contains(now.table)) written.insert(byOid.value(now.table));
    }
    QList<int> out = written.values();
    std::sort(out.begin(), out.end());
    return out;
}

QList<int> SharedDatabase::changedSequences(const QSqlDatabase &db) {
    QStringList parts;
    for (int i = 0; i < m_sequences.size(); ++i) parts << QStringLiteral("select %1, last_value, is_called from %2").arg(i).arg(m_sequences[i].name);
    QList<int> changed;
    if (parts.isEmpty()) return changed;
    QSqlQuery q = run(db, parts.join(QStringLiteral(" union all ")));
    while (q.next()) {
        const Sequence &s = m_sequences[q.value(0).toInt()];
        if (q.value(1).toLongLong() != s.value || q.value(2).toBool() != s.called) changed << q.value(0).toInt();
    }
    return changed;
}

void SharedDatabase::putBack(const QSqlDatabase &db, QList<int> tables, const QList<int> &sequences) {
    if (tables.isEmpty() && sequences.isEmpty()) return;
    // A table can be emptied only with the tables that refer to it.
    for (bool grew = true; grew;) {
        grew = false;
        for (int i = 0; i < m_tables.size(); ++i) {
            if (tables.contains(i)) continue;
            for (int j : std::as_const(tables))
                if (m_tables[i].references.contains(m_tables[j].oid)) {
                    tables << i;
                    grew = true;
                    break;
                }
        }
    }
    run(db, QStringLiteral("begin"));
    try {
        // The fixed rows go back as they were, without the triggers that would count them twice.
        run(db, QStringLiteral("set local session_replication_role = replica"));
        if (!tables.isEmpty()) {
            QStringList names;
            for (int i : std::as_const(tables)) names << m_tables[i].name;
            run(db, QStringLiteral("truncate ") + names.join(QStringLiteral(", ")));
        }
        for (int i : std::as_const(tables)) {
            const Table &t = m_tables[i];
            if (!t.fixedRows.isEmpty())
                run(db, QStringLiteral("insert into %1 overriding system value select * from json_populate_recordset(null::%1, ?::json)").arg(t.name),
                    {t.fixedRows});
        }
        for (int i : sequences) {
            const Sequence &s = m_sequences[i];
            run(db, QStringLiteral("select setval(%1, %2, %3)").arg(relation(s.oid)).arg(s.value).arg(s.called ? "true" : "false"));
        }
        for (auto it = m_figures.cbegin(); it != m_figures.cend(); ++it) {
            bool emptied = false;
            for (int i : std::as_const(tables)) emptied = emptied || m_tables[i].oid == it->table;
            if (!emptied) continue;
            run(db, QStringLiteral("update pg_class set relpages = ?, reltuples = ?::real, relallvisible = ? where oid = ?::oid"),
                {it->pages, QString::number(it->tuples, 'g', 9), it->allVisible, it.key()});
        }
        run(db, QStringLiteral("commit"));
    } catch (...) {
        run(db, QStringLiteral("rollback"));
        throw;
    }
    // The rows just put back count as written; the counts are read again once the server has them.
    run(db, QStringLiteral("select pg_stat_force_next_flush()"));
    readWrites(db);
}

}  // namespace testdb
