#pragma once
// The general charges of a stay as the admission desk's "Charges" tab holds them: typed lines
// read from the stay's ledger rows of code 6 (room charges and receipts are not among them), and
// a new line of a charge from the price list. Their save is reception::saveCharges: a row of
// code 6 per line, no journal pair (the stay is settled at discharge).
//
//   inpatient::AdmissionCharges charges;
//   std::vector<reception::ChargeLine> lines = charges.lines(prNo);
//   lines.push_back(inpatient::stayChargeLine(charge, rate, discount));
#include <QString>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "reception/chargesave.h"
#include "reception/generalcharges.h"

namespace inpatient {

inline constexpr int GeneralChargeRef = 107;  // RefNO of a general charge's ledger row

// A new line of the charge at the rate and discount typed: the charge's serial as the row's
// CODE, its name as the details.
reception::ChargeLine stayChargeLine(const reception::GeneralCharge &charge, db::Money rate, db::Money discount);

class AdmissionCharges {
public:
    explicit AdmissionCharges(db::Connection &connection = db::mainConnection());

    // The stay's stored general charges in ledger order: every row of code 6 but the room
    // charges' and the receipts'.
    std::vector<reception::ChargeLine> lines(const QString &prNo);

private:
    db::Connection &m_connection;
};

}  // namespace inpatient
