#pragma once
// Pack and loose-unit counts as typed on a stock document line (purchase, sale, their returns,
// issue, issue return, consumption). Counts are whole: an item's packs must always equal the
// sum of its batches' packs, and packs counted in fractions would be rounded one by one. A
// fraction of a pack is typed as loose units. A count box on a screen is read by the frame's
// count kind instead (frame/widgets/boxkinds.h), which names the box it refuses.
//
//   const stores::Count packs = stores::readPacks(txtQty->text());
//   if (!packs.ok()) { ui::message(packs.error, "Quantity", ui::Icon::Critical); return; }
#include <QString>

namespace stores {

struct Count {
    int value = 0;
    QString error;  // empty when the count can be taken
    bool ok() const { return error.isEmpty(); }
};

// Whole packs, not negative; blank counts 0.
Count readPacks(const QString &typed);
// Whole loose units, not negative; blank counts 0.
Count readUnits(const QString &typed);

}  // namespace stores
