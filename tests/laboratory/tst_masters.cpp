// The laboratory's masters deleted as their screens showed them: a test, a report group and a
// phrase go only when the record under the code or number is the one shown (renamed since or
// not), never one another desk made anew under it; a test never while a row names it, and what
// is a test's alone goes with it.
#include <QTest>

#include "frame/data/namedrecords.h"
#include "laboratory/cataloguestore.h"
#include "laboratory/dictionarystore.h"
#include "platform/db/connection.h"
#include "support/otherdesk.h"
#include "support/testdb.h"

using laboratory::CatalogueStore;

namespace {

db::Connection &conn() { return db::mainConnection(); }
int count(const QString &sql) { return conn().scalar(sql).toInt(); }

}  // namespace

class TestLaboratoryMasters : public QObject {
    Q_OBJECT

private slots:
    // Test HB in group 1, its sheet and formula; group 2 and phrase 1 named by nothing.
    void init() {
        testdb::fresh();
        conn().execute("insert into TestRepHeading (HID, HeadName) values (1, 'Haematology'), (2, 'Serology')");
        conn().execute("insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) values (1, 'HB', 'Haemoglobin', 1, 'C', 300, 120)");
        conn().execute("insert into THeading (Code, HSNO, Heading, HPNO) values ('HB', 1, 'Blood', 1)");
        conn().execute("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO) values ('HB', 1, 1, 'Haemoglobin', 'g/dL', '', '12-16', 1)");
        conn().execute("insert into TestChemicals (sno, CODE, PCode, QtyPU, PerTest, UNT, PerDay) values (1, 'HB', 'R1', 500, 2, 'ml', 0)");
        conn().execute("insert into Dictionary (ID, GRP, Phrase) values (1, 2, 'Reactive')");
    }

    void aRecordMadeAnewUnderItsKeyIsNotDeleted_data() {
        QTest::addColumn<QString>("master");  // "test", "group", "phrase"
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("meanwhile");  // the other desk's statements
        QTest::addColumn<QString>("refusal");        // empty: deleted
        QTest::newRow("test renamed") << "test" << "Haemoglobin" << QStringList{"update TMain set NAME = 'Hb (Haemoglobin)' where CODE = 'HB'"} << "";
        QTest::newRow("test made anew")
            << "test" << "Haemoglobin"
            << QStringList{"delete from TMain where CODE = 'HB'", "insert into TMain (SNO, CODE, NAME, POP) values (2, 'HB', 'Hepatitis B', 'C')"}
            << "Test HB Haemoglobin was deleted at another desk; HB is now Hepatitis B. Nothing was deleted.";
        QTest::newRow("group as shown") << "group" << "Serology" << QStringList{} << "";
        QTest::newRow("group made anew")
            << "group" << "Serology"
            << QStringList{"delete from TestRepHeading where HID = 2", "insert into TestRepHeading (HID, HeadName) values (2, 'Hormones')"}
            << "Report heading 2 Serology was deleted at another desk; 2 is now Hormones. Nothing was deleted.";
        QTest::newRow("phrase made anew")
            << "phrase" << "Reactive"
            << QStringList{"delete from Dictionary where ID = 1", "insert into Dictionary (ID, GRP, Phrase) values (1, 2, 'Weakly reactive')"}
            << "Phrase Reactive was deleted at another desk; 1 is now Weakly reactive. Nothing was deleted.";
    }
    void aRecordMadeAnewUnderItsKeyIsNotDeleted() {
        QFETCH(QString, master);
        QFETCH(QString, shown);
        QFETCH(QStringList, meanwhile);
        QFETCH(QString, refusal);
        testsupport::atOtherDesk([&](db::Connection &desk) {
            for (const QString &sql : meanwhile) desk.execute(sql);
        });
        const frame::MasterRemoval removal = master == "test"    ? CatalogueStore().deleteTest("HB", frame::Shown::as(shown))
                                             : master == "group" ? CatalogueStore().deleteGroup(2, frame::Shown::as(shown))
                                                                 : laboratory::DictionaryStore().remove(1, frame::Shown::as(shown));
        const int left = count(master == "test"    ? "select count(*) from TMain where CODE = 'HB'"
                               : master == "group" ? "select count(*) from TestRepHeading where HID = 2"
                                                   : "select count(*) from Dictionary where ID = 1");
        if (refusal.isEmpty()) {
            QVERIFY2(!removal.refusal, qPrintable(removal.refusal ? removal.refusal->text : QString()));
            QVERIFY(removal.removed);
            QCOMPARE(left, 0);
            return;
        }
        QVERIFY(removal.refusal);
        QCOMPARE(removal.refusal->text, refusal);
        QCOMPARE(int(removal.refusal->meanwhile), int(frame::Meanwhile::Gone));
        QCOMPARE(left, 1);
    }

    // What another desk wrote naming test HB keeps it; an alert of a line still being typed, or a
    // ledger row of another title that happens to carry the code, does not.
    void aTestNamedElsewhereIsKept_data() {
        QTest::addColumn<QString>("naming");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a result line") << "insert into LabTest (InvNo, SNO, TSNO, Code, HSNO, DSNO) values (1, 1, 1, 'HB', 1, 1)" << true;
        QTest::newRow("a laboratory charge") << "insert into PAccount (PRNO, LOC, ActNo, CODE) values ('202403-00001', 3, 120, 'HB')" << true;
        QTest::newRow("a saved order's alert") << "insert into TestAlert (InvNo, PRNO, Code, SNO, TestName, Sav) values (1, '202403-00001', 'HB', 1, 'Haemoglobin', 1)"
                                               << true;
        QTest::newRow("an alert of a line being typed")
            << "insert into TestAlert (InvNo, PRNO, Code, SNO, TestName, Sav) values (1, '202403-00001', 'HB', 1, 'Haemoglobin', 0)" << false;
        QTest::newRow("another title's row with the code") << "insert into PAccount (PRNO, LOC, ActNo, CODE) values ('202403-00001', 17, 119, 'HB')"
                                                           << false;
    }
    void aTestNamedElsewhereIsKept() {
        QFETCH(QString, naming);
        QFETCH(bool, kept);
        testsupport::atOtherDesk([&](db::Connection &desk) { desk.execute(naming); });
        CatalogueStore store;
        QCOMPARE(store.inUse("HB"), kept);
        const frame::MasterRemoval removal = store.deleteTest("HB", frame::Shown::as("Haemoglobin"));
        QCOMPARE(count("select count(*) from TMain where CODE = 'HB'"), kept ? 1 : 0);
        if (!kept) return;
        QVERIFY(removal.refusal);
        QCOMPARE(removal.refusal->text, laboratory::TestInUseText);
        QCOMPARE(count("select count(*) from TestChemicals where CODE = 'HB'"), 1);
    }

    // The test's sheet and formula are its alone: they go with it, and a test made later under
    // the code starts with neither.
    void aTestsSheetAndFormulaGoWithIt() {
        conn().execute("insert into TMain (SNO, CODE, NAME, POP) values (2, 'GLU', 'Glucose', 'C')");
        conn().execute("insert into TestChemicals (sno, CODE, PCode, QtyPU, PerTest, UNT, PerDay) values (1, 'GLU', 'R2', 100, 1, 'ml', 0)");
        QVERIFY(CatalogueStore().deleteTest("HB", frame::Shown::as("Haemoglobin")).removed);
        for (const char *table : {"THeading", "TDes", "TestChemicals"})
            QCOMPARE(count(QStringLiteral("select count(*) from %1 where CODE = 'HB'").arg(QLatin1String(table))), 0);
        QCOMPARE(count("select count(*) from TestChemicals where CODE = 'GLU'"), 1);
    }
};

QTEST_GUILESS_MAIN(TestLaboratoryMasters)
#include "tst_masters.moc"
