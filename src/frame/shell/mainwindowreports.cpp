/*
 * Gathers the rows for the supplier balance and stock expiry reports from the store, fills in
 * their date labels and hands both to ShowReport.
 */
#include "frame/shell/mainwindowreports.h"

#include <QLocale>

#include "frame/data/mainwindowstore.h"
#include "frame/printing/reportrunner.h"
#include "frame/core/session.h"
#include "platform/ui/clock.h"
#include "reports/stores/rptStockExpiry.h"
#include "reports/purchasing/rptSuppBal.h"

namespace frame {

void ShowSupplierBalances() {
    // The C locale keeps the month name English whatever the system's language, as in 05-Mar-2025.
    const QString date = QLocale::c().toString(ui::Clock::today(), QStringLiteral("dd-MMM-yyyy"));
    ShowReport({reports::rptSuppBal(), MainWindowStore::supplierBalances(),
                {{QStringLiteral("lblDate"), QStringLiteral("Reporting Date :    ") + date}}});
}

QString stockExpiryCaption(const QDate &limit) {
    return QStringLiteral("Company : All   ( Expiry Upto : ") + QLocale::c().toString(limit, QStringLiteral("MMM-yyyy")) + u')';
}

void ShowStockExpiryReport() {
    Session &s = session();
    s.expiryAlertDays = MainWindowStore::expiryAlertDays();
    // One limit serves both rows and caption, so they agree, though the caption shows only its
    // month.
    const QDate limit = ui::Clock::today().addDays(s.expiryAlertDays);
    ShowReport({reports::rptStockExpiry(), MainWindowStore::stockExpiry(limit), {{QStringLiteral("Label14"), stockExpiryCaption(limit)}}});
}

}  // namespace frame
