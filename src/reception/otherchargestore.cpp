/*
 * Builds the lines of a visit's other charges, either new from a price list entry or read back
 * from PAccount by visit number and location code. Both ways use the same account head and derive
 * the two journal narrations from the line's details, so the details must be set before narrate
 * runs. Lines read back also take their token, session, print count and ledger row from the
 * database and are marked as stored.
 */
#include "reception/otherchargestore.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/dialect.h"

namespace reception {

namespace {

// The narrations of the line's journal pair name the charge and the visit.
void narrate(ChargeLine &line, const QString &prNo) {
    // With details "Dressing" and visit 12 this gives "Cash Debit to Dressing for (PRNo: 12)".
    line.narration = QStringLiteral("Cash Debit to ") + line.details + QStringLiteral(" for (PRNo: ") + prNo + u')';
    line.creditNarration = line.details + QStringLiteral(" Credited against Cash for (PRNo: ") + prNo + u')';
}

}  // namespace

ChargeLine otherChargeLine(const QString &prNo, const GeneralCharge &charge, db::Money rate, db::Money discount, const QDate &day) {
    ChargeLine line;
    line.account = frame::OtherChargesHead;
    line.details = charge.name.trimmed();
    line.itemName = charge.name.trimmed();
    line.titleName = charge.title.trimmed();
    line.serial2 = charge.code;
    line.price = rate;
    line.discount = discount;
    line.day = day;
    narrate(line, prNo);
    return line;
}

OtherChargeStore::OtherChargeStore(db::Connection &connection) : m_connection(connection) {}

std::vector<ChargeLine> OtherChargeStore::lines(const QString &prNo) {
    std::vector<ChargeLine> found;
    db::Result r = m_connection.query(QStringLiteral("select Details, SNO2, Amount, Disc, TmpRNDT, SnID, Prints, dat, SNO from PAccount "
                                                     "where PRNO = ? and LOC = ? order by RefNO, SNO"),
                                      {prNo, frame::Loc::OpdOtherCharges});
    while (r.next()) {
        ChargeLine line;
        line.account = frame::OtherChargesHead;
        line.details = r.value(0).toString().trimmed();
        // A null SNO2 leaves serial2 as ChargeLine initialises it, where toInt on the null would
        // write 0.
        if (!r.value(1).isNull()) line.serial2 = r.value(1).toInt();
        line.price = db::Money::fromVariant(r.value(2));
        line.discount = db::Money::fromVariant(r.value(3));
        line.token = r.value(4).toString().trimmed();
        line.session = r.value(5).toInt();
        line.prints = r.value(6).toInt();
        line.day = db::toDate(r.value(7));
        line.ledgerRow = r.value(8).toLongLong();  // how a line of older data without a token is named when removed
        line.stored = true;
        narrate(line, prNo);
        found.push_back(std::move(line));
    }
    return found;
}

}  // namespace reception
