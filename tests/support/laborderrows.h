#pragma once
// Laboratory orders and their result lines written in bulk, as a large fixture or a benchmark
// needs them: an order row is {InvNo, PRNO, dat, EID}; a result line {InvNo, SNO, TSNO, Code,
// HSNO, DSNO, Result}.
//
//   labrows::insertOrders(conn(), {{1, "P2603-00011", QDate(2026, 3, 2), 7}});
//   labrows::insertResultLines(conn(), {{1, 1, 1, "SUG", 1, 1, "90"}});
#include <QList>
#include <QVariantList>

#include "platform/db/bulkinsert.h"
#include "platform/db/connection.h"

namespace labrows {

inline void insertOrders(db::Connection &c, const QList<QVariantList> &orders) {
    db::insertRows(c, QStringLiteral("Lab"), {{"InvNo", db::Type::Integer}, {"PRNO", db::Type::Text}, {"dat", db::Type::Date}, {"EID", db::Type::Integer}},
                   orders);
}

inline void insertResultLines(db::Connection &c, const QList<QVariantList> &lines) {
    db::insertRows(c, QStringLiteral("LabTest"),
                   {{"InvNo", db::Type::Integer}, {"SNO", db::Type::Integer}, {"TSNO", db::Type::Integer}, {"Code", db::Type::Text},
                    {"HSNO", db::Type::Integer}, {"DSNO", db::Type::Integer}, {"Result", db::Type::Text}},
                   lines);
}

}  // namespace labrows
