#pragma once
// The suppliers' statements.
//
//   frame::ShowReport(purchasing::SupplierStore::balancesReport(ui::Clock::today()));
#include <QDate>

#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace purchasing {

class SupplierStore {
public:
    // One line per supplier with journal lines on its own account: SID, Name, Address,
    // Debit, Credit, Balance (credits less debits).
    static db::Statement balances();
    // "Supplier Balances" (rptSuppBal) dated the given day.
    static reports::ReportRequest balancesReport(const QDate &today);
};

}  // namespace purchasing
