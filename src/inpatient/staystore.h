#pragma once
// Bed stays: the free-bed lists, opening a stay in a bed that is still free, the day counts
// and the room-charge rows of the patient ledger.
//
//   inpatient::StayStore stays;
//   stays.RecalcStays(prNo, ui::Clock::today());
//   const QString token = stays.PostRoomCharges(prNo, stamp);
#include <QList>

#include "frame/core/saveoutcome.h"
#include "inpatient/stay.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace inpatient {

class StayStore {
public:
    explicit StayStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // The lists a bed is picked from: only ward types, rooms and beds with a free bed.
    static db::Statement freeWardTypes();
    static db::Statement freeRooms(int ward);
    static db::Statement freeBeds(int ward, int room);
    db::Money bedCharge(int ward, int room, int bed);

    // SNO, RTID, RoomType, RoomID, RoomName, BedID, BedRefName, FromDate, ToDate, PRNO, Dys,
    // Rate, Disc, Net, TAmount of the PR number's stays in order.
    static db::Statement staysGrid(const QString &prNo);
    QList<Stay> stays(const QString &prNo);

    // Day boundaries from the first day to the last (closed) or to today (open, at least 1).
    static int daysOf(const QDate &from, const QDate &to, const QDate &today);

    // Recounts days and totals of every stay of the PR number.
    void RecalcStays(const QString &prNo, const QDate &today);
    // Rebuilds the PR number's room-charge rows, one per stay, under the token its earlier rows
    // carry (a new one when none); gives that token. One transaction, or the caller's.
    QString PostRoomCharges(const QString &prNo, const ChargeStamp &stamp);
    // RecalcStays to `today`, then PostRoomCharges, on one transaction (or the caller's): what
    // every save that shows or settles the ledger does first. Gives the room-charge token.
    QString chargeToDate(const QString &prNo, const QDate &today, const ChargeStamp &stamp);
    // The token of the PR number's receipts, empty when it has none.
    QString receiptToken(const QString &prNo);

    // Opens a stay from `from` in the chosen bed, closing the current one on that day, and
    // occupies the bed for the patient. Throws BedTaken when the bed is no longer free.
    // Runs on the caller's transaction.
    void StartStay(const QString &prNo, qint64 pid, const BedChoice &bed, const QDate &from);

    // "Change Room": the patient leaves the bed of the open stay today for the chosen one; the
    // stays are recounted and the room charges rebuilt, in one transaction. Gives the room-charge
    // token, or the refusal when the bed was just taken (nothing is changed then).
    frame::SaveOutcome<QString> changeRoom(const QString &prNo, qint64 pid, const BedChoice &bed, const ChargeStamp &stamp);

    // The discount of the open stay only.
    void setOpenStayDiscount(const QString &prNo, const db::Money &discount);

private:
    db::Connection &m_connection;
};

}  // namespace inpatient
