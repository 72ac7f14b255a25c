#pragma once
#include <QDate>
#include <QString>

namespace stores {

// The toolbar's "Expiry": rptStockExpiry for every company, the main-store batches with
// stock that expire within the alert days (read again from the options).
void ShowStockExpiryReport();
// "Company : All   ( Expiry Upto : Mar-2025)"
QString stockExpiryCaption(const QDate &limit);

}  // namespace stores
