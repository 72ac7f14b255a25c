#include "reception/settledcharges.h"

#include "reception/visitsearch.h"

namespace reception {

std::optional<QString> settledChargeRemoval(const QString &prNo, db::Connection &c) {
    // The discharge settles the account in its own transaction: a discharged admission is a
    // settled one, and a Sehat Card case is paid only once discharged.
    const QVariant state = c.scalar(QStringLiteral("select admitted from PHistory where PRNO = ?"), {prNo.trimmed()});
    if (state.isNull() || state.toInt() != int(VisitState::Discharged)) return std::nullopt;
    return SettledChargeRemovalText;
}

}  // namespace reception
