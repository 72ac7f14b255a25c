#pragma once
// What a report prints: rows in memory, so that the engine needs no database.
//
//   report::Table t({"Name", "Qty"});
//   t.append({"Panadol", 12});
//
// Grouped reports either break one table on key columns (Layout::groupHeader keys) or nest
// tables: each row of a group table owns the rows of its child table whose relation columns
// hold the same values (up to three levels).
//
//   report::Data d(groups);
//   d.nest(details, {{"InvNo", "InvNo"}});     // parent column, child column
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace report {

struct Table {
    Table() = default;
    explicit Table(const QStringList &columnNames) : columns(columnNames) {}
    QStringList columns;
    QList<QVariantList> rows;

    void append(const QVariantList &row) { rows.append(row); }
    int rowCount() const { return int(rows.size()); }
    // Case-insensitive; -1 when absent.
    int indexOf(const QString &column) const;
};

using Relation = QList<QPair<QString, QString>>;  // parent column, child column

struct Data {
    Data() = default;
    Data(Table t) : table(std::move(t)) {}  // NOLINT: a table is data
    Table table;
    std::shared_ptr<Data> child;
    Relation relation;

    // Hangs a child table under this one's rows (or under the innermost child already nested).
    Data &nest(Table childTable, const Relation &pairs);
    int depth() const { return child ? 1 + child->depth() : 0; }
};

}  // namespace report
