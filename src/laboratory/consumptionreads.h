#pragma once
// What the consumption viewer reads of saved consumption vouchers (ConsM, ConsumeDet): the
// same shape as the stores' point documents, with the loose units beside the packs.
#include "stores/pointdocumentreads.h"

namespace laboratory {

stores::PointDocumentReads consumptionReads();

// The consumption entry's work rows (the viewer empties this user's on each load).
QString consumptionWorkTable();

}  // namespace laboratory
