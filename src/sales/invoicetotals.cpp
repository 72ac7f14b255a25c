/*
 * Rounds the lines' net to whole units first and takes either kind of discount off that rounded
 * total. The discount is held in ten-thousandths of a unit, so a percentage stays exact until the
 * net is rounded. discountRefusal measures an amount against the same rounded total; invoiceTotals
 * itself refuses nothing.
 */
#include "sales/invoicetotals.h"

namespace sales {

namespace {

// value / divisor, half away from zero.
qint64 roundedDivision(qint64 value, qint64 divisor) {
    const qint64 a = value < 0 ? -value : value;
    // Both terms are doubled so that half of an odd divisor is not lost: 250 / 100 gives (500 +
    // 100) / 200 = 3, and -250 gives -3.
    const qint64 q = (2 * a + divisor) / (2 * divisor);
    return value < 0 ? -q : q;
}

}  // namespace

db::Money InvoiceTotals::discountAmount() const { return db::Money::fromCents(roundedDivision(discountTenThousandths, 100)); }

InvoiceTotals invoiceTotals(db::Money linesNet, const InvoiceDiscount &discount) {
    InvoiceTotals t;
    t.total = linesNet.roundedToUnits();
    if (discount.type == DiscountType::Amount) {
        t.discountTenThousandths = discount.value.cents() * 100;
        t.net = t.total - discount.value;
    } else {
        // total (cents) x percentage (hundredths of a percent) / 100 gives ten-thousandths of a unit.
        t.discountTenThousandths = t.total.cents() * discount.value.cents() / 100;
        // Total 999 at 5.25 %: the discount is 99900 x 525 / 100 = 524475, leaving 9465525, which
        // rounds to 947.
        const qint64 netTenThousandths = t.total.cents() * 100 - t.discountTenThousandths;
        t.net = db::Money::fromUnits(roundedDivision(netTenThousandths, 10'000));
    }
    return t;
}

std::optional<QString> discountRefusal(db::Money total, const InvoiceDiscount &discount) {
    if (discount.value < db::Money())
        return QStringLiteral("The discount cannot be negative.");
    if (discount.type == DiscountType::Percentage && discount.value > db::Money::fromUnits(100))
        return QStringLiteral("The discount cannot be more than 100 %.");
    if (discount.type == DiscountType::Amount && discount.value > total.roundedToUnits())
        return QStringLiteral("The discount cannot be more than the total (%1).").arg(total.roundedToUnits().toString());
    return std::nullopt;
}

}  // namespace sales
