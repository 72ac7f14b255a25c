#include "stores/equipmentstore.h"

#include "platform/db/numbering.h"
#include "platform/db/transaction.h"

namespace stores {

void declareEquipmentViews(db::Schema &schema) {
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

void EquipmentQty(const EquipmentQtyParams &params, db::Connection &connection) {
    connection.execute(QStringLiteral("update EQAssets set Qty = %1 where FID = ?").arg(StoreQuantity), {params.EqID});
}

void recalcAllEquipmentQty(db::Connection &connection) { connection.execute(QStringLiteral("update EQAssets set Qty = ") + StoreQuantity); }

db::Statement EquipmentStore::sectionsGrid() { return {"select ScID, SectionName from EQSections order by ScID", {}}; }

db::Statement EquipmentStore::itemsGrid() { return {"select FID, FAName, FDesc, Qty from EQAssets order by FID", {}}; }

db::Statement EquipmentStore::sectionList() { return {"select ScID, SectionName from EQSections order by ScID", {}}; }

qint64 EquipmentStore::nextSectionNumber() { return db::nextNumber(m_conn, "EQSections", "ScID"); }

qint64 EquipmentStore::nextItemNumber() { return db::nextNumber(m_conn, "EQAssets", "FID"); }

qint64 EquipmentStore::saveSection(std::optional<qint64> number, const QString &name) {
    qint64 saved = 0;
    db::saveWithNumberRetry(m_conn, [&] {
        saved = number.value_or(0);
        if (!number || m_conn.scalar("select count(*) from EQSections where ScID = ?", {saved}).toInt() == 0) {
            if (!number) saved = nextSectionNumber();
            m_conn.execute("insert into EQSections (ScID, SectionName) values (?, ?)", {saved, name.trimmed()});
        } else {
            m_conn.execute("update EQSections set SectionName = ? where ScID = ?", {name.trimmed(), saved});
        }
    });
    return saved;
}

qint64 EquipmentStore::saveItem(std::optional<qint64> number, const QString &name, const QString &description) {
    const QString desc = description.trimmed().isEmpty() ? QStringLiteral("..") : description.trimmed();
    qint64 saved = 0;
    db::saveWithNumberRetry(m_conn, [&] {
        saved = number.value_or(0);
        if (!number || m_conn.scalar("select count(*) from EQAssets where FID = ?", {saved}).toInt() == 0) {
            if (!number) saved = nextItemNumber();
            m_conn.execute("insert into EQAssets (FID, FAName, FDesc, Qty) values (?, ?, ?, 0)", {saved, name.trimmed(), desc});
        } else {
            m_conn.execute("update EQAssets set FAName = ?, FDesc = ? where FID = ?", {name.trimmed(), desc, saved});
        }
    });
    return saved;
}

bool EquipmentStore::sectionDeletable(qint64 number) {
    return m_conn.scalar("select (select count(*) from EQIssued where ScID = ?) + (select count(*) from EQOut where ScID = ?)",
                         {number, number}).toInt() == 0
           && m_conn.scalar("select count(*) from EQSections where ScID = ?", {number}).toInt() > 0;
}

bool EquipmentStore::itemDeletable(qint64 number) {
    return m_conn.scalar("select (select count(*) from EQPurchase where FID = ?) + (select count(*) from EQIssued where FID = ?) "
                         "+ (select count(*) from EQOut where FID = ?)",
                         {number, number, number}).toInt() == 0
           && m_conn.scalar("select count(*) from EQAssets where FID = ?", {number}).toInt() > 0;
}

void EquipmentStore::deleteSection(qint64 number) { m_conn.execute("delete from EQSections where ScID = ?", {number}); }

void EquipmentStore::deleteItem(qint64 number) { m_conn.execute("delete from EQAssets where FID = ?", {number}); }

QString EquipmentStore::itemName(qint64 number) {
    return m_conn.scalar("select FAName from EQAssets where FID = ?", {number}).toString();
}

db::Statement EquipmentStore::itemSummary() {
    return {"select FID, FAName, FDesc, Qty, QPurch, QIssued, QRet from QEqSummary order by FID", {}};
}

db::Statement EquipmentStore::sectionSummary(qint64 section) {
    return {"select FID, FAName, FDesc, NQty, QIssue, QRet, Qot from QEqSecSummary where ScID = ? order by FID", {section}};
}

}  // namespace stores
