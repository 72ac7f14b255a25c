#pragma once
// What runs long while the upkeep begins, on a connection of its own, until end(), for the tests
// and the benchmark of a job that must have the database to itself. "transaction": a desk's
// transaction under way, which on the server holds the gate shared and on the embedded file the
// write lock. "read": a read outside any transaction that has read every table and view, as the
// backup does.
//
//   longrunning::Running what("transaction");
//   ... the upkeep begun ...
//   what.end();
#include "frame/core/modules.h"
#include "platform/db/schema.h"
#include "support/testdb.h"

namespace longrunning {

class Running {
public:
    explicit Running(const QString &what) : m_connection(QStringLiteral("Running")), m_read(what == QLatin1String("read")) {
        testdb::open(m_connection);
        if (!m_read) {
            m_connection.begin();
            m_connection.scalar("select count(*) from Stock");
            return;
        }
        m_connection.executeDirect(QStringLiteral("BEGIN"));
        const db::Schema &schema = frame::Modules::instance().schema();
        for (const db::TableDef &t : schema.tables()) m_connection.scalar(QStringLiteral("select count(*) from %1").arg(t.name));
        for (const db::ViewDef &v : schema.views()) m_connection.scalar(QStringLiteral("select count(*) from %1").arg(v.name));
    }
    ~Running() {
        try {
            end();
        } catch (const db::Error &) {
            // The server ended it already.
        }
    }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;
    void end() {
        if (m_ended) return;
        m_ended = true;
        if (m_read) m_connection.executeDirect(QStringLiteral("COMMIT"));
        else m_connection.commit();
    }

private:
    db::Connection m_connection;
    bool m_read;
    bool m_ended = false;
};

}  // namespace longrunning
