// The employee register's rules on both backends: what a save stores, the number a new
// employee gets when two desks save at once, what keeps an employee from removal and what goes
// with him, activation, the pictures and their export, the search and the staff views.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "frame/core/modules.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "staff/advancesave.h"
#include "staff/employeestore.h"
#include "staff/staffpictures.h"
#include "staffseed.h"
#include "support/deskrace.h"
#include "support/savecontext.h"
#include "support/testdb.h"
#include "support/textrows.h"

using staff::Employee;
using staff::EmployeeStore;
using staff::StaffPicture;
using staff::StaffPictureStore;

namespace {

// Calls the employee and picture stores as a desk would, then mostly reads the tables back with
// plain SQL over the main connection, so that a store's own reading cannot hide a wrong write. A
// fresh database with the master lists is set up before each test, which is why the first employee
// saved is number 1. The number a save gives passes through saved() and is the key for the calls
// that follow. Two tests bring in a second connection as another desk, one with saves in turn and
// one with a race.
db::Connection &conn() { return db::mainConnection(); }

// Fills every field that validationInOrder expects a refusal for, with keys that seedMasters
// inserts: designation 2 is Consultant, in category 1 and staff type 1. Tests blank or change
// single fields from here; the rest keep the defaults of Employee.
Employee typedEmployee(const QString &name) {
    Employee e;
    e.name = name;
    e.fatherName = QStringLiteral("Karim");
    e.category = 1;
    e.staffType = 1;
    e.designation = 2;
    e.dutyType = 1;
    e.department = 1;
    e.birth = QDate(1990, 5, 1);
    e.hired = QDate(2024, 3, 5);
    return e;
}

// The column list goes into the SQL as text, so it may hold expressions such as coalesce. value(0)
// gives an empty text when the employee has no row, so the comparison fails without an index
// error.
QString storedRow(qint64 eid, const QString &columns) {
    const QStringList rows = testsupport::textRows({QStringLiteral("select %1 from Staff where EID = ?").arg(columns), {eid}});
    return rows.value(0);
}

// The number a save gave, -1 when it was refused.
qint64 saved(const frame::SaveOutcome<qint64> &outcome) { return outcome.saved() ? *outcome.saved() : -1; }

// The same size gives the same bytes, so a stored picture can be compared with a second call. The
// term k / 251 keeps the pattern from repeating every 256 bytes: k = 250 gives 1750 & 255 = 214,
// and k = 251 gives 1758 & 255 = 222, a step of 8 where the others are 7. The first byte is zero,
// which would show any handling that stops at one.
QByteArray bytesOf(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (int k = 0; k < size; ++k) bytes[k] = char((k * 7 + k / 251) & 0xff);  // every byte value, no runs
    return bytes;
}

}  // namespace

class TestEmployeeStore : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before each test and again before each row of a data-driven one, so no row
    // sees what another stored. The masters come second because they go into the new database.
    void init() {
        testdb::fresh();
        stafftest::seedMasters();
    }

    // Both rows type a fee of 1500, so the consultant flag alone decides what is stored.
    void aNewEmployeeTakesTheDefaults_data() {
        QTest::addColumn<bool>("consultant");
        QTest::addColumn<QString>("fee");
        QTest::newRow("not a consultant: a typed fee is not kept") << false << "0";
        QTest::newRow("a consultant keeps his fee") << true << "1500";
    }
    void aNewEmployeeTakesTheDefaults() {
        QFETCH(bool, consultant);
        QFETCH(QString, fee);
        // The blanks around the name must be gone from EmpName in the stored row.
        Employee e = typedEmployee(QStringLiteral("  Amina  "));
        e.consultant = consultant;
        e.fee = db::Money::fromUnits(1500);
        const qint64 eid = saved(EmployeeStore().save(e));
        QCOMPARE(eid, 1);
        // Columns for fields typedEmployee leaves alone get fillers and not nulls: zeros for the
        // identity and contact numbers, a full stop for the texts. A new employee is also active,
        // with act 1.
        QCOMPARE(storedRow(eid, "EmpName, CNIC, ContactNo1, ContactNo2, Academic, Prof, Speciality, Address, Remarks, DutyRemarks, AccTID, act"),
                 QString("Amina|00000-0000000-0|00000|00000|.|.|.|.|.|.|137|1"));
        // Read through Money and written without decimals, so the result does not depend on how a
        // backend writes the number.
        QCOMPARE(db::Money::fromVariant(conn().scalar("select CFee from Staff where EID = ?", {eid})).toString(0), fee);
        QCOMPARE(conn().scalar("select isConsultant from Staff where EID = ?", {eid}).toInt(), consultant ? 1 : 0);
    }

    // Saving a departed employee again keeps him departed; the number stays his.
    void savingAgainNeverChangesAct() {
        EmployeeStore store;
        const qint64 eid = saved(store.save(typedEmployee("Amina")));
        store.deactivate(eid, QDate(2024, 3, 1), "Left", frame::RecordRead());
        // Loaded after the deactivation, so the record carries both the number and the departed
        // state into the second save. A record with its number set updates its row, which is why
        // the count stays 1.
        Employee again = *store.load(eid);
        again.address = QStringLiteral("New Town");
        QCOMPARE(saved(store.save(again)), eid);
        // act is still 0 and the address is the new one; designation 2 shows that a field nobody
        // touched survives loading and saving.
        QCOMPARE(storedRow(eid, "act, Address, DgID"), QString("0|New Town|2"));
        QCOMPARE(conn().scalar("select count(*) from Staff").toInt(), 1);
    }

    // Each row but the last leaves out more than one field and expects the refusal for the
    // earliest in the order name, father, category, staff type, designation, duty type. Two checks
    // that changed places would fail a row.
    void validationInOrder_data() {
        QTest::addColumn<QString>("blank");  // what is left out
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("name (first of all)") << "name,father,category" << "Enter Employee Name Please." << "Text2";
        QTest::newRow("father's name") << "father,category" << "Enter Employee Father Name Please." << "Text3";
        QTest::newRow("category") << "category,type" << "Add Catgory please." << "Combo4";
        QTest::newRow("staff type") << "type,designation" << "Add Staff Type please." << "Combo5";
        QTest::newRow("designation") << "designation,duty" << "Add Staff Designation please." << "Combo6";
        QTest::newRow("duty type") << "duty" << "Add Duty Type please." << "Combo7";
    }
    void validationInOrder() {
        QFETCH(QString, blank);
        QFETCH(QString, text);
        QFETCH(QString, field);
        Employee e = typedEmployee("Amina");
        const QStringList out = blank.split(u',');
        // Blanks and not an empty text: a name made of spaces counts as missing.
        if (out.contains("name")) e.name = QStringLiteral("   ");
        if (out.contains("father")) e.fatherName.clear();
        if (out.contains("category")) e.category = 0;
        if (out.contains("type")) e.staffType = 0;
        if (out.contains("designation")) e.designation = 0;
        if (out.contains("duty")) e.dutyType = 0;
        // Called on the class without a store, so the rules are tested without saving anything.
        const auto refused = EmployeeStore::refusal(e);
        QVERIFY(refused);
        QCOMPARE(refused->text, text);
        QCOMPARE(refused->field, field);
    }

    // Both desks show the expected number 1 for a new employee; each keeps the one it saved.
    void twoDesksSavingNewEmployees() {
        // The second connection stands for another desk on the same database; deskA uses the main
        // one.
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        EmployeeStore deskA, deskB(second);
        QCOMPARE(deskA.expectedNumber(), 1);
        QCOMPARE(deskB.expectedNumber(), 1);
        const Employee a = typedEmployee("Amina"), b = typedEmployee("Bilal");
        // The saves run one after the other. What makes them collide is that both desks asked for
        // the expected number before either had saved, so Bilal's 1 is out of date by the time he
        // is stored and he gets 2.
        const qint64 savedA = saved(deskA.save(a));
        const qint64 savedB = saved(deskB.save(b));
        QCOMPARE(savedA, 1);
        QCOMPARE(savedB, 2);
        // Both rows are there under their own names, so the later save did not write over the
        // earlier one.
        QCOMPARE(testsupport::textRows({"select EID, EmpName from Staff order by EID", {}}), QStringList({"1|Amina", "2|Bilal"}));
    }

    // Each statement adds one row that names the employee, under a column that differs by table:
    // EID, DrID, FreeID, PerID, or the text in SeePat.
    void deleteRefusedForAttachedRecords_data() {
        QTest::addColumn<QString>("insert");  // one bound value: the employee
        QTest::newRow("a visit as consultant") << "insert into PHistory (EID) values (?)";
        QTest::newRow("a salary month") << "insert into MonthSalary (SNO, EID, Mont) values (1, ?, 'Jan-2024')";
        QTest::newRow("a security deposit") << "insert into StaffSecurity (EID, Security) values (?, 500)";
        QTest::newRow("an advance") << "insert into Advance (SNO, EID, Credit) values (1, ?, 100)";
        QTest::newRow("a vehicle he drives") << "insert into Vehicles (VID, DrID, VName) values (1, ?, 'Ambulance')";
        QTest::newRow("a charge of his in the patient ledger") << "insert into PAccount (PRNO, LOC, ActNo, EID) values ('202401-00001', 4, 113, ?)";
        QTest::newRow("a laboratory order of his") << "insert into Lab (PRNO, EID) values ('202401-00001', ?)";
        QTest::newRow("a pharmacy bill he made free") << "insert into InvM (RNDT, PRNO, FreeID) values ('RN1', '202401-00001', ?)";
        QTest::newRow("an attendance month") << "insert into StaffAttendance (EID, SchSession, Mont) values (?, '2023-24', 'Jan')";
        // The journal names him in PerID under account 137, the AccTID a new employee is stored
        // with. rowsNamingOthersKeepNothing puts the same number in PerID under accounts 130 and
        // 104, where it must not count.
        QTest::newRow("his salary in the journal") << "insert into AccTransactions (AccTID, PerID, LOC, TrDate, DR, CR) values (137, ?, 13, '2024-01-31', 0, 15000)";
        // SeePat holds the number, blanks and the name in one text, such as "1", six blanks and
        // "Amina". Selecting from Staff builds it with a single bound value, as the test binds
        // one.
        QTest::newRow("a user who sees his patients")
            << "insert into Users (UID, Name, Act, SeePat) select 9, 'nurse', 1, cast(EID as varchar(10)) || '      ' || EmpName from Staff where EID = ?";
    }
    void deleteRefusedForAttachedRecords() {
        QFETCH(QString, insert);
        EmployeeStore store;
        const qint64 eid = saved(store.save(typedEmployee("Amina")));
        // Bilal gets no attached row. The check on him at the end shows that the answer depends on
        // the person and not on whether the tables hold rows at all.
        const qint64 other = saved(store.save(typedEmployee("Bilal")));
        conn().execute(insert, {eid});
        QVERIFY(store.attachedRecords(eid));
        // Called although attachedRecords has just said yes: the removal has to refuse by itself,
        // whether or not its caller asked first.
        const frame::MasterRemoval removal = store.remove(eid, frame::Shown::typedAlone());
        QVERIFY(!removal.removed);
        QVERIFY(removal.refusal);
        QCOMPARE(removal.refusal->text, QString("There are some records attached to this person. Cannot be deleted."));
        QVERIFY(store.exists(eid));
        QVERIFY(!store.attachedRecords(other));
    }

    // Rows that only look as if they named him keep nothing: the bank's side of a salary paid
    // into the bank names the bank, a supplier's voucher line its supplier, a user's "See Patient
    // of" entry another consultant whose number starts with his.
    void rowsNamingOthersKeepNothing_data() {
        QTest::addColumn<QString>("insert");  // one bound value: the employee's number
        QTest::newRow("the bank's side of a salary payment") << "insert into AccTransactions (AccTID, PerID, LOC, TrDate, DR, CR) values (130, ?, 14, '2024-01-31', 0, 15000)";
        QTest::newRow("a supplier's voucher line") << "insert into AccTransactions (AccTID, PerID, LOC, TrDate, DR, CR) values (104, ?, 9, '2024-01-31', 500, 0)";
        // For employee 1 this gives "11", blanks and "Dr. Saleem". The text starts with his digit
        // but names number 11, so comparing the beginning alone would keep him by mistake.
        QTest::newRow("a user who sees another's patients")
            << "insert into Users (UID, Name, Act, SeePat) values (9, 'nurse', 1, cast(? as varchar(10)) || '1      Dr. Saleem')";
    }
    void rowsNamingOthersKeepNothing() {
        QFETCH(QString, insert);
        EmployeeStore store;
        const qint64 eid = saved(store.save(typedEmployee("Amina")));
        conn().execute(insert, {eid});
        QVERIFY(!store.attachedRecords(eid));
        // The question and the removal are checked separately, since either could count the row as
        // his.
        QVERIFY(store.remove(eid, frame::Shown::as("Amina")).removed);
        QVERIFY(!store.exists(eid));
    }

    // His departments, pictures and salary structure go with him: a later employee given his
    // number never inherits them.
    void deleteTakesPicturesAndDepartmentsWithHim() {
        EmployeeStore store;
        const qint64 eid = saved(store.save(typedEmployee("Amina")));
        const qint64 other = saved(store.save(typedEmployee("Bilal")));
        // Both employees get the same departments, photo and salary structure, so the checks below
        // can tell a removal of his rows from one that empties the tables.
        for (qint64 id : {eid, other}) {
            store.attachAll(id, frame::Shown::typedAlone());
            QVERIFY(StaffPictureStore().store(id, StaffPicture::Photo, bytesOf(100), {}, frame::Shown::typedAlone()).isSaved());
            // A salary structure goes with the employee, whereas a salary month in MonthSalary
            // keeps him from removal.
            conn().execute("insert into PayRoll (EID, Pay) values (?, 15000)", {id});
        }
        QVERIFY(store.remove(eid, frame::Shown::typedAlone()).removed);
        QVERIFY(!store.exists(eid));
        QCOMPARE(conn().scalar("select count(*) from DepReg where EID = ?", {eid}).toInt(), 0);
        QCOMPARE(conn().scalar("select count(*) from StaffPic where EID = ?", {eid}).toInt(), 0);
        // Bilal keeps both seeded departments that attachAll gave him.
        QCOMPARE(conn().scalar("select count(*) from DepReg where EID = ?", {other}).toInt(), 2);
        QCOMPARE(conn().scalar("select count(*) from StaffPic where EID = ?", {other}).toInt(), 1);
        QCOMPARE(testsupport::textRows({"select EID from PayRoll", {}}), QStringList{QString::number(other)});
        // Gone already: nothing refused, nothing removed.
        const frame::MasterRemoval again = store.remove(eid, frame::Shown::typedAlone());
        QVERIFY(!again.refusal);
        QVERIFY(!again.removed);
    }

    void attachingNeverDuplicates() {
        EmployeeStore store;
        const qint64 eid = saved(store.save(typedEmployee("Amina")));
        // Department 2 is attached twice and then once more through attachAll, and must still be
        // listed once.
        store.attach(eid, frame::Shown::typedAlone(), 2, frame::Shown::typedAlone());
        store.attach(eid, frame::Shown::typedAlone(), 2, frame::Shown::typedAlone());
        store.attachAll(eid, frame::Shown::typedAlone());
        QCOMPARE(testsupport::textRows(EmployeeStore::attachedDepartments(eid)), QStringList({"1|1|Medicine", "1|2|Surgery"}));
        QVERIFY(testsupport::textRows(EmployeeStore::unattachedDepartments(eid)).isEmpty());
        // Detaching one department moves it back to the unattached list and leaves the other
        // attached.
        store.detach(eid, 1);
        QCOMPARE(testsupport::textRows(EmployeeStore::unattachedDepartments(eid)), QStringList({"1|Medicine"}));
        store.detachAll(eid);
        QCOMPARE(conn().scalar("select count(*) from DepReg").toInt(), 0);
        const std::optional<frame::Refusal> refused = store.attach(99, frame::Shown::typedAlone(), 1, frame::Shown::typedAlone());  // no such employee
        QVERIFY(refused);
        // The message names the employee by number alone here, as he was passed with typedAlone.
        // The refusal below, given Shown::as("Surgery"), reads "Department 2 Surgery".
        QCOMPARE(refused->text, QString("Employee 99 does not exist: another desk deleted it. Nothing was saved."));
        conn().execute("delete from Departments where DepID = 2");  // at another desk, as the list showed it
        const std::optional<frame::Refusal> gone = store.attach(eid, frame::Shown::as("Amina"), 2, frame::Shown::as("Surgery"));
        QVERIFY(gone);
        QCOMPARE(gone->text, QString("Department 2 Surgery does not exist: another desk deleted it. Nothing was saved."));
        // detachAll had emptied the table, so a count of 0 shows that neither refused call left a
        // row behind.
        QCOMPARE(conn().scalar("select count(*) from DepReg").toInt(), 0);
    }

    // A master list entry the employee names, deleted at another desk while he was typed: the
    // save names it, gives the focus back to its list and writes nothing.
    void aMasterDeletedMeanwhileRefusesTheSave_data() {
        // text is the start of the message, to which the test adds the common ending. Category to
        // duty type lead to the same fields as in validationInOrder, and the department adds
        // Combo3.
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("department") << "delete from Departments where DepID = 1" << "Department 1 Medicine" << "Combo3";
        QTest::newRow("category") << "delete from StaffCateg where CID = 1" << "Category 1 Medical" << "Combo4";
        QTest::newRow("staff type") << "delete from StaffType where TypID = 1" << "Staff type 1 Doctors" << "Combo5";
        QTest::newRow("designation") << "delete from Designations where DgID = 2" << "Designation 2 Consultant" << "Combo6";
        QTest::newRow("duty type") << "delete from DutyType where DtyID = 1" << "Duty type 1 Morning" << "Combo7";
    }
    void aMasterDeletedMeanwhileRefusesTheSave() {
        QFETCH(QString, deleted);
        QFETCH(QString, text);
        QFETCH(QString, field);
        Employee e = typedEmployee("Amina");
        // The names as the desk showed them. They go with the record so that the refusal can still
        // quote a name whose row is gone.
        e.departmentName = "Medicine";
        e.categoryName = "Medical";
        e.staffTypeName = "Doctors";
        e.designationName = "Consultant";
        e.dutyTypeName = "Morning";
        // Only the one row is deleted. Without category 1, for instance, the staff types and
        // designations that refer to it remain, and the refusal must still name the category.
        conn().execute(deleted);
        const frame::SaveOutcome<qint64> outcome = EmployeeStore().save(e);
        QVERIFY(outcome.refusal());
        QCOMPARE(outcome.refusal()->text, text + " does not exist: another desk deleted it. Nothing was saved.");
        QCOMPARE(outcome.refusal()->field, field);
        QCOMPARE(conn().scalar("select count(*) from Staff").toInt(), 0);
    }

    // Desk 1 pays him an advance, holding him; desk 2's delete waits, then counts that advance.
    void aDeleteWaitsForASaveNamingHim() {
        const qint64 eid = saved(EmployeeStore().save(typedEmployee("Amina")));
        const frame::SaveContext ctx = testsupport::saveContext(1, "DESK-A", QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        // Declared outside the race so that what the second desk got can be checked after both are
        // done.
        frame::MasterRemoval removal;
        // The advance goes through the main connection and the delete through the one handed to
        // its function. A store built without desk would use the main connection as well, and
        // there would be no second desk to wait.
        const bool waited = testsupport::raceTwoDesks(
            [&] { QVERIFY(staff::saveAdvance({eid, db::Money::fromUnits(1000), db::Money::fromUnits(100), false, 0}, ctx, conn()).isSaved()); },
            [&](db::Connection &desk) { removal = EmployeeStore(desk).remove(eid, frame::Shown::typedAlone()); });
        // Checked apart from the refusal: a delete that happened to start late would be refused
        // too, without showing that it waits.
        QVERIFY2(waited, "the delete never waited for the advance");
        QVERIFY(removal.refusal);
        QVERIFY(!removal.removed);
        QCOMPARE(conn().scalar("select count(*) from Staff where EID = ?", {eid}).toInt(), 1);
    }

    void deactivationAndReactivation() {
        EmployeeStore store;
        const qint64 eid = saved(store.save(typedEmployee("Amina")));
        // The blanks around the remarks must be gone when the record is loaded again.
        store.deactivate(eid, QDate(2024, 2, 29), "  Moved to Children's Hospital ", frame::RecordRead());
        const Employee left = *store.load(eid);
        QVERIFY(!left.active);
        QCOMPARE(left.departed, QDate(2024, 2, 29));
        QCOMPARE(left.departureRemarks, QString("Moved to Children's Hospital"));
        store.activate(eid, frame::RecordRead());
        // coalesce would turn a null into the word "null", so the empty cell means that activation
        // leaves an empty text in DepartureRem. The departure date, in contrast, becomes null.
        QCOMPARE(storedRow(eid, "act, coalesce(DepartureRem, 'null')"), QString("1|"));
        QVERIFY(conn().scalar("select DODep from Staff where EID = ?", {eid}).isNull());
    }

    // The size is the photo's; the card takes size / 2 + 1, so 9999 bytes go with a card of 5000
    // and 300001 with one of 150001.
    void picturesRoundTripWhole_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("9,999 bytes") << 9999;
        QTest::newRow("15,000 bytes") << 15000;
        QTest::newRow("20,000 bytes") << 20000;
        QTest::newRow("a large photo, 300,001 bytes") << 300001;
    }
    void picturesRoundTripWhole() {
        QFETCH(int, size);
        const qint64 eid = saved(EmployeeStore().save(typedEmployee("Amina")));
        StaffPictureStore pictures;
        // The two lengths differ so that a photo and card stored in each other's place would show.
        const QByteArray photo = bytesOf(size), card = bytesOf(size / 2 + 1);
        QVERIFY(pictures.store(eid, StaffPicture::Photo, photo, {}, frame::Shown::typedAlone()).isSaved());
        QVERIFY(pictures.store(eid, StaffPicture::Card, card, {}, frame::Shown::typedAlone()).isSaved());
        QCOMPARE(pictures.picture(eid, StaffPicture::Photo), photo);
        QCOMPARE(pictures.picture(eid, StaffPicture::Card), card);
        QCOMPARE(storedRow(eid, "EID").isEmpty(), false);
        // One row holds both pictures, the photo's length in FileLength and the card's in
        // CNICFileLength.
        QCOMPARE(testsupport::textRows({"select FileLength, CNICFileLength from StaffPic where EID = ?", {eid}}),
                 QStringList(QStringLiteral("%1|%2").arg(size).arg(size / 2 + 1)));
        // A new photo replaces the old one whole, even a shorter one.
        const QByteArray shorter = bytesOf(10);
        QVERIFY(pictures.store(eid, StaffPicture::Photo, shorter, {}, frame::Shown::typedAlone()).isSaved());
        QCOMPARE(pictures.picture(eid, StaffPicture::Photo), shorter);
        // Three pictures were stored for him and there is still one row: the second and third
        // calls updated it.
        QCOMPARE(conn().scalar("select count(*) from StaffPic").toInt(), 1);
    }

    void nothingStoredForAnEmptyFileOrAnUnknownEmployee() {
        const qint64 eid = saved(EmployeeStore().save(typedEmployee("Amina")));
        StaffPictureStore pictures;
        // An empty file gives an empty outcome, unlike the unknown employee below, who gets a
        // refusal with a message.
        QVERIFY(pictures.store(eid, StaffPicture::Photo, QByteArray(), {}, frame::Shown::typedAlone()).isEmpty());
        // One employee was saved, so the number after his has no row in Staff.
        const frame::SaveOutcome<qsizetype> unknown = pictures.store(eid + 1, StaffPicture::Photo, bytesOf(50), {}, frame::Shown::typedAlone());
        QVERIFY(unknown.refusal());
        QCOMPARE(unknown.refusal()->text, QStringLiteral("Employee %1 does not exist: another desk deleted it. Nothing was saved.").arg(eid + 1));
        QCOMPARE(conn().scalar("select count(*) from StaffPic").toInt(), 0);
    }

    void deletingPicturesRemovesTheRowWithTheLast() {
        const qint64 eid = saved(EmployeeStore().save(typedEmployee("Amina")));
        StaffPictureStore pictures;
        pictures.store(eid, StaffPicture::Photo, bytesOf(30), {}, frame::Shown::typedAlone());
        pictures.store(eid, StaffPicture::Card, bytesOf(40), {}, frame::Shown::typedAlone());
        pictures.remove(eid, StaffPicture::Photo);
        QVERIFY(pictures.picture(eid, StaffPicture::Photo).isEmpty());
        QCOMPARE(pictures.picture(eid, StaffPicture::Card), bytesOf(40));
        // The removed photo's length is null, which coalesce shows as -1, while the card's 40
        // stays.
        QCOMPARE(testsupport::textRows({"select coalesce(FileLength, -1), CNICFileLength from StaffPic where EID = ?", {eid}}),
                 QStringList("-1|40"));
        pictures.remove(eid, StaffPicture::Card);
        // With no picture left the row itself goes, so no row with two empty pictures remains.
        QCOMPARE(conn().scalar("select count(*) from StaffPic").toInt(), 0);
    }

    // The folder carries the employee's number and name, the file the same two in brackets. The
    // number is 7 in each row.
    void exportStaysInItsFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");  // below the desktop
        QTest::addColumn<QString>("file");
        QTest::newRow("a plain name") << "Amina Bibi" << "StaffImages/7 Amina Bibi" << "(7-Amina Bibi).jpg";
        // The three slashes become underscores and the dots stay, so what is left is one folder
        // name and not a path that climbs out.
        QTest::newRow("slashes and dots") << "../../etc/x" << "StaffImages/7 .._.._etc_x" << "(7-.._.._etc_x).jpg";
        // Behind the number and a blank the two dots are part of a longer name and no longer mean
        // the parent folder.
        QTest::newRow("a name of dots") << ".." << "StaffImages/7 .." << "(7-..).jpg";
        // Each reserved character gives an underscore of its own, so neighbours give two: the
        // question mark and quote after C become "__".
        QTest::newRow("reserved characters") << "A:B*C?\"D\"<E>|F\\G" << "StaffImages/7 A_B_C__D__E__F_G" << "(7-A_B_C__D__E__F_G).jpg";
    }
    void exportStaysInItsFolder() {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(QString, file);
        // Put in directly to fix the number at 7 and to have the name in the register exactly as
        // the row gives it.
        conn().execute("insert into Staff (EID, EmpName) values (7, ?)", {name});
        QTemporaryDir desktop;
        StaffPictureStore pictures;
        QVERIFY(pictures.exportTo(desktop.path(), 7, StaffPicture::Photo).isEmpty());  // no photo: nothing
        pictures.store(7, StaffPicture::Photo, bytesOf(5000), {}, frame::Shown::typedAlone());
        const QString path = pictures.exportTo(desktop.path(), 7, StaffPicture::Photo);
        QCOMPARE(path, QDir(desktop.path()).filePath(folder + u'/' + file));
        // Canonical paths have dots and links resolved, so this checks where the file really lies.
        // The desktop side is resolved too, as a temporary folder may itself be reached through a
        // link.
        QVERIFY(QFileInfo(path).canonicalFilePath().startsWith(QDir(desktop.path()).canonicalPath() + "/StaffImages/"));
        // Exported again after a new photo: the file is replaced.
        pictures.store(7, StaffPicture::Photo, bytesOf(100), {}, frame::Shown::typedAlone());
        QCOMPARE(pictures.exportTo(desktop.path(), 7, StaffPicture::Photo), path);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The first export wrote 5000 bytes and the second 100, so remains of the longer file
        // would show here.
        QCOMPARE(written.readAll(), bytesOf(100));
        // The card goes to its own folder.
        pictures.store(7, StaffPicture::Card, bytesOf(20), {}, frame::Shown::typedAlone());
        QVERIFY(pictures.exportTo(desktop.path(), 7, StaffPicture::Card).startsWith(QDir(desktop.path()).filePath("StaffCNIC/")));
    }

    // The image is scaled with its proportions kept, and shown is the size it should take for that
    // frame.
    void picturesFitTheirFrames_data() {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("shown");
        const QSize photo(1950, 2040), card(4515, 2625);
        // A square takes the shorter side of the frame: 1950 for the photo here and 2625 for the
        // card in the last row.
        QTest::newRow("square photo") << QSize(300, 300) << photo << QSize(1950, 1950);
        // The height is the limit: 2040 high gives 2040 * 300 / 600 = 1020 wide. The wide photo
        // below is limited by the width, with 1950 * 300 / 600 = 975 high.
        QTest::newRow("upright photo") << QSize(300, 600) << photo << QSize(1020, 2040);
        QTest::newRow("wide photo") << QSize(600, 300) << photo << QSize(1950, 975);
        // 4515 * 540 / 856 is about 2848.2, which gives 2848. That is more than the frame's height
        // of 2625, so a result may be taller than its frame.
        QTest::newRow("landscape card fills the width") << QSize(856, 540) << card << QSize(4515, 2848);
        QTest::newRow("square card") << QSize(10, 10) << card << QSize(2625, 2625);
    }
    void picturesFitTheirFrames() {
        QFETCH(QSize, image);
        QFETCH(QSize, frame);
        QFETCH(QSize, shown);
        QCOMPARE(StaffPictureStore::fitted(image, frame), shown);
    }

    // An empty text or a 0 leaves that filter out. found lists the numbers of the employees the
    // test adds: 1 Amina, 2 Sara, 3 Bilal, 4 Amina Left, who is not active, and 5 Clerk 100%.
    // Number 4 is expected in no row.
    void searchFindsActiveStaffByEachFilter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("department");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("designation");
        QTest::addColumn<QString>("found");  // numbers
        QTest::newRow("no filter: the active only") << "" << "" << "" << 0 << 0 << 0 << "1,2,3,5";
        // The letters are in Amina and in Amina Left, and the second is passed over as inactive.
        QTest::newRow("part of a name, any case") << "MIN" << "" << "" << 0 << 0 << 0 << "1";
        QTest::newRow("the second contact number") << "" << "4444" << "" << 0 << 0 << 0 << "3";
        QTest::newRow("the first contact number") << "" << "0300" << "" << 0 << 0 << 0 << "1,2,3";
        QTest::newRow("address") << "" << "" << "canal" << 0 << 0 << 0 << "2";
        QTest::newRow("department") << "" << "" << "" << 2 << 0 << 0 << "3";
        QTest::newRow("category") << "" << "" << "" << 0 << 2 << 0 << "5";
        QTest::newRow("designation") << "" << "" << "" << 0 << 0 << 3 << "2";
        QTest::newRow("a percent sign is a percent sign") << "100%" << "" << "" << 0 << 0 << 0 << "5";
        // Taken as a wildcard, the underscore would match the "min" in Amina, so the empty result
        // shows that it is compared as itself.
        QTest::newRow("an underscore is an underscore") << "m_n" << "" << "" << 0 << 0 << 0 << "";
        // All filters must hold at once: Bilal has an "a" in his name too but is in department 2.
        QTest::newRow("filters together") << "a" << "" << "" << 1 << 1 << 0 << "1,2";
    }
    void searchFindsActiveStaffByEachFilter() {
        QFETCH(QString, name);
        QFETCH(QString, contact);
        QFETCH(QString, address);
        QFETCH(int, department);
        QFETCH(int, category);
        QFETCH(int, designation);
        QFETCH(QString, found);
        using stafftest::addEmployee;
        // The order of these calls gives the numbers 1 to 5 that the rows expect, so a new
        // employee belongs at the end.
        addEmployee("Amina", 1, 1, 1, 1, 1, "0300-1111111", "Main Road");
        addEmployee("Sara", 1, 1, 2, 3, 1, "0300-2222222", "Canal View");
        const qint64 bilal = addEmployee("Bilal", 1, 1, 1, 2, 2, "0300-3333333", "Model Town");
        // addEmployee writes a fixed '00000' as the second contact number, so Bilal's is set
        // afterwards.
        conn().execute("update Staff set ContactNo2 = '042-4444' where EID = ?", {bilal});
        addEmployee("Amina Left", 0, 1, 1, 1, 1, "0311-9999999", "Main Road");
        addEmployee("Clerk 100%", 1, 2, 3, 4, 1, "0321-5555555", "Town");
        staff::EmployeeFilter f{name, contact, address, department, category, designation};
        QStringList numbers;
        for (const QString &row : testsupport::textRows(EmployeeStore().search(f))) numbers << row.section(u'|', 0, 0);
        QCOMPARE(numbers.join(u','), found);
    }

    // A database the first builds made keeps the specialisation under their shorter name: the
    // upgrade at login renames it, and the register and its view read what it held.
    void anOlderSpecialisationColumnIsRenamedWithItsValues() {
        const QString olderName = QStringLiteral("Specs");
        const qint64 eid = saved(EmployeeStore().save(typedEmployee("Amina")));
        // Takes the current table back to the older state, so that the upgrade has something to
        // rename. The value goes in under the older name, as such a database would hold it.
        conn().executeDirect(QStringLiteral("ALTER TABLE Staff RENAME COLUMN Speciality TO %1").arg(olderName));
        conn().execute(QStringLiteral("update Staff set %1 = 'Cardiology' where EID = ?").arg(olderName), {eid});
        // The upgrade reports the column under its new name, after the table's.
        QCOMPARE(frame::createOrUpgradeDatabase(conn()).renamedColumns, QStringList{"Staff.Speciality"});
        QStringList columns;
        // Compared in lower case, so the case in which a backend gives column names does not
        // matter.
        for (const QString &c : db::existingColumns(conn(), "Staff")) columns << c.toLower();
        QVERIFY(columns.contains("speciality"));
        QVERIFY(!columns.contains(olderName.toLower()));
        // Read through the store here and through the view below, as either could still be tied to
        // the older name.
        QCOMPARE(EmployeeStore().load(eid)->specialization, QStringLiteral("Cardiology"));
        QCOMPARE(conn().scalar("select Speciality from QStaffMain where EID = ?", {eid}).toString(), QStringLiteral("Cardiology"));
        // Run again, as the next login does: nothing left to rename.
        QCOMPARE(frame::createOrUpgradeDatabase(conn()).renamedColumns, QStringList{});
        QCOMPARE(storedRow(eid, "Speciality"), QStringLiteral("Cardiology"));
    }

    // Every employee shows in the register's views, a missing master leaving his name empty.
    void theViewsShowEveryEmployee() {
        const qint64 eid = stafftest::addEmployee("Amina", 1, 1, 1, 2, 1);
        // No master has number 9, so the four names looked up from it are empty. The duty type
        // stays Morning because addEmployee always writes 1 for it.
        const qint64 lost = stafftest::addEmployee("Orphan", 1, 9, 9, 9, 9);
        QCOMPARE(testsupport::textRows({"select EID, Designation, DepName, CategName, TypeName, DutyName from QStaffMain order by EID", {}}),
                 QStringList({QStringLiteral("%1|Consultant|Medicine|Medical|Doctors|Morning").arg(eid), QStringLiteral("%1|||||Morning").arg(lost)}));
        // The columns each reader of QStaffGen and QStaff2 asks for.
        QCOMPARE(testsupport::textRows({"select EID, EmpName, FName, Gender, ContactNo1, Designation, DepName, CategName, TypeName, Act, CID,"
                                        " TypID, DgID, BPS from QStaffGen where EID = ?", {eid}}),
                 QStringList(QStringLiteral("%1|Amina|Father|Male|0300-1111111|Consultant|Medicine|Medical|Doctors|1|1|1|2|").arg(eid)));
        QCOMPARE(testsupport::textRows({"select EID, CID, EmpName, FName, CategName, Designation, ContactNo1, Act from QStaff2 where EID = ?", {eid}}),
                 QStringList(QStringLiteral("%1|1|Amina|Father|Medical|Consultant|0300-1111111|1").arg(eid)));
        // The count includes Orphan, so a view that dropped employees without matching masters
        // would give 1.
        QCOMPARE(conn().scalar("select count(*) from QStaffGen").toInt(), 2);
        QCOMPARE(conn().scalar("select count(*) from QStaff2").toInt(), 2);
    }

    // One row per employee and generated month, with the month's serial and its deposits.
    void qstaffHasOneRowPerEmployeeAndMonth() {
        const qint64 amina = stafftest::addEmployee("Amina");
        const qint64 bilal = stafftest::addEmployee("Bilal");
        // Has no salary row, and is therefore expected to be absent from QStaff.
        stafftest::addEmployee("Never Paid");
        // The months' serials are 7 and 8 while the salary rows below are numbered 1 and 2, so the
        // result shows that sno in QStaff is the month's serial.
        conn().execute("insert into MonthCrt (SNO, Mont, Yr, MonthNo, Clos) values (7, 'Jan-2024', 2024, 1, 1), (8, 'Feb-2024', 2024, 2, 0)");
        const QString salary = "insert into MonthSalary (SNO, EID, Mont, MCNo, Total, Paid, Bal) values (?, ?, ?, ?, 1000, 0, 1000)";
        conn().execute(salary, {1, amina, "Jan-2024", 7});
        conn().execute(salary, {2, amina, "Feb-2024", 8});
        conn().execute(salary, {1, bilal, "Feb-2024", 8});
        // Amina's two deposits for February add up to 250.25 + 100.10 = 350.35 in one row. Bilal's
        // is for January, a month without a salary row for him, so it does not show and his
        // February stays at 0.00.
        conn().execute("insert into StaffSecurity (EID, Mont, Security) values (?, 'Feb-2024', 250.25), (?, 'Feb-2024', 100.10),"
                       " (?, 'Jan-2024', 5)", {amina, amina, bilal});
        QStringList rows;
        // Sorted by employee and month, since the rows are compared as a list and their order
        // counts.
        db::Result r = conn().query("select EID, sno, Mont, SchSession, DSec from QStaff order by EID, sno");
        while (r.next())
            rows << QStringLiteral("%1|%2|%3|%4|%5").arg(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                                                         r.value(3).toString(), db::Money::fromVariant(r.value(4)).toString());
        QCOMPARE(rows, QStringList({QStringLiteral("%1|7|Jan-2024|2024|0.00").arg(amina), QStringLiteral("%1|8|Feb-2024|2024|350.35").arg(amina),
                                    QStringLiteral("%1|8|Feb-2024|2024|0.00").arg(bilal)}));
    }
};

QTEST_MAIN(TestEmployeeStore)
#include "tst_employeestore.moc"
