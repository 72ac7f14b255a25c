/*
 * Builds short select statements from table, column and condition texts, runs them on the main
 * connection and reduces the result to a value, a count, a row or a yes/no. Values travel beside
 * the text as bound parameters. Some helpers catch db::Error and give a fallback, while others let
 * it through; OpenRecordset stores it so that the first next() can throw it. Turning a value into
 * display text is separate work that touches no connection.
 */
#include "frame/data/dataaccess.h"

#include <QStringBuilder>
#include <algorithm>
#include <stdexcept>

#include "platform/db/numbering.h"

namespace frame {

static db::Connection &conn() { return db::mainConnection(); }

// A database Null that stays distinguishable from the empty value.
static QVariant nullValue() { return QVariant(QMetaType::fromType<std::nullptr_t>()); }

// A driver's Null still carries its column type; this gives every Null the same form. An invalid
// value also counts as null here, so "no row" has to be answered before calling this.
static QVariant normalised(const QVariant &value) {
    if (value.isNull()) return nullValue();
    return value;
}

static bool isBlank(const QString &text) { return QStringView(text).trimmed().isEmpty(); }

// "select <column> from <table>[ where <condition>]" built in one allocation: the look-ups run
// thousands of times a day and should cost no more than the statement itself.
static QString selectSql(const QString &column, const QString &table, const QString &condition) {
    // A blank condition drops the where clause altogether, so the statement covers the whole
    // table.
    if (isBlank(condition)) return QStringLiteral("select ") % column % QStringLiteral(" from ") % table;
    return QStringLiteral("select ") % column % QStringLiteral(" from ") % table % QStringLiteral(" where ") % condition;
}


QVariant LookupValue(const QString &table, const QString &column, const QString &condition, const QVariantList &params) {
    try {
        db::Result r = conn().query(selectSql(column, table, condition), params);
        // No row returns the invalid value before normalised() could turn it into a Null, which
        // keeps the two cases apart.
        if (!r.next()) return {};
        return normalised(r.value(0));
    } catch (const db::Error &) {
        return {};
    }
}

int CountRecordsOrThrow(const QString &table, const QString &condition, const QVariantList &params) {
    return conn().scalar(selectSql(QStringLiteral("count(*)"), table, condition), params).toInt();
}

int CountRecords(const QString &table, const QString &condition, const QVariantList &params) {
    try {
        // Shares the throwing version's statement, so the two differ only in what a failure gives.
        return CountRecordsOrThrow(table, condition, params);
    } catch (const db::Error &) {
        return 0;
    }
}

qint64 NextNumber(const QString &table, const QString &column) { return db::nextNumber(conn(), table, column); }

qint64 NextNumberWhere(const QString &table, const QString &column, const QString &condition, const QVariantList &params) {
    // A condition of spaces only is passed on as a null QString, the same as having none.
    return db::nextNumber(conn(), table, column, isBlank(condition) ? QString() : condition, params);
}

QVariant LastValue(const QString &table, const QString &column, const QString &condition, const QString &order,
                   const QVariantList &params) {
    try {
        db::Result r = conn().query(selectSql(column, table, condition) % QStringLiteral(" order by ") % order, params);
        // Starts as the number 0, which is what remains when the loop finds no row. The rows are
        // read through to the end, so the cost grows with the number of matches; a narrow
        // condition keeps it small.
        QVariant last = 0;
        while (r.next()) last = normalised(r.value(0));
        return last;
    } catch (const db::Error &) {
        return 0;
    }
}

Row ReadRow(const db::Statement &statement, int n) {
    Row row;
    // Checked before anything is run, since a larger n would write past the end of the fixed
    // array.
    if (n < 1 || n > int(row.size())) throw std::invalid_argument("ReadRow reads 1 to 10 fields");
    row.fill(QStringLiteral(" "));
    db::Result r = conn().query(statement);
    if (!r.next()) return row;
    // A statement may return fewer fields than asked for; reading stops at the shorter of the two,
    // and the remaining cells keep their blank.
    const int fields = std::min(n, r.columnCount());
    for (int i = 0; i < fields; ++i) {
        const QVariant v = r.value(i);
        if (!v.isNull()) row[i] = v;
    }
    return row;
}

bool RecordExists(const QString &table, const QString &column, const QString &condition, const QVariantList &params) {
    // Fetches at most the first row, and a failed statement throws instead of reading as "not
    // found".
    return QueryHasRows({selectSql(column, table, condition), params});
}

bool QueryHasRows(const db::Statement &statement) { return conn().query(statement).next(); }

bool Recordset::next() {
    // A recordset made by the default constructor has neither a result nor a stored error, so it
    // throws the general "not open" error. Unlike this call, the accessors below give empty values
    // when there is no result.
    if (!m_result) throw m_error.value_or(db::Error(db::ErrorKind::Statement, QStringLiteral("The recordset is not open.")));
    return m_result->next();
}

QVariant Recordset::value(int column) const { return m_result ? m_result->value(column) : QVariant(); }
QVariant Recordset::value(const QString &column) const { return m_result ? m_result->value(column) : QVariant(); }
int Recordset::columnCount() const { return m_result ? m_result->columnCount() : 0; }
QString Recordset::columnName(int column) const { return m_result ? m_result->columnName(column) : QString(); }
QSqlRecord Recordset::record() const { return m_result ? m_result->record() : QSqlRecord(); }

Recordset OpenRecordset(const db::Statement &statement) {
    Recordset rs;
    try {
        rs.m_result.emplace(conn().query(statement));
    } catch (const db::Error &error) {
        // Kept, not lost: error() shows it at once, and next() throws this same error on every
        // call.
        rs.m_error = error;
    }
    return rs;
}

// The 'f' form avoids an exponent, and the shortest precision writes only the digits needed to
// read the same double back.
static QString numberText(double d) { return QString::number(d, 'f', QLocale::FloatingPointShortest); }

// An exact decimal as the server wrote it ("12.50") in its shortest form ("12.5"), without a
// round trip through binary floating point.
static QString decimalText(QString text) {
    // Position of the first full stop. A second one, an exponent or a sign after the first
    // character fails the test below, and the text is returned untouched.
    qsizetype dot = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'.' && dot < 0) dot = i;
        else if (!(c.isDigit() || (i == 0 && c == u'-'))) return text;  // not a plain decimal
    }
    // A whole number must leave here, or the zero trimming would turn "100" into "1".
    if (dot < 0) return text;
    qsizetype end = text.size();
    while (end > dot + 1 && text.at(end - 1) == u'0') --end;
    // Nothing but zeros followed the full stop, so it goes too: "3.00" has its full stop at 1, end
    // falls from 4 to 2 and then to 1, leaving "3".
    if (end == dot + 1) --end;
    text.truncate(end);
    // "-0.00" is trimmed to "-0", which would show a sign on zero.
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text;
}

QString valueText(const QVariant &value, QMetaType columnType) {
    if (value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    case QMetaType::QString:
        // Text is trimmed as a number only when the column was declared as Double; without that, a
        // code such as "1.10" in a text column keeps its final zero.
        return columnType.id() == QMetaType::Double ? decimalText(value.toString()) : value.toString();
    default:
        return value.toString();
    }
}

}  // namespace frame
