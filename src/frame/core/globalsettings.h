#pragma once
// The settings the launcher reads once per login and every screen uses for the rest of the
// session (frame::session().settings), as frame::MainWindowStore::readGlobalSettings gives them.
#include <QString>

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

}  // namespace frame
