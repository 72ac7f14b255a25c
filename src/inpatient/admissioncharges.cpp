#include "inpatient/admissioncharges.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/opensession.h"
#include "platform/db/like.h"

namespace inpatient {

namespace {

QString searchCondition(db::Backend backend) {
    return QStringLiteral(" from QGenExp where SNO = ? or ") + db::likePrefixCondition(backend, QStringLiteral("ExpName")) +
           QStringLiteral(" order by ExpName");
}

QVariantList searchParams(const QString &text) {
    const QString typed = text.trimmed();
    return {typed.toLongLong(), db::likePrefix(typed)};
}

GeneralCharge chargeOf(const db::Result &r) {
    return {r.value(0).toInt(), r.value(1).toInt(), r.value(2).toString(), r.value(3).toString(), db::Money::fromVariant(r.value(4)),
            r.value(5).toInt() == 1};
}

const QString ChargeColumns = QStringLiteral("select SNO, AccTID, account_title, ExpName, Amount, Edt");

}  // namespace

AdmissionCharges::AdmissionCharges(db::Connection &connection) : m_connection(connection) {}

QList<GeneralCharge> AdmissionCharges::find(const QString &text) {
    QList<GeneralCharge> found;
    db::Result r = m_connection.query(ChargeColumns + searchCondition(m_connection.backend()), searchParams(text));
    while (r.next()) found.append(chargeOf(r));
    return found;
}

db::Statement AdmissionCharges::pickList(const QString &text) const {
    return {QStringLiteral("select SNO, AccTID, ExpName, account_title, Amount, Edt") + searchCondition(m_connection.backend()),
            searchParams(text)};
}

std::optional<GeneralCharge> AdmissionCharges::charge(int serial) {
    db::Result r = m_connection.query(ChargeColumns + QStringLiteral(" from QGenExp where SNO = ?"), {serial});
    if (!r.next()) return std::nullopt;
    return chargeOf(r);
}

int AdmissionCharges::add(const ChargeEntry &e, const frame::SaveContext &ctx) {
    const int session = frame::openSession(frame::CashDesk::Admission, m_connection);
    m_connection.execute(QStringLiteral("insert into PAccount (LOC, RefNO, dat, Details, ActNo, RNDT, PRNO, SnID, CODE, EID, Amount, Disc, "
                                        "AmountIn, AmtRec, CompN, UID) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)"),
                         {frame::Loc::Admission, GeneralChargeRef, ctx.day, e.name.trimmed(), e.account, e.receiptToken, e.prNo, session,
                          QString::number(e.serial), e.consultant, e.rate.toVariant(), e.discount.toVariant(), e.net().toVariant(),
                          ctx.desk, ctx.userId});
    return session;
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
