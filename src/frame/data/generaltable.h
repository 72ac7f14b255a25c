#pragma once
// The statement work table General: a report is written into it just before it prints, and
// each workstation clears, fills and reads only its own rows, so reports built on different
// computers never mix.
//
//   frame::GeneralTable general;                 // this workstation's rows
//   general.clear();
//   general.append({{"SNO", 1}, {"Dat", date}, {"Details", text}, {"A2", dr.toVariant()}, {"B2", cr.toVariant()}});
//   general.complete(1, {{"C1", balance.toString()}});
//   db::Result rows = general.read({"SNO", "Dat", "Details", "A2", "B2", "C1", "A1"});
//
// The laboratory's test-details rows belong to the user instead: GeneralTable::forTestDetails(uid).
// Column names come from code and must be columns of the table (anything else is refused).
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/db/connection.h"

namespace frame {

using GeneralValues = QList<QPair<QString, QVariant>>;

class GeneralTable {
public:
    // Rows of the given workstation (empty: this session's computer name).
    explicit GeneralTable(const QString &computerName = {}, db::Connection &connection = db::mainConnection());
    // Rows of the laboratory's test-details report of one user (Typ "3092").
    static GeneralTable forTestDetails(int userId, db::Connection &connection = db::mainConnection());

    // Deletes the owner's rows (also those another report of the same owner left).
    int clear();
    // One row; the owner's key columns are stamped on it.
    void append(const GeneralValues &values);
    // Many rows of the given columns in one statement (db::insertRows): a statement of
    // thousands of lines is written in one round trip instead of one per line.
    void appendRows(const QStringList &columns, const QList<QVariantList> &rows);
    // One insert from a query whose columns are, in order, the given General columns. The query
    // is a subquery: a bound number in its select list needs a type (db::dialect::moneyParameter()).
    int appendFromQuery(const QStringList &columns, const QString &select, const QVariantList &params = {});
    // Writes named columns of the owner's row with the given SNO.
    int complete(int sno, const GeneralValues &values);
    // The owner's rows, the given columns, in the given order (columns of the table).
    db::Result read(const QStringList &columns, const QStringList &orderBy = {QStringLiteral("SNO")});
    // The owner's rows grouped by some columns with the exact sums of others (Null as 0; read
    // them through db::Money), in group order.
    db::Result readSums(const QStringList &groupBy, const QStringList &summed);

    static const QString TestDetailsKind;  // "3092"

private:
    GeneralTable(db::Connection &connection, QString condition, QVariantList key, GeneralValues stamp);
    QString columnsChecked(const QStringList &columns) const;

    db::Connection &m_connection;
    QString m_condition;       // "CompN = ?" or "UID = ? and Typ = ?"
    QVariantList m_key;
    GeneralValues m_stamp;     // the key columns written on every row
};

}  // namespace frame
