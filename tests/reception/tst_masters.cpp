// The reception's masters deleted as their screens showed them: a department and the entries of
// the prescription setting lists go only when the record under the number or code is the one
// shown (renamed since or not), never one another desk made anew under it; and a department
// never while a row names it.
#include <QTest>

#include "platform/db/connection.h"
#include "reception/departmentstore.h"
#include "reception/prescriptionlists.h"
#include "support/otherdesk.h"
#include "support/testdb.h"

using reception::PhraseList;

namespace {

// The desk under test: the starting rows are written and the surviving ones counted through this
// connection, while the other desk's statements run on the one that atOtherDesk hands over.
db::Connection &conn() { return db::mainConnection(); }

// The list a row is about: a department, or one of the prescription setting lists.
std::optional<PhraseList> phraseList(const QString &list) {
    if (list == "Medicines") return PhraseList::medicines();
    if (list == "PrescTiming") return PhraseList::timings();
    if (list == "Preventions") return PhraseList::preventions();
    if (list == "Advices") return PhraseList::advices();
    // Every other name, "Departments" included, comes back empty, and the test takes that to mean
    // a department. A new list therefore needs its own line above, or its rows would go to
    // DepartmentStore.
    return std::nullopt;
}

}  // namespace

// Each case plays two desks in turn: init lays down known rows, the other desk changes them, then
// a store is asked to delete what the first screen still shows. An empty optional from remove
// means deleted; a filled one carries the refusal.
class TestReceptionMasters : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every data row, so a deletion in one case cannot reach the next.
    // The names here must match the shown values in the data rows.
    void init() {
        testdb::fresh();
        conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine'), (2, 'Surgery')");
        conn().execute("insert into Medicines (SNO, CODE, ItemName) values (1, 'M1', 'Paracetamol 500')");
        conn().execute("insert into PrescTiming (SNO, CODE, Timings) values (1, 'T1', '1+0+0')");
        conn().execute("insert into Preventions (SNO, CODE, Prevention) values (1, 'P1', 'No sugar')");
        conn().execute("insert into Advices (SNO, CODE, Advice) values (1, 'A1', 'Walk daily')");
    }

    // `list`: the table; `key` the department number or the entry's code.
    void aRecordMadeAnewUnderItsKeyIsNotDeleted_data() {
        // The values streamed into each row must follow this order of columns, and the QFETCH
        // names and types must match them.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("meanwhile");  // the other desk's statements
        QTest::addColumn<QString>("refusal");        // empty: deleted
        QTest::newRow("department as shown") << "Departments" << "2" << "Surgery" << QStringList{} << "";
        // The update leaves the same record in place, so it must still go although "Surgery" no
        // longer matches its name. Compared with the next row, a differing name alone cannot be
        // the ground for refusing.
        QTest::newRow("department renamed") << "Departments" << "2" << "Surgery"
                                            << QStringList{"update Departments set DepName = 'General Surgery' where DepID = 2"} << "";
        QTest::newRow("department made anew")
            << "Departments" << "2" << "Surgery"
            << QStringList{"delete from Departments where DepID = 2", "insert into Departments (DepID, DepName) values (2, 'Cardiology')"}
            << "Department 2 Surgery was deleted at another desk; 2 is now Cardiology. Nothing was deleted.";
        // The new entry's code is lower case on purpose: the refusal quotes M1 as shown and m1 as
        // stored, and the count for M1 at the end must still find the m1 row.
        QTest::newRow("medicine made anew")
            << "Medicines" << "M1" << "Paracetamol 500"
            << QStringList{"delete from Medicines where CODE = 'M1'", "insert into Medicines (SNO, CODE, ItemName) values (2, 'm1', 'Metformin 500')"}
            << "Medicine M1 Paracetamol 500 was deleted at another desk; m1 is now Metformin 500. Nothing was deleted.";
        QTest::newRow("timing renamed") << "PrescTiming" << "T1" << "1+0+0" << QStringList{"update PrescTiming set Timings = '1+0+1' where CODE = 'T1'"}
                                        << "";
        QTest::newRow("timing made anew")
            << "PrescTiming" << "T1" << "1+0+0"
            << QStringList{"delete from PrescTiming where CODE = 'T1'", "insert into PrescTiming (SNO, CODE, Timings) values (2, 'T1', '0+0+1')"}
            << "Timing T1 1+0+0 was deleted at another desk; T1 is now 0+0+1. Nothing was deleted.";
        QTest::newRow("prevention made anew")
            << "Preventions" << "P1" << "No sugar"
            << QStringList{"delete from Preventions where CODE = 'P1'", "insert into Preventions (SNO, CODE, Prevention) values (2, 'P1', 'No salt')"}
            << "Prevention P1 No sugar was deleted at another desk; P1 is now No salt. Nothing was deleted.";
        QTest::newRow("advice made anew")
            << "Advices" << "A1" << "Walk daily"
            << QStringList{"delete from Advices where CODE = 'A1'", "insert into Advices (SNO, CODE, Advice) values (2, 'A1', 'Rest')"}
            << "Advice A1 Walk daily was deleted at another desk; A1 is now Rest. Nothing was deleted.";
    }
    void aRecordMadeAnewUnderItsKeyIsNotDeleted() {
        QFETCH(QString, list);
        QFETCH(QString, key);
        QFETCH(QString, shown);
        QFETCH(QStringList, meanwhile);
        QFETCH(QString, refusal);
        // Runs before remove, so the change falls between the screen's reading and the delete.
        testsupport::atOtherDesk([&](db::Connection &desk) {
            for (const QString &sql : meanwhile) desk.execute(sql);
        });
        const std::optional<PhraseList> phrases = phraseList(list);
        const QString keyColumn = phrases ? QStringLiteral("CODE") : QStringLiteral("DepID");
        // Table and column names cannot be bound as parameters, so they are put into the text,
        // giving for example "select count(*) from Medicines where CODE = ?"; the key itself is
        // bound.
        const QString count = QStringLiteral("select count(*) from %1 where %2 = ?").arg(list, keyColumn);
        const std::optional<reception::Refusal> refused =
            phrases ? reception::PhraseListStore(*phrases).remove(key, frame::Shown::as(shown))
                    : reception::DepartmentStore().remove(key.toLongLong(), frame::Shown::as(shown));
        const int left = conn().scalar(count, {key}).toInt();
        if (refusal.isEmpty()) {
            // The message tests refused again because it may be built even when the check passes,
            // and an empty optional must not be dereferenced.
            QVERIFY2(!refused, qPrintable(refused ? refused->text : QString()));
            QCOMPARE(left, 0);
            return;
        }
        // QVERIFY leaves the function on failure, so the lines below only dereference a filled
        // optional.
        QVERIFY(refused);
        QCOMPARE(refused->text, refusal);
        // The record shown counts as gone even though its key is taken again. The casts give
        // QCOMPARE plain integers to compare and print.
        QCOMPARE(int(refused->meanwhile), int(frame::Meanwhile::Gone));
        // The one row left is the other desk's new record.
        QCOMPARE(left, 1);
    }

    // Its staff, its visits and its consultants' assignments keep a department.
    void aDepartmentNamedElsewhereIsKept_data() {
        // Each statement adds a single row naming department 2, in a different table each time, so
        // each table is proved to hold the department on its own.
        QTest::addColumn<QString>("naming");
        QTest::newRow("an employee") << "insert into Staff (EmpName, DepID) values ('Dr Rahim', 2)";
        QTest::newRow("a visit") << "insert into PHistory (PRNO, DepID) values ('202403-00001', 2)";
        QTest::newRow("a consultant's assignment") << "insert into DepReg (EID, DepID) values (7, 2)";
    }
    void aDepartmentNamedElsewhereIsKept() {
        QFETCH(QString, naming);
        testsupport::atOtherDesk([&](db::Connection &desk) { desk.execute(naming); });
        reception::DepartmentStore store;
        const QString text = QStringLiteral("There are some records attached to this department. Cannot be deleted.");
        // An empty result becomes a blank Refusal, so a missed reference shows up as a text
        // mismatch.
        QCOMPARE(store.inUse(2).value_or(reception::Refusal{}).text, text);
        // The name shown is still the current one, so the refusal can only come from the row
        // naming the department.
        const std::optional<reception::Refusal> refused = store.remove(2, frame::Shown::as("Surgery"));
        QVERIFY(refused);
        QCOMPARE(refused->text, text);
        QCOMPARE(refused->title, QString("Records"));
        QCOMPARE(conn().scalar("select count(*) from Departments where DepID = 2").toInt(), 1);
        // Department 1 is named by no row, which shows that inUse looks at the number asked about.
        QVERIFY(!store.inUse(1));
    }
};

QTEST_GUILESS_MAIN(TestReceptionMasters)
#include "tst_masters.moc"
