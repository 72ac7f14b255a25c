#pragma once
// A line of the sale counter (and of its return) as it is typed: what the save takes
// (sales::SaleLine), the pack its loose units were counted in, and the net and profit the line
// was written with. The grid shows these typed values; they become text only in its cells.
//
//   sales::CounterLines lines(sales::counterColumns(sales::Counter::Sale), sales::counterKeys());
//   lines.add(line);                                   // newest on top, numbered from 1
//   work.insert(n, sales::workValues(lines.line(n)));  // what TempInv / TempInvR keep
#include <QList>
#include <QStringList>
#include <QVariantMap>

#include "frame/widgets/entrylines.h"
#include "sales/saledocument.h"
#include "sales/salestore.h"

namespace sales {

struct CounterLine : SaleLine {
    int pack = 1;        // units to a pack of the item when the line was typed
    db::Money net;       // (retail less discount, plus tax) for the packs and units
    db::Money profit;    // (retail less discount, less cost) for the packs and units
};

using CounterLines = frame::EntryLines<CounterLine>;

// The grid's columns, in order; cost, profit and trade price are kept but not shown.
enum SaleColumn { ColSno, ColCode, ColName, ColBatch, ColRetail, ColPacks, ColUnits, ColTax, ColDisc, ColNet, ColCost, ColProfit, ColTP };

// The 15 lines a grid shows before it scrolls.
inline constexpr int CounterGridLines = 15;

// A discount as the grid and the discount box show it: two places, halves away from zero,
// worked on the rate as typed ("12.345" shows "12.35").
QString discountText(db::Percent rate);

QList<frame::LineColumn<CounterLine>> counterColumns(Counter counter);
CounterLines::Keys counterKeys();
// The net column's width in twips: narrower once the grid scrolls, to make room for the bar.
int netColumnWidth(Counter counter, bool scrolls);

// The work table's columns of a line ("sno" aside), and the line read back from them in the
// order of workColumns().
QVariantMap workValues(const CounterLine &line);
const QStringList &workColumns();
CounterLine lineFromWork(const QVariantList &values);

// A saved sale's line as a return takes it: the sale's prices and figures, today's pack.
CounterLine lineFromSale(const SaleStore::SavedLine &saved, int pack);
// The same for what the sale has left to return (SavedLine::leftUnits), its net and profit
// worked out for that quantity.
CounterLine leftOfSale(const SaleStore::SavedLine &saved, int pack);

}  // namespace sales
