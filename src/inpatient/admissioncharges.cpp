#include "inpatient/admissioncharges.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"

namespace inpatient {

AdmissionCharges::AdmissionCharges(db::Connection &connection) : m_connection(connection) {}

reception::ChargeDocument AdmissionCharges::document(const ChargeEntry &e) {
    reception::ChargeDocument d =
        reception::chargeDocument(reception::ChargeDesk::Admission, reception::ChargeKind::General, e.prNo, e.receiptToken, e.consultant);
    reception::ChargeLine line;
    line.account = e.account;
    line.details = e.name.trimmed();
    line.code = QString::number(e.serial);
    line.price = e.rate;
    line.discount = e.discount;
    line.refNo = GeneralChargeRef;
    d.lines << line;
    return d;
}

db::Statement AdmissionCharges::chargesList(const QString &prNo) const {
    return {QStringLiteral("select dat, Details, Amount, Disc, AmountIn, SNO, ActNo, SnID, LOC from PAccount "
                           "where PRNO = ? and LOC = ? and ActNo <> ? and ActNo <> ? order by SNO"),
            {prNo, frame::Loc::Admission, frame::RoomChargesHead, frame::CashAccount}};
}

std::optional<ListedCharge> AdmissionCharges::listed(qint64 sno) {
    db::Result r = m_connection.query(QStringLiteral("select SNO, ActNo, SnID, LOC from PAccount where SNO = ?"), {sno});
    if (!r.next()) return std::nullopt;
    return ListedCharge{r.value(0).toLongLong(), r.value(1).toInt(), r.value(2).toInt(), r.value(3).toInt()};
}

void AdmissionCharges::remove(qint64 sno) { m_connection.execute(QStringLiteral("delete from PAccount where SNO = ?"), {sno}); }

}  // namespace inpatient
