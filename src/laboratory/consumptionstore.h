#pragma once
// Stock consumption vouchers typed at a point (ConsM, ConsumeDet, their work rows TempCons):
// stock used up at the point alone, in packs and loose units. The item look-ups, the default
// batch and the batch panels are the point's, as the issue return reads them
// (stores::IssueReturnStore); what is the consumption's own is here.
//
//   const auto saved = laboratory::saveConsumption(voucher, frame::SaveContext::fromSession(), conn);
#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "platform/db/connection.h"
#include "stores/pointvoucher.h"
#include "stores/pointvouchersave.h"
#include "stores/pointvoucherwork.h"

namespace laboratory {

const stores::VoucherKind &consumptionKind();
stores::PointVoucherWork consumptionWork();
// The number the next voucher is expected to take (the save takes its own).
qint64 expectedConsumptionNumber();

// The batch's stock at the point in loose units (packs x Pack + units); 0 without the batch.
qint64 batchUnitsAtPoint(const QString &code, const QString &batch, int point, db::Connection &connection = db::mainConnection());
// A pack of the item at the point, in loose units (1 when the point does not hold it).
int packAtPoint(const QString &code, int point, db::Connection &connection = db::mainConnection());

// In one transaction: the point's item and batch rows held, the header with the number the
// database gives it, the lines in typed order, the point's recounts, and this user's work rows
// at this desk gone. A line that would take its batch or item at the point below nothing
// writes nothing and comes back as the "Less Qty" refusal.
frame::SaveOutcome<stores::SavedVoucher> saveConsumption(const stores::PointVoucher &voucher, const frame::SaveContext &context,
                                                         db::Connection &connection);

}  // namespace laboratory
