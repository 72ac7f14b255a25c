#pragma once
// The year-end clearing: empties the groups of tables whose boxes are ticked on the clearing
// screen, keeps the present stock as opening stock when asked, starts period 1 again and,
// when "Keep Supplier Balances" is ticked, carries each supplier's balance over as an
// opening-balance line of the new journal. A supplier whose payable lines the run kept owes
// through them and gets no such line, so a second run leaves every payable as the first did.
// Unticked, no balance is carried: a supplier left without lines owes nothing.
// The stock documents go with their lines, and only then does the present quantity become the
// opening (when kept): every quantity is counted again from the openings, so each reader shows
// what it showed before the run (kept) or the opening (not kept), and nothing counts twice.
//
//   upkeep::DataClearing clearing;                      // on the shared connection
//   clearing.run({upkeep::box::StockItems, upkeep::box::KeepPresentQuantity}, session().userId);
//
// The whole run is one transaction: a failing statement throws db::Error and leaves every
// table, and every table's numbering, as it was before the run. It runs alone (db::runAlone): it
// waits for the desks' transactions under way without holding up theirs begun meanwhile, which
// wait only while it runs; it gives up after the connection's bound with db::ErrorKind::StillRunning,
// saying what it waited for, nothing cleared.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "platform/db/connection.h"

namespace upkeep {

// The clearing screen's boxes by their number (Check1 ... Check20).
namespace box {
inline constexpr int StockItems = 1;
inline constexpr int PurchaseSaleIssue = 2;
inline constexpr int SuppliersMainData = 3;
inline constexpr int PatientData = 4;
inline constexpr int Employee = 5;
inline constexpr int ReceptionAndAdmission = 6;
inline constexpr int Transport = 7;
inline constexpr int Accounts = 8;
inline constexpr int PatientAccountsAndJournal = 9;
inline constexpr int Companies = 10;
inline constexpr int LabTests = 11;
inline constexpr int PatientTestRecord = 12;
inline constexpr int SalaryAndAttendance = 13;
inline constexpr int MasterData = 14;
inline constexpr int WardsRooms = 15;
inline constexpr int Departments = 16;
inline constexpr int StaffTypes = 17;
inline constexpr int AssetsStore = 18;
inline constexpr int KeepPresentQuantity = 19;
inline constexpr int KeepSupplierBalances = 20;
inline constexpr int Count = 20;
}  // namespace box

// A box whose change is passed on: the boxes set to its state and those set to the opposite.
// A box set this way passes its own change on in turn (master data unticks "Keep Supplier
// Balances" through "Suppliers Main data").
struct BoxLink {
    int changed;
    QList<int> same;
    QList<int> opposite;
};
const QList<BoxLink> &boxLinks();

// What a run did, for the caller to report or check.
struct ClearingOutcome {
    QStringList restartedTables;   // emptied and numbered from 1 again
    int openingBalancesPosted = 0;  // suppliers whose balance became an opening line
};

class DataClearing {
public:
    explicit DataClearing(db::Connection &connection = db::mainConnection()) : m_db(connection) {}

    // Runs the blocks of the ticked boxes (numbers of upkeep::box), those that always run, and
    // the restart of the numbering, in one transaction; the opening-balance lines carry userId.
    ClearingOutcome run(const QSet<int> &ticked, int userId);

    // The tables whose numbering the ticked boxes restart, in the order first named: each
    // starts again at 1 when the run leaves it empty and keeps its numbering otherwise.
    static QStringList numberedTables(const QSet<int> &ticked);

private:
    // The run itself, on the transaction alone.
    ClearingOutcome clearAlone(const QSet<int> &ticked, int userId);

    db::Connection &m_db;
};

}  // namespace upkeep
