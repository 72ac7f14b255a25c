// A report's rows streamed from PostgreSQL.
//
// Qt's PostgreSQL driver prepares a statement in SQL (PREPARE, then EXECUTE with the values
// written out), and the server runs such an EXECUTE to its end, keeping every row, before it
// sends the first; the driver then turns each value over as it is asked for. A month's read of
// 50,000 rows waited for the server's last row before the program took in its first. Here the
// statement goes by the server's own protocol instead, its values sent apart from it,
// and its rows come one at a time as the server makes them, each turned into values while the
// server works on the next. The values, their types and the failures are those the driver gives
// for the same statement, so a report cannot tell the two reads apart.
#include <libpq-fe.h>

#include <QDate>
#include <QLocale>
#include <QScopeGuard>
#include <QSqlError>
#include <cmath>

#include "platform/db/connection.h"
#include "platform/db/serversession.h"
#include "platform/db/sqltext.h"

namespace db {

namespace {

// The server's numbers (pg_type.oid) of the types the driver reads as other than text.
enum : Oid {
    BoolType = 16, ByteaType = 17, Int8Type = 20, Int2Type = 21, Int4Type = 23, RegprocType = 24, OidType = 26, XidType = 28,
    CidType = 29, Float4Type = 700, Float8Type = 701, AbstimeType = 702, ReltimeType = 703, DateType = 1082, TimeType = 1083,
    TimestampType = 1114, TimestampTzType = 1184, TimeTzType = 1266, NumericType = 1700
};

// The type the driver gives a column of the server's type.
QMetaType columnType(Oid type) {
    switch (type) {
    case BoolType: return QMetaType::fromType<bool>();
    case Int8Type: return QMetaType::fromType<qlonglong>();
    case Int2Type: case Int4Type: case OidType: case RegprocType: case XidType: case CidType: return QMetaType::fromType<int>();
    case NumericType: case Float4Type: case Float8Type: return QMetaType::fromType<double>();
    case AbstimeType: case ReltimeType: case DateType: return QMetaType::fromType<QDate>();
    case TimeType: case TimeTzType: return QMetaType::fromType<QTime>();
    case TimestampType: case TimestampTzType: return QMetaType::fromType<QDateTime>();
    case ByteaType: return QMetaType::fromType<QByteArray>();
    default: return QMetaType::fromType<QString>();
    }
}

// A float4 or float8 as the driver reads it (its infinities and NaN by name); no value when
// the text is no number.
QVariant floatingValue(const char *text) {
    char *end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0') return {};
    return value;
}

// One value of the row as the driver gives it (numbers of the numeric type as their exact text,
// as the connection's statements read them).
QVariant valueAt(const PGresult *answer, int row, int column, QMetaType type) {
    if (PQgetisnull(answer, row, column)) return QVariant(type);
    const char *text = PQgetvalue(answer, row, column);
    const int length = PQgetlength(answer, row, column);
    switch (type.id()) {
    case QMetaType::Bool: return text[0] == 't';
    case QMetaType::Int: return std::atoi(text);
    case QMetaType::LongLong:
        if (text[0] == '-') return QByteArray::fromRawData(text, length).toLongLong();
        return QByteArray::fromRawData(text, length).toULongLong();
    case QMetaType::Double:
        if (PQftype(answer, column) == NumericType) return QString::fromLatin1(text, length);
        return floatingValue(text);
    case QMetaType::QDate: return QDate::fromString(QString::fromLatin1(text, length), Qt::ISODate);
    case QMetaType::QTime: return QTime::fromString(QString::fromLatin1(text, length), Qt::ISODate);
    case QMetaType::QDateTime: return QDateTime::fromString(QString::fromLatin1(text, length), Qt::ISODate);
    case QMetaType::QByteArray: {
        size_t size = 0;
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &size);
        const QByteArray value(reinterpret_cast<const char *>(bytes), qsizetype(size));
        PQfreemem(bytes);
        return value;
    }
    default: return QString::fromUtf8(text, length);
    }
}

// A bound value as the driver writes it into its EXECUTE, where the server takes it as the
// type it found for the mark when the statement was prepared; here the server finds that type
// the same way, from where the mark stands. Nothing for a value the driver writes with a type
// of its own (a date-time as a UTC time with its zone, bytes, a truth value): such a statement
// goes through the driver.
struct BoundText {
    QByteArray text;
    bool null = false;
};
const BoundText Null{{}, true};

std::optional<BoundText> boundText(const QVariant &value) {
    if (value.isNull()) return Null;
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Short:
    case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong: case QMetaType::Double: case QMetaType::Float: {
        const double number = value.toDouble();
        if (std::isinf(number) || std::isnan(number)) return std::nullopt;
        return BoundText{value.toString().toLatin1()};
    }
    case QMetaType::QString: return BoundText{value.toString().toUtf8()};
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        return date.isValid() ? BoundText{date.toString(Qt::ISODate).toLatin1()} : Null;
    }
    case QMetaType::QTime: {
        const QTime time = value.toTime();
        return time.isValid() ? BoundText{QLocale::c().toString(time, u"hh:mm:ss.zzz").toLatin1()} : Null;
    }
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<Rows> Connection::streamFromServer(const Statement &statement) {
    if (!isOpen()) throw Error(ErrorKind::ConnectionLost, QStringLiteral("The connection is closed."), statement.sql);
    PGconn *server = server::session(database());
    if (!server) return std::nullopt;
    QList<BoundText> texts;
    for (const QVariant &value : statement.params) {
        std::optional<BoundText> text = boundText(toBound(m_settings.backend, value));
        if (!text) return std::nullopt;
        texts << *text;
    }
    QList<const char *> values;
    for (const BoundText &text : texts) values << (text.null ? nullptr : text.text.constData());
    // The driver leaves the end of its last statement's answer unread until it sends the next,
    // and then drops whatever is left of it: so does this read.
    server::dropUnreadAnswers(server);
    const QByteArray sql = numberedPlaceholders(statement.sql).toUtf8();
    ++m_statementsRun;
    if (!PQsendQueryParams(server, sql.constData(), int(values.size()), nullptr, values.constData(), nullptr, nullptr, 0))
        fail(server::error(server, nullptr), statement.sql);
    PQsetSingleRowMode(server);

    Rows rows;
    bool described = false;
    std::optional<QSqlError> failure;
    // Every answer is taken, a failed statement's too, so that the session is free after it.
    while (PGresult *answer = PQgetResult(server)) {
        const auto clear = qScopeGuard([answer] { PQclear(answer); });
        const ExecStatusType status = PQresultStatus(answer);
        if (status != PGRES_SINGLE_TUPLE && status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
            if (!failure) failure = server::error(server, answer);
            continue;
        }
        if (!described) {
            described = true;
            for (int k = 0; k < PQnfields(answer); ++k) {
                rows.columns << QString::fromUtf8(PQfname(answer, k));
                rows.types << columnType(PQftype(answer, k));
            }
        }
        if (failure) continue;
        // One row an answer, or all of them should the session not stream.
        for (int r = 0; r < PQntuples(answer); ++r) {
            QVariantList row;
            row.reserve(rows.types.size());
            for (int k = 0; k < rows.types.size(); ++k) row.append(valueAt(answer, r, k, rows.types.at(k)));
            rows.rows.append(std::move(row));
        }
    }
    if (failure) fail(*failure, statement.sql);
    if (PQstatus(server) != CONNECTION_OK) fail(server::error(server, nullptr), statement.sql);
    return rows;
}

}  // namespace db
