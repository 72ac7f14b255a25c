#pragma once
// The statements of the main window and its launcher: the global settings the launcher
// loads into the session, the near-expiry count of the toolbar's alert, the two reports of
// the main window (supplier balances, stock expiry) and the departments check of
// "Staff Registration".
//
//   frame::GlobalSettings g = frame::MainWindowStore::readGlobalSettings(userId, today);
//   const int due = frame::MainWindowStore::expiringBatchCount(today.addDays(days));
//
// Every read throws db::Error to the calling handler (whose guard applies the failure
// convention): a failed read must not look like "no batches" or "no departments".
#include <QDate>
#include <QString>

#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace frame {

struct GlobalSettings {
    bool printHeadingPrescription = false;  // Info 1 CHK
    bool printHeadingReports = false;       // Info 2 CHK
    int accountPeriod = 0;                  // AccPeriod with Stat 1
    int printerSno = 0;                     // the user's DefaultPrinter row with Def 1
    QString printerName;
    int receptionSession = 0;               // open AccSessions of desk 1
    int admissionSession = 0;               // open AccSessions of desk 2
    QString headerName;                     // Valu of the first three Info rows by SNO
    QString headerAddress;
    QString headerPhone;
    int expiryAlertDays = 0;                // DefOptions 1 Valu3
    int expiryAlertCount = 0;               // near-expiry main-store batches
};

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
    static int departmentCount(db::Connection &c = db::mainConnection());

    // One line per supplier with journal lines on its own account: SID, Name, Address,
    // Debit, Credit, Balance (credits less debits).
    static db::Statement supplierBalances();
    // Main-store batches with stock expiring on or before the date: CmpName, Code, Name,
    // Batch, ExpDate, TQty (packs and bonus).
    static db::Statement stockExpiry(const QDate &limit);
};

}  // namespace frame
