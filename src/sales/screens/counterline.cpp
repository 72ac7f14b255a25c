/*
 * Turns a counter line into grid cells and work table values, and builds one back from a work row
 * or a saved sale. The columns returned by counterColumns read a CounterLine through getters, so
 * the grid works on typed values. workValues and lineFromWork are the two halves of one round trip
 * and depend on the order given by workColumns. lineFromSale is the common base: lineFromWork adds
 * the sale's line number to its result, and leftOfSale cuts its quantities down to what has not
 * been returned.
 */
#include "sales/screens/counterline.h"

#include <cstdlib>

#include "sales/lineamount.h"

namespace sales {

namespace {

constexpr int SaleNetWidth = 1700, ReturnNetWidth = 1650, NarrowNetWidth = 1500;

using Column = frame::LineColumn<CounterLine>;

Column textColumn(const char *caption, int width, QString SaleLine::*field, Qt::Alignment alignment = frame::AlignCentreLeft) {
    return {QString::fromLatin1(caption), width, alignment, frame::CellKind::Text,
            [field](const CounterLine &l) { return QVariant(l.*field); }};
}

Column moneyColumn(const char *caption, int width, std::function<db::Money(const CounterLine &)> field) {
    return {QString::fromLatin1(caption), width, frame::AlignCentreLeft, frame::CellKind::Money,
            [field = std::move(field)](const CounterLine &l) { return field(l).toVariant(); }};
}

Column countColumn(const char *caption, int width, int SaleLine::*field) {
    return {QString::fromLatin1(caption), width, frame::AlignCentreLeft, frame::CellKind::Count,
            [field](const CounterLine &l) { return QVariant(qint64(l.*field)); }};
}

}  // namespace

// Rounds in whole numbers, on the magnitude, so that halves go away from zero on both sides. A
// rate of 12.345 is 123450 ten-thousandths; adding 50 and dividing by 100 gives 1235, shown as
// "12.35". The sign is put back only when something is left after rounding, so -0.004 shows "0.00"
// and not "-0.00".
QString discountText(db::Percent rate) {
    const qint64 tenThousandths = rate.tenThousandths();
    const qint64 hundredths = (std::abs(tenThousandths) + 50) / 100;
    const QString text = QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QChar(u'0'));
    return tenThousandths < 0 && hundredths != 0 ? u'-' + text : text;
}

QList<Column> counterColumns(Counter counter) {
    Column discount{QStringLiteral("Disc"), 1000, frame::AlignCentreLeft, frame::CellKind::Percent,
                    [](const CounterLine &l) { return l.discount.toVariant(); },
                    // Shown to two places, as typed amounts are.
                    [](const CounterLine &l) { return discountText(l.discount); }};
    // The order must match the SaleColumn enum, whose values are used as column indexes. Cost,
    // Profit and TP have width 0, which keeps them in the grid but out of sight.
    return {{QStringLiteral("S.No"), 800, frame::AlignTopCentre, frame::CellKind::Number},
            textColumn("Code", 1200, &SaleLine::code),
            textColumn("Item Name", 4440, &SaleLine::name, frame::AlignTopLeft),
            textColumn("Batch", 1110, &SaleLine::batch, frame::AlignTopLeft),
            moneyColumn("Retail", 1200, [](const CounterLine &l) { return l.retail; }),
            countColumn("Pack Qty", 1200, &SaleLine::packs),
            countColumn("Unit Qty", 1100, &SaleLine::units),
            moneyColumn("S.Tax", 1000, [](const CounterLine &l) { return l.tax; }),
            discount,
            moneyColumn("Net Amount", netColumnWidth(counter, false), [](const CounterLine &l) { return l.net; }),
            moneyColumn("Cost", 0, [](const CounterLine &l) { return l.cost; }),
            moneyColumn("Profit", 0, [](const CounterLine &l) { return l.profit; }),
            moneyColumn("TP", 0, [](const CounterLine &l) { return l.tradePrice; })};
}

CounterLines::Keys counterKeys() { return {.code = &CounterLine::code, .batch = &CounterLine::batch}; }

int netColumnWidth(Counter counter, bool scrolls) {
    if (scrolls) return NarrowNetWidth;
    return counter == Counter::Sale ? SaleNetWidth : ReturnNetWidth;
}

const QStringList &workColumns() {
    static const QStringList columns{QStringLiteral("code"), QStringLiteral("Name"), QStringLiteral("Batch"), QStringLiteral("STP"),
                                     QStringLiteral("Qty"),  QStringLiteral("Units"), QStringLiteral("Stax"), QStringLiteral("Disc"),
                                     QStringLiteral("Net"),  QStringLiteral("Cost"),  QStringLiteral("Profit"), QStringLiteral("TP"),
                                     QStringLiteral("Pack"), QStringLiteral("SaleSNO")};
    return columns;
}

QVariantMap workValues(const CounterLine &l) {
    // Each value stands at the index of its name in workColumns(), so a new field has to go into
    // both lists at the same place. A saleLine of 0 means no sale line and is stored as null.
    const QVariantList values{l.code.trimmed(), l.name.trimmed(), l.batch.trimmed(), l.retail.toVariant(), l.packs, l.units,
                              l.tax.toVariant(), l.discount.toVariant(), l.net.toVariant(), l.cost.toVariant(), l.profit.toVariant(),
                              l.tradePrice.toVariant(), l.pack, l.saleLine != 0 ? QVariant(l.saleLine) : QVariant()};
    QVariantMap map;
    for (int i = 0; i < values.size(); ++i) map.insert(workColumns().at(i), values.at(i));
    return map;
}

CounterLine lineFromWork(const QVariantList &v) {
    // Values 0 to 11 are the saved line, 12 is the pack and 13 the sale's line number. A missing
    // or null pack reads as 0 and is raised to 1; a null sale line reads back as 0.
    CounterLine line = lineFromSale(SaleStore::lineOf(v.mid(0, 12)), std::max(1, v.value(12).toInt()));
    line.saleLine = v.value(13).toInt();
    return line;
}

CounterLine lineFromSale(const SaleStore::SavedLine &saved, int pack) {
    CounterLine l;
    // Assigns the SaleLine part alone; pack, net and profit belong to CounterLine and are set one
    // by one below.
    static_cast<SaleLine &>(l) = saved.line;
    l.pack = pack;
    l.net = saved.net;
    l.profit = saved.profit;
    return l;
}

CounterLine leftOfSale(const SaleStore::SavedLine &saved, int pack) {
    CounterLine l = lineFromSale(saved, pack);
    if (saved.returnedUnits == 0) return l;  // all of it, as it was sold
    const qint64 left = saved.leftUnits();
    // Keeps the division below from dividing by zero. With 7 units left and a pack of 3, the line
    // becomes 2 packs and 1 unit.
    const int packSize = std::max(1, pack);
    l.packs = int(left / packSize);
    l.units = int(left % packSize);
    const LineQuantity q{l.packs, l.units, packSize};
    // The saved net and profit were for the whole quantity sold, so both are worked out again for
    // what is left.
    l.net = lineNet(l.retail, l.discount, l.tax, q);
    l.profit = lineProfit(l.retail, l.discount, l.cost, q);
    return l;
}

}  // namespace sales
