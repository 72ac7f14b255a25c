#pragma once
// The few places where SQLite and PostgreSQL differ. Nothing outside platform/db
// writes backend-specific SQL; it asks here instead.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>

#include "platform/db/statement.h"

namespace db {

enum class Backend { Sqlite, Postgres };

QString backendName(Backend backend);

namespace dialect {

// a / b on numeric operands, Null when b is 0: integer division would silently drop loose units.
QString divide(const QString &numerator, const QString &denominator);
// "expr ASC NULLS FIRST" and friends; SQLite 3.30+ and PostgreSQL both accept it.
QString orderNullsFirst(const QString &expr, bool descending = false);
QString orderNullsLast(const QString &expr, bool descending = false);
// Whether a report's many rows are best put in order by the program instead of an ORDER BY.
// PostgreSQL sends each row as it makes it only when it need not sort them all first, and a
// sort of a month's rows costs the server more than the program; SQLite sorts them in the
// program's own process for less than the program would.
bool sortsRowsInProgram(Backend backend);
// Text concatenation of two or more expressions ("||" on both, kept here for clarity).
QString concat(const QStringList &parts);
// Today's date as an SQL expression (used only where the server's own date is wanted).
QString currentDate(Backend backend);
// Date part of a date or date-time column, comparable with a bound QDate.
QString dateOf(Backend backend, const QString &expr);
// A date column and a time-of-day column as one moment, comparable with a bound QDateTime
// (a missing time counts as midnight).
QString dateAndTime(Backend backend, const QString &dateExpr, const QString &timeExpr);
// Year and month of a date column as whole numbers.
QString yearOf(Backend backend, const QString &expr);
QString monthOf(Backend backend, const QString &expr);
QString dayOf(Backend backend, const QString &expr);
// Substring, 1-based, as both servers count.
QString substring(const QString &expr, int start, int length);
// Text form of a number or date column.
QString asText(Backend backend, const QString &expr);
// A date column as day-first text, "05-03-2024", for lists that show the date that way.
QString dayMonthYear(Backend backend, const QString &expr);
// A date column as day, month's short English name and two-digit year, "05 Mar 24".
QString dayShortMonthYear(Backend backend, const QString &expr);
// A money expression as text with two decimals ("120.50", "-3.00"), for lists that show cents.
QString moneyText(Backend backend, const QString &expr);
// A column that tells one row of a table from another, for updating rows one by one
// (SQLite "rowid", PostgreSQL "ctid"); read it and use it within one transaction.
QString rowIdentity(Backend backend);
// Run inside a saving transaction before reading the highest number of table.column: a second
// desk waits there until the first one's transaction ends, then reads past its number.
// PostgreSQL takes a transaction-scoped advisory lock keyed by the two names; SQLite needs
// nothing, since BEGIN IMMEDIATE already lets one desk write at a time.
std::optional<Statement> numberingLock(Backend backend, const QString &table, const QString &column);

// The sum of a money column, less the sum of another when one is given, exact to the cent with
// Null counted as 0 (0 over no rows). SQLite keeps NUMERIC amounts as binary fractions, so
// there each amount is taken in whole cents before it is added: exact whatever the number of
// lines, for amounts up to 10^13. Read the result through db::Money.
QString moneySum(Backend backend, const QString &column, const QString &lessColumn = {});
// The running total of a money column less another (Null counted as 0) over the selected rows
// in the given order, as a window sum: exact to the cent on both servers, like moneySum.
QString moneyRunningSum(Backend backend, const QString &column, const QString &lessColumn, const QString &orderBy);
// A money expression (Null counted as 0) in exact units for sums and comparisons row by row:
// whole cents on SQLite, whose NUMERIC amounts are binary fractions; the numeric itself on
// PostgreSQL. moneyFromUnits turns such units back into an amount to store or read.
QString moneyUnits(Backend backend, const QString &expression);
QString moneyFromUnits(Backend backend, const QString &units);
// A money expression rounded to the cent, for comparing or filtering in SQL
// ("balance <> 0", "sum(DR) = ?"): round(x, 2) on SQLite; PostgreSQL's numeric is exact.
QString moneyRounded(Backend backend, const QString &expression);
// A bound money value where the server cannot tell its type from the statement (the select
// list of a subquery, a union or a distinct): a plain "?" there is taken as text.
QString moneyParameter();
// Makes other writers of the tables wait until this transaction ends, while readers go on, so
// that a refill is never interleaved with another. Empty on SQLite, whose write transaction
// already excludes every other writer.
QString lockForWriting(Backend backend, const QStringList &tables);
// Appended to a select inside a saving transaction: the rows it reads stay locked against other
// writers until the transaction ends (" for update"). Empty on SQLite, whose write transaction
// already excludes every other writer.
QString lockRows(Backend backend);
// Appended to a select inside a saving transaction: the rows it reads cannot be deleted (nor
// their keys changed) until the transaction ends, while other desks may still update them and
// hold them the same way (" for key share"). A save holds so the master records it names; their
// delete, which locks with lockRows, waits for it. Empty on SQLite, as lockRows.
QString keepRows(Backend backend);
// A text expression folded as the server compares text, ordered by code point: what
// db::foldKey gives and how db::foldedBefore orders it ("order by" it to lock rows in that order).
QString foldedText(Backend backend, const QString &expr);

}  // namespace dialect

// Values as the program reads them, whatever the backend handed back.
QDate toDate(const QVariant &value);
QDateTime toDateTime(const QVariant &value);
QTime toTime(const QVariant &value);

// A bound value as it must reach the backend: dates as ISO text on SQLite,
// booleans as 0/1, text without trailing blanks (the server ignores them when comparing).
QVariant toBound(Backend backend, const QVariant &value);

}  // namespace db
