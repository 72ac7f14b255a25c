#pragma once
// The one save of the four equipment vouchers (purchase, issue, withdrawal, return). In one
// transaction: the voucher's section is held, the items the lines name are taken through the
// locking step (stocklocks.h) and checked there (a section or item another desk deleted
// meanwhile is refused by name, nothing written), each line is checked against its limit as it stands with the items held (the store's quantity for
// an issue, the section's holding for a withdrawal or a return; a purchase only above nothing),
// the voucher takes the next number of its table, its lines follow in typed order, and
// EquipmentQty rebuilds the store quantity of every item named. A refusal names the line and
// the quantity box and writes nothing; a failed statement throws db::Error with nothing written.
//
//   const stores::EquipVoucher v{.kind = stores::EquipMove::Issue, .date = today, .section = 2,
//                                .lines = {{.fid = 7, .name = "Bed", .qty = 3}}};
//   const auto outcome = stores::saveEquipVoucher(v, frame::SaveContext::fromSession(), conn);
//   if (const frame::Refusal *r = outcome.refusal()) ...;            // a limit passed meanwhile
//   else if (const auto *saved = outcome.saved()) show(saved->number);
#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "stores/equipmentvoucher.h"

namespace stores {

// The boxes a refusal sends the focus back to: a line's quantity or item, the section list.
inline const QString EquipQtyBox = QStringLiteral("txtQty");
inline const QString EquipCodeBox = QStringLiteral("txtCode");
inline const QString EquipSectionBox = QStringLiteral("cboSection");

// A voucher without a date takes the context's day.
frame::SaveOutcome<SavedEquipVoucher> saveEquipVoucher(const EquipVoucher &voucher, const frame::SaveContext &context,
                                                       db::Connection &connection);

}  // namespace stores
