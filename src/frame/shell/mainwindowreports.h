#pragma once
// The two reports the main window prints itself, through the report runner with the
// hospital's letterhead and logo.
#include <QDate>
#include <QString>

namespace frame {

// "Supplier Balances": rptSuppBal, one line per supplier.
void ShowSupplierBalances();

// The toolbar's "Expiry": rptStockExpiry for every company, the main-store batches with
// stock that expire within the alert days (read again from the options).
void ShowStockExpiryReport();
// "Company : All   ( Expiry Upto : Mar-2025)"
QString stockExpiryCaption(const QDate &limit);

}  // namespace frame
