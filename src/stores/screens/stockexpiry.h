#pragma once

namespace stores {

// The toolbar's "Expiry": rptStockExpiry for every company, the main-store batches with
// stock that expire within the alert days (read again from the options).
void ShowStockExpiryReport();

}  // namespace stores
