#pragma once
// The totals block of a sale or return: the lines' total in whole units, the discount as an
// amount or a percentage of that total, and the net amount. Worked out here, from the lines,
// wherever a figure is shown or saved, so that what is saved and posted never comes from a
// label that was not refreshed.
//
//   const sales::InvoiceTotals t = sales::invoiceTotals(linesNet, {sales::DiscountType::Percentage, Money::fromUnits(5)});
//   // total 1000: discount 50, net 950
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/db/money.h"

namespace sales {

enum class DiscountType { Amount = 1, Percentage = 2 };  // InvM.DiscType

struct InvoiceDiscount {
    DiscountType type = DiscountType::Amount;
    db::Money value;  // the amount, or the percentage to two places (5.25 % is 5.25)
};

struct InvoiceTotals {
    db::Money total;                 // the lines' nets, rounded to whole units
    qint64 discountTenThousandths = 0;  // the discount in money, exact (a percentage of a total
                                        // may run to four places): 1 unit is 10,000
    db::Money net;                   // "Amount": total - discount as it comes; "%age": rounded to units

    // DiscAmount as it is stored (four places).
    QVariant discountAmountValue() const { return double(discountTenThousandths) / 10'000.0; }
    // The discount in money to the cent, for what is shown.
    db::Money discountAmount() const;
};

InvoiceTotals invoiceTotals(db::Money linesNet, const InvoiceDiscount &discount);

// Text of the refusal for a discount the totals cannot take (negative, above the total, above
// 100 %); none when it can be taken.
std::optional<QString> discountRefusal(db::Money total, const InvoiceDiscount &discount);
inline const QString DiscountTitle = QStringLiteral("Discount");

}  // namespace sales
