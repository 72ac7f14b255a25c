#pragma once
// The statements of the main window and its launcher: the global settings the launcher
// loads into the session and the near-expiry count of the toolbar's alert.
//
//   frame::GlobalSettings g = frame::MainWindowStore::readGlobalSettings(userId, today);
//   const int due = frame::MainWindowStore::expiringBatchCount(today.addDays(days));
//
// Every read throws db::Error to the calling handler (whose guard applies the failure
// convention): a failed read must not look like "no batches".
#include <QDate>
#include <QString>

#include "frame/core/globalsettings.h"
#include "platform/db/connection.h"

namespace frame {

class MainWindowStore {
public:
    // Info rows numbered below 1 are removed, so that the first three rows by SNO are the
    // letterhead rows 1, 2 and 3.
    static void removeInfoRowsBelowOne(db::Connection &c = db::mainConnection());
    // The settings of one user on one day (the count of batches expiring up to today plus
    // the alert days).
    static GlobalSettings readGlobalSettings(int userId, const QDate &today, db::Connection &c = db::mainConnection());
    static int expiryAlertDays(db::Connection &c = db::mainConnection());
    // Main-store batches with stock that expire on or before the date.
    static int expiringBatchCount(const QDate &limit, db::Connection &c = db::mainConnection());
};

}  // namespace frame
