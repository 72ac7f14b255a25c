#pragma once
// The server's own autovacuum at work on one table of the current database, as it often is on a
// large table, for as long as this lives (PostgreSQL only). The table's dead rows are the
// caller's; the table is given settings that make the autovacuum take it at once and go slowly
// (a pause after every page), so it runs well past any job the test times against it. The test
// server runs without autovacuum: it is turned on server-wide for this while only, with every
// other table's thresholds out of reach, so no other database on the server is vacuumed or
// analysed meanwhile; on its end the server's settings are put back and the worker ended.
//
//   testsupport::AutovacuumAt vacuum(conn(), "IssueDetTemp");
//   QVERIFY2(vacuum.working(), qPrintable(vacuum.why()));
#include <QDeadlineTimer>
#include <QThread>

#include "platform/db/connection.h"

namespace testsupport {

class AutovacuumAt {
public:
    AutovacuumAt(db::Connection &c, const QString &table) : m_c(c), m_table(table.toLower()) {
        m_c.executeDirect(QStringLiteral("alter table %1 set (autovacuum_vacuum_threshold = 0, autovacuum_vacuum_scale_factor = 0, "
                                         "autovacuum_vacuum_cost_delay = 100, autovacuum_vacuum_cost_limit = 1)")
                              .arg(m_table));
        // The dead rows counted where the autovacuum looks for them.
        m_c.scalar(QStringLiteral("select pg_stat_force_next_flush()"));
        for (const auto &[name, value] : serverSettings()) m_c.executeDirect(QStringLiteral("alter system set %1 = %2").arg(name, value));
        m_c.scalar(QStringLiteral("select pg_reload_conf()"));
    }
    ~AutovacuumAt() {
        try {
            for (const auto &setting : serverSettings()) m_c.executeDirect(QStringLiteral("alter system reset %1").arg(setting.first));
            m_c.scalar(QStringLiteral("select pg_reload_conf()"));
            m_c.scalar(QStringLiteral("select pg_terminate_backend(pid) from pg_stat_activity where backend_type = 'autovacuum worker' "
                                      "and datname = current_database()"));
        } catch (const db::Error &e) {
            qWarning("the server's autovacuum settings were not put back: %s", e.what());
        }
    }
    AutovacuumAt(const AutovacuumAt &) = delete;
    AutovacuumAt &operator=(const AutovacuumAt &) = delete;

    // Whether the autovacuum was seen vacuuming the table within half a minute.
    bool working() {
        const QString seen = QStringLiteral("select count(*) from pg_stat_activity where backend_type = 'autovacuum worker' "
                                            "and datname = current_database() and query like 'autovacuum: VACUUM %' and query like ?");
        for (QDeadlineTimer deadline(30000); !deadline.hasExpired(); QThread::msleep(50))
            if (m_c.scalar(seen, {QStringLiteral("%.") + m_table}).toLongLong() > 0) return true;
        return false;
    }
    // What the server says of its autovacuum, for a test's message when it never worked.
    QString why() {
        return QStringLiteral("no autovacuum seen on %1; the server's autovacuum is %2 (from %3)")
            .arg(m_table, m_c.scalar("select setting from pg_settings where name = 'autovacuum'").toString(),
                 m_c.scalar("select source from pg_settings where name = 'autovacuum'").toString());
    }

private:
    // On, visiting each database every second, with every table's thresholds but this one's
    // (which it sets for itself) out of reach.
    static QList<std::pair<QString, QString>> serverSettings() {
        return {{QStringLiteral("autovacuum"), QStringLiteral("on")},
                {QStringLiteral("autovacuum_naptime"), QStringLiteral("1")},
                {QStringLiteral("autovacuum_vacuum_threshold"), QStringLiteral("2147483647")},
                {QStringLiteral("autovacuum_analyze_threshold"), QStringLiteral("2147483647")},
                {QStringLiteral("autovacuum_vacuum_insert_threshold"), QStringLiteral("-1")}};
    }

    db::Connection &m_c;
    QString m_table;
};

}  // namespace testsupport
