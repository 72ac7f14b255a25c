#pragma once
// The small read helpers every screen uses on the shared connection.
//
//   const QVariant name = frame::LookupValue("Departments", "DepName", "DepID = ?", {depId});
//   if (frame::CountRecordsOrThrow("PAccount", "UID = ?", {uid}) > 0) refuse();
//   const qint64 no = frame::NextNumber("Departments", "DepID");
//
// Whole statements come from the owner's store and are passed on as they are:
//
//   db::Statement PatientStore::nameAndAge(int pid) {
//       return {QStringLiteral("select PName, Age from Patients where PID = ?"), {pid}};
//   }
//   const frame::Row row = frame::ReadRow(store.nameAndAge(pid), 2);
//   Text1->setText(row[0].toString());
//
// Table and column arguments come from code only (a table, a view or a join; a column may be
// an expression such as "max(InvNo)"). Conditions carry "?" placeholders and every value is
// bound from the list that follows. Each helper says what it gives on no rows, on a Null value
// and on a failure: the swallowing ones (LookupValue, CountRecords, LastValue, OpenRecordset)
// never throw; every other one throws db::Error to the calling handler, whose frame::guard
// applies the failure convention.
//
// Values: an "empty value" is an invalid QVariant (it reads as 0 and as ""); a database Null
// is a valid QVariant whose isNull() is true. isEmptyValue() tells the two apart.
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace frame {

inline bool isEmptyValue(const QVariant &value) { return !value.isValid(); }

// First field of the first row of "select <column> from <table> where <condition>".
// No rows or a failure: empty value. A Null field: Null (a maximum over no rows is Null).
QVariant LookupValue(const QString &table, const QString &column, const QString &condition,
                     const QVariantList &params = {});

// Rows of <table> matching <condition>; 0 on no rows and also on a failure (swallowed).
// A check whose answer guards a delete or a save uses CountRecordsOrThrow instead: a failed
// count there must stop the action, not read as "nothing refers to it".
int CountRecords(const QString &table, const QString &condition, const QVariantList &params = {});
int CountRecordsOrThrow(const QString &table, const QString &condition, const QVariantList &params = {});

// Highest value of the column plus one (1 on no rows); Null values are ignored. Taking a key
// for a new row belongs inside db::saveWithNumberRetry, which protects it against a second desk.
qint64 NextNumber(const QString &table, const QString &column);
qint64 NextNumberWhere(const QString &table, const QString &column, const QString &condition,
                       const QVariantList &params = {});

// First field of the last row of "select <column> from <table> where <condition> order by <order>".
// No rows or a failure: 0. A Null in that last row: Null.
QVariant LastValue(const QString &table, const QString &column, const QString &condition, const QString &order,
                   const QVariantList &params = {});

// The ten cells ReadRow gives: a value of the row, or a single blank " " standing for no value.
using Row = std::array<QVariant, 10>;

// Cells 0 to n-1 from the first row's first n fields (Null -> " "), every other cell " ".
// n is 1 to 10; fewer fields than n, or no row, leave the rest at " ". Each call gives its own
// row, so a helper that reads one cannot disturb the row its caller holds.
Row ReadRow(const db::Statement &statement, int n);

// True when "select <column> from <table> where <condition>" has a row.
bool RecordExists(const QString &table, const QString &column, const QString &condition,
                  const QVariantList &params = {});
// True when the statement returns a row.
bool QueryHasRows(const db::Statement &statement);

// The rows of a statement, opened without raising: when the statement fails the recordset is
// not open, and the caller's first next() raises the failure (so a failed read never looks like
// an empty one). Rows are read forward; changes go through statements, not through the recordset.
class Recordset {
public:
    Recordset() = default;
    bool isOpen() const { return m_result.has_value(); }
    // Moves to the next row; throws the opening failure when the recordset is not open.
    bool next();
    QVariant value(int column) const;
    QVariant value(const QString &column) const;
    int columnCount() const;
    QString columnName(int column) const;
    QSqlRecord record() const;
    // The failure that kept the recordset closed.
    const std::optional<db::Error> &error() const { return m_error; }

private:
    friend Recordset OpenRecordset(const db::Statement &);
    std::optional<db::Result> m_result;
    std::optional<db::Error> m_error;
};

Recordset OpenRecordset(const db::Statement &statement);

// The text a value shows in grids and list entries; every helper that writes a value into a
// control uses this one form: dates as yyyy-MM-dd, date-times as yyyy-MM-dd HH:mm:ss, numbers
// in their shortest form (12.50 -> "12.5", 3.00 -> "3"), Null as "". columnType is the type the
// column was declared with, when known (PostgreSQL hands exact decimals back as text).
QString valueText(const QVariant &value, QMetaType columnType = {});

}  // namespace frame
