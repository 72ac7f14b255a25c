#pragma once
// The other out-patient charges of a visit (ledger code 17), each line a voucher of its own
// under its line token: the visit's lines as its ledger rows hold them, and a new line of a
// charge from the price list, with the narrations of its journal pair.
//
//   reception::OtherChargeStore store;
//   std::vector<ChargeLine> lines = store.lines(prNo);
//   lines.push_back(reception::otherChargeLine(prNo, charge, rate, discount, today));
#include <QDate>
#include <QString>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "reception/chargesave.h"
#include "reception/generalcharges.h"

namespace reception {

// A new line of the charge: the rate and discount as typed, charged on `day`.
ChargeLine otherChargeLine(const QString &prNo, const GeneralCharge &charge, db::Money rate, db::Money discount, const QDate &day);

class OtherChargeStore {
public:
    explicit OtherChargeStore(db::Connection &connection = db::mainConnection());

    // The visit's stored lines, in their numbered order, each with its ledger row.
    std::vector<ChargeLine> lines(const QString &prNo);

private:
    db::Connection &m_connection;
};

}  // namespace reception
