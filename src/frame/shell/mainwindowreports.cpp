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
    report::Layout layout = reports::rptSuppBal();
    const StatementText s = MainWindowStore::supplierBalances();
    ShowReport(layout, s.sql, s.params, true, true);
}

QString stockExpiryCaption(const QDate &limit) {
    return QStringLiteral("Company : All   ( Expiry Upto : ") + QLocale::c().toString(limit, QStringLiteral("MMM-yyyy")) + u')';
}

void ShowStockExpiryReport() {
    Session &s = session();
    s.expiryAlertDays = MainWindowStore::expiryAlertDays();
    const QDate limit = ui::Clock::today().addDays(s.expiryAlertDays);
    report::Layout layout = reports::rptStockExpiry();
    layout.control(QStringLiteral("Label14")).caption = stockExpiryCaption(limit);
    const StatementText st = MainWindowStore::stockExpiry(limit);
    ShowReport(layout, st.sql, st.params, true, true);
}

}  // namespace frame
