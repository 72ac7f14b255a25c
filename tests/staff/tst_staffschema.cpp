// The staff tables as the salary run relies on them, on both backends: one salary row per
// employee and month, however the month is written.
#include <QTest>

#include "platform/db/connection.h"
#include "support/testdb.h"

// Stores one salary row, serial 1 of employee 1 for Oct-2015, then tries a second insert taken
// from the data row. The check is twofold: whether the database refuses it as a duplicate, and how
// many rows stand afterwards, 1 when refused and 2 when taken. init() empties the database before
// every data row, so the first insert meets no leftovers.
class TestStaffSchema : public QObject {
    Q_OBJECT

private slots:
    void init() { testdb::fresh(); }

    void oneSalaryRowPerEmployeeAndMonth_data() {
        QTest::addColumn<int>("eid");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("serial");
        QTest::addColumn<bool>("refused");

        QTest::newRow("same employee, same month") << 1 << "Oct-2015" << 2 << true;
        QTest::newRow("same month written in capitals") << 1 << "OCT-2015" << 2 << true;
        // The month is new here, so the serial alone causes the refusal; the last row shows serial
        // 1 is free to another employee.
        QTest::newRow("same employee's serial again") << 1 << "Nov-2015" << 1 << true;
        QTest::newRow("same employee, next month") << 1 << "Nov-2015" << 2 << false;
        QTest::newRow("other employee, same month") << 2 << "Oct-2015" << 1 << false;
    }

    void oneSalaryRowPerEmployeeAndMonth() {
        QFETCH(int, eid);
        QFETCH(QString, month);
        QFETCH(int, serial);
        QFETCH(bool, refused);
        const QString insert = QStringLiteral("insert into MonthSalary (SNO, EID, Mont, Total) values (?, ?, ?, ?)");
        db::mainConnection().execute(insert, {1, 1, QStringLiteral("Oct-2015"), 25000});

        QCOMPARE(testdb::refusedAsDuplicate(insert, {serial, eid, month, 26000}), refused);
        QCOMPARE(db::mainConnection().scalar("select count(*) from MonthSalary").toInt(), refused ? 1 : 2);
    }
};

QTEST_MAIN(TestStaffSchema)
#include "tst_staffschema.moc"
