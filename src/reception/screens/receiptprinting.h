#pragma once
// How the reception's counted receipts go out: shown in their preview, or with direct printing
// `copies` times on the current printer without a dialog, their preview kept closed.
#include "reception/chargereceipts.h"

namespace reception {

void printChargeReceipt(const reports::ReportRequest &request, const ChargeReceiptOptions &options);

}  // namespace reception
