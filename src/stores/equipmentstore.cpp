/*
 * Keeps the register of equipment items and of the sections they are issued to, and works out
 * quantities from the purchase, issue, return and out rows. The quantity in an EQAssets row is a
 * stored result: EquipmentQty or recalcAllEquipmentQty must run after those rows change, while the
 * two views sum them at each read. Both saves go through saveNumbered, which settles the number
 * before the row is written, and both deletes go through removeShown. The list and summary methods
 * only hand back statements for the caller to run.
 */
#include "stores/equipmentstore.h"

#include <functional>

#include "frame/data/masterlanding.h"
#include "frame/data/shownrecord.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "stores/masters.h"

namespace stores {

// The section view stacks the three movement tables with a zero in the columns a row does not
// concern, then sums by item and section. It needs "union all": a plain union would merge two
// equal issues of the same item to the same section into one. With 10 issued, 3 returned and 2
// out, NQty is 10 - 3 - 2 = 5.
void declareEquipmentViews(db::Schema &schema) {
    // Each total has its own subquery because joining the three tables to the item would multiply
    // their rows and inflate the sums. The coalesce gives 0 for an item without such rows, where
    // sum alone gives null. Qty is the stored column, not a result of the other three.
    schema.view("QEqSummary",
                QStringLiteral("select a.FID, a.FAName, a.FDesc, "
                               "coalesce((select sum(p.Qty) from EQPurchase p where p.FID = a.FID), 0) as QPurch, "
                               "coalesce((select sum(i.Qty) from EQIssued i where i.FID = a.FID), 0) as QIssued, "
                               "coalesce((select sum(r.Qty) from EQReturn r where r.FID = a.FID), 0) as QRet, "
                               "a.Qty from EQAssets a"));
    // One row per item and section that ever moved between them; NQty is what the section holds.
    schema.view("QEqSecSummary",
                QStringLiteral("select a.FID, a.FAName, a.FDesc, sum(m.QIssue) as QIssue, sum(m.QRet) as QRet, sum(m.Qot) as Qot, "
                               "sum(m.QIssue) - sum(m.QRet) - sum(m.Qot) as NQty, m.ScID "
                               "from (select FID, ScID, Qty as QIssue, 0 as QRet, 0 as Qot from EQIssued "
                               "union all select FID, ScID, 0, Qty, 0 from EQReturn "
                               "union all select FID, ScID, 0, 0, Qty from EQOut) m "
                               "join EQAssets a on a.FID = m.FID "
                               "group by a.FID, a.FAName, a.FDesc, m.ScID"));
}

namespace {

// What the store holds of the EQAssets row being set: purchased - issued + returned.
const QString StoreQuantity = QStringLiteral("coalesce((select sum(p.Qty) from EQPurchase p where p.FID = EQAssets.FID), 0) "
                                             "- coalesce((select sum(i.Qty) from EQIssued i where i.FID = EQAssets.FID), 0) "
                                             "+ coalesce((select sum(r.Qty) from EQReturn r where r.FID = EQAssets.FID), 0)");

}  // namespace

// Recounts from the rows instead of adding a difference, so calling it twice does no harm, but it
// must come after the voucher's rows are written. With 20 purchased, 8 issued and 3 returned, Qty
// becomes 20 - 8 + 3 = 15. EQOut is left out of the sum: it lowers what a section holds, not what
// the store holds.
void EquipmentQty(const EquipmentQtyParams &params, db::Connection &connection) {
    connection.execute(QStringLiteral("update EQAssets set Qty = %1 where FID = ?").arg(StoreQuantity), {params.EqID});
}

// Without a where clause it sets every item; the subqueries refer to EQAssets.FID, so each row
// still gets its own total.
void recalcAllEquipmentQty(db::Connection &connection) { connection.execute(QStringLiteral("update EQAssets set Qty = ") + StoreQuantity); }

db::Statement EquipmentStore::sectionsGrid() { return {"select ScID, SectionName from EQSections order by ScID", {}}; }

db::Statement EquipmentStore::itemsGrid() { return {"select FID, FAName, FDesc, Qty from EQAssets order by FID", {}}; }

db::Statement EquipmentStore::sectionList() { return {"select ScID, SectionName from EQSections order by ScID", {}}; }

// Only a number to show: another desk can take it before the save, which is why the saves are told
// through `offered` that it came from here.
qint64 EquipmentStore::nextSectionNumber() { return db::nextNumber(m_conn, "EQSections", "ScID"); }

qint64 EquipmentStore::nextItemNumber() { return db::nextNumber(m_conn, "EQAssets", "FID"); }

namespace {

// The box a refused save sends the focus back to, on each tab.
const QString SectionNameBox = QStringLiteral("txtSectionName");
const QString ItemNameBox = QStringLiteral("txtFAName");

// The save of a numbered row (frame::landMasterSave): the row read held and compared; a number
// offered, or read as free, that another desk took since draws the next; a number typed
// over it names the row there now, renamed, or a new one; none draws the next number. Then the
// row written.
frame::SaveOutcome<qint64> saveNumbered(db::Connection &c, const frame::MasterTable &master, std::optional<qint64> number,
                                        const frame::RecordRead &read, bool offered, const QString &title, const QString &field,
                                        const std::function<void(qint64 number, bool exists)> &write) {
    // Declared outside the lambda so that it outlives it; both paths through the lambda assign it,
    // so a repeated run leaves nothing from an earlier one.
    frame::SaveOutcome<qint64> outcome;
    db::saveWithNumberRetry(c, [&] {
        // An absent number becomes an empty key, while 0 would still count as a number given.
        // `offered` holds only together with a number. The next number is read inside the
        // callback, at the save, not when the screen opened.
        const frame::MasterLanding at = frame::landMasterSave(
            master, {number ? QVariantList{*number} : QVariantList{}, read, offered && number},
            [&] { return QVariantList{db::nextNumber(c, master.table, master.key.first())}; }, title, c, field);
        // Returning before write() leaves the row untouched and hands the refusal to the caller as
        // the outcome.
        if (at.refusal) {
            outcome = *at.refusal;
            return;
        }
        // From here on the landed key counts, not the `number` argument: if 7 was offered and
        // taken meanwhile, the row may land on 8, and 8 is what must be written and given back.
        const qint64 saved = at.key.value(0).toLongLong();
        write(saved, at.writesOver());
        outcome = saved;
    });
    return outcome;
}

}  // namespace

frame::RecordShape EquipmentStore::sectionRecord(qint64 number) {
    return {QStringLiteral("EQSections"), QStringLiteral("ScID = ?"), {number}, {{QStringLiteral("SectionName"), QStringLiteral("Section Name")}},
            {}, frame::shownRecord(QStringLiteral("Section"), number, sectionName(number))};
}

// Names the two columns that saveItem updates. Qty is not among them, since it is set from the
// vouchers and not typed.
frame::RecordShape EquipmentStore::itemRecord(qint64 number) {
    return {QStringLiteral("EQAssets"), QStringLiteral("FID = ?"), {number},
            {{QStringLiteral("FAName"), QStringLiteral("Equipment Name")}, {QStringLiteral("FDesc"), QStringLiteral("Description")}}, {},
            frame::shownRecord(QStringLiteral("Equipment"), number, itemName(number))};
}

frame::SaveOutcome<qint64> EquipmentStore::saveSection(std::optional<qint64> number, const QString &name, const frame::RecordRead &read,
                                                       bool offered) {
    return saveNumbered(m_conn, sectionTable(), number, read, offered, QStringLiteral("Section"), SectionNameBox,
                        [&](qint64 saved, bool exists) {
                            // The placeholders change order between the two statements: the update
                            // binds the name first, the insert the number.
                            if (exists) m_conn.execute("update EQSections set SectionName = ? where ScID = ?", {name.trimmed(), saved});
                            else m_conn.execute("insert into EQSections (ScID, SectionName) values (?, ?)", {saved, name.trimmed()});
                        });
}

frame::SaveOutcome<qint64> EquipmentStore::saveItem(std::optional<qint64> number, const QString &name, const QString &description,
                                                    const frame::RecordRead &read, bool offered) {
    // A blank description is stored as "..", so "   " becomes ".." and " Steel " becomes "Steel".
    const QString desc = description.trimmed().isEmpty() ? QStringLiteral("..") : description.trimmed();
    return saveNumbered(m_conn, equipmentTable(), number, read, offered, QStringLiteral("Equipment"), ItemNameBox,
                        [&](qint64 saved, bool exists) {
                            // The update leaves Qty alone so that renaming an item keeps its stock
                            // figure; a new item starts at 0 until EquipmentQty counts its rows.
                            if (exists) m_conn.execute("update EQAssets set FAName = ?, FDesc = ? where FID = ?", {name.trimmed(), desc, saved});
                            else m_conn.execute("insert into EQAssets (FID, FAName, FDesc, Qty) values (?, ?, ?, 0)", {saved, name.trimmed(), desc});
                        });
}

// False for a number that has no row as well as for a section in use. The answer holds only for
// the moment it is asked; deleteSection does not rely on it but has removeMaster refuse a row in
// use.
bool EquipmentStore::sectionDeletable(qint64 number) {
    return m_conn.scalar("select count(*) from EQSections where ScID = ?", {number}).toInt() > 0 && !sectionMoved(number);
}

bool EquipmentStore::sectionMoved(qint64 number) { return sectionTable().isNamed({number}, m_conn); }

bool EquipmentStore::itemDeletable(qint64 number) {
    return m_conn.scalar("select count(*) from EQAssets where FID = ?", {number}).toInt() > 0 && !itemMoved(number);
}

bool EquipmentStore::itemMoved(qint64 number) { return equipmentTable().isNamed({number}, m_conn); }

namespace {

// The delete of a section or an item as the tab shows it; refused (the screen says nothing of
// it) while a voucher line names the row, or when the row is one made anew under its number.
frame::MasterRemoval removeShown(const frame::MasterTable &master, const QString &kind, qint64 number, const frame::Shown &shown, db::Connection &c) {
    // Built from the name the tab showed, not from the stored one, so a refusal speaks of the row
    // the user picked even if it was renamed since.
    const QString what = frame::shownRecord(kind, number, shown.name());
    return frame::removeMaster(frame::MasterDelete{.master = master,
                                                   .key = {number},
                                                   .shown = shown,
                                                   .shownRecordName = what,
                                                   .inUse = {{}, what + QStringLiteral(" has vouchers: it cannot be deleted."), QStringLiteral("Delete")}},
                               c);
}

}  // namespace

frame::MasterRemoval EquipmentStore::deleteSection(qint64 number, const frame::Shown &shown) {
    return removeShown(sectionTable(), QStringLiteral("Section"), number, shown, m_conn);
}

frame::MasterRemoval EquipmentStore::deleteItem(qint64 number, const frame::Shown &shown) {
    return removeShown(equipmentTable(), QStringLiteral("Equipment"), number, shown, m_conn);
}

QString EquipmentStore::sectionName(qint64 number) {
    return m_conn.scalar("select SectionName from EQSections where ScID = ?", {number}).toString();
}

QString EquipmentStore::itemName(qint64 number) {
    return m_conn.scalar("select FAName from EQAssets where FID = ?", {number}).toString();
}

// Gives ".." for an item saved without a description, as saveItem stores it.
QString EquipmentStore::itemDescription(qint64 number) {
    return m_conn.scalar("select FDesc from EQAssets where FID = ?", {number}).toString();
}

// Qty is the stored figure and the other three are summed live, so they agree as QPurch - QIssued
// + QRet only once the quantity has been recounted after the last change.
db::Statement EquipmentStore::itemSummary() {
    return {"select FID, FAName, FDesc, Qty, QPurch, QIssued, QRet from QEqSummary order by FID", {}};
}

// An item that never moved through the section has no row here, while one issued and fully
// returned still shows, with NQty 0.
db::Statement EquipmentStore::sectionSummary(qint64 section) {
    return {"select FID, FAName, FDesc, NQty, QIssue, QRet, Qot from QEqSecSummary where ScID = ? order by FID", {section}};
}

}  // namespace stores
