// The laboratory's monthly and yearly charts read by date: every month or year list and every
// chart of a month or year gives the rows the chart views give, over a history of several years
// with gaps, year ends and rows the views leave out; and none of them reads the whole history of
// result lines, ledger lines or visits.
#include <QDate>
#include <QRegularExpression>
#include <QTest>

#include "laboratory/testchartstore.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/connection.h"
#include "support/laborderrows.h"
#include "support/plans.h"
#include "support/testdb.h"

namespace {

db::Connection &conn() { return db::mainConnection(); }

using laboratory::TestChartStore;

// Every column of every row, "|" between columns.
QStringList rowsOf(const db::Statement &s) {
    db::Result r = conn().query(s);
    QStringList rows;
    while (r.next()) {
        QStringList columns;
        for (int c = 0; c < r.columnCount(); ++c) columns << r.value(c).toString();
        rows << columns.join(u'|');
    }
    return rows;
}

void order(int invNo, const QDate &day, const QStringList &codes) {
    conn().execute("insert into Lab (InvNo, PRNO, dat, EID) values (?, 'P0001', ?, 7)", {invNo, day});
    int sno = 0;
    for (const QString &code : codes) {
        ++sno;
        // two result lines of one ordered test count it once
        for (int line = 1; line <= 2; ++line)
            conn().execute("insert into LabTest (InvNo, SNO, TSNO, Code, HSNO, DSNO, Result) values (?, ?, 1, ?, 1, ?, 'x')", {invNo, sno, code, line});
    }
}

void ledger(int loc, int eid, const QString &details, const QDate &day, double net) {
    conn().execute("insert into PAccount (PRNO, LOC, EID, Details, dat, Amount, AmountIn) values ('P0001', ?, ?, ?, ?, ?, ?)",
                   {loc, eid, details, day, net, net});
}

void visit(int n, const QVariant &day) {
    conn().execute("insert into PHistory (PRNO, PID, EID, RgDate) values (?, 1, 7, ?)", {QStringLiteral("P%1").arg(n), day});
}

// Years 2021 to 2025 with empty months and years between: year ends on both sides, a test
// the catalogue no longer names, an order without lines, consultation under someone who left
// the staff list or under no one, two consultants of one name, other ledger lines, a visit
// without a date.
void seedHistory() {
    conn().execute("insert into Staff (EID, EmpName) values (7, 'Dr Nadia'), (8, 'Dr Omar'), (9, 'Dr Omar')");
    conn().execute("insert into TMain (SNO, CODE, NAME, HID, POP) values (1, 'SUG', 'Blood sugar', 1, 'C'), (2, 'CBC', 'Blood count', 1, 'A')");
    order(1, QDate(2022, 12, 31), {"SUG"});
    order(2, QDate(2023, 1, 1), {"CBC"});
    order(3, QDate(2023, 1, 31), {"SUG", "CBC", "SUG"});
    order(4, QDate(2023, 3, 15), {"GONE"});
    order(5, QDate(2023, 5, 10), {});
    order(6, QDate(2024, 2, 29), {"CBC", "SUG"});
    order(7, QDate(2025, 12, 31), {"SUG"});

    ledger(7, 7, "Ultrasound", QDate(2021, 6, 30), 900);
    ledger(19, 7, "Chest", QDate(2021, 7, 1), 500);
    ledger(19, 8, "Chest", QDate(2021, 7, 31), 500);
    ledger(7, 8, "Ultrasound", QDate(2021, 7, 15), 900);
    ledger(3, 7, "Room", QDate(2022, 1, 5), 100);
    ledger(7, 7, "ECG", QDate(2024, 12, 31), 300);
    ledger(4, 7, "Doctor Fee", QDate(2022, 12, 31), 450.5);
    ledger(4, 7, "Doctor Fee", QDate(2023, 1, 1), 500);
    ledger(4, 8, "Doctor Fee", QDate(2023, 1, 20), 700.25);
    ledger(4, 9, "Doctor Fee", QDate(2023, 1, 5), 0.10);
    conn().execute("insert into PAccount (PRNO, LOC, Details, dat, Amount, AmountIn) values ('P0001', 4, 'Doctor Fee', ?, 300, 300)",
                   {QDate(2023, 1, 10)});
    ledger(4, 7, "Doctor Fee", QDate(2023, 1, 31), 99.75);
    ledger(4, 99, "Doctor Fee", QDate(2023, 4, 2), 800);
    ledger(4, 8, "Doctor Fee", QDate(2025, 2, 1), 650);

    int n = 0;
    for (const QDate &day : {QDate(2021, 1, 1), QDate(2021, 12, 31), QDate(2021, 12, 31), QDate(2023, 2, 28), QDate(2023, 11, 5), QDate(2025, 6, 1)})
        visit(++n, day);
    visit(++n, QVariant(QMetaType::fromType<QDate>()));
}

enum class Chart { Tests, SpecialDiagnostics, Patients, Consultants };

QStringList viewPeriods(Chart chart) {
    switch (chart) {
    case Chart::Tests: return rowsOf({"select distinct MNT from ChrtTest order by MNT", {}});
    case Chart::SpecialDiagnostics: return rowsOf({"select distinct MNT from ChrtSplD order by MNT", {}});
    case Chart::Patients: return rowsOf({"select distinct Yr from ChrtPatient order by Yr", {}});
    case Chart::Consultants: return rowsOf({"select distinct MNT from ChrtConsult order by MNT", {}});
    }
    return {};
}

db::Statement periods(Chart chart) {
    const TestChartStore store;
    switch (chart) {
    case Chart::Tests: return store.testMonths();
    case Chart::SpecialDiagnostics: return store.specialDiagnosticsMonths();
    case Chart::Patients: return store.patientYears();
    case Chart::Consultants: return store.consultantMonths();
    }
    return {};
}

// The chart's reads for a period, each beside what the view gives for it.
QList<QPair<db::Statement, db::Statement>> chartReads(Chart chart, const QString &period) {
    const TestChartStore store;
    switch (chart) {
    case Chart::Tests: return {{store.testChart(period), {"select TName, NMBR from ChrtTest where MNT = ? order by TName", {period}}}};
    case Chart::SpecialDiagnostics:
        return {{store.specialDiagnosticsChart(period), {"select Details, NMBR from ChrtSplD where MNT = ? order by Details", {period}}}};
    case Chart::Patients:
        return {{store.patientGrid(period.toInt()), {"select MNT, PatCnt from ChrtPatient where Yr = ? order by MNT", {period.toInt()}}},
                {store.patientChart(period.toInt()), {"select MNT, PatCnt from ChrtPatient where Yr = ? order by MNT", {period.toInt()}}}};
    case Chart::Consultants: {
        const QString sum = db::dialect::moneySum(conn().backend(), QStringLiteral("Amt"));
        return {{store.consultantGrid(period), {"select MNT, EmpName, Amt from ChrtConsult where MNT = ? order by EmpName", {period}}},
                {store.consultantChart(period),
                 {QStringLiteral("select EmpName, %1 from ChrtConsult where MNT = ? group by EmpName order by EmpName").arg(sum), {period}}}};
    }
    }
    return {};
}

// Ten years of orders, ledger lines and visits, as many of each month, for the plans.
void seedTenYears() {
    conn().execute("insert into Staff (EID, EmpName) values (7, 'Dr Nadia')");
    conn().execute("insert into TMain (SNO, CODE, NAME, HID, POP) values (1, 'SUG', 'Blood sugar', 1, 'C')");
    QList<QVariantList> orders, lines, ledgerLines, visits;
    const QDate first(2016, 1, 1);
    for (int n = 0; n < 3650; ++n) {
        const QDate day = first.addDays(n);
        orders.append({n + 1, QStringLiteral("P0001"), day, 7});
        for (int line = 1; line <= 3; ++line) lines.append({n + 1, 1, 1, QStringLiteral("SUG"), 1, line, QStringLiteral("90")});
        for (int loc : {4, 3, 3, n % 5 == 0 ? 19 : 6}) ledgerLines.append({QStringLiteral("P0001"), loc, 7, QStringLiteral("Fee"), day, 100.0});
        visits.append({QStringLiteral("P%1").arg(n), 1, 7, day});
    }
    labrows::insertOrders(conn(), orders);
    labrows::insertResultLines(conn(), lines);
    db::insertRows(conn(), QStringLiteral("PAccount"),
                   {{"PRNO", db::Type::Text}, {"LOC", db::Type::Integer}, {"EID", db::Type::Integer}, {"Details", db::Type::Text},
                    {"dat", db::Type::Date}, {"AmountIn", db::Type::Money}},
                   ledgerLines);
    db::insertRows(conn(), QStringLiteral("PHistory"),
                   {{"PRNO", db::Type::Text}, {"PID", db::Type::Integer}, {"EID", db::Type::Integer}, {"RgDate", db::Type::Date}}, visits);
    conn().executeDirect(QStringLiteral("ANALYZE"));
}

// What in a plan reads the whole history: on PostgreSQL a sequential scan, or a chart's read of
// a date index from its first entry on; on SQLite a SCAN of the table (under its name or its
// alias in the store's and the views' statements), a skip scan over an index's first column
// (ANY), or a chart's search of a date index with no upper bound. A list walks the dates from
// one month to the next, each step a search from a day on that stops at its first row, so
// there it is a grouping of the rows that reads them all.
QString wholeRead(const QString &plan, bool walk) {
    const bool pg = conn().backend() == db::Backend::Postgres;
    static const QRegularExpression postgres(QStringLiteral("Seq Scan on (labtest|paccount|phistory|lab)\\b"));
    static const QRegularExpression postgresOpenRange(QStringLiteral("(dat|rgdate) IS NOT NULL"));
    static const QRegularExpression postgresGrouping(QStringLiteral("Aggregate|Unique"));
    static const QRegularExpression sqlite(QStringLiteral("\\bSCAN (LabTest|PAccount|PHistory|Lab|o|a|l)\\b|ANY\\("));
    static const QRegularExpression sqliteOpenRange(QStringLiteral("\\((dat|RgDate)>\\?\\)"));
    static const QRegularExpression sqliteGrouping(QStringLiteral("FOR (GROUP BY|DISTINCT)"));
    const QRegularExpression &whole = pg ? postgres : sqlite;
    const QRegularExpression &more = walk ? (pg ? postgresGrouping : sqliteGrouping) : (pg ? postgresOpenRange : sqliteOpenRange);
    for (const QRegularExpression *e : {&whole, &more}) {
        const QRegularExpressionMatch m = e->match(plan);
        if (m.hasMatch()) return m.captured(0);
    }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(Chart)

class TestChartPeriods : public QObject {
    Q_OBJECT

private slots:
    void init() { testdb::fresh(); }

    void charts_data() {
        QTest::addColumn<Chart>("chart");
        QTest::addColumn<QStringList>("periods");
        QTest::addColumn<QStringList>("firstPeriodsRows");
        QTest::newRow("tests") << Chart::Tests << QStringList{"2022-12", "2023-01", "2024-02", "2025-12"}
                               << QStringList{"Blood sugar|1"};
        QTest::newRow("special diagnostics") << Chart::SpecialDiagnostics << QStringList{"2021-06", "2021-07", "2024-12"}
                                             << QStringList{"Ultrasound|1"};
        QTest::newRow("patients") << Chart::Patients << QStringList{"2021", "2023", "2025"} << QStringList{"2021-01|1", "2021-12|2"};
        QTest::newRow("consultants") << Chart::Consultants << QStringList{"2022-12", "2023-01", "2025-02"}
                                     << QStringList{"2022-12|Dr Nadia|450.5"};
    }

    // The list offers the view's months or years in the same order and text, and each month's
    // or year's chart (and grid) holds the view's rows for it, row for row.
    void charts() {
        QFETCH(Chart, chart);
        QFETCH(QStringList, periods);
        QFETCH(QStringList, firstPeriodsRows);
        seedHistory();
        QCOMPARE(viewPeriods(chart), periods);
        QCOMPARE(rowsOf(::periods(chart)), periods);
        for (const QString &period : periods)
            for (const auto &[read, view] : chartReads(chart, period)) QCOMPARE(rowsOf(read), rowsOf(view));
        QStringList first = rowsOf(chartReads(chart, periods.first()).first().first);
        for (QString &row : first) row.replace(QStringLiteral("450.50"), QStringLiteral("450.5"));
        QCOMPARE(first, firstPeriodsRows);
        if (chart == Chart::Consultants)
            QCOMPARE(rowsOf(chartReads(chart, QStringLiteral("2023-01")).first().first),
                     (QStringList{"2023-01|Dr Nadia|599.75", "2023-01|Dr Omar|700.35"}));
        // a month or year with no row
        for (const auto &[read, view] : chartReads(chart, chart == Chart::Patients ? QStringLiteral("2022") : QStringLiteral("2023-02")))
            QCOMPARE(rowsOf(read), QStringList{});
        // none chosen: the consultants' grid lists every month, the other charts nothing
        const auto blank = chartReads(chart, QString());
        QCOMPARE(rowsOf(blank.first().first).size(), chart == Chart::Consultants ? 4 : 0);
    }

    void nothingToList_data() { charts_data(); }
    void nothingToList() {
        QFETCH(Chart, chart);
        QCOMPARE(rowsOf(periods(chart)), QStringList{});
    }

    void readThroughTheDateIndexes_data() { charts_data(); }
    // Neither the list nor a chart of one month or year reads every result line, ledger line
    // or visit of ten years, also under the plan the server keeps for every month.
    void readThroughTheDateIndexes() {
        QFETCH(Chart, chart);
        QFETCH(QStringList, periods);
        seedTenYears();
        const db::Statement list = ::periods(chart);
        QCOMPARE(rowsOf(list).size(), chart == Chart::Patients ? 10 : 120);
        QList<db::Statement> reads{list};
        for (const auto &[read, view] : chartReads(chart, chart == Chart::Patients ? QStringLiteral("2020") : QStringLiteral("2020-03"))) {
            QVERIFY(!rowsOf(read).isEmpty());
            reads << read;
        }
        for (const db::Statement &read : reads) {
            const bool walk = &read == &reads.first();
            const QString plan = plans::queryPlan(conn(), read);
            QVERIFY2(wholeRead(plan, walk).isEmpty(), qPrintable(read.sql + u'\n' + plan));
            if (conn().backend() == db::Backend::Postgres && !read.params.isEmpty()) {
                const QString kept = plans::genericPlan(read);
                QVERIFY2(wholeRead(kept, walk).isEmpty(), qPrintable(read.sql + u'\n' + kept));
            }
        }
    }

    void aMonthsChartTakesItsKindFromTheDateIndex_data() {
        QTest::addColumn<Chart>("chart");
        QTest::newRow("special diagnostics") << Chart::SpecialDiagnostics;
        QTest::newRow("consultants") << Chart::Consultants;
    }
    // A month's chart of one kind of ledger line passes over the month's other lines in the date
    // index, which carries what the chart sums or counts: SQLite reads no table row, PostgreSQL
    // no table row of another kind.
    void aMonthsChartTakesItsKindFromTheDateIndex() {
        QFETCH(Chart, chart);
        seedTenYears();
        const bool pg = conn().backend() == db::Backend::Postgres;
        static const QRegularExpression lineByLine(QStringLiteral("Filter: .*\\bloc\\b"));
        for (const auto &[read, view] : chartReads(chart, QStringLiteral("2020-03"))) {
            QVERIFY(!rowsOf(read).isEmpty());
            QStringList chosen{plans::queryPlan(conn(), read)};
            if (pg) chosen << plans::genericPlan(read);
            for (const QString &plan : chosen) {
                const QString why = read.sql + u'\n' + plan;
                QVERIFY2(plan.contains(pg ? QStringLiteral("ix_paccount_dat_loc_with") : QStringLiteral("COVERING INDEX ix_PAccount_dat_LOC_with")),
                         qPrintable(why));
                QVERIFY2(!lineByLine.match(plan).hasMatch(), qPrintable(why));
            }
        }
    }
};

QTEST_MAIN(TestChartPeriods)
#include "tst_chartperiods.moc"
