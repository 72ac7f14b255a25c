/*
 * Writes and reads rows of General on behalf of one owner, which is either a workstation or a
 * user's test details. The constructor fixes a condition with its bound key, which limits what is
 * deleted, updated and read, and a stamp of the same key columns, which is written on every
 * inserted row. The two must agree, or an owner could not find its own rows again. Column names go
 * into the SQL text, so they pass a fixed list first, while values are bound.
 */
#include "frame/data/generaltable.h"

#include "frame/core/session.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/dialect.h"
#include "platform/db/identifier.h"

namespace frame {

namespace {

// The names a caller may use. A column added to the table has to be added here too, and in
// columnType when it is not text.
const QStringList &generalColumns() {
    static const QStringList columns{"SNO", "Dat", "Details", "A1", "B1", "C1", "D1", "E1", "F1", "G1", "H1",
                                     "A2", "B2", "Des", "Typ", "CompN", "UID"};
    return columns;
}

QString checkedColumn(const QString &name) { return db::checkedIdentifier(name, generalColumns()); }

// Keys are in upper case because the name is folded before the look-up, so "Dat" finds "DAT". A
// column not listed is written as text.
db::Type columnType(const QString &name) {
    static const QHash<QString, db::Type> types{{"SNO", db::Type::Integer}, {"UID", db::Type::Integer}, {"DAT", db::Type::Date},
                                               {"A2", db::Type::Money},     {"B2", db::Type::Money}};
    return types.value(name.toUpper(), db::Type::Text);
}

}  // namespace

const QString GeneralTable::TestDetailsKind = QStringLiteral("3092");

GeneralTable::GeneralTable(const QString &computerName, db::Connection &connection)
    : GeneralTable(connection, QStringLiteral("CompN = ?"), {computerName.isEmpty() ? session().computerName : computerName}, {}) {
    // Taken from the key already stored, so the name written on rows is the one the condition
    // looks for.
    m_stamp = {{QStringLiteral("CompN"), m_key.first()}};
}

GeneralTable::GeneralTable(db::Connection &connection, QString condition, QVariantList key, GeneralValues stamp)
    : m_connection(connection), m_condition(std::move(condition)), m_key(std::move(key)), m_stamp(std::move(stamp)) {}

GeneralTable GeneralTable::forTestDetails(int userId, db::Connection &connection) {
    // The key's values follow the order of the two placeholders: user first, then kind. The stamp
    // names its columns, so its order is free.
    return GeneralTable(connection, QStringLiteral("UID = ? and Typ = ?"), {userId, TestDetailsKind},
                        {{QStringLiteral("UID"), userId}, {QStringLiteral("Typ"), TestDetailsKind}});
}

QString GeneralTable::columnsChecked(const QStringList &columns) const {
    QStringList checked;
    for (const QString &c : columns) checked << checkedColumn(c);
    return checked.join(QStringLiteral(", "));
}

int GeneralTable::clear() { return m_connection.execute(QStringLiteral("delete from General where ") + m_condition, m_key); }

void GeneralTable::append(const GeneralValues &values) {
    QStringList columns, marks;
    QVariantList params;
    auto add = [&](const QString &column, const QVariant &value) {
        columns << checkedColumn(column);
        marks << QStringLiteral("?");
        params << value;
    };
    for (const auto &[column, value] : values) {
        // An owner column given by the caller is dropped, whatever its case, and the stamp's value
        // is written instead. Otherwise the column would stand twice in the insert, or the row
        // could land under another owner.
        bool stamped = false;
        for (const auto &[key, keyValue] : m_stamp) stamped = stamped || key.compare(column, Qt::CaseInsensitive) == 0;
        if (!stamped) add(column, value);
    }
    for (const auto &[key, keyValue] : m_stamp) add(key, keyValue);
    m_connection.execute(QStringLiteral("insert into General (%1) values (%2)").arg(columns.join(QStringLiteral(", ")), marks.join(u',')), params);
}

// The stamp's columns are added after the caller's, and its values are added to each row in the
// same order. Unlike append(), nothing filters the caller's list, so it must not name an owner
// column.
void GeneralTable::appendRows(const QStringList &columns, const QList<QVariantList> &rows) {
    QList<db::BulkColumn> targets;
    for (const QString &c : columns) targets.append({checkedColumn(c), columnType(c)});
    for (const auto &[key, keyValue] : m_stamp) targets.append({checkedColumn(key), columnType(key)});
    QList<QVariantList> stamped;
    stamped.reserve(rows.size());
    for (const QVariantList &row : rows) {
        // Checked in debug builds only. A row of another length would shift the stamped values
        // onto the wrong columns.
        Q_ASSERT(row.size() == columns.size());
        QVariantList values = row;
        for (const auto &[key, keyValue] : m_stamp) values << keyValue;
        stamped.append(std::move(values));
    }
    db::insertRows(m_connection, QStringLiteral("General"), targets, stamped);
}

// For a workstation and the columns SNO and A2 this gives "insert into General (SNO, A2, CompN)
// select q.*, ? from (...) q". Because q.* is matched by position, the query must return exactly
// the listed columns, in that order.
int GeneralTable::appendFromQuery(const QStringList &columns, const QString &select, const QVariantList &params) {
    QStringList targets, stampMarks;
    for (const QString &c : columns) targets << checkedColumn(c);
    QVariantList all;
    for (const auto &[key, keyValue] : m_stamp) {
        targets << key;
        stampMarks << QStringLiteral("?");
        all << keyValue;
    }
    // The owner's key follows the query's columns; its marks come first in the text, so they are bound first.
    const QString sql = QStringLiteral("insert into General (%1) select q.*, %2 from (%3) q")
                            .arg(targets.join(QStringLiteral(", ")), stampMarks.join(QStringLiteral(", ")), select);
    return m_connection.execute(sql, all + params);
}

int GeneralTable::complete(int sno, const GeneralValues &values) {
    // With no values the set clause would be empty and the statement invalid.
    if (values.isEmpty()) return 0;
    QStringList assignments;
    QVariantList params;
    for (const auto &[column, value] : values) {
        assignments << checkedColumn(column) + QStringLiteral(" = ?");
        params << value;
    }
    // Bound in the order of the marks: the new values, then SNO, then the owner's key. More than
    // one row changes if the owner has repeated an SNO.
    params << sno;
    params += m_key;
    return m_connection.execute(QStringLiteral("update General set %1 where SNO = ? and %2").arg(assignments.join(QStringLiteral(", ")), m_condition),
                                params);
}

db::Result GeneralTable::read(const QStringList &columns, const QStringList &orderBy) {
    QString sql = QStringLiteral("select %1 from General where %2").arg(columnsChecked(columns), m_condition);
    // An empty list leaves the order to the database.
    if (!orderBy.isEmpty()) sql += QStringLiteral(" order by ") + columnsChecked(orderBy);
    return m_connection.query(sql, m_key);
}

db::Result GeneralTable::readSums(const QStringList &groupBy, const QStringList &summed) {
    QStringList sums;
    for (const QString &c : summed) {
        const QString column = checkedColumn(c);
        // The sum keeps its column's own name, so callers can read it as "A2" just as they would
        // from read().
        sums << QStringLiteral("%1 as %2").arg(db::dialect::moneySum(m_connection.backend(), column), column);
    }
    const QString groups = columnsChecked(groupBy);
    // %1 stands in three places, so the selected, grouped and sorted columns are the same. Both
    // lists need at least one column, or the select list would have a stray comma.
    return m_connection.query(QStringLiteral("select %1, %2 from General where %3 group by %1 order by %1").arg(groups, sums.join(QStringLiteral(", ")), m_condition),
                              m_key);
}

}  // namespace frame
