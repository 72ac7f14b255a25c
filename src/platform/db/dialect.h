#pragma once
// The few places where SQLite and PostgreSQL differ. Nothing outside platform/db
// writes backend-specific SQL; it asks here instead.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

namespace db {

enum class Backend { Sqlite, Postgres };

QString backendName(Backend backend);

namespace dialect {

// a / b on numeric operands, Null when b is 0: integer division would silently drop loose units.
QString divide(const QString &numerator, const QString &denominator);
// "expr ASC NULLS FIRST" and friends; SQLite 3.30+ and PostgreSQL both accept it.
QString orderNullsFirst(const QString &expr, bool descending = false);
QString orderNullsLast(const QString &expr, bool descending = false);
// Text concatenation of two or more expressions ("||" on both, kept here for clarity).
QString concat(const QStringList &parts);
// Today's date as an SQL expression (used only where the server's own date is wanted).
QString currentDate(Backend backend);
// Date part of a date or date-time column, comparable with a bound QDate.
QString dateOf(Backend backend, const QString &expr);
// Year and month of a date column as whole numbers.
QString yearOf(Backend backend, const QString &expr);
QString monthOf(Backend backend, const QString &expr);
// Substring, 1-based, as both servers count.
QString substring(const QString &expr, int start, int length);
// Text form of a number or date column.
QString asText(Backend backend, const QString &expr);
// A column that tells one row of a table from another, for updating rows one by one
// (SQLite "rowid", PostgreSQL "ctid"); read it and use it within one transaction.
QString rowIdentity(Backend backend);

}  // namespace dialect

// Values as the program reads them, whatever the backend handed back.
QDate toDate(const QVariant &value);
QDateTime toDateTime(const QVariant &value);
QTime toTime(const QVariant &value);

// A bound value as it must reach the backend: dates as ISO text on SQLite,
// booleans as 0/1, text without trailing blanks (the server ignores them when comparing).
QVariant toBound(Backend backend, const QVariant &value);

}  // namespace db
