#pragma once
// The columns the frame's own shared boxes store into (frame::storeInto).
#include "frame/data/storedcolumn.h"

namespace frame::stored {

// A voucher line's explanation, wherever a voucher is typed.
inline constexpr StoredColumn VoucherExplanation{"AccTransactions", "Description"};

// A user.
inline constexpr StoredColumn UserName{"Users", "Name"};
inline constexpr StoredColumn UserAddress{"Users", "Address"};
inline constexpr StoredColumn UserContact{"Users", "Contact"};

// Who handed a desk's session cash over, and who took it.
inline constexpr StoredColumn SessionDepositor{"AccSessions", "DepName"};
inline constexpr StoredColumn SessionReceiver{"AccSessions", "RecName"};

// The settings rows' texts (the hospital's name, address and contacts are in Valu).
inline constexpr StoredColumn SettingValue{"Info", "Valu"};
inline constexpr StoredColumn SettingValue1{"Info", "Valu1"};
inline constexpr StoredColumn SettingValue2{"Info", "Valu2"};

}  // namespace frame::stored
