#pragma once
// Bed stays: the free-bed lists, opening a stay in a bed that is still free, the day counts
// and the room-charge rows of the patient ledger.
//
// What the desk shows of an admission still in its bed is counted to today without writing
// (staysOn, roomChargesOn); the saves that settle or rebuild the room charges write exactly that
// (chargeToDate).
//
//   inpatient::StayStore stays;
//   const QList<inpatient::Stay> shown = stays.staysOn(prNo, ui::Clock::today());
//   const QString token = stays.chargeToDate(prNo, ctx.day, stamp);  // inside the save's transaction
#include <QList>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/data/rowset.h"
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
    // The stays grid as the desk shows it on `today`: an admission still in its bed has its
    // days and totals counted to that day (staysOn), any other is shown as stored. Writes nothing.
    frame::RowSet staysGridOn(const QString &prNo, const QDate &today);
    // Rows of a grid of the PR number's stays (SNO first, Dys eleventh, TAmount fifteenth, as
    // staysGrid) with the days and totals counted as staysGridOn counts them.
    frame::RowSet countedOn(frame::RowSet grid, const QString &prNo, const QDate &today);
    QList<Stay> stays(const QString &prNo);
    // The stays with their days and totals counted to `today`, as RecalcStays writes them.
    // Writes nothing.
    QList<Stay> staysOn(const QString &prNo, const QDate &today);
    // Whether the PR number's patient still lies in his bed (admitted, not discharged): only
    // then is what the desk shows counted to the day.
    bool inBed(const QString &prNo);

    // Day boundaries from the first day to the last (closed) or to today (open). The stay the
    // patient lies in, or the one the discharge closed (`last`), counts at least the day it
    // began; a stay left for another bed on its first day counts 0, the new bed has the day.
    static int daysOf(const QDate &from, const QDate &to, const QDate &today, bool last = true);

    // A row of the room-charge location as written, but the receipts kept there: its number, its
    // account, and the stay its CODE names.
    struct StoredRoomCharge {
        qint64 ledgerSno = 0;
        int account = 0;
        qint64 stay = 0;
    };
    // Whether a written ledger row of this location and account is one of those (a row without
    // an account is not).
    static bool isStoredRoomCharge(const QVariant &loc, const QVariant &account);
    static StoredRoomCharge storedRoomCharge(qint64 ledgerSno, const QVariant &account, const QVariant &code);
    // A stay's room-charge row as bringing the room charges to a day leaves it: the stored row
    // (ledgerSno 0: none yet, it is added) and the stay it charges then (none: it charges no stay
    // of the PR number, and goes).
    struct RoomChargeRow {
        qint64 ledgerSno = 0;
        std::optional<Stay> stay;
    };
    // The PR number's room-charge rows as written (`stored`, in ledger order, as a read of its
    // ledger found them) with its stays counted to `today`: what chargeToDate writes. Writes
    // nothing.
    QList<RoomChargeRow> roomChargesOn(const QString &prNo, const QDate &today, const QList<StoredRoomCharge> &stored);
    // A stay's room-charge row: "Room Charges (Bed # <bed> ), Days=<days>", and the day's rate and
    // discount times the days.
    static QString roomChargeText(const Stay &stay);
    static db::Money roomChargeAmount(const Stay &stay);
    static db::Money roomChargeDiscount(const Stay &stay);

    // Recounts days and totals of every stay of the PR number.
    void RecalcStays(const QString &prNo, const QDate &today);
    // Writes the PR number's room-charge rows from its stays as stored, one per stay, in place
    // (a row of a stay keeps its number and date; a stay without one gets a row dated
    // stamp.day; a row of no stay goes), under the token its earlier rows carry (a new one when
    // none); gives that token. One transaction, or the caller's.
    QString PostRoomCharges(const QString &prNo, const ChargeStamp &stamp);
    // RecalcStays to `today`, then PostRoomCharges, on one transaction (or the caller's): the
    // rows roomChargesOn gave for that day. Gives the room-charge token.
    QString chargeToDate(const QString &prNo, const QDate &today, const ChargeStamp &stamp);
    // The token of the PR number's receipts, empty when it has none.
    QString receiptToken(const QString &prNo);

    // Opens a stay from `from` in the chosen bed, closing the current one on that day, and
    // occupies the bed for the patient. Throws BedTaken when the bed is no longer free.
    // Runs on the caller's transaction.
    void StartStay(const QString &prNo, qint64 pid, const BedChoice &bed, const QDate &from);

    // "Change Room": the patient leaves the bed of the open stay today for the chosen one; the
    // stays are recounted and the room charges rebuilt, in one transaction, the visit locked as
    // every desk writing to its ledger locks it. Gives the room-charge token, or the refusal,
    // with nothing changed, when the bed was just taken, or when the patient is no longer in his
    // bed (another desk discharged him, or deleted the admission).
    frame::SaveOutcome<QString> changeRoom(const QString &prNo, qint64 pid, const BedChoice &bed, const ChargeStamp &stamp);

    // The discount of the open stay only, the visit locked; refused, writing nothing, for an
    // admission discharged or deleted meanwhile.
    std::optional<frame::Refusal> setOpenStayDiscount(const QString &prNo, const db::Money &discount);

private:
    QList<StoredRoomCharge> storedRoomCharges(const QString &prNo);
    static QList<RoomChargeRow> roomChargeRows(const QList<StoredRoomCharge> &stored, const QList<Stay> &stays);

    db::Connection &m_connection;
};

}  // namespace inpatient
