#pragma once
// The arithmetic of a bought line, exact to the cent: prices and amounts are db::Money,
// percentages are kept as typed to four places (the columns' scale), and every result is
// rounded once, half away from zero.
//
//   const db::Money tp = purchasing::tradePrice(retail, purchasing::Percent::fromText(txtCdisc->text()));
//   const db::Money net = purchasing::lineAmount(tp, disc, salesTax, qty);          // txtNet, column 13
//   const db::Money cost = purchasing::unitCost(tp, disc, qty, bonus);              // column 17
//   const db::Money posted = purchasing::postedTotal(total);                        // the journal's amount
#include <QString>
#include <QVariant>

#include "platform/db/money.h"

namespace purchasing {

// A percentage in ten-thousandths of a percent: 12.5 % is 125000.
class Percent {
public:
    constexpr Percent() = default;
    static constexpr Percent fromTenThousandths(qint64 value) { Percent p; p.m_value = value; return p; }
    // The leading number of a box's text, as the boxes read numbers ("12.5%" -> 12.5; none -> 0).
    static Percent fromText(const QString &text);
    static Percent fromDouble(double percent);
    // A database value; Null gives 0.
    static Percent fromVariant(const QVariant &value);

    constexpr qint64 tenThousandths() const { return m_value; }
    double toDouble() const { return double(m_value) / 10000.0; }
    // Shortest exact form: "10", "12.5", "0.0125".
    QString toString() const;
    constexpr auto operator<=>(const Percent &) const = default;

private:
    qint64 m_value = 0;
};

// Retail less the company discount: Retail x (1 - CDisc / 100).
db::Money tradePrice(db::Money retail, Percent companyDiscount);
// What a line costs: ((1 - Disc / 100) x TP + S.Tax) x Qty.
db::Money lineAmount(db::Money tradePrice, Percent discount, db::Money salesTax, qint64 qty);
// The cost of one pack received, bonus packs included, sales tax left out:
// TP x (1 - Disc / 100) x Qty / (Qty + Bonus); 0 when nothing is received.
db::Money unitCost(db::Money tradePrice, Percent discount, qint64 qty, qint64 bonus);
// The invoice total as it is posted and shown after the save: whole units, halves away from zero.
db::Money postedTotal(db::Money total);
// An item without a trade price is offered its retail less 15 percent.
db::Money defaultTradePrice(db::Money retail);

}  // namespace purchasing
