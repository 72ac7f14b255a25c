#pragma once
// The general charges of a stay: each charge written at once (saveCharges) as one ledger row of
// code 6 (no work line, no journal pair: the stay is settled at discharge), listed and deleted
// again. The price list is reception::GeneralChargeList of the admission desk.
//
//   const auto doc = inpatient::AdmissionCharges::document({prNo, serial, name, account, rate, discount, consultant, receiptToken});
//   reception::saveCharges(doc, frame::SaveContext::fromSession(), db::mainConnection());
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "reception/chargesave.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "platform/db/statement.h"

namespace inpatient {

inline constexpr int GeneralChargeRef = 107;  // RefNO of a general charge's ledger row

struct ChargeEntry {
    QString prNo;
    int serial = 0;
    QString name;
    int account = 0;
    db::Money rate, discount;
    int consultant = 0;
    QString receiptToken;  // RNDT
    db::Money net() const { return rate - discount; }
};

// A row of the charges list as the delete reads it.
struct ListedCharge {
    qint64 sno = 0;
    int account = 0;
    int session = 0;
    int loc = 0;
};

class AdmissionCharges {
public:
    explicit AdmissionCharges(db::Connection &connection = db::mainConnection());

    // The charge as a document of one new line for saveCharges: its ledger row is stamped with
    // the admission session open at the save (0 when none).
    static reception::ChargeDocument document(const ChargeEntry &entry);

    // dat, Details, Amount, Disc, AmountIn, SNO, ActNo, SnID, LOC of the PR number's code-6 rows
    // other than room charges and receipts, in ledger order.
    db::Statement chargesList(const QString &prNo) const;
    std::optional<ListedCharge> listed(qint64 sno);
    void remove(qint64 sno);

private:
    db::Connection &m_connection;
};

}  // namespace inpatient
