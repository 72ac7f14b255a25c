/*
 * Checks a voucher's lines one by one, then their totals, and returns the first reason against
 * posting.
 */
#include "frame/data/voucherline.h"

namespace frame {

std::optional<Refusal> unbalancedVoucher(const VoucherLines &lines) {
    db::Money debits, credits;
    for (int k = 0; k < lines.size(); ++k) {
        const VoucherLine &line = lines[k];
        if (!line.debit.isZero() && !line.credit.isZero()) return Refusal{{}, EitherDebitOrCredit, QStringLiteral("Accounts"), k};
        debits += line.debit;
        credits += line.credit;
    }
    // Debits of 100 against credits of 60 and 40 pass; no lines at all also pass, zero against
    // zero.
    if (debits != credits) return Refusal{{}, DebitsUnequalCredits, QStringLiteral("Invalid")};
    return std::nullopt;
}

}  // namespace frame
