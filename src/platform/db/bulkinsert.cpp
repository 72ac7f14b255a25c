#include "platform/db/bulkinsert.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "platform/db/error.h"
#include "platform/db/money.h"

namespace db {

namespace {

// Rows to one PostgreSQL statement: each array stays a modest text.
constexpr int RowsPerStatement = 20000;
// Values bound to one statement of the embedded engine: its limit is 32,766.
constexpr int ValuesPerSqliteStatement = 30000;

// Values as a bound value reaches the server (db::toBound): text without trailing blanks, a
// date or time that is not one (an empty date box) as NULL.
QString isoText(Type type, const QVariant &value) {
    switch (type) {
    case Type::Date: return value.toDate().toString(Qt::ISODate);
    case Type::Time: return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case Type::DateTime: return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default: {
        QString text = value.toString();
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1) == u' ') --end;
        text.truncate(end);
        return text;
    }
    }
}

bool isTemporal(Type type) { return type == Type::Date || type == Type::Time || type == Type::DateTime; }

// One element of a PostgreSQL array literal.
QString arrayElement(Type type, const QVariant &value) {
    if (value.isNull() || !value.isValid()) return QStringLiteral("NULL");
    if (isTemporal(type) && isoText(type, value).isEmpty()) return QStringLiteral("NULL");
    switch (type) {
    case Type::Integer:
    case Type::BigInt:
    case Type::Bit: return QString::number(value.toLongLong());
    case Type::Money: return Money::fromVariant(value).toString(2);
    case Type::Real: return QString::number(value.toDouble(), 'g', 17);
    default: break;
    }
    QString text = isoText(type, value);
    text.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + text + u'"';
}

// keyText: text as the tables hold it, so that it compares (and uses their indexes) as they do.
QString arrayType(Type type, bool keyText = false) {
    switch (type) {
    case Type::Integer:
    case Type::Bit: return QStringLiteral("integer[]");
    case Type::BigInt: return QStringLiteral("bigint[]");
    case Type::Money:
    case Type::Numeric: return QStringLiteral("numeric[]");
    case Type::Real: return QStringLiteral("double precision[]");
    case Type::Date: return QStringLiteral("date[]");
    case Type::Time: return QStringLiteral("time[]");
    case Type::DateTime: return QStringLiteral("timestamp[]");
    default: return keyText ? QStringLiteral("citext[]") : QStringLiteral("text[]");
    }
}

QStringList names(const QList<BulkColumn> &columns) {
    QStringList list;
    for (const BulkColumn &c : columns) {
        if (c.type == Type::Blob) throw Error(ErrorKind::Statement, QStringLiteral("A picture column cannot be written in bulk: ") + c.name);
        list << c.name;
    }
    return list;
}

void insertSqlite(Connection &connection, const QString &table, const QList<BulkColumn> &columns, const QList<QVariantList> &rows) {
    // Well below SQLite's limit of 32,766 bound values; the embedded engine takes them directly,
    // so several hundred rows to an insert cost little more than one array would.
    constexpr int ValuesPerInsert = 4000;
    const int width = int(columns.size());
    const int rowsPerInsert = qMax(1, ValuesPerInsert / width);
    const QString oneRow = u'(' + placeholders(width) + u')';
    const QString target = QStringLiteral("insert into %1 (%2) values ").arg(table, names(columns).join(QStringLiteral(", ")));
    for (qsizetype first = 0; first < rows.size(); first += rowsPerInsert) {
        const qsizetype count = qMin<qsizetype>(rowsPerInsert, rows.size() - first);
        QVariantList params;
        params.reserve(count * width);
        for (qsizetype i = first; i < first + count; ++i)
            for (int c = 0; c < width; ++c) params << rows[i].value(c);
        connection.execute(target + QStringList(count, oneRow).join(u','), params);
    }
}

// "unnest(CAST(? AS type[]), ...)" with one array per column: unnest of several arrays pairs
// their elements in order, one row per position.
Statement unnested(const QList<BulkColumn> &columns, const QList<QVariantList> &rows, bool keyText) {
    QStringList arrays;
    QVariantList params;
    for (int i = 0; i < columns.size(); ++i) {
        arrays << QStringLiteral("CAST(? AS %1)").arg(arrayType(columns[i].type, keyText));
        QStringList elements;
        elements.reserve(rows.size());
        for (const QVariantList &row : rows) elements << arrayElement(columns[i].type, row.value(i));
        params << u'{' + elements.join(u',') + u'}';
    }
    return {QStringLiteral("unnest(") + arrays.join(QStringLiteral(", ")) + u')', params};
}

void insertPostgres(Connection &connection, const QString &table, const QList<BulkColumn> &columns, const QList<QVariantList> &rows) {
    const Statement values = unnested(columns, rows, false);
    connection.execute(QStringLiteral("insert into %1 (%2) select * from %3").arg(table, names(columns).join(QStringLiteral(", ")), values.sql),
                       values.params);
}

}  // namespace

Statement rowsTable(Backend backend, const QString &name, const QList<BulkColumn> &columns, const QList<QVariantList> &rows) {
    const QString head = QStringLiteral("%1 (%2) AS (").arg(name, names(columns).join(QStringLiteral(", ")));
    if (backend == Backend::Postgres) {
        const Statement values = unnested(columns, rows, true);
        return {head + QStringLiteral("select * from ") + values.sql + u')', values.params};
    }
    // The embedded engine takes the values bound one by one, as the single statements would.
    const QString oneRow = u'(' + placeholders(columns.size()) + u')';
    Statement s{head + QStringLiteral("values ") + QStringList(rows.size(), oneRow).join(u',') + u')', {}};
    for (const QVariantList &row : rows)
        for (int c = 0; c < columns.size(); ++c) s.params << row.value(c);
    return s;
}

void forEachRowsTable(Connection &connection, const QString &name, const QList<BulkColumn> &columns, const QList<QVariantList> &rows,
                      const std::function<void(const Statement &part)> &run) {
    if (rows.isEmpty()) return;
    const qsizetype perPart = connection.backend() == Backend::Postgres
                                  ? RowsPerStatement
                                  : qMax<qsizetype>(1, ValuesPerSqliteStatement / qMax<qsizetype>(1, columns.size()));
    for (qsizetype first = 0; first < rows.size(); first += perPart) run(rowsTable(connection.backend(), name, columns, rows.mid(first, perPart)));
}

void insertRows(Connection &connection, const QString &table, const QList<BulkColumn> &columns, const QList<QVariantList> &rows) {
    if (connection.backend() == Backend::Sqlite) {
        insertSqlite(connection, table, columns, rows);
        return;
    }
    for (qsizetype first = 0; first < rows.size(); first += RowsPerStatement) insertPostgres(connection, table, columns, rows.mid(first, RowsPerStatement));
}

}  // namespace db
