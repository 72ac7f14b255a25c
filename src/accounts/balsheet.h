#pragma once
// The statement tables refilled from the whole journal, just before the income statement or
// the balance sheet is shown:
//   incomestmt    one row per revenue title (credits less debits) and expense title (debits
//                 less credits) that has lines;
//   BalanceSheet  one row per asset title (dr = debits less credits) and liability or capital
//                 title (cr = credits less debits) that has lines, and the profit or loss of
//                 the journal carried as a capital row, so that assets equal liabilities and capital.
// One transaction (the caller's when there is one); a second call leaves the same rows.
#include "platform/db/connection.h"

namespace accounts {

// The capital row that carries revenue less expenses into the balance sheet.
inline const QString ProfitAndLossTitle = QStringLiteral("Net Profit / Loss");

void BalSheet(db::Connection &connection = db::mainConnection());

}  // namespace accounts
