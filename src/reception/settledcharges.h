#pragma once
// Whether an admission's charges may still be taken off its ledger. An admission's charges reach
// the journal only through the settlement its discharge posts (and, for a Sehat Card case, the
// scheme's payment of it): a charge removed after that would leave the ledger saying one thing
// and the journal another. So once an admission is discharged and settled, no desk removes its
// charges: neither the collection point nor any charges tab; nor does any charges tab of the
// admission desk add a charge or change one (SettledChargeText).
//
//   if (const auto refused = reception::settledChargeRemoval(prNo, c)) return *refused;   // before deleting
#include <QString>
#include <optional>

#include "platform/db/connection.h"

namespace reception {

inline const QString SettledChargeRemovalText =
    QStringLiteral("This admission has been discharged and its account settled, so its charges can no longer be removed. Nothing was deleted.");

inline const QString SettledChargeText = QStringLiteral(
    "This admission has been discharged and its account settled, so no charge can be added to it or changed. Nothing was saved.");

// The refusal's text when the visit of the PR number is an admission discharged and settled;
// nothing for an out-patient visit or an admission still open.
std::optional<QString> settledChargeRemoval(const QString &prNo, db::Connection &connection = db::mainConnection());

}  // namespace reception
