// The admitted-patient summary as its model reads it: the lines per description, visit state and
// code with their sums, the groups taken from those lines, and the visits of the period's ledger
// found through the admitted visits' own index rather than a walk of every visit.
#include <QTest>

#include "platform/db/bulkinsert.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "reception/patientreports.h"
#include "support/plans.h"
#include "support/testdb.h"

using reception::AdmittedFilter;
using reception::DayRange;
using reception::PatientReports;

namespace {

db::Connection &conn() { return db::mainConnection(); }

const QDate March(2024, 3, 1);

// A visit under a PR number: 0 out-patient, 1 in a bed, 2 discharged.
void visit(const QString &prNo, int admitted) {
    // MSNO is taken from the part of the PR number after the dash, so "202403-00002" gives 2. EID
    // is 1 on each visit written here, so a consultant filter of 5 can only match through the
    // ledger lines' own EID.
    conn().execute("insert into PHistory (PRNO, Mont, MSNO, PID, EID, DepID, RgDate, admitted) values (?, 'Mar-2024', ?, 1, 1, 1, ?, ?)",
                   {prNo, prNo.section(u'-', 1).toInt(), March, admitted});
}

// A ledger line as "PRNO|LOC|Details|Amount|Disc|AmountIn|day of March|EID".
void ledger(const QStringList &lines) {
    QList<QVariantList> rows;
    for (const QString &line : lines) {
        const QStringList f = line.split(u'|');
        // The values must keep the order of the column list passed to insertRows below. Day 1 is
        // March 1 itself, hence the minus 1. A line needs all eight fields, since f is indexed up
        // to 7 without a check.
        rows << QVariantList{f[0], f[1].toInt(), f[2], f[3], f[4], f[5], March.addDays(f[6].toInt() - 1), f[7].toInt()};
    }
    db::insertRows(conn(), "PAccount",
                   {{"PRNO", db::Type::Text}, {"LOC", db::Type::Integer}, {"Details", db::Type::Text}, {"Amount", db::Type::Money},
                    {"Disc", db::Type::Money}, {"AmountIn", db::Type::Money}, {"dat", db::Type::Date}, {"EID", db::Type::Integer}},
                   rows);
}

QString text(const QVariant &v, bool money) { return money ? db::Money::fromVariant(v).toString() : v.toString(); }

// A table's rows as "a|b|c", the columns named in `moneyColumns` as money.
QStringList rowsOf(const report::Table &t, const QStringList &moneyColumns = {}) {
    QStringList out;
    for (const QVariantList &row : t.rows) {
        QStringList cells;
        // Cells are matched to column names by position, so a row must not be longer than the
        // table's columns.
        for (int k = 0; k < row.size(); ++k) cells << text(row[k], moneyColumns.contains(t.columns[k], Qt::CaseInsensitive));
        out << cells.join(u'|');
    }
    return out;
}

}  // namespace

class TestAdmittedSummary : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row as well as each test, so ledger lines from one row
    // never add to the sums of the next.
    void init() {
        testdb::fresh();
        visit("202403-00001", 0);
        visit("202403-00002", 1);
        visit("202403-00003", 2);
        visit("202403-00004", 2);
    }

    void linesAndGroups_data() {
        QTest::addColumn<QStringList>("ledgerLines");
        QTest::addColumn<int>("consultant");  // 0: every consultant
        QTest::addColumn<int>("lastDay");     // 0: no period
        QTest::addColumn<QStringList>("groups");
        // Each expected line reads description, visit state, code, amount, discount, amount in and
        // group name.
        QTest::addColumn<QStringList>("lines");
        // The out-patient's 100 is missing from the sums. The two discharged visits merge into 200
        // + 50 = 250, 0 + 10 = 10 and 200 + 40 = 240, while the visit in a bed keeps its own line.
        // Both lines fall under the one group of code 3.
        QTest::newRow("visit states apart, out-patients left out")
            << QStringList{"202403-00001|3|CBC|100|0|100|1|5", "202403-00002|3|CBC|300|30|270|2|5", "202403-00003|3|CBC|200|0|200|3|5",
                           "202403-00004|3|CBC|50|10|40|4|6"}
            << 0 << 0 << QStringList{"3|LABORATORY"} << QStringList{"CBC|1|3|300.00|30.00|270.00|LABORATORY", "CBC|2|3|250.00|10.00|240.00|LABORATORY"};
        QTest::newRow("a description in other capitals is one line")
            << QStringList{"202403-00003|5|Bed A-1|1000|100|900|1|5", "202403-00004|5|BED a-1|500|0|500|2|5", "202403-00004|5|Bed A-2|100|0|100|2|5"}
            << 0 << 0 << QStringList{"5|Bed Charges"}
            << QStringList{"Bed A-1|2|5|1500.00|100.00|1400.00|Bed Charges", "Bed A-2|2|5|100.00|0.00|100.00|Bed Charges"};
        // Code 9 sums to 500 - 500 = 0 and code 4 holds only a zero line, so both vanish from
        // groups and lines alike. Codes 3 and 18 share a group name yet stay two groups, and 18
        // comes after 7 because the order is numeric.
        QTest::newRow("a code whose lines sum to nothing has no group")
            << QStringList{"202403-00003|9|Oxygen|500|0|500|1|5", "202403-00004|9|Oxygen|-500|0|-500|2|5", "202403-00003|4|Dressing|0|0|0|2|5",
                           "202403-00003|18|Sugar|80|0|80|2|5", "202403-00004|3|CBC|70|0|70|2|5", "202403-00003|7|X-Ray|400|0|400|2|5"}
            << 0 << 0 << QStringList{"3|LABORATORY", "7|Special Diagnostics", "18|LABORATORY"}
            << QStringList{"CBC|2|3|70.00|0.00|70.00|LABORATORY", "X-Ray|2|7|400.00|0.00|400.00|Special Diagnostics",
                           "Sugar|2|18|80.00|0.00|80.00|LABORATORY"};
        // The second line drops out for its EID of 6 and the last for falling on day 5. The line
        // on day 4 stays, so the period includes its last day.
        QTest::newRow("a consultant and a period")
            << QStringList{"202403-00002|3|CBC|300|0|300|1|5", "202403-00002|3|CBC|300|0|300|2|6", "202403-00003|3|CBC|200|0|200|4|5",
                           "202403-00003|5|Bed A-1|900|0|900|5|5"}
            << 5 << 4 << QStringList{"3|LABORATORY"} << QStringList{"CBC|1|3|300.00|0.00|300.00|LABORATORY", "CBC|2|3|200.00|0.00|200.00|LABORATORY"};
        // Both filters are off here; the result is empty because the only ledger line belongs to
        // the out-patient visit.
        QTest::newRow("nothing admitted in the period") << QStringList{"202403-00001|3|CBC|100|0|100|1|5"} << 0 << 0 << QStringList{} << QStringList{};
    }
    void linesAndGroups() {
        QFETCH(QStringList, ledgerLines);
        QFETCH(int, consultant);
        QFETCH(int, lastDay);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, lines);
        ledger(ledgerLines);
        AdmittedFilter filter;
        if (consultant) filter.consultant = consultant;
        if (lastDay) filter.period = DayRange{March, March.addDays(lastDay - 1)};
        const report::Data data = PatientReports().admittedSummary(filter);
        QCOMPARE(rowsOf(data.table), groups);
        // Stops the test before the child table is dereferenced below; it must exist even when
        // there are no groups.
        QVERIFY(data.child);
        // The link needs the code as well as the name, since codes 3 and 18 are both LABORATORY.
        QCOMPARE(data.relation, (report::Relation{{"Loc", "Loc"}, {"Grp", "Grp"}}));
        // A description written in two ways is shown in either.
        QCOMPARE(rowsOf(data.child->table, {"Amt", "DSC", "TAmount"}).join(u'/').toLower(), lines.join(u'/').toLower());
    }

    // Ten years hold thirty visits for every admission: the period's ledger meets the admitted
    // visits in their partial index, never in a walk of the visits' table.
    void theAdmittedVisitsComeFromTheirIndex() {
        QList<QVariantList> visits, lines;
        // Visits whose k divides by 30 are discharged and those whose k divides by 20 get a ledger
        // line, so only multiples of 60 count towards the summary. Registration dates all fall
        // before March 1, while k % 28 keeps the ledger dates within March 1 to 28, so the period
        // has to be met by the ledger date.
        for (int k = 10; k < 6000; ++k) {
            const QString prNo = QStringLiteral("202001-%1").arg(k, 5, 10, QChar(u'0'));
            visits << QVariantList{prNo, QStringLiteral("Jan-2020"), k, 1, 1, 1, March.addDays(-k / 10), k % 30 == 0 ? 2 : 0};
            if (k % 20 == 0) lines << QVariantList{prNo, 5, QStringLiteral("Bed"), 100, March.addDays(k % 28), 5};
        }
        db::insertRows(conn(), "PHistory",
                       {{"PRNO", db::Type::Text}, {"Mont", db::Type::Text}, {"MSNO", db::Type::Integer}, {"PID", db::Type::Integer},
                        {"EID", db::Type::Integer}, {"DepID", db::Type::Integer}, {"RgDate", db::Type::Date}, {"admitted", db::Type::Integer}},
                       visits);
        db::insertRows(conn(), "PAccount",
                       {{"PRNO", db::Type::Text}, {"LOC", db::Type::Integer}, {"Details", db::Type::Text}, {"Amount", db::Type::Money},
                        {"dat", db::Type::Date}, {"EID", db::Type::Integer}},
                       lines);
        // Refreshes the planner's statistics after the bulk inserts; without them the plan could
        // rest on outdated row estimates and the index check would say little.
        for (const char *table : {"PHistory", "PAccount"}) conn().executeDirect(QStringLiteral("ANALYZE ") + QLatin1String(table));
        const AdmittedFilter filter{std::nullopt, DayRange{March, March.addDays(27)}};
        const QString plan = plans::queryPlan(conn(), PatientReports().admittedSummaryLines(filter));
        QVERIFY2(plan.contains(QStringLiteral("ix_phistory_prno_admitted_where"), Qt::CaseInsensitive), qPrintable(plan));
        // The name is in lower case because PostgreSQL folds unquoted names. The text also matches
        // a parallel sequential scan.
        QVERIFY2(!plan.contains(QStringLiteral("Seq Scan on phistory")), qPrintable(plan));
        // Multiples of 60 from 60 to 5940 make 99 lines of 100 each, hence 9900.00. The four
        // visits from init have no ledger lines in this test and add nothing.
        QCOMPARE(rowsOf(PatientReports().admittedSummary(filter).child->table, {"Amt", "DSC", "TAmount"}),
                 QStringList{"Bed|2|5|9900.00|0.00|0.00|Bed Charges"});
    }
};

// Runs under QCoreApplication, so nothing in these tests may create a widget.
QTEST_GUILESS_MAIN(TestAdmittedSummary)
#include "tst_admittedsummary.moc"
