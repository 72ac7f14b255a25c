// The staff model's masters deleted as their screens showed them: never a record another desk
// made under the number after the shown one was deleted (one renamed since is still the shown
// one), and never while a row anywhere names it.
#include <QTest>

#include "frame/data/namedrecords.h"
#include "platform/db/connection.h"
#include "staff/employeestore.h"
#include "staff/holidaystore.h"
#include "staff/staffbasics.h"
#include "staff/transportstore.h"
#include "staffseed.h"
#include "support/otherdesk.h"
#include "support/testdb.h"

using staff::BasicList;
using staff::TransportList;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// The order of these values is a contract: storedName() uses the value as an index into its
// queries, so Route, value 7, must find the ActRouts query at position 7. A new master needs its
// query at the same position, as well as its own case in removeShown().
enum class Master { Employee, Category, DutyType, StaffType, Designation, VehicleType, Vehicle, Route, Emergency, Holiday };

// Only the holiday removal takes this constant. The seeded holiday, the other desk's holiday
// statements and the holiday query in storedName() spell the same session out in their SQL, so a
// change here has to be made there too.
const QString Session = QStringLiteral("2024-25");

// The delete each screen makes of the record it shows, by its number and the name it shows.
frame::MasterRemoval removeShown(Master master, qint64 id, const QString &name) {
    const frame::Shown shown = frame::Shown::as(name);
    // The transport store answers with its own result type. Copying its refusal and removed flag
    // into a MasterRemoval lets the tests check every master in one way.
    const auto transport = [&](TransportList list) {
        const staff::TransportRemoved removed = staff::TransportStore().remove(list, id, shown);
        return frame::MasterRemoval{removed.refusal, removed.removed};
    };
    // There is no default case, and whatever leaves the switch reaches the holiday removal below
    // it. A new master without a case of its own would therefore be tried as a holiday number.
    switch (master) {
    case Master::Employee: return staff::EmployeeStore().remove(id, shown);
    case Master::Category: return staff::StaffBasicsStore().remove(BasicList::Category, id, shown);
    case Master::DutyType: return staff::StaffBasicsStore().remove(BasicList::DutyType, id, shown);
    case Master::StaffType: return staff::StaffBasicsStore().remove(BasicList::StaffType, id, shown);
    case Master::Designation: return staff::StaffBasicsStore().remove(BasicList::Designation, id, shown);
    case Master::VehicleType: return transport(TransportList::VehicleType);
    case Master::Vehicle: return transport(TransportList::Vehicle);
    case Master::Route: return transport(TransportList::Route);
    case Master::Emergency: return transport(TransportList::Emergency);
    case Master::Holiday: break;
    }
    // A holiday's number counts only within its school session, so this removal needs the session
    // beside the number.
    return staff::HolidayStore().remove(Session, id, shown);
}

// The name now stored under the record's number; empty when there is none.
QString storedName(Master master, qint64 id) {
    // One query per Master value, in the order of the enum. Each has a single placeholder for the
    // record's number; the holiday query carries its session as a literal so that it fits the same
    // call.
    static const char *const names[] = {"select EmpName from Staff where EID = ?",          "select CategName from StaffCateg where CID = ?",
                                        "select DutyName from DutyType where DtyID = ?",     "select TypeName from StaffType where TypID = ?",
                                        "select Designation from Designations where DgID = ?", "select VTname from VehType where VTID = ?",
                                        "select VName from Vehicles where VID = ?",          "select RName from ActRouts where RID = ?",
                                        "select EmName from Emergency where EmID = ?",
                                        "select HolidayName from Holidays where SchSession = '2024-25' and SNO = ?"};
    // With no row the scalar turns into an empty string. The tests read that as "deleted", which
    // works because the records they use all have a name that is not empty.
    return conn().scalar(QString::fromLatin1(names[int(master)]), {id}).toString();
}

}  // namespace

// This lets the data tables hold a Master in a column and QFETCH read it back. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace and ahead of the
// class that uses the type.
Q_DECLARE_METATYPE(Master)

class TestStaffMasters : public QObject {
    Q_OBJECT

private slots:
    // The lists the register starts from, an employee nothing names (2 Bilal), and a row of each
    // list nothing names: category 3, duty type 2, staff type 4, designation 5, vehicle type 2,
    // vehicle 2, route 2, emergency call 1, holiday 1.
    void init() {
        // Qt Test runs init() before each data row, not just once per test function, so a record
        // deleted by one row is back for the next.
        testdb::fresh();
        stafftest::seedMasters();
        // The order gives the employees their numbers: Amina is 1, the driver both vehicles name,
        // and Bilal is 2, whom the rows delete.
        stafftest::addEmployee(QStringLiteral("Amina"));
        stafftest::addEmployee(QStringLiteral("Bilal"));
        conn().execute("insert into StaffCateg (CID, CategName) values (3, 'Visiting')");
        conn().execute("insert into StaffType (TypID, CID, TypeName) values (4, 1, 'Porters')");
        // The designation hangs on category 1 and staff type 2, not on the category 3 and type 4
        // just added, which have to stay unnamed to be deletable.
        conn().execute("insert into Designations (DgID, CID, TypID, Designation) values (5, 1, 2, 'Orderly')");
        conn().execute("insert into VehType (VTID, VTname) values (1, 'Van'), (2, 'Bus')");
        // Both vehicles are of type 1, and the routes and the call below use vehicle 1 and route
        // 1. That leaves vehicle type 2, vehicle 2 and route 2 free. Pointing any of these rows at
        // a number 2 would turn the expected refusals of the first test into "in use" ones.
        conn().execute("insert into Vehicles (VID, VTID, RegNo, VName, DrID) values (1, 1, 'LEA-1', 'Van 1', 1), (2, 1, 'LEA-2', 'Van 2', 1)");
        conn().execute("insert into ActRouts (RID, Dat, VID, RName) values (1, ?, 1, 'City'), (2, ?, 1, 'Airport')",
                       {QDate(2024, 9, 2), QDate(2024, 9, 2)});
        conn().execute("insert into Emergency (EmID, Dat, VID, RID, EmName, Details) values (1, ?, 1, 1, 'Accident', 'Ring road')", {QDate(2024, 9, 2)});
        conn().execute("insert into Holidays (SchSession, SNO, HolidayName, DatF, Datt) values ('2024-25', 1, 'Eid', ?, ?)",
                       {QDate(2024, 6, 17), QDate(2024, 6, 19)});
    }

    // The screen showed the record under its name; meanwhile another desk renamed it, or deleted
    // it and made another under the number. A rename is still the record shown: it goes. One made
    // anew is refused naming both, and stays.
    void aRecordMadeAnewUnderItsNumberIsNotDeleted_data() {
        QTest::addColumn<Master>("master");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("meanwhile");  // the other desk's statements
        QTest::addColumn<QString>("refusal");        // empty: deleted
        QTest::newRow("employee as shown") << Master::Employee << qint64(2) << "Bilal" << QStringList{} << "";
        // The shown name differs from the stored one in case, in outer blanks and, after the
        // rename, in its last word, and the delete must still go through. A plain comparison of
        // the two names would refuse it.
        QTest::newRow("employee renamed") << Master::Employee << qint64(2) << " bilal "
                                          << QStringList{"update Staff set EmpName = 'Bilal Khan' where EID = 2"} << "";
        // The two statements run in this order, so number 2 is free when Zara takes it. The
        // refusal then gives the number, the name shown (Bilal) and the name now stored (Zara).
        QTest::newRow("employee made anew")
            << Master::Employee << qint64(2) << "Bilal"
            << QStringList{"delete from Staff where EID = 2", "insert into Staff (EID, EmpName) values (2, 'Zara')"}
            << "Employee 2 Bilal was deleted at another desk; 2 is now Zara. Nothing was deleted.";
        QTest::newRow("category made anew")
            << Master::Category << qint64(3) << "Visiting"
            << QStringList{"delete from StaffCateg where CID = 3", "insert into StaffCateg (CID, CategName) values (3, 'Locum')"}
            << "Staff category 3 Visiting was deleted at another desk; 3 is now Locum. Nothing was deleted.";
        QTest::newRow("duty type made anew")
            << Master::DutyType << qint64(2) << "Night"
            << QStringList{"delete from DutyType where DtyID = 2", "insert into DutyType (DtyID, DutyName) values (2, 'Evening')"}
            << "Duty type 2 Night was deleted at another desk; 2 is now Evening. Nothing was deleted.";
        QTest::newRow("staff type made anew")
            << Master::StaffType << qint64(4) << "Porters"
            << QStringList{"delete from StaffType where TypID = 4", "insert into StaffType (TypID, CID, TypeName) values (4, 1, 'Guards')"}
            << "Staff type 4 Porters was deleted at another desk; 4 is now Guards. Nothing was deleted.";
        QTest::newRow("designation made anew")
            << Master::Designation << qint64(5) << "Orderly"
            << QStringList{"delete from Designations where DgID = 5", "insert into Designations (DgID, CID, TypID, Designation) values (5, 1, 2, 'Ward Boy')"}
            << "Designation 5 Orderly was deleted at another desk; 5 is now Ward Boy. Nothing was deleted.";
        QTest::newRow("vehicle type made anew")
            << Master::VehicleType << qint64(2) << "Bus"
            << QStringList{"delete from VehType where VTID = 2", "insert into VehType (VTID, VTname) values (2, 'Coach')"}
            << "Vehicle type 2 Bus was deleted at another desk; 2 is now Coach. Nothing was deleted.";
        QTest::newRow("vehicle made anew")
            << Master::Vehicle << qint64(2) << "Van 2"
            << QStringList{"delete from Vehicles where VID = 2", "insert into Vehicles (VID, VTID, RegNo, VName, DrID) values (2, 1, 'LEB-9', 'Ambulance', 1)"}
            << "Vehicle 2 Van 2 was deleted at another desk; 2 is now Ambulance. Nothing was deleted.";
        QTest::newRow("route made anew")
            << Master::Route << qint64(2) << "Airport"
            << QStringList{"delete from ActRouts where RID = 2", "insert into ActRouts (RID, VID, RName) values (2, 1, 'Cantt')"}
            << "Route 2 Airport was deleted at another desk; 2 is now Cantt. Nothing was deleted.";
        QTest::newRow("emergency call made anew")
            << Master::Emergency << qint64(1) << "Accident"
            << QStringList{"delete from Emergency where EmID = 1", "insert into Emergency (EmID, VID, RID, EmName, Details) values (1, 1, 1, 'Fire', 'Mall')"}
            << "Emergency call 1 Accident was deleted at another desk; 1 is now Fire. Nothing was deleted.";
        // The rename case again, for a record found by session and number together: "Eid" was
        // shown, "Eid ul Adha" is stored, and it is still deleted.
        QTest::newRow("holiday renamed") << Master::Holiday << qint64(1) << "Eid"
                                         << QStringList{"update Holidays set HolidayName = 'Eid ul Adha' where SchSession = '2024-25' and SNO = 1"} << "";
        // Unlike the other masters' refusals, this one puts the session after the name, since
        // number 1 alone does not tell which year's holiday is meant.
        QTest::newRow("holiday made anew")
            << Master::Holiday << qint64(1) << "Eid"
            << QStringList{"delete from Holidays where SchSession = '2024-25' and SNO = 1",
                           "insert into Holidays (SchSession, SNO, HolidayName) values ('2024-25', 1, 'Ashura')"}
            << "Holiday 1 Eid (2024-25) was deleted at another desk; 1 is now Ashura. Nothing was deleted.";
    }
    void aRecordMadeAnewUnderItsNumberIsNotDeleted() {
        QFETCH(Master, master);
        QFETCH(qint64, id);
        QFETCH(QString, shown);
        QFETCH(QStringList, meanwhile);
        QFETCH(QString, refusal);
        // The other desk's statements go through the connection handed to the lambda, not through
        // conn(), and are finished before the removal starts.
        testsupport::atOtherDesk([&](db::Connection &desk) {
            for (const QString &sql : meanwhile) desk.execute(sql);
        });
        // Read after the other desk's work, so in the "made anew" rows this is the new name, such
        // as Zara. The last check compares against it to show that the new record survived the
        // refused delete.
        const QString standing = storedName(master, id);
        const frame::MasterRemoval removal = removeShown(master, id, shown);
        if (refusal.isEmpty()) {
            // The message argument can be evaluated even when the check passes, so the refusal is
            // looked into only if there is one.
            QVERIFY2(!removal.refusal, qPrintable(removal.refusal ? removal.refusal->text : QString()));
            QVERIFY(removal.removed);
            QVERIFY(storedName(master, id).isEmpty());
            return;
        }
        // QVERIFY leaves the function when it fails, so the lines below can read the refusal
        // without testing it again.
        QVERIFY(removal.refusal);
        QCOMPARE(removal.refusal->text, refusal);
        // Gone is expected although a row stands under the number: it speaks of the record that
        // was shown, not of the number.
        QCOMPARE(int(removal.refusal->meanwhile), int(frame::Meanwhile::Gone));
        QVERIFY(!removal.removed);
        QCOMPARE(storedName(master, id), standing);
    }

    // A row of another table naming the record keeps it, whatever the screen showed; a row that
    // only looks alike does not.
    void aRecordNamedElsewhereIsKept_data() {
        QTest::addColumn<Master>("master");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("naming");   // the other desk's statement
        QTest::addColumn<QString>("refusal");  // empty: deleted
        QTest::newRow("category of an attendance month")
            << Master::Category << qint64(3) << "insert into StaffAttendance (EID, CID, SchSession, Mont) values (2, 3, '2024-25', 'Sep')"
            << "Staff category 3 is in use: it cannot be deleted.";
        // The option keeps the chosen type as text, the number followed by blanks and the name, so
        // this use is not found by comparing a number column.
        QTest::newRow("staff type chosen as the drivers'")
            << Master::StaffType << qint64(4) << "update DefOptions set Valu2 = '4      Porters' where SNO = 1"
            << "Staff type 4 is in use: it cannot be deleted.";
        // The near miss to the row above: "41" starts with the digit 4 but names another type. A
        // search for text merely beginning with 4 would keep type 4, which has to be deleted here.
        QTest::newRow("another staff type chosen as the drivers'")
            << Master::StaffType << qint64(4) << "update DefOptions set Valu2 = '41      Drivers' where SNO = 1" << "";
        QTest::newRow("designation of an employee")
            << Master::Designation << qint64(5) << "update Staff set DgID = 5 where EID = 2" << "Designation 5 is in use: it cannot be deleted.";
        // Vehicle 2 moves from type 1 to type 2, which makes type 2 used. The transport refusals
        // have wording of their own without the number, and are compared exactly, spacing and
        // spelling included.
        QTest::newRow("vehicle type of a vehicle")
            << Master::VehicleType << qint64(2) << "update Vehicles set VTID = 2 where VID = 2" << "V. Type  is in use. Cannot delete it.";
        // The seeded call is moved from vehicle 1 to vehicle 2, and in the next row from route 1
        // to route 2, so one changed column is the only thing that names the record.
        QTest::newRow("vehicle of a call") << Master::Vehicle << qint64(2) << "update Emergency set VID = 2 where EmID = 1"
                                           << "Vehicle ID is in use. Cannot delete it.";
        QTest::newRow("route of a call") << Master::Route << qint64(2) << "update Emergency set RID = 2 where EmID = 1"
                                         << "Rout is in use. Cannot delete it.";
    }
    void aRecordNamedElsewhereIsKept() {
        QFETCH(Master, master);
        QFETCH(qint64, id);
        QFETCH(QString, naming);
        QFETCH(QString, refusal);
        // Read before the other desk acts, unlike in the first test. The naming statements leave
        // the record's own name alone, so this value serves both as the name shown and as the one
        // that must still be stored after a refusal. The name always matches, so only the naming
        // row can cause the refusal.
        const QString standing = storedName(master, id);
        testsupport::atOtherDesk([&](db::Connection &desk) { desk.execute(naming); });
        const frame::MasterRemoval removal = removeShown(master, id, standing);
        if (refusal.isEmpty()) {
            QVERIFY2(!removal.refusal, qPrintable(removal.refusal ? removal.refusal->text : QString()));
            QVERIFY(storedName(master, id).isEmpty());
            return;
        }
        QVERIFY(removal.refusal);
        QCOMPARE(removal.refusal->text, refusal);
        QCOMPARE(storedName(master, id), standing);
    }
};

// The stores are called directly and no widget is made, so the test runs without a GUI
// application.
QTEST_GUILESS_MAIN(TestStaffMasters)
#include "tst_masters.moc"
