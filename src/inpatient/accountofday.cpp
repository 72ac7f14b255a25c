/*
 * Reads a patient's ledger rows and brings the room charges among them to a given day, in the rows
 * held in memory. read() does this once and sums the totals; the other methods then cut the same
 * m_rows into grids, statement lines, typed lines and account titles, finding the values by their
 * DayColumn position.
 */
#include "inpatient/accountofday.h"

#include <QSet>

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "inpatient/staystore.h"
#include "platform/db/dialect.h"
#include "platform/db/statement.h"

namespace inpatient {

namespace {

// Columns of the read; the grids show the first seven, the rest say what a row is charged to.
struct DayColumn {
    // The order must match the select in read(). Grid equals ActNo, 7, and serves as a count: the
    // first seven columns are 0 to 6, Sno to Received. A further shown column has to go before
    // ActNo, in the select too.
    enum { Sno, Dat, Details, Amount, Disc, Net, Received, ActNo, Loc, Code, Grid = ActNo };
};

// A stay's room-charge row as the next save of the stay writes it.
void chargeStay(QVariantList &row, const Stay &s) {
    // Number, date and account columns are not touched, so a rewritten row keeps its own and a new
    // row needs them from the caller. The net is the stay's own total, not worked out here from
    // amount and discount.
    row[DayColumn::Details] = StayStore::roomChargeText(s);
    row[DayColumn::Amount] = StayStore::roomChargeAmount(s).toVariant();
    row[DayColumn::Disc] = StayStore::roomChargeDiscount(s).toVariant();
    row[DayColumn::Net] = s.total.toVariant();
    row[DayColumn::Received] = 0;
}

// The room charges of a patient in his bed brought to the day, as chargeToDate writes them: a
// stay's row rewritten in place, a stay without one added (dated the day), a row of no stay gone.
void countRoomCharges(frame::RowSet &rows, const QString &prNo, const QDate &day, db::Connection &c) {
    StayStore stays(c);
    // For a patient not in bed the rows stay as they were read.
    if (!stays.inBed(prNo)) return;
    // The room charges already in the ledger, handed over so that roomChargesOn can match them to
    // the stays.
    QList<StayStore::StoredRoomCharge> stored;
    for (const QVariantList &row : rows.rows)
        if (StayStore::isStoredRoomCharge(row.value(DayColumn::Loc), row.value(DayColumn::ActNo)))
            stored.append(StayStore::storedRoomCharge(row.value(DayColumn::Sno).toLongLong(), row.value(DayColumn::ActNo), row.value(DayColumn::Code)));
    for (const StayStore::RoomChargeRow &charge : stays.roomChargesOn(prNo, day, stored)) {
        // Number 0 marks a charge with no ledger row yet; its stay must be set, as it is used
        // below without a check.
        if (charge.ledgerSno == 0) {
            // Given its full width at once, because the cells are set by index. Sno stays null, so
            // the row reads as number 0 and is not mistaken for a stored one in the search below.
            QVariantList row(rows.columns.size());
            row[DayColumn::Dat] = day;
            row[DayColumn::ActNo] = frame::RoomChargesHead;
            row[DayColumn::Loc] = frame::Loc::RoomCharges;
            chargeStay(row, *charge.stay);
            rows.rows.append(row);
            continue;
        }
        // Removing a row shifts those after it; the break that follows the first match keeps the
        // loop from going on with shifted indexes.
        for (qsizetype i = 0; i < rows.rows.size(); ++i) {
            if (rows.rows[i].value(DayColumn::Sno).toLongLong() != charge.ledgerSno) continue;
            if (charge.stay)
                chargeStay(rows.rows[i], *charge.stay);
            else
                rows.rows.removeAt(i);
            break;
        }
    }
}

// Names, types and cells are cut to the same width, so they still match by position.
frame::RowSet firstColumns(const frame::RowSet &all) {
    frame::RowSet grid;
    grid.columns = all.columns.mid(0, DayColumn::Grid);
    grid.types = all.types.mid(0, DayColumn::Grid);
    for (const QVariantList &row : all.rows) grid.rows.append(row.mid(0, DayColumn::Grid));
    return grid;
}

}  // namespace

AccountOfDay AccountOfDay::read(const QString &prNo, const QDate &day, db::Connection &c) {
    AccountOfDay account;
    // The headings are the grids': quoted, so that both servers hand them back as written.
    account.m_rows = frame::readRowSet({QStringLiteral("select SNO as \"SNO\", dat as \"Dat\", Details as \"Details\", Amount as \"Amount\", "
                                                       "Disc as \"Disc\", AmountIn as \"Net\", AmtRec as \"Received\", ActNo, LOC, CODE "
                                                       "from PAccount where PRNO = ? order by SNO"),
                                        {prNo}},
                                       c);
    // Before the sums, so that rows rewritten, added or dropped here count in the net and received
    // totals.
    countRoomCharges(account.m_rows, prNo, day, c);
    for (const QVariantList &row : account.m_rows.rows) {
        account.m_net += db::Money::fromVariant(row.value(DayColumn::Net));
        account.m_received += db::Money::fromVariant(row.value(DayColumn::Received));
    }
    return account;
}

frame::RowSet AccountOfDay::ledgerGrid() const { return firstColumns(m_rows); }

frame::RowSet AccountOfDay::datedGrid() const {
    frame::RowSet grid = firstColumns(m_rows);
    grid.columns[DayColumn::Dat] = QStringLiteral("Dated");
    // The type changes along with the values, as the cells below become text.
    grid.types[DayColumn::Dat] = QMetaType(QMetaType::QString);
    for (QVariantList &row : grid.rows) {
        const QDate date = db::toDate(row.value(DayColumn::Dat));
        // 5 March 2024 becomes "05-03-2024"; a missing or unreadable date leaves a null cell.
        row[DayColumn::Dat] = date.isValid() ? QVariant(date.toString(QStringLiteral("dd-MM-yyyy"))) : QVariant();
    }
    return grid;
}

report::Table AccountOfDay::statementLines() const {
    report::Table t({QStringLiteral("dat"), QStringLiteral("Details"), QStringLiteral("Amount"), QStringLiteral("Disc"),
                     QStringLiteral("AmountIn"), QStringLiteral("AmtRec")});
    // Six cells from Dat to Received (6 - 1 + 1), in the order of the six headings above; the row
    // number is left out.
    for (const QVariantList &row : m_rows.rows) t.append(row.mid(DayColumn::Dat, DayColumn::Received - DayColumn::Dat + 1));
    return t;
}

// Null cells turn into 0 in the whole-number fields: a room charge added for the day has number 0,
// and a row without an account has account 0.
QList<AccountOfDay::Line> AccountOfDay::lines() const {
    QList<Line> out;
    out.reserve(m_rows.rows.size());
    for (const QVariantList &row : m_rows.rows)
        out.append({row.value(DayColumn::Sno).toLongLong(), db::toDate(row.value(DayColumn::Dat)), row.value(DayColumn::Details).toString(),
                    db::Money::fromVariant(row.value(DayColumn::Amount)), db::Money::fromVariant(row.value(DayColumn::Disc)), db::Money::fromVariant(row.value(DayColumn::Net)),
                    db::Money::fromVariant(row.value(DayColumn::Received)), row.value(DayColumn::ActNo).toInt(), row.value(DayColumn::Loc).toInt()});
    return out;
}

QMap<int, QString> AccountOfDay::accountTitles(db::Connection &c) const {
    // A set, so an account used by several rows is asked for once.
    QSet<int> accounts;
    for (const QVariantList &row : m_rows.rows)
        if (!row.value(DayColumn::ActNo).isNull()) accounts.insert(row.value(DayColumn::ActNo).toInt());
    QMap<int, QString> titles;
    // Without accounts the query would end in "in ()", which is not valid SQL.
    if (accounts.isEmpty()) return titles;
    QVariantList params;
    for (int account : accounts) params << account;
    // One placeholder for each account, in step with params. An account with no row in AccTitles
    // is missing from the map, so callers must allow for that.
    db::Result r = c.query(QStringLiteral("select AccTID, account_title from AccTitles where AccTID in (") + db::placeholders(params.size()) + u')',
                           params);
    while (r.next()) titles.insert(r.value(0).toInt(), r.value(1).toString());
    return titles;
}

}  // namespace inpatient
