/*
 * Writes the SQL fragments that SQLite and PostgreSQL spell differently, and converts values on
 * their way in and out. The builders keep no state and paste their arguments into the text as they
 * stand, so they take column names and expressions, while values belong in bound parameters. On
 * SQLite dates are ISO text cut by position, and money is totalled in whole hundredths; PostgreSQL
 * works on its own date and numeric types. Connection::run passes each parameter through toBound,
 * and toDate, toDateTime and toTime read back either a typed value or its text.
 */
#include "platform/db/dialect.h"

#include "platform/db/identifier.h"

namespace db {

QString backendName(Backend backend) { return backend == Backend::Sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"); }

namespace dialect {

// A zero denominator turns into NULL, and so does the quotient, where PostgreSQL would otherwise
// fail the whole statement. A caller that needs a number must coalesce it.
QString divide(const QString &numerator, const QString &denominator) {
    // SQLite keeps CAST(5 AS NUMERIC) an integer and 5 / 10 would still give 0: the product
    // with 1.0 makes it a real there and stays an exact numeric on PostgreSQL.
    return QStringLiteral("(CAST(%1 AS NUMERIC) * 1.0 / NULLIF(%2, 0))").arg(numerator, denominator);
}

// The place of the nulls is spelled out because the defaults differ: SQLite takes NULL as the
// smallest value, PostgreSQL as the largest.
static QString order(const QString &expr, bool descending, const char *nulls) {
    return expr + (descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC")) + QLatin1String(nulls);
}
QString orderNullsFirst(const QString &expr, bool descending) { return order(expr, descending, " NULLS FIRST"); }
QString orderNullsLast(const QString &expr, bool descending) { return order(expr, descending, " NULLS LAST"); }

bool sortsRowsInProgram(Backend backend) { return backend == Backend::Postgres; }

// One NULL part makes the whole text NULL, so parts that may be missing need a coalesce of their
// own.
QString concat(const QStringList &parts) { return u'(' + parts.join(QStringLiteral(" || ")) + u')'; }

// SQLite's 'now' is UTC; without 'localtime' the date would be wrong for the hours between local
// and UTC midnight.
QString currentDate(Backend backend) {
    return backend == Backend::Sqlite ? QStringLiteral("date('now','localtime')") : QStringLiteral("CURRENT_DATE");
}

QString dateOf(Backend backend, const QString &expr) {
    return backend == Backend::Sqlite ? QStringLiteral("substr(%1, 1, 10)").arg(expr) : QStringLiteral("CAST(%1 AS DATE)").arg(expr);
}

// A missing time counts as midnight, but a missing date leaves the result NULL.
QString dateAndTime(Backend backend, const QString &dateExpr, const QString &timeExpr) {
    // SQLite keeps both as ISO text, and a bound date-time arrives as "yyyy-MM-dd HH:mm:ss".
    return backend == Backend::Sqlite ? QStringLiteral("(%1 || ' ' || coalesce(%2, '00:00:00'))").arg(dateExpr, timeExpr)
                                      : QStringLiteral("(%1 + coalesce(%2, time '00:00:00'))").arg(dateExpr, timeExpr);
}

// The year, month and day are cut from fixed places in "2024-03-15": 1 to 4, 6 to 7 and 9 to 10.
// The cast makes "03" the number 3, as EXTRACT gives it.
QString yearOf(Backend backend, const QString &expr) {
    return backend == Backend::Sqlite ? QStringLiteral("CAST(substr(%1, 1, 4) AS INTEGER)").arg(expr)
                                      : QStringLiteral("CAST(EXTRACT(YEAR FROM %1) AS INTEGER)").arg(expr);
}

QString monthOf(Backend backend, const QString &expr) {
    return backend == Backend::Sqlite ? QStringLiteral("CAST(substr(%1, 6, 2) AS INTEGER)").arg(expr)
                                      : QStringLiteral("CAST(EXTRACT(MONTH FROM %1) AS INTEGER)").arg(expr);
}

QString dayOf(Backend backend, const QString &expr) {
    return backend == Backend::Sqlite ? QStringLiteral("CAST(substr(%1, 9, 2) AS INTEGER)").arg(expr)
                                      : QStringLiteral("CAST(EXTRACT(DAY FROM %1) AS INTEGER)").arg(expr);
}

QString substring(const QString &expr, int start, int length) {
    return QStringLiteral("substr(%1, %2, %3)").arg(expr).arg(start).arg(length);
}

QString rowIdentity(Backend backend) {
    return backend == Backend::Postgres ? QStringLiteral("ctid") : QStringLiteral("rowid");
}

// FNV-1a over the name as the servers compare it (without letter case): the same key in every
// process and every version of the program, which a seeded qHash is not.
static qint32 stableKey(const QString &name) {
    quint32 hash = 2166136261u;
    for (const char byte : name.toLower().toUtf8()) {
        // Plain char may be signed; without the cast a byte above 127 would spread its sign over
        // the upper bits and change the key.
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    // The two-key advisory lock takes signed 32-bit integers.
    return qint32(hash);
}

// The lock is held until the transaction ends, so it must be taken inside the one that uses the
// number. Two names that hash alike merely wait for each other. SQLite needs none:
// Connection::begin starts with BEGIN IMMEDIATE, which admits one writer at a time.
std::optional<Statement> numberingLock(Backend backend, const QString &table, const QString &column) {
    if (backend != Backend::Postgres) return std::nullopt;
    return Statement{QStringLiteral("select pg_advisory_xact_lock(?, ?)"), {stableKey(table), stableKey(column)}};
}

QString asText(Backend backend, const QString &expr) {
    return backend == Backend::Sqlite ? QStringLiteral("CAST(%1 AS TEXT)").arg(expr) : QStringLiteral("CAST(%1 AS TEXT)").arg(expr);
}

// SQLite rounds each row to whole hundredths before adding, so binary fractions cannot pile up:
// 0.1 and 0.2 become 10 + 20 = 30, then 0.3. No rows give 0.
QString moneySum(Backend backend, const QString &column, const QString &lessColumn) {
    auto sumOf = [backend](const QString &c) {
        return backend == Backend::Sqlite ? QStringLiteral("coalesce(sum(CAST(round((%1) * 100) AS INTEGER)), 0)").arg(c)
                                          : QStringLiteral("coalesce(sum(%1), 0)").arg(c);
    };
    QString sum = sumOf(column);
    // Each column is summed by itself, so a NULL in one does not drop the other's amount from that
    // row.
    if (!lessColumn.isEmpty()) sum = QStringLiteral("(%1 - %2)").arg(sum, sumOf(lessColumn));
    return backend == Backend::Sqlite ? QStringLiteral("(%1 / 100.0)").arg(sum) : sum;
}

// Here lessColumn may not be empty, unlike in moneySum. Rows that tie in orderBy share one total,
// the window's default frame taking in all peers, so a line-by-line balance needs an order without
// ties.
QString moneyRunningSum(Backend backend, const QString &column, const QString &lessColumn, const QString &orderBy) {
    return moneyFromUnits(backend, QStringLiteral("sum(%1 - %2) over (order by %3)")
                                       .arg(moneyUnits(backend, column), moneyUnits(backend, lessColumn), orderBy));
}

// A unit is a hundredth on SQLite (12.34 becomes 1234) and the amount itself on PostgreSQL, so a
// result must go back through moneyFromUnits with the same backend.
QString moneyUnits(Backend backend, const QString &expression) {
    return backend == Backend::Sqlite ? QStringLiteral("CAST(round(coalesce(%1, 0) * 100) AS INTEGER)").arg(expression)
                                      : QStringLiteral("coalesce(%1, 0)").arg(expression);
}

// Dividing by 100.0 rather than 100 keeps SQLite from integer division, which would cut 1234 to
// 12.
QString moneyFromUnits(Backend backend, const QString &units) {
    return backend == Backend::Sqlite ? QStringLiteral("(%1 / 100.0)").arg(units) : units;
}

QString dayMonthYear(Backend backend, const QString &expr) {
    return backend == Backend::Sqlite ? QStringLiteral("strftime('%d-%m-%Y', %1)").arg(expr)
                                      : QStringLiteral("to_char(%1, 'DD-MM-YYYY')").arg(expr);
}

// On SQLite the month's number picks three letters from the string: March gives 3 * 3 - 2 = 7,
// where "Mar" starts.
QString dayShortMonthYear(Backend backend, const QString &expr) {
    // "Mon" is English whatever the server's locale (only "TMMon" would follow it).
    if (backend == Backend::Postgres) return QStringLiteral("to_char(%1, 'DD Mon YY')").arg(expr);
    // SQLite's strftime has no two-digit year.
    return QStringLiteral("strftime('%d ', %1) || substr('JanFebMarAprMayJunJulAugSepOctNovDec', 3 * strftime('%m', %1) - 2, 3) || ' ' || "
                          "substr(strftime('%Y', %1), 3, 2)")
        .arg(expr);
}

QString moneyText(Backend backend, const QString &expr) {
    return backend == Backend::Sqlite ? QStringLiteral("printf('%.2f', round(%1, 2))").arg(expr)
                                      : QStringLiteral("to_char(%1, 'FM999999999999990.00')").arg(expr);
}

QString moneyRounded(Backend backend, const QString &expression) {
    return backend == Backend::Sqlite ? QStringLiteral("round(%1, 2)").arg(expression) : u'(' + expression + u')';
}

QString moneyParameter() { return QStringLiteral("CAST(? AS NUMERIC(18,2))"); }

QString foldedText(Backend backend, const QString &expr) {
    // NOCASE compares the bytes with A-Z taken as a-z; lower() of citext follows the database's
    // character type, and "C" orders its bytes.
    return backend == Backend::Sqlite ? QStringLiteral("(%1 collate nocase)").arg(expr) : QStringLiteral("(lower(cast(%1 as text)) collate \"C\")").arg(expr);
}

QString lockRows(Backend backend) { return backend == Backend::Sqlite ? QString() : QStringLiteral(" for update"); }

// Keeps the rows from being deleted or having their key changed, while other updates of them go
// on. It does wait for lockRows, and lockRows for it.
QString keepRows(Backend backend) { return backend == Backend::Sqlite ? QString() : QStringLiteral(" for key share"); }

// Plain reads go on beside this lock, writers wait until the transaction ends. PostgreSQL locks
// the tables one by one in the order given, so callers sharing tables should list them alike or
// risk a deadlock.
QString lockForWriting(Backend backend, const QStringList &tables) {
    if (backend == Backend::Sqlite) return {};
    return QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(tables.join(QStringLiteral(", ")));
}

}  // namespace dialect

QDate toDate(const QVariant &value) {
    if (value.isNull()) return {};
    if (value.typeId() == QMetaType::QDate) return value.toDate();
    if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().date();
    const QString text = value.toString().trimmed();
    return QDate::fromString(text.left(10), Qt::ISODate);
}

QDateTime toDateTime(const QVariant &value) {
    if (value.isNull()) return {};
    if (value.typeId() == QMetaType::QDateTime) return value.toDateTime();
    if (value.typeId() == QMetaType::QDate) return QDateTime(value.toDate(), QTime(0, 0));
    QString text = value.toString().trimmed();
    text.replace(u' ', u'T');
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid()) dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid()) {
        // Text whose time part cannot be read still gives its date, at midnight.
        const QDate d = QDate::fromString(text.left(10), Qt::ISODate);
        if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
    }
    return dt;
}

QTime toTime(const QVariant &value) {
    if (value.isNull()) return {};
    if (value.typeId() == QMetaType::QTime) return value.toTime();
    if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().time();
    const QString text = value.toString().trimmed();
    QTime t = QTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid()) t = QTime::fromString(text, Qt::ISODate);
    // Longer than 11 means a date of ten characters, a separator and something after it; a bare
    // date therefore stays an invalid time instead of becoming midnight.
    if (!t.isValid() && text.size() > 11) t = toDateTime(value).time();
    return t;
}

// Trailing spaces are dropped from text, so "AB  " is stored and searched as "AB"; leading ones
// stay, and text of spaces alone becomes empty, not null.
QVariant toBound(Backend backend, const QVariant &value) {
    if (value.isNull()) return value;
    switch (value.typeId()) {
    case QMetaType::QString: {
        QString text = value.toString();
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1) == u' ') --end;
        if (end != text.size()) text.truncate(end);
        return text;
    }
    case QMetaType::Bool:
        // PostgreSQL does not compare or assign a boolean to an integer column without a cast, so
        // flags go as 1 or 0.
        return value.toBool() ? 1 : 0;
    case QMetaType::QDate:
        return backend == Backend::Sqlite ? QVariant(value.toDate().toString(Qt::ISODate)) : value;
    case QMetaType::QDateTime:
        // The same shape as dateAndTime builds, so that comparing the texts compares the moments;
        // fractions of a second are dropped.
        return backend == Backend::Sqlite ? QVariant(value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : value;
    case QMetaType::QTime:
        return backend == Backend::Sqlite ? QVariant(value.toTime().toString(QStringLiteral("HH:mm:ss"))) : value;
    default:
        return value;
    }
}

}  // namespace db
