/*
 * Builds and runs the SQL for one owner's rows of a work table. Apart from insert, the statements
 * limit themselves to that owner through ownerCondition() and ownerParams(), whose columns and
 * values must stay in the same order because marks are bound by position. Table and column names
 * go into the text only after checkedIdentifier, and values are bound.
 */
#include "frame/data/workrows.h"

#include "frame/core/session.h"
#include "frame/data/renumbercolumn.h"
#include "platform/db/identifier.h"
#include "platform/db/statement.h"

namespace frame {

namespace {

const QString Owner = QStringLiteral("UID = ? and CompN = ?");

}  // namespace

WorkRows::WorkRows(const QString &table, db::Connection &connection)
    : m_table(db::checkedIdentifier(table)), m_connection(connection) {}

WorkRows::WorkRows(const QString &table, int userId, const QString &computerName, db::Connection &connection)
    : m_table(db::checkedIdentifier(table)), m_connection(connection), m_ownOwner(true), m_userId(userId),
      m_computerName(computerName) {}

// An empty owner map does not mean every row: the methods test m_owner for emptiness and then fall
// back to the session's user and desk.
WorkRows::WorkRows(const QString &table, const QVariantMap &owner, db::Connection &connection)
    : m_table(db::checkedIdentifier(table)), m_connection(connection), m_owner(owner) {}

int WorkRows::ownerUser() const { return m_ownOwner ? m_userId : session().userId; }
QString WorkRows::ownerDesk() const { return m_ownOwner ? m_computerName : session().computerName; }

QString WorkRows::ownerCondition() const {
    if (m_owner.isEmpty()) return Owner;
    QStringList terms;
    // A QVariantMap iterates by ascending key and values() follows the same order. Owner columns
    // CompN and Desk give "CompN = ? and Desk = ?" with their values in that order.
    for (auto it = m_owner.cbegin(); it != m_owner.cend(); ++it) terms << db::checkedIdentifier(it.key()) + QStringLiteral(" = ?");
    return terms.join(QStringLiteral(" and "));
}

QVariantList WorkRows::ownerParams() const {
    if (m_owner.isEmpty()) return {ownerUser(), ownerDesk()};
    return m_owner.values();
}

// The given values must not name sno or an owning column: it would then stand twice in the column
// list and the insert would fail.
void WorkRows::insert(int sno, const QVariantMap &values) {
    QStringList columns{QStringLiteral("sno")};
    QVariantList params{sno};
    if (m_owner.isEmpty()) {
        columns << QStringLiteral("UID") << QStringLiteral("CompN");
        params << ownerUser() << ownerDesk();
    } else {
        for (auto it = m_owner.cbegin(); it != m_owner.cend(); ++it) columns << db::checkedIdentifier(it.key());
        params << m_owner.values();
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << db::checkedIdentifier(it.key());
        params << it.value();
    }
    const QString marks = db::placeholders(columns.size());
    m_connection.execute(QStringLiteral("insert into %1 (%2) values (%3)").arg(m_table, columns.join(u','), marks), params);
}

int WorkRows::update(int sno, const QVariantMap &values) {
    if (values.isEmpty()) return 0;
    QStringList sets;
    QVariantList params;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        sets << db::checkedIdentifier(it.key()) + QStringLiteral(" = ?");
        params << it.value();
    }
    // Follows the order of the marks in the statement: the set values, then sno, then the owner.
    params << sno << ownerParams();
    return m_connection.execute(QStringLiteral("update %1 set %2 where sno = ? and %3").arg(m_table, sets.join(u','), ownerCondition()),
                                params);
}

void WorkRows::setAll(const QVariantMap &values) {
    // An empty set list would not be valid SQL.
    if (values.isEmpty()) return;
    QStringList sets;
    QVariantList params;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        sets << db::checkedIdentifier(it.key()) + QStringLiteral(" = ?");
        params << it.value();
    }
    params << ownerParams();
    m_connection.execute(QStringLiteral("update %1 set %2 where %3").arg(m_table, sets.join(u','), ownerCondition()), params);
}

void WorkRows::removeLine(int sno) {
    m_connection.execute(QStringLiteral("delete from %1 where sno = ? and %2").arg(m_table, ownerCondition()), QVariantList{sno} + ownerParams());
}

void WorkRows::removeAll() {
    m_connection.execute(QStringLiteral("delete from %1 where %2").arg(m_table, ownerCondition()), ownerParams());
}

void WorkRows::renumber() {
    // Lines keep their order; a number only ever moves down into a gap, so the key
    // (UID, CompN, sno) never meets a row still to be renumbered.
    RenumberColumn(m_connection, m_table, QStringLiteral("sno"), ownerCondition(), ownerParams());
}

int WorkRows::count() const {
    return m_connection.scalar(QStringLiteral("select count(*) from %1 where %2").arg(m_table, ownerCondition()), ownerParams())
        .toInt();
}

// Only builds the statement. The owner's values are taken now, so a later change of session does
// not alter it.
db::Statement WorkRows::rows(const QStringList &columns) const {
    QStringList checked;
    for (const QString &c : columns) checked << db::checkedIdentifier(c);
    return {QStringLiteral("select %1 from %2 where %3 order by sno").arg(checked.join(u','), m_table, ownerCondition()), ownerParams()};
}

}  // namespace frame
