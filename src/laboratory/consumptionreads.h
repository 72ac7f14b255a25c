#pragma once
// What the consumption viewer reads of saved consumption vouchers (ConsM, ConsumeDet): the
// same shape as the stores' point documents, with the loose units beside the packs.
#include "stores/pointdocumentreads.h"

namespace laboratory {

stores::PointDocumentReads consumptionReads();

}  // namespace laboratory
