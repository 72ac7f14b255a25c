#pragma once
// A purchase card as the purchase screen hands it to the save: the header boxes and the
// lines in the order they were entered (line 1, the bottom line of the grid, first).
#include <QDate>
#include <QList>
#include <QString>

#include "platform/db/money.h"
#include "purchasing/purchaseamounts.h"

namespace purchasing {

// "On Cash" or "On Credit": which title the card's total is credited to.
enum class PaymentMode { Cash, Credit };

struct PurchaseLine {
    QString code;
    QString name;
    QString batch;
    QDate expiry;              // the month; stored as its first day
    db::Money retail;
    Percent companyDiscount;   // CDisc
    db::Money tradePrice;      // TP
    Percent discount;          // Disc
    db::Money salesTax;        // S.Tax per bought pack
    qint64 qty = 0;            // packs bought
    qint64 bonus = 0;          // free packs
    // The item's name as the desk showed it for the code (empty: none shown, the code alone tells
    // the item): an item made anew under the code since is refused.
    QString itemShown{};

    db::Money amount() const { return lineAmount(tradePrice, discount, salesTax, qty); }
    db::Money cost() const { return unitCost(tradePrice, discount, qty, bonus); }
};

struct PurchaseCard {
    QString supplier;          // the supplier box as typed
    QString reference;         // "Ref #:"; "0" when blank
    PaymentMode mode = PaymentMode::Credit;
    QList<PurchaseLine> lines;
    // The supplier's name as the desk showed it for the code in the box (empty: none shown, and
    // the code alone tells him): a supplier made anew under the code since is refused.
    QString supplierName{};

    // Sum of the line amounts, exact (RecalcTotal's Label3).
    db::Money total() const;
};

// The supplier box a refused save sends the focus back to (its objectName on both desks).
inline const QString SupplierBox = QStringLiteral("Text1");
// The item code box a refusal naming a line's item sends the focus back to.
inline const QString CodeBox = QStringLiteral("txtCode");

}  // namespace purchasing
