/*
 * Reads the alert days afresh into the session's settings and shows the expiry report up to that
 * many days from today, 30 giving today plus 30.
 */
#include "stores/screens/stockexpiry.h"

#include "frame/core/session.h"
#include "frame/data/mainwindowstore.h"
#include "frame/printing/reportrunner.h"
#include "platform/ui/clock.h"
#include "stores/expirystore.h"

namespace stores {

void ShowStockExpiryReport() {
    frame::GlobalSettings &settings = frame::session().settings;
    settings.expiryAlertDays = frame::MainWindowStore::expiryAlertDays();
    frame::ShowReport(ExpiryStore::stockExpiryReport(ui::Clock::today().addDays(settings.expiryAlertDays)));
}

}  // namespace stores
