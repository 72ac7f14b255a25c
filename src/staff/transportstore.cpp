/*
 * Keeps the four transport lists (vehicle types, vehicles, routes and emergency calls) and builds
 * the queries behind their grids, choices and reports. One set of methods serves the four: switch
 * functions give a list its table, key, columns, captions and refusal texts, and the store puts
 * these into shared SQL. A save checks the typed fields, then settles the row's number, holds the
 * rows the entry names, and only then writes. The delete's check, its question and the removal
 * itself start from one description, transportDelete, so that they speak of the same record.
 */
#include "staff/transportstore.h"

#include "frame/data/masterlanding.h"
#include "frame/data/masteruses.h"
#include "frame/data/namedrecords.h"
#include "frame/data/settingsstore.h"
#include "frame/data/shownrecord.h"
#include "platform/db/dialect.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "reports/staff/rptActRouts.h"
#include "reports/staff/rptEmergency.h"
#include "reports/staff/rptVehicles.h"
#include "staff/masters.h"

namespace staff {

namespace {

struct KeyOf {
    QString table, key;
};

// The key box of each tab (Text1, Text3, Text7, Text8): where the focus goes after a refusal of the row itself.
int keyBoxNumber(TransportList list) {
    // Indexed by the list's enum value, as the queries in load() are: a reordered or added list
    // needs both arrays changed with it.
    static const int boxes[] = {1, 3, 7, 8};
    return boxes[int(list)];
}

// These names are placed into SQL text directly, so they must stay fixed literals; values go in as
// bound parameters. The switch has no default, which lets a compiler warn about a list it does not
// handle, and the emergency case leaves it for the final return.
KeyOf keyOf(TransportList list) {
    switch (list) {
    case TransportList::VehicleType:
        return {QStringLiteral("VehType"), QStringLiteral("VTID")};
    case TransportList::Vehicle:
        return {QStringLiteral("Vehicles"), QStringLiteral("VID")};
    case TransportList::Route:
        return {QStringLiteral("ActRouts"), QStringLiteral("RID")};
    case TransportList::Emergency:
        break;
    }
    return {QStringLiteral("Emergency"), QStringLiteral("EmID")};
}

frame::Refusal refusal(const char *field, const char *text, const char *title) {
    return {QString::fromLatin1(field), QString::fromLatin1(text), QString::fromLatin1(title)};
}

// The first field left empty, in the order the screen asks for them.
std::optional<frame::Refusal> missingField(TransportList list, const TransportEntry &e) {
    // A number of 0 means nothing was picked, and text made only of blanks counts as empty. The
    // first gap ends the check: a vehicle with type 3, a blank registration and no driver is
    // refused at Text4, and the driver is asked for only at the next try.
    switch (list) {
    case TransportList::VehicleType:
        if (e.name.trimmed().isEmpty()) return refusal("Text2", "Enter Type name please.", "Name?");
        break;
    case TransportList::Vehicle:
        if (e.vehicleType == 0) return refusal("Combo2", "Enter a valid Vehicle Type, Please.", "Type");
        if (e.regNo.trimmed().isEmpty()) return refusal("Text4", "Enter a valid Registration Number, Please.", "Reg #");
        if (e.name.trimmed().isEmpty()) return refusal("Text5", "Enter vehicle Name, Please.", "Name");
        if (e.driver == 0) return refusal("Combo3", "Select Driver name, Please.", "Driver ");
        break;
    case TransportList::Route:
        if (e.vehicle == 0) return refusal("Combo4", "Enter a valid Vehicle  Please.", "Vehicle");
        if (e.name.trimmed().isEmpty()) return refusal("Text6", "Enter Active Rout Name, Please.", "Rout Name");
        break;
    case TransportList::Emergency:
        if (e.vehicle == 0) return refusal("Combo5", "Enter a valid Vehicle  Please.", "Vehicle");
        if (e.route == 0) return refusal("Combo6", "Enter a valid Rout Name  Please.", "Rout");
        if (e.name.trimmed().isEmpty()) return refusal("Text10", "Enter Emergency name, Please.", "Name");
        if (e.details.trimmed().isEmpty()) return refusal("Text9", "Enter Details, Please.", "Details");
        break;
    }
    return std::nullopt;
}

// A row the entry names (its type, driver, vehicle or route) as its list showed it, which must
// still be that row when the entry is written: a row naming one deleted meanwhile would drop out
// of every grid and report that joins it, and one made anew under the number is another row.
struct Named {
    // The key to lock the row by, with the name the list showed for it.
    frame::NamedRecord record;
    // Made ready beforehand and returned as it is when the lock finds no row.
    frame::Refusal gone;
};

// Builds, for driver 12, "Driver 12 was deleted at another desk meanwhile..." and points the focus
// at the box he was picked in, so the user can choose again.
frame::Refusal gone(const char *field, const QString &what, qint64 id, const char *title) {
    return {QString::fromLatin1(field),
            QStringLiteral("%1 %2 was deleted at another desk meanwhile. Nothing was saved: pick it again, please.").arg(what).arg(id),
            QString::fromLatin1(title), -1, frame::Meanwhile::NamedGone};
}

// The same field goes into both parts, so the focus lands in the same box whether the row is gone
// or was made anew under its number.
Named named(const frame::MasterTable &master, const QString &what, qint64 id, const QString &shown, const char *field, const char *title) {
    return {frame::namedAsShown(master, {id}, frame::Shown::as(shown), frame::shownRecord(what, id), QString::fromLatin1(field)),
            gone(field, what, id, title)};
}

// Lists what must still stand when the entry is written, in the order the rows are then held. A
// vehicle type names nothing, so its save has nothing to hold here. The boxes are those
// missingField uses for the same choices.
QList<Named> namedBy(TransportList list, const TransportEntry &e) {
    const QString vehicle = QStringLiteral("Vehicle");
    switch (list) {
    case TransportList::VehicleType:
        return {};
    case TransportList::Vehicle:
        return {named(vehicleTypeTable(), QStringLiteral("Vehicle type"), e.vehicleType, e.vehicleTypeName, "Combo2", "Type"),
                named(employeeTable(), QStringLiteral("Driver"), e.driver, e.driverName, "Combo3", "Driver ")};
    case TransportList::Route:
        return {named(vehicleTable(), vehicle, e.vehicle, e.vehicleName, "Combo4", "Vehicle")};
    case TransportList::Emergency:
        break;
    }
    return {named(vehicleTable(), vehicle, e.vehicle, e.vehicleName, "Combo5", "Vehicle"),
            named(routeTable(), QStringLiteral("Route"), e.route, e.routeName, "Combo6", "Rout")};
}

// Inside the save, before it writes: each row the entry names held till the commit (a delete of
// it waits, then finds this entry naming it), then told from one made anew under its number.
std::optional<frame::Refusal> holdNamedRows(const QList<Named> &rows, db::Connection &c) {
    for (const Named &n : rows) {
        const frame::RecordKey &key = n.record.key;
        // The row is locked before its name is compared, so the name checked next belongs to the
        // row that is held. Without the lock, a delete at another desk could come between this
        // check and the write.
        if (!c.query(QStringLiteral("select 1 from %1 where %2").arg(key.table, key.condition()) + db::dialect::lockRows(c.backend()), key.values).next())
            return n.gone;
        // Passed one row at a time so that a refusal carries the title belonging to this row's
        // box.
        if (auto other = frame::firstMadeAnew({n.record}, n.gone.title, c)) return other;
    }
    return std::nullopt;
}

// Names and values are matched by position: the SQL is built from the one and bound from the
// other, so both need the same length and order.
struct Columns {
    QStringList names;
    QVariantList values;
};

// How a refusal names a row of the list, by its name column; and the captions of the columns
// its save writes, in columnsOf's order.
struct Described {
    QString what, nameColumn;
    QStringList captions;
};

// A column added to columnsOf needs its caption at the same place here, because record() pairs the
// two lists by index.
Described describedAs(TransportList list) {
    switch (list) {
    case TransportList::VehicleType:
        return {QStringLiteral("Vehicle type"), QStringLiteral("VTname"), {QStringLiteral("Type Name")}};
    case TransportList::Vehicle:
        return {QStringLiteral("Vehicle"), QStringLiteral("VName"),
                {QStringLiteral("Type"), QStringLiteral("Registration #"), QStringLiteral("Vehicle Name"), QStringLiteral("Driver Name")}};
    case TransportList::Route:
        return {QStringLiteral("Route"), QStringLiteral("RName"), {QStringLiteral("Date"), QStringLiteral("Vehicle"), QStringLiteral("Rout Name")}};
    case TransportList::Emergency:
        break;
    }
    return {QStringLiteral("Emergency call"), QStringLiteral("EmName"),
            {QStringLiteral("Date"), QStringLiteral("Vehicle"), QStringLiteral("Rout"), QStringLiteral("Name"), QStringLiteral("Details")}};
}

// The key column is left out, since save() adds it once the number is settled. Text is trimmed
// here, so "  Van " is stored as "Van". record() also calls this with an empty entry, just for the
// names.
Columns columnsOf(TransportList list, const TransportEntry &e) {
    switch (list) {
    case TransportList::VehicleType:
        return {{QStringLiteral("VTname")}, {e.name.trimmed()}};
    case TransportList::Vehicle:
        return {{QStringLiteral("VTID"), QStringLiteral("RegNo"), QStringLiteral("VName"), QStringLiteral("DrID")},
                {e.vehicleType, e.regNo.trimmed(), e.name.trimmed(), e.driver}};
    case TransportList::Route:
        return {{QStringLiteral("Dat"), QStringLiteral("VID"), QStringLiteral("RName")}, {e.date, e.vehicle, e.name.trimmed()}};
    case TransportList::Emergency:
        break;
    }
    return {{QStringLiteral("Dat"), QStringLiteral("VID"), QStringLiteral("RID"), QStringLiteral("EmName"), QStringLiteral("Details")},
            {e.date, e.vehicle, e.route, e.name.trimmed(), e.details.trimmed()}};
}

// What a delete refused for the records naming the row says (an emergency call: nothing names it).
frame::Refusal inUseRefusal(TransportList list) {
    switch (list) {
    case TransportList::VehicleType: return refusal("Text2", "V. Type  is in use. Cannot delete it.", "Type");
    case TransportList::Vehicle: return refusal("Text4", "Vehicle ID is in use. Cannot delete it.", "ID");
    case TransportList::Route: return refusal("Combo4", "Rout is in use. Cannot delete it.", "Rout");
    case TransportList::Emergency: break;
    }
    return {};
}

// The delete of a row as its grid shows it (`shown`: its name there).
frame::MasterDelete transportDelete(TransportList list, qint64 id, const frame::Shown &shown) {
    // The shown name serves twice: to tell the listed row from a later one under the same number,
    // and to name the record in a refusal.
    return {.master = transportMaster(list), .key = {id}, .shown = shown,
            .shownRecordName = frame::shownRecord(describedAs(list).what, id, shown.name()), .inUse = inUseRefusal(list)};
}

// A vehicle with its type and driver; a vehicle missing either is left out, as the lists and
// reports have always shown it.
const char *const vehicleJoins = " from Vehicles inner join VehType on Vehicles.VTID = VehType.VTID"
                                 " inner join Staff on Vehicles.DrID = Staff.EID";

// One flag switches both the heading and the logo, so a report prints with the two or with
// neither.
reports::ReportRequest listed(report::Layout layout, db::Statement statement, QMap<QString, QString> captions, bool heading) {
    reports::ReportRequest request{std::move(layout), std::move(statement), std::move(captions)};
    request.heading = heading;
    request.logo = heading;
    return request;
}

QString datedCaption(const QDate &day) { return QStringLiteral("Dated : ") + day.toString(QStringLiteral("dd - MMM - yyyy")); }

}  // namespace

// Has to name the same table as keyOf for each list: save() settles the number through this master
// but writes through keyOf.
const frame::MasterTable &transportMaster(TransportList list) {
    switch (list) {
    case TransportList::VehicleType: return vehicleTypeTable();
    case TransportList::Vehicle: return vehicleTable();
    case TransportList::Route: return routeTable();
    case TransportList::Emergency: break;
    }
    return emergencyTable();
}

// Only what the screen can offer for a new row. save() works the number out again when it needs
// one, so the row may end up under another.
qint64 TransportStore::expectedNumber(TransportList list) {
    const KeyOf k = keyOf(list);
    return db::nextNumber(m_connection, k.table, k.key);
}

frame::RecordShape TransportStore::record(TransportList list, qint64 id) {
    const KeyOf k = keyOf(list);
    const Described d = describedAs(list);
    const QStringList columns = columnsOf(list, {}).names;
    QList<frame::RecordField> fields;
    // The column count drives the loop, so a caption list shorter than the columns would be read
    // past its end.
    for (int c = 0; c < columns.size(); ++c) fields << frame::RecordField{columns.at(c), d.captions.at(c)};
    // The name is read from the table as it is now; when there is no such row it is simply empty.
    const QString name = m_connection.scalar(QStringLiteral("select %1 from %2 where %3 = ?").arg(d.nameColumn, k.table, k.key), {id}).toString();
    return {k.table, k.key + QStringLiteral(" = ?"), {id}, fields, {}, frame::shownRecord(d.what, id, name)};
}

std::optional<TransportEntry> TransportStore::load(TransportList list, qint64 id) {
    // Each row with the names of what it names, the lists' way of showing them.
    static const char *const reads[] = {
        "select VTname from VehType where VTID = ?",
        "select v.VTID, v.RegNo, v.VName, v.DrID, t.VTname, s.EmpName from Vehicles v left join VehType t on t.VTID = v.VTID"
        " left join Staff s on s.EID = v.DrID where v.VID = ?",
        "select r.Dat, r.VID, r.RName, v.VName from ActRouts r left join Vehicles v on v.VID = r.VID where r.RID = ?",
        "select e.Dat, e.VID, e.RID, e.EmName, e.Details, v.VName, r.RName from Emergency e left join Vehicles v on v.VID = e.VID"
        " left join ActRouts r on r.RID = e.RID where e.EmID = ?"};
    // Left joins let a row load even when the type, driver, vehicle or route it names is gone,
    // with that name empty; the grids' inner joins would leave such a row out. The values below
    // are taken by position, so a changed select needs its case changed too.
    db::Result r = m_connection.query(QString::fromLatin1(reads[int(list)]), {id});
    if (!r.next()) return std::nullopt;
    TransportEntry e;
    e.id = id;
    switch (list) {
    case TransportList::VehicleType:
        e.name = r.value(0).toString();
        break;
    case TransportList::Vehicle:
        // A null number becomes 0 here, which missingField then treats as nothing picked.
        e.vehicleType = r.value(0).toLongLong();
        e.regNo = r.value(1).toString();
        e.name = r.value(2).toString();
        e.driver = r.value(3).toLongLong();
        e.vehicleTypeName = r.value(4).toString();
        e.driverName = r.value(5).toString();
        break;
    case TransportList::Route:
        e.date = db::toDate(r.value(0));
        e.vehicle = r.value(1).toLongLong();
        e.name = r.value(2).toString();
        e.vehicleName = r.value(3).toString();
        break;
    case TransportList::Emergency:
        e.date = db::toDate(r.value(0));
        e.vehicle = r.value(1).toLongLong();
        e.route = r.value(2).toLongLong();
        e.name = r.value(3).toString();
        e.details = r.value(4).toString();
        e.vehicleName = r.value(5).toString();
        e.routeName = r.value(6).toString();
        break;
    }
    return e;
}

// Saves a new or a loaded row and gives the number it was stored under, or a refusal with the
// entry's own number and nothing written.
TransportSaved TransportStore::save(TransportList list, const TransportEntry &entry) {
    // Needs no database, so an incomplete entry is turned away before a number is looked for or a
    // row is held.
    if (auto missing = missingField(list, entry)) return {missing, entry.id};
    const KeyOf k = keyOf(list);
    const Columns columns = columnsOf(list, entry);
    // Columns and named rows depend on the entry alone, not on the number, so they are built once
    // and used again by each attempt.
    const QList<Named> named = namedBy(list, entry);
    TransportSaved saved;
    db::saveWithNumberRetry(m_connection, [&] {
        // The step may run again with another number: what an earlier attempt left in the result
        // must not carry over.
        saved = {};
        // Decides whether the entry updates a row or becomes a new one, and under which number. An
        // id of 0 is passed as an empty key, and the function given next supplies a number when
        // one is needed.
        const frame::MasterLanding at = frame::landMasterSave(
            transportMaster(list), {entry.id > 0 ? QVariantList{entry.id} : QVariantList{}, entry.read, entry.offered},
            [&] { return QVariantList{db::nextNumber(m_connection, k.table, k.key)}; }, describedAs(list).what, m_connection,
            QStringLiteral("Text%1").arg(keyBoxNumber(list)));
        if (at.refusal) {
            saved = {at.refusal, entry.id};
            return;
        }
        // Comes after the landing and before either write: a refusal here leaves the table
        // untouched, and the held rows cannot be deleted until the entry that names them is
        // committed.
        if (auto refused = holdNamedRows(named, m_connection)) {
            saved = {refused, entry.id};
            return;
        }
        // The number that was settled, not the one typed: they differ when a new row had to move
        // to the next number.
        saved.id = at.key.value(0).toLongLong();
        if (at.writesOver()) {
            // For a route this reads "update ActRouts set Dat = ?, VID = ?, RName = ? where RID =
            // ?". The join puts " = ?, " between the names and the text closes the last one, so
            // the key's value must be bound at the end.
            m_connection.execute(QStringLiteral("update %1 set %2 = ? where %3 = ?").arg(k.table, columns.names.join(QStringLiteral(" = ?, ")), k.key),
                                 QVariantList(columns.values) << saved.id);
            return;
        }
        // Here the key comes first, in the columns and in the values. A route has three columns,
        // so one "?" and three repeats of ", ?" make the four places that its number and values
        // fill.
        m_connection.execute(QStringLiteral("insert into %1 (%2, %3) values (?%4)")
                                 .arg(k.table, k.key, columns.names.join(QStringLiteral(", ")),
                                      QStringLiteral(", ?").repeated(columns.names.size())),
                             QVariantList{saved.id} + columns.values);
    });
    return saved;
}

std::optional<frame::Refusal> TransportStore::inUse(TransportList list, qint64 id) {
    // No shown name is at hand here, so the number alone tells which row is meant.
    return frame::usesRefusal(transportDelete(list, id, frame::Shown::typedAlone()), m_connection);
}

std::optional<frame::Refusal> TransportStore::gone(TransportList list, qint64 id, const frame::Shown &shown) {
    return frame::goneBeforeDelete(transportDelete(list, id, shown), m_connection);
}

TransportRemoved TransportStore::remove(TransportList list, qint64 id, const frame::Shown &shown) {
    return frame::removeMaster(transportDelete(list, id, shown), m_connection);
}

// Must read the same option number and column that setDriverCategory writes, or the chosen
// category would not be found again.
QVariant TransportStore::driverCategory() { return frame::SettingsStore(m_connection).option(1, "Valu2"); }

void TransportStore::setDriverCategory(const QString &entry) { frame::SettingsStore(m_connection).setOption(1, "Valu2", entry); }

db::Statement TransportStore::staffTypes() { return {QStringLiteral("select TypID, TypeName from StaffType order by TypID"), {}}; }

db::Statement TransportStore::vehicleTypes() { return {QStringLiteral("select VTID, VTname from VehType order by VTID"), {}}; }

// The staff type is the only condition, so the list changes with the number passed in and is empty
// when no employee has that type.
db::Statement TransportStore::drivers(qint64 staffType) {
    return {QStringLiteral("select EID, EmpName from Staff where TypID = ? order by EID"), {staffType}};
}

db::Statement TransportStore::vehicles() { return {QStringLiteral("select VID, VName from Vehicles order by VName"), {}}; }

// Routes are kept per day, so a route entered for one day is not offered on another.
db::Statement TransportStore::routesOf(const QDate &day) {
    return {QStringLiteral("select RID, RName from ActRouts where Dat = ? order by RName"), {day}};
}

db::Statement TransportStore::vehicleTypeGrid() { return vehicleTypes(); }

db::Statement TransportStore::vehicleGrid() {
    // The type's and the driver's numbers come along with their names. The inner joins leave out a
    // vehicle whose type or driver no longer exists.
    return {QStringLiteral("select VehType.VTID, VehType.VTname, Vehicles.VID, Vehicles.RegNo, Vehicles.VName, Staff.EmpName, Staff.EID")
                + QLatin1String(vehicleJoins) + QStringLiteral(" order by VehType.VTID, Vehicles.VName"),
            {}};
}

db::Statement TransportStore::routeGrid(const QDate &day) {
    // Starts from the vehicle joins, so a route also drops out when its vehicle has lost its type
    // or driver. The highest number comes first, which puts the route added last at the top.
    return {QStringLiteral("select ActRouts.RID, ActRouts.Dat, ActRouts.RName, VehType.VTname, Vehicles.VName, Vehicles.RegNo,"
                           " Staff.EmpName, Staff.ContactNo1, Staff.ContactNo2, Vehicles.VID")
                + QLatin1String(vehicleJoins)
                + QStringLiteral(" inner join ActRouts on ActRouts.VID = Vehicles.VID where ActRouts.Dat = ? order by ActRouts.RID desc"),
            {day}};
}

db::Statement TransportStore::emergencyGrid(const QDate &day) {
    // Joins the tables itself, without VehType: a call still shows when its vehicle has lost only
    // the type, but not when the route, the vehicle or the driver is missing.
    return {QStringLiteral("select Emergency.EmID, Emergency.Dat, ActRouts.RID, ActRouts.RName, Emergency.EmName, Vehicles.VID,"
                           " Vehicles.VName, Staff.EmpName, Staff.ContactNo1, Emergency.Details"
                           " from Emergency inner join ActRouts on Emergency.RID = ActRouts.RID"
                           " inner join Vehicles on Emergency.VID = Vehicles.VID inner join Staff on Vehicles.DrID = Staff.EID"
                           " where Emergency.Dat = ? order by Emergency.EmID desc"),
            {day}};
}

reports::ReportRequest TransportStore::vehiclesReport(const QDate &today, bool heading) {
    // Sorted by the type's number and then by vehicle name, so vehicles of one type stand
    // together. The date is only a caption and does not limit the rows.
    return listed(reports::rptVehicles(),
                  {QStringLiteral("select Vehicles.VID, VehType.VTname, Vehicles.RegNo, Vehicles.VName, Staff.EmpName")
                       + QLatin1String(vehicleJoins) + QStringLiteral(" order by Vehicles.VTID, Vehicles.VName"),
                   {}},
                  {{QStringLiteral("Label8"), QStringLiteral("Date: ") + today.toString(QStringLiteral("dd-MMM-yyyy"))}}, heading);
}

reports::ReportRequest TransportStore::routesReport(const QDate &day, bool heading) {
    // The day both selects the routes and fills the caption. Unlike the grid, the report counts
    // upward by route number.
    return listed(reports::rptActRouts(),
                  {QStringLiteral("select ActRouts.RID, ActRouts.RName, Vehicles.RegNo, Vehicles.VName, Staff.EmpName, Staff.ContactNo1")
                       + QLatin1String(vehicleJoins)
                       + QStringLiteral(" inner join ActRouts on ActRouts.VID = Vehicles.VID where ActRouts.Dat = ? order by ActRouts.RID"),
                   {day}},
                  {{QStringLiteral("Label8"), datedCaption(day)}}, heading);
}

reports::ReportRequest TransportStore::emergencyReport(const QDate &day, bool heading) {
    // Uses the same joins as the emergency grid, so both leave out the same calls; only the
    // columns and the direction of the order differ.
    return listed(reports::rptEmergency(),
                  {QStringLiteral("select Emergency.EmID, Emergency.EmName, ActRouts.RName, Vehicles.VName, Staff.EmpName,"
                                  " Staff.ContactNo1, Emergency.Details"
                                  " from Emergency inner join ActRouts on Emergency.RID = ActRouts.RID"
                                  " inner join Vehicles on Emergency.VID = Vehicles.VID inner join Staff on Vehicles.DrID = Staff.EID"
                                  " where Emergency.Dat = ? order by Emergency.EmID"),
                   {day}},
                  {{QStringLiteral("Label8"), datedCaption(day)}}, heading);
}

}  // namespace staff
