/*
 * Counts bed stays in days and money, moves patients between beds and keeps one ledger row per
 * stay in step with the Admissions table. Data runs one way: stays() reads the rows, daysOf()
 * turns dates into days, RecalcStays() stores the result, and PostRoomCharges() copies the stored
 * stays into PAccount. The showing path uses the same counting but writes nothing, so a screen and
 * a later save for the same day agree. Writers open their own transaction and are also called from
 * one another, so a change of room commits or fails as a whole.
 */
#include "inpatient/staystore.h"

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/opensession.h"
#include "inpatient/admissionlock.h"
#include "platform/db/dialect.h"
#include "platform/db/transaction.h"

namespace inpatient {

namespace {

// The account a stay's own ledger row is written under; a row of the location under another
// account is matched to no stay.
constexpr int RoomChargeHead = 134;
// Receipts share the room-charge location under this account, so they are kept out of the rebuild
// and survive it.
constexpr int ReceiptHead = 107;

// Columns of the stays grid that the day counts.
constexpr int GridSno = 0, GridDays = 10, GridTotal = 14;

// The stays with their days and totals counted to `today`.
QList<Stay> countedTo(QList<Stay> stays, const QDate &today) {
    // Walks by index because the last stay is counted by a different rule; this relies on the SNO
    // order that stays() reads in.
    for (qsizetype i = 0; i < stays.size(); ++i) {
        Stay &s = stays[i];
        s.days = StayStore::daysOf(s.from, s.to, today, i == stays.size() - 1);
        // Uses the net rate stored on the stay, so the total is already less the daily discount.
        s.total = s.net * double(s.days);
    }
    return stays;
}

}  // namespace

QString StayStore::roomChargeText(const Stay &s) { return QStringLiteral("Room Charges (Bed # %1 ), Days=%2").arg(s.bed).arg(s.days); }
db::Money StayStore::roomChargeAmount(const Stay &s) { return s.rate * double(s.days); }
db::Money StayStore::roomChargeDiscount(const Stay &s) { return s.discount * double(s.days); }

// A bed with PID 0 is free. The distinct folds the many beds of one ward type into a single entry.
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

// Has no PID condition, so the charge of an occupied bed can be read as well.
db::Money StayStore::bedCharge(int ward, int room, int bed) {
    return db::Money::fromVariant(
        m_connection.scalar(QStringLiteral("select Charges from QBeds where RTID = ? and RoomID = ? and BedID = ?"), {ward, room, bed}));
}

// The inner joins drop a stay whose bed, room or room type row is gone, although stays() still
// reads it. countedOn() writes into columns 10 and 14 by position, so a change of this column list
// must change GridDays and GridTotal too.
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
        // A null TDate becomes an invalid date, which is how daysOf() recognises an open stay.
        s.to = r.value(9).isNull() ? QDate() : db::toDate(r.value(9));
        s.total = db::Money::fromVariant(r.value(10));
        list.append(s);
    }
    return list;
}

// Takes the larger of the day boundaries and a minimum of 1 or 0. From 3 May to 6 May gives 3;
// from 3 May to 4 May gives 1. Begun and ended on 3 May, the last stay gives 1 and an earlier one
// 0. A missing start date gives 0, and an end before the start falls back to the minimum instead
// of going negative.
int StayStore::daysOf(const QDate &from, const QDate &to, const QDate &today, bool last) {
    if (!from.isValid()) return 0;
    const qint64 boundaries = from.daysTo(to.isValid() ? to : today);
    // The bed he lies in, or left at the discharge, is charged for the day it began, and a day
    // more at each day boundary: the discharge keeps the day the desk showed. A bed left for
    // another on its first day leaves that day to the new one.
    return int(std::max<qint64>(last || !to.isValid() ? 1 : 0, boundaries));
}

QList<Stay> StayStore::staysOn(const QString &prNo, const QDate &today) { return countedTo(stays(prNo), today); }

bool StayStore::inBed(const QString &prNo) {
    return m_connection.scalar(QStringLiteral("select count(*) from PHistory where PRNO = ? and admitted = 1"), {prNo}).toInt() > 0;
}

frame::RowSet StayStore::staysGridOn(const QString &prNo, const QDate &today) {
    return countedOn(frame::readRowSet(staysGrid(prNo), m_connection), prNo, today);
}

// Once the patient is out of bed the grid goes back untouched, so settled figures are shown as
// they were stored.
frame::RowSet StayStore::countedOn(frame::RowSet grid, const QString &prNo, const QDate &today) {
    if (!inBed(prNo)) return grid;
    const QList<Stay> counted = staysOn(prNo, today);
    for (QVariantList &row : grid.rows) {
        for (const Stay &s : counted) {
            // Rows are matched by stay number, not by position, because the grid may lack stays
            // that the joins of staysGrid() dropped.
            if (s.sno != row.value(GridSno).toLongLong()) continue;
            row[GridDays] = s.days;
            row[GridTotal] = s.total.toVariant();
        }
    }
    return grid;
}

bool StayStore::isStoredRoomCharge(const QVariant &loc, const QVariant &account) {
    return loc.toInt() == frame::Loc::RoomCharges && !account.isNull() && account.toInt() != ReceiptHead;
}

// PostRoomCharges() writes the stay number into CODE as text, and here it is read back; text that
// is not a number gives 0.
StayStore::StoredRoomCharge StayStore::storedRoomCharge(qint64 ledgerSno, const QVariant &account, const QVariant &code) {
    return {ledgerSno, account.toInt(), code.toString().trimmed().toLongLong()};
}

QList<StayStore::StoredRoomCharge> StayStore::storedRoomCharges(const QString &prNo) {
    QList<StoredRoomCharge> stored;
    db::Result r = m_connection.query(QStringLiteral("select SNO, LOC, ActNo, CODE from PAccount where PRNO = ? and LOC = ? order by SNO"),
                                      {prNo, frame::Loc::RoomCharges});
    while (r.next())
        if (isStoredRoomCharge(r.value(1), r.value(2))) stored.append(storedRoomCharge(r.value(0).toLongLong(), r.value(2), r.value(3)));
    return stored;
}

QList<StayStore::RoomChargeRow> StayStore::roomChargesOn(const QString &prNo, const QDate &today, const QList<StoredRoomCharge> &stored) {
    return roomChargeRows(stored, staysOn(prNo, today));
}

// Pairs ledger rows with stays; the first row naming a stay keeps it. With rows 50 and 51 for stay
// 7, row 52 for a vanished stay 9, and stays 7 and 8, the result is 50 with stay 7, 51 and 52 with
// none, and a new row for stay 8.
QList<StayStore::RoomChargeRow> StayStore::roomChargeRows(const QList<StoredRoomCharge> &stored, const QList<Stay> &counted) {
    QList<RoomChargeRow> rows;
    QList<qint64> charged;
    // Every row of the location but the receipts kept there: a stay's own row, or one that goes.
    for (const StoredRoomCharge &written : stored) {
        RoomChargeRow row;
        row.ledgerSno = written.ledgerSno;
        if (written.account == RoomChargeHead && !charged.contains(written.stay)) {
            for (const Stay &s : counted)
                if (s.sno == written.stay) row.stay = s;
        }
        // Marked only when the stay was found, so that a second row for it is left without a stay
        // and the loop below does not add it again.
        if (row.stay) charged.append(written.stay);
        rows.append(row);
    }
    for (const Stay &s : counted) {
        if (charged.contains(s.sno)) continue;
        RoomChargeRow row;
        row.stay = s;
        rows.append(row);
    }
    return rows;
}

// A closed stay is counted to its own end date, so `today` changes the figures of an open one
// only.
void StayStore::RecalcStays(const QString &prNo, const QDate &today) {
    db::Transaction tx(m_connection);
    for (const Stay &s : staysOn(prNo, today))
        m_connection.execute(QStringLiteral("update Admissions set Dys = ?, TAmount = ? where SNO = ?"), {s.days, s.total.toVariant(), s.sno});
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
    // Reusing the earlier token keeps the rebuilt rows under the voucher they already had. The
    // min() gives null when there are no rows, which reads as an empty string.
    QString token = m_connection
                        .scalar(QStringLiteral("select min(RNDT) from PAccount where PRNO = ? and ActNo = ?"), {prNo, RoomChargeHead})
                        .toString();
    if (token.isEmpty()) token = frame::MakeRndt(m_connection, 20, QStringLiteral("AccTransactions"), QStringLiteral("PAccount"));
    const int session = frame::openSession(frame::CashDesk::Admission, m_connection);
    // The stays as stored, counted to the day they were last counted to.
    for (const RoomChargeRow &row : roomChargeRows(storedRoomCharges(prNo), stays(prNo))) {
        if (!row.stay) {
            // The row charges no present stay, or repeats one already charged; leaving it would
            // bill the patient for it.
            m_connection.execute(QStringLiteral("delete from PAccount where SNO = ?"), {row.ledgerSno});
            continue;
        }
        const Stay &s = *row.stay;
        // The order must match the first nine placeholders of both statements below. At a rate of
        // 2000 and a discount of 200 for 3 days, Amount is 6000, Disc 600 and AmountIn 5400.
        const QVariantList figures{roomChargeText(s), roomChargeAmount(s).toVariant(), roomChargeDiscount(s).toVariant(), s.total.toVariant(),
                                   token, session, stamp.consultant, stamp.desk, stamp.userId};
        // The update leaves dat, RefNO and CODE alone, so a charge keeps the day it was first
        // written.
        if (row.ledgerSno != 0) {
            m_connection.execute(QStringLiteral("update PAccount set Details = ?, Amount = ?, Disc = ?, AmountIn = ?, AmtRec = 0, RNDT = ?, "
                                                "SnID = ?, EID = ?, CompN = ?, UID = ? where SNO = ?"),
                                 figures + QVariantList{row.ledgerSno});
            continue;
        }
        m_connection.execute(
            QStringLiteral("insert into PAccount (Details, Amount, Disc, AmountIn, RNDT, SnID, EID, CompN, UID, PRNO, LOC, ActNo, RefNO, CODE, "
                           "dat, AmtRec) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
            figures + QVariantList{prNo, frame::Loc::RoomCharges, RoomChargeHead, s.bed, QString::number(s.sno), stamp.day});
    }
    tx.commit();
    return token;
}

// The recount must come first, because PostRoomCharges() takes days and totals from the stored
// rows.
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
    // The PID = 0 condition in the update makes checking and taking the bed one step, so two desks
    // cannot both get it. The throw leaves the transaction uncommitted.
    if (occupied != 1) throw BedTaken{};
    m_connection.execute(QStringLiteral("update PHistory set admitted = 1 where PRNO = ?"), {prNo});
    // Must run before the insert: the new stay has no TDate either and would be closed at once.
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
        // A patient still in his bed only, as stored now: another desk may have discharged him
        // since the desk offered the change.
        const AdmissionLock lock = lockForEdit(m_connection, prNo, ChangeRoomTitle);
        if (lock.refusal) return *lock.refusal;
        if (lock.state != AdmissionState::Admitted) return frame::Refusal{{}, NotInBedText, ChangeRoomTitle};
        // The bed of the open stay only: the patient may lie in no other.
        m_connection.execute(QStringLiteral("update Beds set PID = 0 where PID = ? and BedID in "
                                            "(select BedID from Admissions where PRNO = ? and TDate is null)"),
                             {pid, prNo});
        // The old bed is freed before this call, since afterwards the open stay is the new one and
        // the same update would free the new bed.
        StartStay(prNo, pid, bed, stamp.day);
        const QString token = chargeToDate(prNo, stamp.day, stamp);
        tx.commit();
        return token;
    } catch (const BedTaken &) {
        // The transaction was inside the try block and ended uncommitted, so the old bed stays the
        // patient's.
        return bedTakenRefusal();
    }
}

std::optional<frame::Refusal> StayStore::setOpenStayDiscount(const QString &prNo, const db::Money &discount) {
    db::Transaction tx(m_connection);
    // A discharged admission's last stay stays as the discharge closed and settled it.
    const AdmissionLock lock = lockForEdit(m_connection, prNo, QStringLiteral("Discount"));
    if (lock.refusal) return lock.refusal;
    // With no open stay max() gives null; nothing is then updated and no refusal is returned.
    const QVariant open = m_connection.scalar(QStringLiteral("select max(SNO) from Admissions where PRNO = ? and TDate is null"), {prNo});
    if (!open.isNull() && open.isValid()) {
        // Works from Rate because in standard SQL the right-hand sides see the old Net. At a rate
        // of 2000, a discount of 300 and 3 stored days, Net is 1700 and TAmount 5100. The ledger
        // row is not touched here; it follows at the next PostRoomCharges().
        m_connection.execute(QStringLiteral("update Admissions set Disc = ?, Net = Rate - ?, TAmount = Dys * (Rate - ?) where SNO = ?"),
                             {discount.toVariant(), discount.toVariant(), discount.toVariant(), open});
    }
    tx.commit();
    return std::nullopt;
}

}  // namespace inpatient
