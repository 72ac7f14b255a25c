#include "inpatient/staystore.h"

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/opensession.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"

namespace inpatient {

namespace {

constexpr int RoomChargeHead = 134;
constexpr int ReceiptHead = 107;

QString roomChargeText(int bed, int days) {
    return QStringLiteral("Room Charges (Bed # %1 ), Days=%2").arg(bed).arg(days);
}

}  // namespace

db::Statement StayStore::freeWardTypes() {
    return {QStringLiteral("select distinct RTID, RoomType from QBeds where PID = 0 order by RTID"), {}};
}

db::Statement StayStore::freeRooms(int ward) {
    return {QStringLiteral("select distinct RoomID, RoomName from QBeds where PID = 0 and RTID = ? order by RoomID"), {ward}};
}

db::Statement StayStore::freeBeds(int ward, int room) {
    return {QStringLiteral("select distinct BedID, BedRefName from QBeds where PID = 0 and RTID = ? and RoomID = ? order by BedID"),
            {ward, room}};
}

db::Money StayStore::bedCharge(int ward, int room, int bed) {
    return db::Money::fromVariant(
        m_connection.scalar(QStringLiteral("select Charges from QBeds where RTID = ? and RoomID = ? and BedID = ?"), {ward, room, bed}));
}

db::Statement StayStore::staysGrid(const QString &prNo) {
    return {QStringLiteral("select a.SNO, t.RTID, t.RoomType, r.RoomID, r.RoomName, b.BedID, b.BedRefName, a.FDate as FromDate, "
                           "a.TDate as ToDate, a.PRNO, a.Dys, a.Rate, a.Disc, a.Net, a.TAmount "
                           "from Admissions a inner join Beds b on a.RTID = b.RTID and a.RoomID = b.RoomID and a.BedID = b.BedID "
                           "inner join Rooms r on b.RoomID = r.RoomID and b.RTID = r.RTID "
                           "inner join RoomTypes t on r.RTID = t.RTID where a.PRNO = ? order by a.SNO"),
            {prNo}};
}

QList<Stay> StayStore::stays(const QString &prNo) {
    QList<Stay> list;
    db::Result r = m_connection.query(
        QStringLiteral("select SNO, RTID, RoomID, BedID, Rate, Disc, Net, Dys, FDate, TDate, TAmount from Admissions where PRNO = ? order by SNO"),
        {prNo});
    while (r.next()) {
        Stay s;
        s.sno = r.value(0).toLongLong();
        s.ward = r.value(1).toInt();
        s.room = r.value(2).toInt();
        s.bed = r.value(3).toInt();
        s.rate = db::Money::fromVariant(r.value(4));
        s.discount = db::Money::fromVariant(r.value(5));
        s.net = db::Money::fromVariant(r.value(6));
        s.days = r.value(7).toInt();
        s.from = db::toDate(r.value(8));
        s.to = r.value(9).isNull() ? QDate() : db::toDate(r.value(9));
        s.total = db::Money::fromVariant(r.value(10));
        list.append(s);
    }
    return list;
}

int StayStore::daysOf(const QDate &from, const QDate &to, const QDate &today) {
    if (!from.isValid()) return 0;
    if (to.isValid()) return int(std::max<qint64>(0, from.daysTo(to)));
    // An open stay is charged for the day it began, and a day more at each day boundary.
    return int(std::max<qint64>(1, from.daysTo(today)));
}

void StayStore::RecalcStays(const QString &prNo, const QDate &today) {
    db::Transaction tx(m_connection);
    for (const Stay &s : stays(prNo)) {
        const int days = daysOf(s.from, s.to, today);
        m_connection.execute(QStringLiteral("update Admissions set Dys = ?, TAmount = ? where SNO = ?"),
                             {days, (s.net * double(days)).toVariant(), s.sno});
    }
    tx.commit();
}

QString StayStore::receiptToken(const QString &prNo) {
    return m_connection
        .scalar(QStringLiteral("select min(RNDT) from AccTransactions where PRNO = ? and AccTID = ? and LOC = ?"),
                {prNo, ReceiptHead, frame::Loc::Admission})
        .toString();
}

QString StayStore::PostRoomCharges(const QString &prNo, const ChargeStamp &stamp) {
    db::Transaction tx(m_connection);
    QString token = m_connection
                        .scalar(QStringLiteral("select min(RNDT) from PAccount where PRNO = ? and ActNo = ?"), {prNo, RoomChargeHead})
                        .toString();
    if (token.isEmpty()) token = frame::MakeRndt(m_connection, 20, QStringLiteral("AccTransactions"), QStringLiteral("PAccount"));
    const int session = frame::openSession(frame::CashDesk::Admission, m_connection);
    m_connection.execute(QStringLiteral("delete from PAccount where PRNO = ? and LOC = ? and ActNo <> ?"),
                         {prNo, frame::Loc::RoomCharges, ReceiptHead});
    for (const Stay &s : stays(prNo)) {
        m_connection.execute(
            QStringLiteral("insert into PAccount (PRNO, LOC, ActNo, RefNO, CODE, dat, Details, Amount, Disc, AmountIn, AmtRec, RNDT, "
                           "SnID, EID, CompN, UID) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?)"),
            {prNo, frame::Loc::RoomCharges, RoomChargeHead, s.bed, QString::number(s.sno), stamp.day, roomChargeText(s.bed, s.days),
             (s.rate * double(s.days)).toVariant(), (s.discount * double(s.days)).toVariant(), s.total.toVariant(), token, session,
             stamp.consultant, stamp.desk, stamp.userId});
    }
    tx.commit();
    return token;
}

QString StayStore::chargeToDate(const QString &prNo, const QDate &today, const ChargeStamp &stamp) {
    db::Transaction tx(m_connection);
    RecalcStays(prNo, today);
    const QString token = PostRoomCharges(prNo, stamp);
    tx.commit();
    return token;
}

void StayStore::StartStay(const QString &prNo, qint64 pid, const BedChoice &bed, const QDate &from) {
    db::Transaction tx(m_connection);
    // The bed first: a desk that finds it taken has written nothing of the stay.
    const int occupied = m_connection.execute(
        QStringLiteral("update Beds set PID = ? where RTID = ? and RoomID = ? and BedID = ? and PID = 0"), {pid, bed.ward, bed.room, bed.bed});
    if (occupied != 1) throw BedTaken{};
    m_connection.execute(QStringLiteral("update PHistory set admitted = 1 where PRNO = ?"), {prNo});
    m_connection.execute(QStringLiteral("update Admissions set TDate = ? where PRNO = ? and TDate is null"), {from, prNo});
    m_connection.execute(QStringLiteral("insert into Admissions (PRNO, RTID, RoomID, BedID, Rate, Disc, Net, Dys, FDate, TAmount) "
                                        "values (?, ?, ?, ?, ?, ?, ?, 1, ?, ?)"),
                         {prNo, bed.ward, bed.room, bed.bed, bed.rate.toVariant(), bed.discount.toVariant(), bed.net().toVariant(), from,
                          bed.net().toVariant()});
    tx.commit();
}

frame::SaveOutcome<QString> StayStore::changeRoom(const QString &prNo, qint64 pid, const BedChoice &bed, const ChargeStamp &stamp) {
    try {
        db::Transaction tx(m_connection);
        // The bed of the open stay only: the patient may lie in no other.
        m_connection.execute(QStringLiteral("update Beds set PID = 0 where PID = ? and BedID in "
                                            "(select BedID from Admissions where PRNO = ? and TDate is null)"),
                             {pid, prNo});
        StartStay(prNo, pid, bed, stamp.day);
        const QString token = chargeToDate(prNo, stamp.day, stamp);
        tx.commit();
        return token;
    } catch (const BedTaken &) {
        return frame::Refusal{{}, BedTakenText, BedTakenTitle};
    }
}

void StayStore::setOpenStayDiscount(const QString &prNo, const db::Money &discount) {
    db::Transaction tx(m_connection);
    const QVariant open = m_connection.scalar(QStringLiteral("select max(SNO) from Admissions where PRNO = ? and TDate is null"), {prNo});
    if (!open.isNull() && open.isValid()) {
        m_connection.execute(QStringLiteral("update Admissions set Disc = ?, Net = Rate - ?, TAmount = Dys * (Rate - ?) where SNO = ?"),
                             {discount.toVariant(), discount.toVariant(), discount.toVariant(), open});
    }
    tx.commit();
}

}  // namespace inpatient
