/*
 * Numbers each desk's cash sessions in its own series in AccSessions, and works out what a session
 * has taken from the journal lines that carry its number. The store keeps no figures between
 * calls: its connection is its one member. Closing ties the parts together: it marks the row
 * closed, recounts with total() in the same transaction, and adds the desk's next row only when
 * the figures agree.
 */
#include "frame/ledger/sessionstore.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/error.h"
#include "platform/db/transaction.h"

namespace frame {

namespace {

// Drops the milliseconds, so 09:15:42.730 is stored as 09:15:42.
QTime sessionSeconds(const QTime &t) { return QTime(t.hour(), t.minute(), t.second()); }

}  // namespace

QString deskName(CashDesk desk) {
    return desk == CashDesk::Reception ? QStringLiteral("Receiption") : QStringLiteral("Patient Admission");
}

// Each desk has its own transaction and its own try, so a unique violation on one desk leaves the
// other's first session to be made.
void SessionStore::openFirstSessions(const QDateTime &now) {
    for (CashDesk desk : {CashDesk::Reception, CashDesk::Admission}) {
        try {
            db::Transaction tx(m_c);
            // The check looks for a session of the desk in either state, so a desk whose sessions
            // are all closed gets no new one here. The desk's number is passed twice, for the new
            // row and for the check.
            m_c.execute(QStringLiteral("insert into AccSessions (SnID, SecID, SecName, StDate, StTime, Act) "
                                       "select 1, ?, ?, ?, ?, 1 where not exists (select 1 from AccSessions where SecID = ?)"),
                        {int(desk), deskName(desk), now.date(), sessionSeconds(now.time()), int(desk)});
            tx.commit();
        } catch (const db::Error &e) {
            // Another workstation made the desk's first session between the check and the insert.
            if (!e.isUniqueViolation()) throw;
        }
    }
}

// Reads on to the last row to count them: with two rows open it gives nothing rather than picking
// one.
std::optional<OpenSessionRow> SessionStore::openRow(CashDesk desk) {
    db::Result r = m_c.query(QStringLiteral("select SnID, StDate, StTime from AccSessions where SecID = ? and Act = 1"), {int(desk)});
    std::optional<OpenSessionRow> row;
    int rows = 0;
    while (r.next()) {
        ++rows;
        row = OpenSessionRow{r.value(0).toInt(), db::toDate(r.value(1)), db::toTime(r.value(2))};
    }
    if (rows != 1) return std::nullopt;
    return row;
}

// total() filters on these codes: a line whose code is not in the desk's list is left out of its
// cash, even when it carries the session's number.
QList<int> deskLocations(CashDesk desk) {
    using namespace frame::Loc;
    if (desk == CashDesk::Reception) return {Sale, SaleReturn, OpdLaboratory, OpdConsultation, OpdSpecialDiagnostics, OpdOtherCharges};
    return {RoomCharges, Admission, SehatCardReceipt};
}

db::Money SessionStore::total(CashDesk desk, int session) {
    const db::Backend b = m_c.backend();
    // Both desks number their sessions from 1: the location codes tell whose line it is. Only the
    // cash title counts; a sale or a settlement on the receivable takes no cash.
    const QList<int> locations = deskLocations(desk);
    // The values follow the order of the question marks: session, cash title, then one for each
    // location, eight in all for the reception and five for the admission desk.
    QVariantList params{session, CashAccount};
    for (int loc : locations) params << loc;
    db::Result r = m_c.query(QStringLiteral("select %1, %2 from AccTransactions where SnID = ? and AccTID = ? and LOC in (%3)")
                                 .arg(db::dialect::moneySum(b, QStringLiteral("DR")), db::dialect::moneySum(b, QStringLiteral("CR")),
                                      db::placeholders(locations.size())),
                             params);
    if (!r.next()) return {};
    // Each sum is taken in whole units before the cash paid back is taken off, as the desk has always counted.
    return db::Money::fromVariant(r.value(0)).roundedToUnits() - db::Money::fromVariant(r.value(1)).roundedToUnits();
}

db::Statement SessionStore::sessions(CashDesk desk) const {
    return {QStringLiteral("select SnID, SecID, SecName, StDate, StTime, ClDate, ClTime, DepName, RecName, Cash, CashRec, Act as isOpen "
                           "from AccSessions where SecID = ? order by SnID desc"),
            {int(desk)}};
}

// A first session is inserted without a user, so the inner join leaves it out until close() writes
// the UID.
db::Statement SessionStore::reportRows(CashDesk desk) const {
    return {QStringLiteral("select s.SnID, s.StDate, s.StTime, s.ClDate, s.ClTime, s.DepName, s.RecName, s.Cash, u.Name "
                           "from AccSessions s inner join Users u on s.UID = u.UID where s.SecID = ? order by s.SnID"),
            {int(desk)}};
}

ClosingOutcome SessionStore::close(const SessionClosing &closing) {
    const int desk = int(closing.desk);
    const QDate day = closing.at.date();
    const QTime time = sessionSeconds(closing.at.time());
    db::Transaction tx(m_c);
    // Closing the row first holds it: a second workstation closing the same session waits
    // here, then finds it closed.
    const int changed = m_c.execute(QStringLiteral("update AccSessions set ClDate = ?, ClTime = ?, Cash = ?, CashRec = ?, DepName = ?, "
                                                   "RecName = ?, UID = ?, Act = 0 where SecID = ? and SnID = ? and Act = 1"),
                                    {day, time, closing.shownTotal.toVariant(), closing.counted.toVariant(), closing.depositor.trimmed(),
                                     closing.receiver.trimmed(), closing.userId, desk, closing.session});
    // No open row had this number, so nothing was changed, and the caller gets the session that is
    // open now.
    if (changed != 1) return {ClosingOutcome::AlreadyClosed, openSession(closing.desk, m_c), {}};
    // Counted after the update and inside its transaction. The result must equal both the shown
    // total and the counted cash: with 5000 for both and 5200 found, the outcome carries 5200 and
    // the same session number, and the return skips the commit that would keep the closing.
    const db::Money now = total(closing.desk, closing.session);
    if (now != closing.shownTotal || now != closing.counted) return {ClosingOutcome::TotalMoved, closing.session, now};
    // Closing session 12 opens 13 with the same day and time, so no gap lies between them. The
    // closing user stands on the new row until its own closing overwrites him.
    m_c.execute(QStringLiteral("insert into AccSessions (SnID, SecID, SecName, StDate, StTime, UID, Act) values (?, ?, ?, ?, ?, ?, 1)"),
                {closing.session + 1, desk, deskName(closing.desk), day, time, closing.userId});
    tx.commit();
    return {ClosingOutcome::Closed, closing.session + 1, now};
}

}  // namespace frame
