#pragma once
// How point stock is counted and valued, in SQL and in C++ alike: a point holds whole packs
// and loose units, Pack units to a pack, and loose units are worth their fraction of a pack.
//
//   "select Code, " + stores::pointStockValue("s") + " as Net from StockIssued s where s.IssID = ?"
//   const int pack = stores::effectivePack(row.value("Pack"));
#include <QString>
#include <QVariant>

namespace stores {

// A count of packs or units as the database hands it back (a sum may come as a decimal or as
// text), as a whole number; Null counts 0.
qint64 wholeCount(const QVariant &value);

// Units in a pack as every count and value takes it: a Pack that is Null or below 1 counts
// as 1, so nothing divides by zero and a mistyped pack never multiplies stock away.
int effectivePack(const QVariant &pack);
// The same rule on a column or expression.
QString effectivePackSql(const QString &packColumn);

// Cost x (Qty + Units / Pack) of a StockIssued row (table name or alias), on numeric operands:
// 2 packs and 5 units at cost 40 with 10 to a pack are worth 100.
QString pointStockValue(const QString &stockIssued);

// The main store's packs of an item (a Stock row) or of a batch (a BatchExpiry row), given by
// its table name or alias (empty: the table read alone): its paid and bonus packs together, Null
// as 0. Issues count on the paid packs, so the paid packs alone may be short of the stock, or
// below nothing; whatever shows, compares or values the main store's stock reads this sum.
//   "select Code, " + stores::mainStorePacks("s") + " as TQty from Stock s"
QString mainStorePacks(const QString &stock = {});
QString mainBatchPacks(const QString &batchExpiry = {});

// Stock in loose units, Qty x Pack + Units.
QString unitsInStock(const QString &qty, const QString &units, const QString &pack);

}  // namespace stores
