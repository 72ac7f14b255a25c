#pragma once
// The equipment store: sections, equipment items, and what the four movement vouchers need.
// An item's store quantity (EQAssets.Qty) is only ever set by EquipmentQty; what a section
// holds is read from QEqSecSummary.
//
//   stores::EquipmentStore store(conn);
//   const qint64 fid = store.saveItem(std::nullopt, "Wheel chair", "");   // takes the next number
//   stores::EquipmentQty({.EqID = fid}, conn);
#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/db/statement.h"

namespace stores {

void declareEquipmentViews(db::Schema &schema);

struct EquipmentQtyParams {
    qint64 EqID = 0;  // @EqID: the item
};

// EQAssets.Qty of the item = purchased - issued + returned; withdrawals leave the store alone.
// Runs on the caller's transaction.
void EquipmentQty(const EquipmentQtyParams &params, db::Connection &connection = db::mainConnection());
// The same for every item, as a voucher screen does when it opens.
void recalcAllEquipmentQty(db::Connection &connection = db::mainConnection());

class EquipmentStore {
public:
    explicit EquipmentStore(db::Connection &connection = db::mainConnection()) : m_conn(connection) {}

    static db::Statement sectionsGrid();
    static db::Statement itemsGrid();
    // <ScID>, <SectionName>: the section lists.
    static db::Statement sectionList();

    qint64 nextSectionNumber();
    qint64 nextItemNumber();

    // A number names the row to rename; none takes the next number inside the save.
    // Returns the number saved.
    qint64 saveSection(std::optional<qint64> number, const QString &name);
    qint64 saveItem(std::optional<qint64> number, const QString &name, const QString &description);

    // Whether a delete may go on: the row exists and no voucher line names it.
    bool sectionDeletable(qint64 number);
    bool itemDeletable(qint64 number);
    void deleteSection(qint64 number);
    void deleteItem(qint64 number);

    QString itemName(qint64 number);

    // The two summaries in the order their layouts head them (the quantity held first).
    static db::Statement itemSummary();
    static db::Statement sectionSummary(qint64 section);

private:
    db::Connection &m_conn;
};

}  // namespace stores
