#pragma once
// The arithmetic of a bought line, exact to the cent: prices and amounts are db::Money,
// percentages are kept as typed to four places (the columns' scale), and every result is
// rounded once, half away from zero.
//
//   const db::Money tp = purchasing::tradePrice(retail, db::Percent::fromText(txtCdisc->text()));
//   const db::Money net = purchasing::lineAmount(tp, disc, salesTax, qty);          // txtNet, column 13
//   const db::Money cost = purchasing::unitCost(tp, disc, qty, bonus);              // column 17
//   const db::Money posted = purchasing::postedTotal(total);                        // the journal's amount
#include <QString>
#include <QVariant>

#include "platform/db/money.h"
#include "stores/itemprices.h"

namespace purchasing {

// Rates are the exact percent type every document shares.
using Percent = db::Percent;

// Retail less the company discount: Retail x (1 - CDisc / 100), as the item card works it out.
using stores::tradePrice;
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
