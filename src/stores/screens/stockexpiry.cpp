#include "stores/screens/stockexpiry.h"

#include <QLocale>

#include "frame/core/session.h"
#include "frame/data/mainwindowstore.h"
#include "frame/printing/reportrunner.h"
#include "platform/ui/clock.h"
#include "reports/stores/rptStockExpiry.h"
#include "stores/expirystore.h"

namespace stores {

QString stockExpiryCaption(const QDate &limit) {
    return QStringLiteral("Company : All   ( Expiry Upto : ") + QLocale::c().toString(limit, QStringLiteral("MMM-yyyy")) + u')';
}

void ShowStockExpiryReport() {
    frame::GlobalSettings &settings = frame::session().settings;
    settings.expiryAlertDays = frame::MainWindowStore::expiryAlertDays();
    const QDate limit = ui::Clock::today().addDays(settings.expiryAlertDays);
    report::Layout layout = reports::rptStockExpiry();
    layout.control(QStringLiteral("Label14")).caption = stockExpiryCaption(limit);
    const db::Statement s = ExpiryStore::stockExpiry(limit);
    frame::ShowReport(layout, s.sql, s.params, true, true);
}

}  // namespace stores
