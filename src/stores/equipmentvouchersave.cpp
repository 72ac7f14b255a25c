#include "stores/equipmentvouchersave.h"

#include <QHash>

#include "platform/db/bulkinsert.h"
#include "platform/db/numbering.h"
#include "stores/equipmentstore.h"
#include "stores/namedstock.h"
#include "stores/stocklocks.h"

namespace stores {

namespace {

const QString QtyTitle = QStringLiteral("Qty?");

// The first line typed with no quantity.
std::optional<frame::Refusal> firstWithoutQuantity(const EquipVoucher &v) {
    for (int i = 0; i < v.lines.size(); ++i)
        if (v.lines[i].qty <= 0) return frame::Refusal{EquipQtyBox, QStringLiteral("Enter quantity please."), QtyTitle, i};
    return std::nullopt;
}

// Every item the lines name, for the locking step.
StockRows rowsOf(const EquipVoucher &v, db::Connection &c) {
    StockRows rows(c);
    for (const EquipLine &line : v.lines) rows.equipment(line.fid);
    return rows;
}

// The first line, in typed order, that takes its item past its limit as read now, the
// voucher's earlier lines of the item counted.
std::optional<frame::Refusal> firstOverLimit(const EquipVoucher &v, db::Connection &c) {
    QHash<qint64, qint64> taken;
    for (int i = 0; i < v.lines.size(); ++i) {
        const EquipLine &line = v.lines[i];
        const std::optional<qint64> limit = equipLimit(v.kind, line.fid, v.section, c);
        if (!limit) continue;
        taken[line.fid] += line.qty;
        if (taken[line.fid] > *limit) return frame::Refusal{EquipQtyBox, equipLimitText(v.kind, *limit), QtyTitle, i};
    }
    return std::nullopt;
}

// Every item the lines name, on its first line.
QList<frame::NamedRecord> namedItems(const EquipVoucher &v) {
    QList<frame::NamedRecord> items;
    for (int i = 0; i < v.lines.size(); ++i) items << namedEquipment(v.lines[i].fid, v.lines[i].name, frame::Shown::as(v.lines[i].itemShown), EquipCodeBox, i);
    return items;
}

void insertLines(const EquipMoveKind &kind, const EquipVoucher &v, const QDate &day, qint64 number, db::Connection &c) {
    QList<db::BulkColumn> columns{{QStringLiteral("sno"), db::Type::Integer}, {QStringLiteral("FID"), db::Type::Integer},
                                  {QStringLiteral("Qty"), db::Type::Integer}, {kind.date, db::Type::Date},
                                  {kind.number, db::Type::Integer}};
    if (kind.hasSection) columns.append({QStringLiteral("ScID"), db::Type::Integer});
    QList<QVariantList> rows;
    for (int i = 0; i < v.lines.size(); ++i) {
        rows.append({i + 1, v.lines[i].fid, v.lines[i].qty, day, number});
        if (kind.hasSection) rows.last().append(v.section);
    }
    db::insertRows(c, kind.table, columns, rows);
}

}  // namespace

frame::SaveOutcome<SavedEquipVoucher> saveEquipVoucher(const EquipVoucher &v, const frame::SaveContext &ctx, db::Connection &c) {
    if (v.lines.isEmpty()) return {};
    if (std::optional<frame::Refusal> refused = firstWithoutQuantity(v)) return *refused;
    const EquipMoveKind &kind = equipMoveKind(v.kind);
    const QDate day = v.date.isValid() ? v.date : ctx.day;

    frame::SaveOutcome<SavedEquipVoucher> outcome;
    // Should two desks still meet on a number, the whole save runs again.
    db::saveWithNumberRetry(c, [&] {
        outcome = {};
        // The section first, as every save holds its masters before the stock rows; then an item
        // deleted before the locks is gone.
        if (kind.hasSection)
            if (auto gone = frame::holdNamed({namedSection(v.section, frame::Shown::as(v.sectionName), EquipSectionBox)}, QStringLiteral("Section"), c)) {
                outcome = *gone;
                return;
            }
        const StockRows rows = rowsOf(v, c);
        if (auto gone = firstGone(namedItems(v), lockFindingItems(rows, c), QStringLiteral("Equipment"), c)) {
            outcome = *gone;
            return;
        }
        // Nothing is written before the limits are read, so a refusal leaves nothing behind.
        if (std::optional<frame::Refusal> over = firstOverLimit(v, c)) {
            outcome = *over;
            return;
        }
        const qint64 number = db::nextNumber(c, kind.table, kind.number);
        insertLines(kind, v, day, number, c);
        for (qint64 fid : rows.equipmentItems()) EquipmentQty({.EqID = fid}, c);
        outcome = SavedEquipVoucher{number};
    });
    return outcome;
}

}  // namespace stores
