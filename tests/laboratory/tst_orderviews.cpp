// The laboratory's order views: one row per order with its visit, patient and consultant (an
// order whose visit row is gone still listed), one per ordered test, one per printable ordered
// test and one per result line.
#include <QDate>
#include <QRegularExpression>
#include <QTest>

#include "laboratory/schema.h"
#include "laboratory/testchartstore.h"
#include "platform/db/connection.h"
#include "support/laborderrows.h"
#include "support/plans.h"
#include "support/testdb.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

const QDate OrderDay(2026, 3, 14);

// Columns of one row, Null shown as "-", joined by "|".
QString rowText(const db::Result &r, const QStringList &columns) {
    QStringList parts;
    for (const QString &column : columns) {
        const QVariant v = r.value(column);
        if (v.isNull())
            parts << QStringLiteral("-");
        else if (column.compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0 || column == QLatin1String("Rdate") ||
                 column == QLatin1String("DelDat"))
            parts << v.toDate().toString(Qt::ISODate);
        else
            parts << v.toString();
    }
    return parts.join(u'|');
}

QStringList rowsOf(const QString &sql, const QStringList &columns, const QVariantList &params = {}) {
    db::Result r = conn().query(sql, params);
    QStringList rows;
    while (r.next()) rows << rowText(r, columns);
    return rows;
}

void seed() {
    conn().execute("insert into Departments (DepID, DepName) values (3, 'Medicine')");
    conn().execute("insert into Staff (EID, EmpName) values (7, 'Dr Nadia')");
    conn().execute("insert into Patients (PID, PName, Gender, PContactNo) values (41, 'Saima Bano', 'Female', '0300-1')");
    conn().execute("insert into PHistory (PRNO, PID, EID, DepID, Age, admitted) values ('P2603-00011', 41, 7, 3, '34', 1)");

    conn().execute("insert into TestRepHeading (HID, HeadName) values (2, 'Haematology'), (5, 'Chemistry')");
    conn().execute("insert into TMain (SNO, CODE, NAME, HID, POP) values (10, 'CBC', 'Blood count', 2, 'A'), "
                   "(20, 'SUG', 'Blood sugar', 5, 'C'), (30, 'NOTE', 'Counselling', 5, null)");
    conn().execute("insert into THeading (Code, HSNO, Heading, HPNO) values ('CBC', 1, 'Red cells', 1), ('CBC', 2, 'White cells', 2), "
                   "('SUG', 1, 'Blood sugar', 1), ('NOTE', 1, 'Note', 1)");
    conn().execute("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, Range, DPNO) values "
                   "('CBC', 1, 1, 'RBC', 'm/uL', '4.5-5.9', 1), ('CBC', 2, 1, 'WBC', '/uL', '4000-11000', 1), "
                   "('SUG', 1, 1, 'Blood sugar', 'mg/dL', '70-140', 1), ('NOTE', 1, 1, 'Note', '', '', 1)");

    // Order 1 of the visit; order 2 names a PR number whose visit row is missing.
    const QString lab = QStringLiteral("insert into Lab (InvNo, PRNO, dat, DelDat, EID, isDnr, DispName) values (?, ?, ?, ?, ?, ?, ?)");
    conn().execute(lab, {1, "P2603-00011", OrderDay, OrderDay.addDays(1), 7, 1, "Donor Saima"});
    conn().execute(lab, {2, "P2603-00099", OrderDay, OrderDay, 7, 0, "Someone"});

    const QString line = QStringLiteral(
        "insert into LabTest (InvNo, SNO, TSNO, Code, HSNO, DSNO, Result, Remarks, Prints, PRT, TrackR) "
        "values (?, ?, ?, ?, ?, ?, ?, ?, ?, 'Y', 1)");
    conn().execute(line, {1, 1, 10, "CBC", 1, 1, "5.1", "fasting", 1});
    conn().execute(line, {1, 1, 10, "CBC", 2, 1, "7000", "fasting", 1});
    conn().execute(line, {1, 2, 20, "SUG", 1, 1, "110", "...", 0});
    conn().execute(line, {1, 3, 30, "NOTE", 1, 1, "seen", "...", 0});
    conn().execute(line, {2, 1, 20, "SUG", 1, 1, "95", "...", 0});
}

// Beside the seed: an order of February for the same visit, one of March by another
// consultant whose test has left the catalogue (two lines, one printed twice), and lines of an
// order that is gone.
void seedMoreOrders() {
    conn().execute("insert into Staff (EID, EmpName) values (8, 'Dr Omar')");
    const QString lab = QStringLiteral("insert into Lab (InvNo, PRNO, dat, EID) values (?, ?, ?, ?)");
    conn().execute(lab, {3, "P2603-00011", QDate(2026, 2, 27), 7});
    conn().execute(lab, {4, "P2603-00011", QDate(2026, 3, 31), 8});
    const QString line = QStringLiteral("insert into LabTest (InvNo, SNO, TSNO, Code, HSNO, DSNO, Result, Prints) values (?, ?, 1, ?, 1, ?, 'x', ?)");
    conn().execute(line, {3, 1, "SUG", 1, 0});
    conn().execute(line, {4, 1, "GONE", 1, 0});
    conn().execute(line, {4, 1, "GONE", 2, 2});
    conn().execute(line, {4, 2, "SUG", 1, 0});
    conn().execute(line, {9, 1, "SUG", 1, 0});
}

QString visitNo(int n) { return QStringLiteral("V%1").arg(n, 6, 10, QLatin1Char('0')); }

// Visits 1..count of patients 1000..999+count, beside the seed's.
void seedVisits(int count) {
    QList<QVariantList> patients, visits;
    for (int n = 1; n <= count; ++n) {
        patients.append({999 + n, QStringLiteral("Patient %1").arg(n), n % 2 ? QStringLiteral("Male") : QStringLiteral("Female")});
        visits.append({visitNo(n), 999 + n, 7});
    }
    db::insertRows(conn(), QStringLiteral("Patients"), {{"PID", db::Type::Integer}, {"PName", db::Type::Text}, {"Gender", db::Type::Text}}, patients);
    db::insertRows(conn(), QStringLiteral("PHistory"), {{"PRNO", db::Type::Text}, {"PID", db::Type::Integer}, {"EID", db::Type::Integer}}, visits);
}

// Earlier orders of five lines each over the year before a month of one-line orders, as a
// laboratory's history stands before the month its reports read; the orders are the seed's
// visit's, or spread over the seeded visits 1..visits.
void seedHistory(int earlier, int ofTheMonth, int visits = 0) {
    QList<QVariantList> orders, lines;
    for (int n = 1; n <= earlier + ofTheMonth; ++n) {
        const bool inMonth = n > earlier;
        const QString prNo = visits > 0 ? visitNo(1 + n * 7919 % visits) : QStringLiteral("P2603-00011");
        orders.append({100 + n, prNo, inMonth ? OrderDay.addDays(-n % 10) : OrderDay.addDays(-40 - n % 300), 7});
        for (int d = 1; d <= (inMonth ? 1 : 5); ++d) lines.append({100 + n, 1, 20, QStringLiteral("SUG"), 1, d, QStringLiteral("90")});
    }
    labrows::insertOrders(conn(), orders);
    labrows::insertResultLines(conn(), lines);
    conn().executeDirect(QStringLiteral("ANALYZE"));
}

laboratory::TestCriteria march() {
    laboratory::TestCriteria c;
    c.period = laboratory::DateRange{QDate(2026, 3, 1), QDate(2026, 3, 31)};
    return c;
}

}  // namespace

class TestOrderViews : public QObject {
    Q_OBJECT

private slots:
    void init() {
        testdb::fresh();
        seed();
    }

    void orderRow_data() {
        QTest::addColumn<int>("invNo");
        QTest::addColumn<QString>("row");
        QTest::newRow("with its visit, patient and consultant")
            << 1 << "1|P2603-00011|41|Saima Bano|0300-1|Female|34|2026-03-14|2026-03-14|2026-03-15|Dr Nadia|Medicine|1|1|Donor Saima";
        QTest::newRow("visit row missing: still listed with its consultant")
            << 2 << "2|P2603-00099|-|-|-|-|-|2026-03-14|2026-03-14|2026-03-14|Dr Nadia|-|-|0|Someone";
    }
    void orderRow() {
        QFETCH(int, invNo);
        QFETCH(QString, row);
        const QStringList columns{"InvNo", "PRNO", "PID", "PName", "PContactNo", "Gender", "Age", "Rdate", "dat",
                                  "DelDat", "EmpName", "DepName", "Admitted", "isDnr", "DispName"};
        QCOMPARE(rowsOf("select * from QLabMain where InvNo = ?", columns, {invNo}), QStringList{row});
    }

    // One row per ordered test, however many result lines it has; a test printed once counts.
    // Lines whose order was removed belong to no order and are not listed.
    void orderedTests() {
        conn().execute("insert into LabTest (InvNo, SNO, TSNO, Code, HSNO, DSNO, Result, Prints) values (9, 1, 20, 'SUG', 1, 1, '90', 0)");
        const QStringList columns{"InvNo", "SNO", "Code", "NAME", "POP", "RType", "Prints", "PName", "Gender", "EmpName", "EID", "PRNo", "Admitted"};
        QCOMPARE(rowsOf("select * from QTestInvGroup order by InvNo, SNO", columns),
                 QStringList({"1|1|CBC|Blood count|A|Single|1|Saima Bano|Female|Dr Nadia|7|P2603-00011|1",
                              "1|2|SUG|Blood sugar|C|Short|0|Saima Bano|Female|Dr Nadia|7|P2603-00011|1",
                              "1|3|NOTE|Counselling|-||0|Saima Bano|Female|Dr Nadia|7|P2603-00011|1",
                              "2|1|SUG|Blood sugar|C|Short|0|-|-|Dr Nadia|7|P2603-00099|-"}));
    }

    // A month's reports read the ordered tests order by order where that is the server's better
    // read; under every condition a reader puts they are the view's rows.
    void aFewDaysReadGivesTheViewsRows_data() {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<QStringList>("rows");
        const QVariantList month{QDate(2026, 3, 1), QDate(2026, 3, 31)};
        const QString inMonth = QStringLiteral("dat >= ? and dat <= ?");
        QTest::newRow("a month") << inMonth << month
                                 << QStringList{"1|1|CBC|Blood count|Single|10|1|Saima Bano|Female|34|Dr Nadia|7|P2603-00011|1|2026-03-14",
                                                "1|2|SUG|Blood sugar|Short|20|0|Saima Bano|Female|34|Dr Nadia|7|P2603-00011|1|2026-03-14",
                                                "1|3|NOTE|Counselling||30|0|Saima Bano|Female|34|Dr Nadia|7|P2603-00011|1|2026-03-14",
                                                "2|1|SUG|Blood sugar|Short|20|0|-|-|-|Dr Nadia|7|P2603-00099|-|2026-03-14",
                                                "4|1|GONE|-||-|2|Saima Bano|Female|34|Dr Omar|8|P2603-00011|1|2026-03-31",
                                                "4|2|SUG|Blood sugar|Short|20|0|Saima Bano|Female|34|Dr Omar|8|P2603-00011|1|2026-03-31"};
        QTest::newRow("a consultant's tests of a day") << "dat >= ? and dat <= ? and EID = ?" << QVariantList{OrderDay, OrderDay.addDays(20), 7}
                                                       << QStringList{"1|1|CBC|Blood count|Single|10|1|Saima Bano|Female|34|Dr Nadia|7|P2603-00011|1|2026-03-14",
                                                                      "1|2|SUG|Blood sugar|Short|20|0|Saima Bano|Female|34|Dr Nadia|7|P2603-00011|1|2026-03-14",
                                                                      "1|3|NOTE|Counselling||30|0|Saima Bano|Female|34|Dr Nadia|7|P2603-00011|1|2026-03-14",
                                                                      "2|1|SUG|Blood sugar|Short|20|0|-|-|-|Dr Nadia|7|P2603-00099|-|2026-03-14"};
        QTest::newRow("one test over two months, admitted") << "dat >= ? and dat <= ? and Code in (?) and Admitted = ?"
                                                            << QVariantList{QDate(2026, 2, 1), QDate(2026, 3, 31), "SUG", 1}
                                                            << QStringList{"1|2|SUG|Blood sugar|Short|20|0|Saima Bano|Female|34|Dr Nadia|7|P2603-00011|1|2026-03-14",
                                                                           "3|1|SUG|Blood sugar|Short|20|0|Saima Bano|Female|34|Dr Nadia|7|P2603-00011|1|2026-02-27",
                                                                           "4|2|SUG|Blood sugar|Short|20|0|Saima Bano|Female|34|Dr Omar|8|P2603-00011|1|2026-03-31"};
        QTest::newRow("an order by number in its month") << "dat >= ? and dat <= ? and InvNo = ?" << QVariantList{month[0], month[1], 4}
                                                         << QStringList{"4|1|GONE|-||-|2|Saima Bano|Female|34|Dr Omar|8|P2603-00011|1|2026-03-31",
                                                                        "4|2|SUG|Blood sugar|Short|20|0|Saima Bano|Female|34|Dr Omar|8|P2603-00011|1|2026-03-31"};
        QTest::newRow("a day without orders") << inMonth << QVariantList{QDate(2026, 3, 15), QDate(2026, 3, 30)} << QStringList{};
    }
    void aFewDaysReadGivesTheViewsRows() {
        QFETCH(QString, condition);
        QFETCH(QVariantList, params);
        QFETCH(QStringList, rows);
        seedMoreOrders();
        const QStringList columns{"InvNo", "SNO", "Code", "NAME", "RType", "OrdSNO", "Prints", "PName", "Gender", "Age", "EmpName", "EID", "PRNo", "Admitted", "dat"};
        const QString read = QStringLiteral("select * from %1 g where %2 order by InvNo, SNO");
        QCOMPARE(rowsOf(read.arg(QStringLiteral("QTestInvGroup"), condition), columns, params), rows);
        // the period's own read, over the days the condition names first
        const db::Statement days = laboratory::orderedTestsOn(conn().backend(), params.value(0).toDate(), params.value(1).toDate());
        QCOMPARE(rowsOf(read.arg(days.sql, condition), columns, days.params + params), rows);
    }

    // A month's test register reads the month's orders and their lines: it groups only those
    // lines and reads no line of the earlier orders.
    void aMonthsRegisterReadsOnlyItsOrdersLines() {
        seedHistory(3000, 150);
        const db::Statement read = laboratory::TestChartStore().detailedReport(march(), {}).statement;
        QCOMPARE(conn().query(read).rows().size(), 150 + 4);
        const QString plan = plans::queryPlan(conn(), read);
        if (conn().backend() == db::Backend::Postgres) {
            QVERIFY2(!plan.contains(QStringLiteral("Seq Scan on labtest")), qPrintable(plan));
            // and so when the server keeps one plan for every month
            const QString kept = plans::genericPlan(read);
            QVERIFY2(!kept.contains(QStringLiteral("Seq Scan on labtest")), qPrintable(kept));
            // each order's lines from the index alone
            const QString run = plans::customPlan(read);
            QVERIFY2(run.contains(QStringLiteral("Index Only Scan using ix_labtest_invno_sno_with_code_prints on labtest")), qPrintable(run));
        } else {
            // the lines read and grouped before the visits are joined, from the index alone and in
            // their tests' order, so that grouping them needs no sort
            const qsizetype lines = plan.indexOf(QStringLiteral("SEARCH o USING COVERING INDEX ix_LabTest_InvNo_SNO_with_Code_Prints (InvNo=?)"));
            const qsizetype visits = plan.indexOf(QRegularExpression(QStringLiteral("^(SEARCH|SCAN) v "), QRegularExpression::MultilineOption));
            QVERIFY2(plan.startsWith(QStringLiteral("CO-ROUTINE m")) && lines >= 0 && lines < visits, qPrintable(plan));
            QVERIFY2(!plan.contains(QStringLiteral("TEMP B-TREE FOR GROUP BY")), qPrintable(plan));
            // the month's order numbers from the date index alone, the orders then read by number
            QVERIFY2(plan.contains(QStringLiteral("USING COVERING INDEX ix_Lab_dat")), qPrintable(plan));
            QVERIFY2(plan.contains(QStringLiteral("SEARCH m USING INTEGER PRIMARY KEY")), qPrintable(plan));
        }
    }

    // The register lists the month's orders by number, each order's tests by their line and then
    // their code whatever the case of its letters, numbered from 1 as printed, whatever order the
    // orders were dated and their lines written in.
    void theRegisterListsTestsInOrder() {
        conn().execute("insert into Lab (InvNo, PRNO, dat, EID) values (?, ?, ?, ?)", {5, "P2603-00011", QDate(2026, 3, 2), 7});
        const QString line = QStringLiteral("insert into LabTest (InvNo, SNO, TSNO, Code, HSNO, DSNO, Result) values (?, ?, 1, ?, 1, 1, 'x')");
        conn().execute(line, {5, 2, "sug"});
        conn().execute(line, {5, 1, "NOTE"});
        conn().execute(line, {5, 1, "cbc"});
        // order 1 rewritten: PostgreSQL's table now holds it after order 5
        conn().execute("update Lab set EID = EID where InvNo = ?", {1});
        const report::Table rows = laboratory::TestChartStore().detailedReport(march(), {}).read();
        QCOMPARE(rows.columns.size(), 8);
        QCOMPARE(rows.columns.at(6).toLower(), QStringLiteral("invno"));
        QStringList listed;
        for (const QVariantList &row : rows.rows) listed << QStringLiteral("%1 %2 %3").arg(row.value(0).toInt()).arg(row.value(6).toInt()).arg(row.value(7).toString());
        QCOMPARE(listed, (QStringList{"1 1 Blood count", "2 1 Blood sugar", "3 1 Counselling", "4 2 Blood sugar", "5 5 Blood count", "6 5 Counselling",
                                      "7 5 Blood sugar"}));
    }

    // At ten years the server's sample of the result lines sees a few orders' lines among
    // millions and expects many times the lines an order has. A month's register still looks up
    // each of its orders' visits and patients by key, where judged with those lines the month
    // looked large enough to read every visit and patient into a hash.
    void aMonthsOrdersLookUpTheirVisits() {
        seedVisits(20000);
        seedHistory(3000, 20, 20000);
        if (conn().backend() == db::Backend::Postgres) {
            conn().executeDirect(QStringLiteral("ALTER TABLE LabTest ALTER COLUMN InvNo SET (n_distinct = 20)"));
            conn().executeDirect(QStringLiteral("ANALYZE LabTest"));
        }
        const reports::ReportRequest request = laboratory::TestChartStore().detailedReport(march(), {});
        const db::Statement read = request.statement;
        const QList<QVariantList> rows = request.read().rows;
        QCOMPARE(rows.size(), 20 + 4);
        QCOMPARE(rows.last().value(2).toString(), QStringLiteral("Patient %1").arg(1 + 3020 * 7919 % 20000));
        const QString plan = plans::queryPlan(conn(), read);
        const QStringList wholeReads = conn().backend() == db::Backend::Postgres
                                           ? QStringList{QStringLiteral("Seq Scan on phistory"), QStringLiteral("Seq Scan on patients")}
                                           : QStringList{QStringLiteral("SCAN v"), QStringLiteral("SCAN p")};
        for (const QString &whole : wholeReads) QVERIFY2(!plan.contains(whole), qPrintable(plan));
    }

    // Only the tests with a card layout can be printed.
    void printableTests() {
        const QStringList columns{"SNO", "LabNo", "Code", "Name", "RTYpe", "HID", "HeadName", "POP", "OrdSNO", "PRNTS"};
        QCOMPARE(rowsOf("select * from QLabtestDone where LabNo = ? order by OrdSNO", columns, {1}),
                 QStringList({"1|1|CBC|Blood count|Single|2|Haematology|A|10|1", "2|1|SUG|Blood sugar|Short|5|Chemistry|C|20|0"}));
    }

    // Result lines carry the sheet's heading and line, the catalogue's listing order (SNO)
    // apart from the test's serial within the order (NSNO), and the patient.
    void resultLines() {
        const QStringList columns{"InvNo", "CODE", "TName", "HeadName", "HEADING", "HPNo", "DES", "UNIT", "Range", "DPNO",
                                  "Result", "PRT", "Remarks", "POP", "SNO", "TSNO", "NSNO", "Dat", "PRNO", "PName", "TrackR"};
        QCOMPARE(rowsOf("select * from QLabTest where InvNo = ? and CODE = ? order by HPNo, DPNO", columns, {1, "CBC"}),
                 QStringList({"1|CBC|Blood count|Haematology|Red cells|1|RBC|m/uL|4.5-5.9|1|5.1|Y|fasting|A|10|10|1|2026-03-14|P2603-00011|Saima Bano|1",
                              "1|CBC|Blood count|Haematology|White cells|2|WBC|/uL|4000-11000|1|7000|Y|fasting|A|10|10|1|2026-03-14|P2603-00011|Saima Bano|1"}));
        QCOMPARE(conn().scalar("select count(*) from QLabTest").toInt(), 5);
    }
};

QTEST_MAIN(TestOrderViews)
#include "tst_orderviews.moc"
