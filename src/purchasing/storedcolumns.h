#pragma once
// The columns the purchasing screens' text boxes store into, so that each box takes no more than
// its column holds (frame::storeInto). The companies, issue points and units are the stores'.
#include "frame/data/storedcolumn.h"

namespace purchasing::stored {

inline constexpr frame::StoredColumn SupplierName{"Supplier", "Name"};
inline constexpr frame::StoredColumn SupplierAddress{"Supplier", "Address"};
inline constexpr frame::StoredColumn SupplierContact{"Supplier", "Contact"};

// A card's reference, and a line as the typed lines keep it (a return's are as wide).
inline constexpr frame::StoredColumn CardReference{"PurchM", "RefNO"};
inline constexpr frame::StoredColumn LineCode{"TempPurch", "code"};
inline constexpr frame::StoredColumn LineBatch{"TempPurch", "Batch"};

}  // namespace purchasing::stored
