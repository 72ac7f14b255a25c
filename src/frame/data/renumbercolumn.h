#pragma once
// Rewrites a numbering column of the rows matching a condition as 1, 2, 3, ... in the column's
// present order, in one transaction (a failure leaves the old numbers):
//
//   frame::RenumberColumn("TempOPDExp", "SNO", "PRNO = ?", {prNo});   // 1, 3, 4 -> 1, 2, 3
//
// Table and column come from code; the condition's values are bound. Rows that share a number
// keep their relative order as the server returns it. Throws db::Error on failure.
#include <QString>
#include <QVariant>

namespace db {
class Connection;
}

namespace frame {

void RenumberColumn(const QString &table, const QString &column, const QString &condition,
                    const QVariantList &params = {});
// The same on a given connection (a work table kept by frame::WorkRows).
void RenumberColumn(db::Connection &connection, const QString &table, const QString &column,
                    const QString &condition, const QVariantList &params = {});

}  // namespace frame
