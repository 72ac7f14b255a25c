#pragma once
// The columns the accounts screens' text boxes store into, so that each box takes no more than
// its column holds (frame::storeInto).
#include "frame/data/storedcolumn.h"
#include "frame/data/storedcolumns.h"

namespace accounts::stored {

inline constexpr frame::StoredColumn TitleName{"AccTitles", "account_title"};
inline constexpr frame::StoredColumn TitleType{"AccTitles", "account_type"};
// A voucher line's explanation.
inline constexpr frame::StoredColumn Explanation = frame::stored::VoucherExplanation;

inline constexpr frame::StoredColumn SubAccountName{"SubAccounts", "ExpName"};
inline constexpr frame::StoredColumn GeneralChargeName{"GenExpenses", "ExpName"};

inline constexpr frame::StoredColumn BankName{"Bank", "Name"};
inline constexpr frame::StoredColumn BankAccountNumber{"Bank", "AccNo"};
inline constexpr frame::StoredColumn BankByName{"Bank", "ByName"};
inline constexpr frame::StoredColumn BankContact{"Bank", "Contact"};
inline constexpr frame::StoredColumn ExpenseHeadName{"ExpHead", "HName"};

}  // namespace accounts::stored
