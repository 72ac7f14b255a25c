#pragma once
// The equipment store: sections, equipment items, and what the four movement vouchers need.
// An item's store quantity (EQAssets.Qty) is only ever set by EquipmentQty; what a section
// holds is read from QEqSecSummary.
//
//   stores::EquipmentStore store(conn);
//   const qint64 fid = *store.saveItem(std::nullopt, "Wheel chair", "").saved();   // takes the next number
//   stores::EquipmentQty({.EqID = fid}, conn);
//
// A tab that shows a section or an item keeps what it read of it (sectionRecord, itemRecord,
// read before the tab's own read), and its save holds and compares it.
#include <QDate>
#include <QString>
#include <optional>

#include "frame/core/saveoutcome.h"
#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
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

    // A section or an item as a tab shows it and its save writes (the name; the item's name and
    // description), named as the tab names it ("Section 2 Ward A", "Equipment 7 Bed").
    frame::RecordShape sectionRecord(qint64 number);
    frame::RecordShape itemRecord(qint64 number);

    // A number names the row to rename; none takes the next number inside the save. What the
    // tab read of that number is held and compared: a row another desk changed or deleted since
    // is refused (naming it, the focus to the name box) and nothing is written; a number the tab
    // offered (`offered`, or read as free) that another desk took since gives the next number.
    // Gives the number saved. A tab hands the read and `offered` of its frame::MasterOnScreen's
    // target.
    frame::SaveOutcome<qint64> saveSection(std::optional<qint64> number, const QString &name, const frame::RecordRead &read = {},
                                           bool offered = false);
    frame::SaveOutcome<qint64> saveItem(std::optional<qint64> number, const QString &name, const QString &description,
                                        const frame::RecordRead &read = {}, bool offered = false);

    // Whether a delete may go on: the row exists and no voucher line names it.
    bool sectionDeletable(qint64 number);
    bool itemDeletable(qint64 number);
    // Whether a voucher line names the row, whether the row still stands or not.
    bool sectionMoved(qint64 number);
    bool itemMoved(qint64 number);
    // The row the tab shows (`shownName`: empty, the number alone tells it) held first, then the
    // voucher lines that name it counted (stores::sectionTable, stores::equipmentTable), then
    // deleted in one transaction; one made anew under the number since is refused.
    frame::MasterRemoval deleteSection(qint64 number, const frame::Shown &shown);
    frame::MasterRemoval deleteItem(qint64 number, const frame::Shown &shown);

    // As stored; empty when gone.
    QString sectionName(qint64 number);
    QString itemName(qint64 number);
    QString itemDescription(qint64 number);

    // The two summaries in the order their layouts head them (the quantity held first).
    static db::Statement itemSummary();
    static db::Statement sectionSummary(qint64 section);

private:
    db::Connection &m_conn;
};

}  // namespace stores
