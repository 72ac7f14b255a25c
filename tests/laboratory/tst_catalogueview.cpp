// The catalogue view the orders copy their result rows from: one row per result line, with the
// test's heading and report group, and nothing for a test whose sheet has no line.
#include <QTest>

#include "platform/db/connection.h"
#include "support/testdb.h"

class TestCatalogueView : public QObject {
    Q_OBJECT

    static void seed() {
        db::Connection &c = db::mainConnection();
        c.execute("insert into TestRepHeading (HID, HeadName) values (4, 'Haematology')");
        c.execute("insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) values (1, 'CBC', 'Blood count', 4, 'A', 500, 21)");
        c.execute("insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) values (2, 'HB', 'Haemoglobin', 9, 'C', 150, 21)");
        c.execute("insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) values (3, 'NEW', 'Not set up', 4, 'A', 80, 21)");
        c.execute("insert into THeading (Code, HSNO, Heading, HPNO) values ('CBC', 1, 'Red cells', 1), ('CBC', 2, 'White cells', 2), "
                  "('HB', 1, 'Haemoglobin', 1), ('NEW', 1, 'Empty heading', 1)");
        c.execute("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO) values "
                  "('CBC', 1, 1, 'RBC', 'm/uL', '', '4.5-5.9', 1), ('CBC', 1, 2, 'HCT', '%', '', '40-52', 2), "
                  "('CBC', 2, 1, 'WBC', '/uL', 'normal', '4000-11000', 1), ('HB', 1, 1, 'Haemoglobin', 'g/dL', '', '13-17', 1)");
    }

private slots:
    void init() {
        testdb::fresh();
        seed();
    }

    void oneRowPerResultLine() {
        db::Result r = db::mainConnection().query(
            "select CODE, HSNO, DSNO, RESULT, Unit, Range, HeadName, POP from QTestMain order by SNO, HSNO, DSNO");
        QStringList rows;
        while (r.next())
            rows << QStringLiteral("%1 %2.%3 [%4] %5 %6 %7 %8")
                        .arg(r.value("CODE").toString())
                        .arg(r.value("HSNO").toInt())
                        .arg(r.value("DSNO").toInt())
                        .arg(r.value("RESULT").toString(), r.value("Unit").toString(), r.value("Range").toString(),
                             r.value("HeadName").isNull() ? QStringLiteral("-") : r.value("HeadName").toString(),
                             r.value("POP").toString());
        // A test whose group was removed is still listed, without a group name; a test with no
        // result line yet is not.
        QCOMPARE(rows, QStringList({"CBC 1.1 [] m/uL 4.5-5.9 Haematology A", "CBC 1.2 [] % 40-52 Haematology A",
                                    "CBC 2.1 [normal] /uL 4000-11000 Haematology A", "HB 1.1 [] g/dL 13-17 - C"}));
    }

    // The list's detail grid: every heading of a test with its lines, a heading without a line
    // included.
    void sheetOfATest_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("headings and lines") << "CBC" << QStringList{"Red cells/HCT", "Red cells/RBC", "White cells/WBC"};
        QTest::newRow("heading without a line") << "NEW" << QStringList{"Empty heading/"};
    }
    void sheetOfATest() {
        QFETCH(QString, code);
        QFETCH(QStringList, rows);
        db::Result r = db::mainConnection().query("select Heading, Des from QTestGroup where Code = ? order by Code, Heading, Des", {code});
        QStringList shown;
        while (r.next()) shown << r.value(0).toString() + u'/' + r.value(1).toString();
        QCOMPARE(shown, rows);
    }
};

QTEST_MAIN(TestCatalogueView)
#include "tst_catalogueview.moc"
