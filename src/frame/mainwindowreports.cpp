/*
 * Prepares two reports and hands each to ShowReport as a layout with its statement and parameters.
 */
#include "frame/mainwindowreports.h"

#include <QLocale>

#include "frame/mainwindowstore.h"
#include "frame/reportrunner.h"
#include "frame/session.h"
#include "platform/ui/clock.h"
#include "reports/rptStockExpiry.h"
#include "reports/rptSuppBal.h"

namespace frame {

void ShowSupplierBalances() {
    report::Layout layout = reports::rptSuppBal();
    const StatementText s = MainWindowStore::supplierBalances();
    ShowReport(layout, s.sql, s.params, true, true);
}

QString stockExpiryCaption(const QDate &limit) {
    return QStringLiteral("Company : All   ( Expiry Upto : ") + QLocale::c().toString(limit, QStringLiteral("MMM-yyyy")) + u')';
}

void ShowStockExpiryReport() {
    Session &s = session();
    // Read afresh at each opening and kept in the session.
    s.expiryAlertDays = MainWindowStore::expiryAlertDays();
    // One limit serves both the caption and the rows. With 30 days, 10 January gives 9 February,
    // of which the caption shows only month and year.
    const QDate limit = ui::Clock::today().addDays(s.expiryAlertDays);
    report::Layout layout = reports::rptStockExpiry();
    layout.control(QStringLiteral("Label14")).caption = stockExpiryCaption(limit);
    const StatementText st = MainWindowStore::stockExpiry(limit);
    ShowReport(layout, st.sql, st.params, true, true);
}

}  // namespace frame
