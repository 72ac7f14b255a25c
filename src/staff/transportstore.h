#pragma once
// The transport register: vehicle types, vehicles with their drivers, the routes vehicles run
// on a day and the emergency calls they attend. Drivers are employees of the staff type chosen
// as the driver category (DefOptions row 1 Valu2, the whole text of a staff-type list entry).
#include <QDate>
#include <QString>
#include <optional>

#include "frame/core/refusal.h"
#include "frame/data/namedrecords.h"
#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace staff {

// In the order of the screen's tabs.
enum class TransportList { VehicleType = 0, Vehicle = 1, Route = 2, Emergency = 3 };

// The master whose records a tab lists.
const frame::MasterTable &transportMaster(TransportList list);

// One row as typed. id: the number the key box shows (0: the next number, taken at the save).
// Codes 0: nothing picked. Texts are the boxes' texts; the save trims them.
struct TransportEntry {
    qint64 id = 0;
    QString name;         // type name, vehicle name, route name, emergency name
    qint64 vehicleType = 0;
    QString regNo;
    qint64 driver = 0;
    QDate date;           // route and emergency
    qint64 vehicle = 0;   // route and emergency
    qint64 route = 0;     // emergency
    QString details;      // emergency
    // The row as the screen read it before showing it (record()); empty for a new row.
    frame::RecordRead read;
    // The names of what the row names, as its lists show them (load() gives them): the save holds
    // each as shown, so that one deleted and made anew under its number meanwhile is refused.
    QString vehicleTypeName, driverName, vehicleName, routeName;
    // `id` is the number the screen offered for a new row (nothing loaded): one another desk took
    // meanwhile gives the next number.
    bool offered = false;
};

struct TransportSaved {
    std::optional<frame::Refusal> refusal;  // field: the box the focus goes to
    qint64 id = 0;
};

// The row in use, or another desk's under its number now: refused; removed.
using TransportRemoved = frame::MasterRemoval;

class TransportStore {
public:
    explicit TransportStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    qint64 expectedNumber(TransportList list);
    // A row as its save writes it, named as a refusal names it ("Vehicle 3 Van 3").
    frame::RecordShape record(TransportList list, qint64 id);
    // The stored row with the names of what it names; none when it is gone.
    std::optional<TransportEntry> load(TransportList list, qint64 id);
    // The fields are checked in the screen's order, the first missing one refused. The rows the
    // entry names (type and driver, vehicle, route) must be the ones its lists showed: one deleted
    // meanwhile, or deleted and made anew under its number, refuses the save, which writes
    // nothing. The row read is rewritten only as it was read: changed or deleted at another desk
    // since, it is refused, never added again. A row typed as new is added, never written over a
    // row the screen did not show (frame::landMasterSave): the number offered, when another desk
    // took it meanwhile, gives the next one, which `TransportSaved::id` gives back.
    TransportSaved save(TransportList list, const TransportEntry &entry);
    // What refuses the delete while another record names the row (staff::vehicleTable and the others).
    std::optional<frame::Refusal> inUse(TransportList list, qint64 id);
    // The row as its grid showed it (`shown`: its name there; empty: the number alone tells it):
    // refused while another record names it, counted with the row held, and when the row now
    // under the number is one made after the shown one was deleted.
    TransportRemoved remove(TransportList list, qint64 id, const frame::Shown &shown);
    // Before the delete's question: the refusal its removal gives when the row shown is gone
    // (another desk deleted it since it was listed); nothing while it stands.
    std::optional<frame::Refusal> gone(TransportList list, qint64 id, const frame::Shown &shown);
    // Whether the delete of this list asks first (a vehicle type goes without a question).
    static bool asksBeforeDelete(TransportList list) { return list != TransportList::VehicleType; }

    // The driver category: the stored list entry (Null when never saved).
    QVariant driverCategory();
    void setDriverCategory(const QString &entry);

    static db::Statement staffTypes();              // TypID, TypeName
    static db::Statement vehicleTypes();            // VTID, VTname
    static db::Statement drivers(qint64 staffType); // EID, EmpName
    static db::Statement vehicles();                // VID, VName
    static db::Statement routesOf(const QDate &day);// RID, RName

    static db::Statement vehicleTypeGrid();
    static db::Statement vehicleGrid();
    static db::Statement routeGrid(const QDate &day);
    static db::Statement emergencyGrid(const QDate &day);

    static reports::ReportRequest vehiclesReport(const QDate &today, bool heading);
    static reports::ReportRequest routesReport(const QDate &day, bool heading);
    static reports::ReportRequest emergencyReport(const QDate &day, bool heading);

private:
    db::Connection &m_connection;
};

}  // namespace staff
