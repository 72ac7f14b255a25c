/*
 * Brings general charges into the reception's ChargeLine form from two sides. stayChargeLine makes
 * a new line from a price-list charge, and AdmissionCharges::lines reads back the rows the ledger
 * already holds. The stored flag tells the two apart when they stand in one list.
 */
#include "inpatient/admissioncharges.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/dialect.h"

namespace inpatient {

reception::ChargeLine stayChargeLine(const reception::GeneralCharge &charge, db::Money rate, db::Money discount) {
    reception::ChargeLine line;
    line.account = charge.account;
    line.details = charge.name.trimmed();
    line.itemName = charge.name.trimmed();
    line.titleName = charge.title.trimmed();
    // The charge's number is kept as text because the ledger's CODE is read back as text in
    // lines().
    line.code = QString::number(charge.code);
    line.price = rate;
    line.discount = discount;
    line.refNo = GeneralChargeRef;
    return line;
}

AdmissionCharges::AdmissionCharges(db::Connection &connection) : m_connection(connection) {}

std::vector<reception::ChargeLine> AdmissionCharges::lines(const QString &prNo) {
    std::vector<reception::ChargeLine> out;
    // Room charges and cash receipts share this location, so their accounts are excluded by
    // number. A row with a null ActNo fails both comparisons and is left out too.
    db::Result r = m_connection.query(QStringLiteral("select TmpRNDT, ActNo, Details, CODE, Amount, Disc, RefNO, SnID, Prints, dat, SNO from PAccount "
                                                     "where PRNO = ? and LOC = ? and ActNo <> ? and ActNo <> ? order by SNO"),
                                      {prNo, frame::Loc::Admission, frame::RoomChargesHead, frame::CashAccount});
    while (r.next()) {
        reception::ChargeLine line;
        line.token = r.value(0).toString();
        line.account = r.value(1).toInt();
        line.details = r.value(2).toString();
        line.code = r.value(3).toString();
        line.price = db::Money::fromVariant(r.value(4));
        line.discount = db::Money::fromVariant(r.value(5));
        line.refNo = r.value(6).toInt();
        line.session = r.value(7).toInt();
        line.prints = r.value(8).toInt();
        line.day = db::toDate(r.value(9));
        line.ledgerRow = r.value(10).toLongLong();  // older rows have no token: a delete finds them by this
        // stayChargeLine does not set this flag, so a line without it has come from the price
        // list.
        line.stored = true;
        out.push_back(std::move(line));
    }
    return out;
}

}  // namespace inpatient
