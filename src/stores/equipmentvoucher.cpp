/*
 * Works out what each of the four equipment movements reads: its table and column names, its
 * quantity limit, and the SQL for picking items, opening a voucher and listing movements. A
 * movement is first turned into its row of names, and the statements are then assembled from that
 * row, so one body of code serves all four. Most methods only hand back a statement with its
 * values; the limit, the last number and the voucher header are read here at once. Nothing is
 * written.
 */
#include "stores/equipmentvoucher.h"

#include "platform/db/dialect.h"
#include "platform/db/like.h"
#include "stores/equipmentstore.h"

namespace stores {

// The enum value is the index into the array, so the rows must stand in the order of EquipMove:
// Return is 3 and takes the fourth row. The array is static, which keeps the returned reference
// valid for EquipVoucherStore, whose m_kind refers to it for as long as the store lives.
const EquipMoveKind &equipMoveKind(EquipMove move) {
    static const EquipMoveKind kinds[] = {
        {EquipMove::Purchase, "frmEqPurchase", "EQPurchase", "PurchID", "PDate", false, false, "Purchase", "Purchase View",
         "Equipment Purchase", "", "", "Equipment Purchase"},
        {EquipMove::Issue, "frmEqIssue", "EQIssued", "IssID", "IssDate", true, false, "Issue", "Issue View", "Equipment Issue",
         "To Section:", "Issued Qty exceeded the present Qty. Present Qty is : ", "Equipment Issued"},
        {EquipMove::Withdrawal, "frmEqOut", "EQOut", "OtID", "ODate", true, true, "Withdrawal ", "Withdrawal View",
         "Equipment Withdrawal", "From Section:", "Issued Qty exceeded the present Qty. Present Qty is : ", "Equipment Withdrawal"},
        {EquipMove::Return, "frmEqRet", "EQReturn", "RID", "RDate", true, true, "Returned", "Returned View", "Equipment Returned",
         "From Section:", "Return Qty exceeded the present Qty. Present Qty is : ", "Equipment Returned"},
    };
    return kinds[static_cast<int>(move)];
}

// No value means unlimited, which differs from a limit of 0. The max() yields one row even when
// nothing matches and coalesce turns its null into 0, so an unknown item, or one the section does
// not hold, allows nothing. The limit knows nothing of other lines in the same voucher; the save
// adds those up itself: with 5 in store, two lines of 3 pass at 3 and are refused at 6.
std::optional<qint64> equipLimit(EquipMove move, qint64 fid, qint64 section, db::Connection &connection) {
    switch (move) {
    case EquipMove::Purchase:
        return std::nullopt;
    case EquipMove::Issue:
        return connection.scalar("select coalesce(max(Qty), 0) from EQAssets where FID = ?", {fid}).toLongLong();
    case EquipMove::Withdrawal:
    case EquipMove::Return:
        return connection.scalar("select coalesce(max(NQty), 0) from QEqSecSummary where FID = ? and ScID = ?", {fid, section}).toLongLong();
    }
    return std::nullopt;
}

QString equipLimitText(EquipMove move, qint64 limit) { return equipMoveKind(move).limitText + QString::number(limit); }

// Text that is no number parses as 0, so -1 is bound instead to keep it from matching an item by
// number 0. Typing 12 finds item 12 as well as names starting with 12.
db::Statement EquipVoucherStore::items(const QString &typed, qint64 section) const {
    bool isNumber = false;
    const qint64 fid = typed.trimmed().toLongLong(&isNumber);
    const QString byName = db::likePrefixCondition(m_conn.backend(), "FAName");
    // The brackets matter: "and" binds tighter than "or", so without them a match by number would
    // come back whatever the section. The values are bound in the order of the placeholders:
    // number, name start, section.
    if (m_kind.fromSection)
        return {"select FID, FAName, FDesc, NQty from QEqSecSummary where (FID = ? or " + byName + ") and ScID = ? order by FAName, FID",
                {isNumber ? fid : -1, db::likePrefix(typed), section}};
    return {"select FID, FAName, FDesc, Qty from EQAssets where FID = ? or " + byName + " order by FAName",
            {isNumber ? fid : -1, db::likePrefix(typed)}};
}

// Leaves the number out, so typing 12 finds only names starting with 12. As in items, the fourth
// column is the quantity at hand, the section's or the store's.
db::Statement EquipVoucherStore::itemsByName(const QString &typed, qint64 section) const {
    const QString byName = db::likePrefixCondition(m_conn.backend(), "FAName");
    if (m_kind.fromSection)
        return {"select FID, FAName, FDesc, NQty from QEqSecSummary where " + byName + " and ScID = ? order by FAName, FID",
                {db::likePrefix(typed), section}};
    return {"select FID, FAName, FDesc, Qty from EQAssets where " + byName + " order by FAName, FID", {db::likePrefix(typed)}};
}

// Gives 0 while the movement's table has no lines.
qint64 EquipVoucherStore::lastVoucherNumber() { return m_conn.query(highestNumber()).rows().value(0).value(0).toLongLong(); }

// Table and column names cannot be bound as values, so they are put into the text, and they come
// only from the fixed rows of equipMoveKind.
db::Statement EquipVoucherStore::highestNumber() const {
    return {QStringLiteral("select coalesce(max(%1), 0) from %2").arg(m_kind.number, m_kind.table), {}};
}

db::Statement EquipVoucherStore::lineCount(qint64 number) const {
    return {QStringLiteral("select count(*) from %1 where %2 = ?").arg(m_kind.table, m_kind.number), {number}};
}

// Date and section are repeated on the voucher's lines, so the first line by sno answers for the
// whole voucher. The left join keeps that line when its section row is gone, with an empty name.
// The purchase selects '' to give both forms the same two columns.
std::optional<EquipVoucherStore::Header> EquipVoucherStore::header(qint64 number) {
    const QString sql = m_kind.hasSection
        ? QStringLiteral("select v.%1, s.SectionName from %2 v left join EQSections s on s.ScID = v.ScID where v.%3 = ? order by v.sno")
              .arg(m_kind.date, m_kind.table, m_kind.number)
        : QStringLiteral("select v.%1, '' from %2 v where v.%3 = ? order by v.sno").arg(m_kind.date, m_kind.table, m_kind.number);
    db::Result r = m_conn.query(sql, {number});
    // A number without lines is no voucher.
    if (!r.next()) return std::nullopt;
    return Header{db::toDate(r.value(0)), r.value(1).toString()};
}

db::Statement EquipVoucherStore::lines(qint64 number) const {
    return {QStringLiteral("select v.sno as SNO, v.FID, a.FAName as \"Equipment Name\", v.Qty from %1 v "
                           "join EQAssets a on a.FID = v.FID where v.%2 = ? order by v.sno")
                .arg(m_kind.table, m_kind.number),
            {number}};
}

// The "where 1 = 1" lets each filter be added as a further "and", whichever are set. Each value
// must be appended together with its condition, since placeholders are matched by position.
db::Statement EquipVoucherStore::report(const ReportFilter &filter) const {
    db::Statement s;
    s.sql = m_kind.hasSection
        ? QStringLiteral("select v.%1, v.%2, a.FAName, v.Qty, v.sno as SNO, v.FID, s.SectionName from %3 v "
                         "join EQAssets a on a.FID = v.FID join EQSections s on s.ScID = v.ScID where 1 = 1")
              .arg(m_kind.date, m_kind.number, m_kind.table)
        : QStringLiteral("select v.%1, v.%2, a.FAName, v.Qty, v.sno as SNO, v.FID from %3 v "
                         "join EQAssets a on a.FID = v.FID where 1 = 1")
              .arg(m_kind.date, m_kind.number, m_kind.table);
    // The dates count only as a pair, both days included; one alone leaves the listing unbounded.
    if (filter.from && filter.to) {
        s.sql += QStringLiteral(" and v.%1 >= ? and v.%1 <= ?").arg(m_kind.date);
        s.params << *filter.from << *filter.to;
    }
    if (filter.item) {
        s.sql += " and v.FID = ?";
        s.params << *filter.item;
    }
    // A section given for a purchase is ignored, as its lines carry no ScID.
    if (filter.section && m_kind.hasSection) {
        s.sql += " and v.ScID = ?";
        s.params << *filter.section;
    }
    s.sql += QStringLiteral(" order by v.%1, v.%2, v.sno").arg(m_kind.date, m_kind.number);
    return s;
}

}  // namespace stores
