#pragma once
// The columns the sales screens' text boxes store into, so that each box takes no more than its
// column holds (frame::storeInto).
#include "frame/data/storedcolumn.h"

namespace sales::stored {

// An invoice's remarks (a return's are as wide), and a line as the typed lines keep it.
inline constexpr frame::StoredColumn InvoiceRemarks{"InvM", "RefNO"};
inline constexpr frame::StoredColumn LineCode{"TempInv", "code"};
inline constexpr frame::StoredColumn LineBatch{"TempInv", "Batch"};

inline constexpr frame::StoredColumn GenericName{"GenericNames", "GName"};

}  // namespace sales::stored
