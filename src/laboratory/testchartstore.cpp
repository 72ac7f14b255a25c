#include "laboratory/testchartstore.h"

#include <QLocale>
#include <algorithm>
#include <tuple>
#include <vector>

#include "frame/data/generaltable.h"
#include "laboratory/chartperiods.h"
#include "laboratory/schema.h"
#include "platform/db/dialect.h"
#include "platform/db/foldkey.h"
#include "platform/db/transaction.h"
#include "platform/report/tableread.h"
#include "reports/laboratory/rptSaleMod.h"
#include "reports/laboratory/rptTestDetails.h"
#include "reports/laboratory/rptTestDetails2.h"
#include "reports/laboratory/rptTestSummary.h"

namespace laboratory {

namespace {

namespace dialect = db::dialect;

// A whole share in percent with "%", halves away from zero, from exact numbers; blank when the
// test has neither a man nor a woman (a patient without a recorded sex).
QString wholeShare(db::Backend b, const QString &part, const QString &total) {
    const QString rounded = QStringLiteral("CAST(round(%1) AS INTEGER)").arg(dialect::divide(QStringLiteral("100 * ") + part, total));
    return QStringLiteral("coalesce(%1, '')").arg(dialect::concat({dialect::asText(b, rounded), QStringLiteral("'%'")}));
}

QMap<QString, QString> headingCaptions(const TestCaptions &captions) {
    return {{QStringLiteral("lblCaption1"), captions.line1}, {QStringLiteral("lblCaption2"), captions.line2}};
}

// The register's columns; sorted by the program, each row reads two more for its order: its
// line's serial and its test's code.
constexpr int RegisterColumns = 8;
constexpr int RegisterOrder = 6, RegisterLine = 8, RegisterCode = 9;

// The register's rows numbered 1, 2, 3 ... as printed (a window numbering a month's rows costs
// the embedded server a quarter of the read). Read with their order's columns, they are first
// put in the register's order as PostgreSQL orders it (by order, line, then the test as the
// server tells codes apart, nulls last), and those columns dropped.
report::Table registerRows(db::Connection &connection, const db::Statement &statement) {
    report::Table read = report::readAsReport(connection, statement);
    if (read.columns.size() == RegisterColumns) {
        for (qsizetype i = 0; i < read.rows.size(); ++i) read.rows[i][0] = int(i + 1);
        return read;
    }
    struct Key {
        bool noOrder, noLine;
        qlonglong order, line;
        qsizetype row;
    };
    std::vector<Key> keys;
    keys.reserve(read.rows.size());
    for (qsizetype i = 0; i < read.rows.size(); ++i) {
        const QVariant &order = read.rows.at(i).at(RegisterOrder), &line = read.rows.at(i).at(RegisterLine);
        keys.push_back({order.isNull(), line.isNull(), order.toLongLong(), line.toLongLong(), i});
    }
    const db::CaseFolding folding = db::caseFolding(connection);
    const auto codeBefore = [&](const QVariant &a, const QVariant &b) {
        if (a.isNull() || b.isNull()) return !a.isNull() && b.isNull();
        return db::foldedBefore(db::foldKey(a.toString(), folding), db::foldKey(b.toString(), folding));
    };
    const auto rank = [](const Key &k) { return std::tie(k.noOrder, k.order, k.noLine, k.line); };
    std::stable_sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return codeBefore(read.rows.at(a.row).at(RegisterCode), read.rows.at(b.row).at(RegisterCode));
    });
    report::Table rows(read.columns.first(RegisterColumns));
    rows.rows.reserve(read.rows.size());
    for (const Key &key : keys) {
        QVariantList row = std::move(read.rows[key.row]);
        row.resize(RegisterColumns);
        row[0] = int(rows.rows.size() + 1);
        rows.rows.append(std::move(row));
    }
    return rows;
}

reports::ReportRequest withChart(reports::ReportRequest request, const QImage &chart) {
    request.layout.control(QStringLiteral("Image2")).image = chart;
    return request;
}

}  // namespace

QString TestChartStore::consultantCaption(const QString &entry) { return QStringLiteral(" Doctor Name: (") + entry + u')'; }

QString TestChartStore::periodCaption(const DateRange &period) {
    return QStringLiteral(" From: ") + headingDate(period.from) + QStringLiteral("  To: ") + headingDate(period.to);
}

QString TestChartStore::patientsCaption(PatientKind kind) {
    switch (kind) {
    case PatientKind::All: return QStringLiteral(" (All)");
    case PatientKind::Opd: return QStringLiteral(" (OPD)");
    case PatientKind::Admitted: return QStringLiteral(" (Admiited)");
    case PatientKind::Discharged: return QStringLiteral(" (Discharged)");
    }
    return {};
}

// The period is not named again: the ordered tests are already the period's own read, and named
// twice it leads PostgreSQL to count a hundredth of the rows and look the catalogue up test by
// test.
db::Statement TestChartStore::where(const TestCriteria &c, bool withTests) {
    db::Statement w = resultConditions({c.consultant, std::nullopt, withTests ? c.tests : QStringList()});
    if (c.patients != PatientKind::All) {
        w.sql += QStringLiteral(" and Admitted = ?");
        w.params << (c.patients == PatientKind::Opd ? 0 : c.patients == PatientKind::Admitted ? 1 : 2);
    }
    return w;
}

db::Statement TestChartStore::orderedTests(const TestCriteria &c) const {
    if (!c.period) return {QStringLiteral("QTestInvGroup g"), {}};
    db::Statement source = orderedTestsOn(m_connection.backend(), c.period->from, c.period->to);
    source.sql += QStringLiteral(" g");
    return source;
}

db::Statement TestChartStore::testsDone(const TestCriteria &c) const {
    if (!c.period) return {QStringLiteral("TestPVt"), {}};
    const db::Statement tests = orderedTests(c);
    return {u'(' + testsDoneFrom(tests.sql) + QStringLiteral(") d"), tests.params};
}

db::Statement TestChartStore::testsChart(const TestCriteria &c) const {
    const db::Statement w = where(c, true), from = testsDone(c);
    return {QStringLiteral("select NAME as \"Name\", sum(M1) as \"Male\", sum(F1) as \"Female\" from %2 where 1 = 1%1 group by NAME order by NAME")
                .arg(w.sql, from.sql),
            from.params + w.params};
}

// The tests in order and test serial, S.No numbered in that order as they are read.
reports::ReportRequest TestChartStore::detailedReport(const TestCriteria &c, const TestCaptions &captions) const {
    const db::Statement w = where(c, true), from = orderedTests(c);
    const bool sortHere = dialect::sortsRowsInProgram(m_connection.backend());
    reports::ReportRequest request{reports::rptTestDetails(),
                                   {QStringLiteral("select 0 as SrNo, dat as Dat, PName, Age, Gender, EmpName, InvNo, NAME%3 from %2 where 1 = 1%1%4")
                                        .arg(w.sql, from.sql, sortHere ? QStringLiteral(", SNO, Code") : QString(),
                                             sortHere ? QString() : QStringLiteral(" order by InvNo, SNO, Code")),
                                    from.params + w.params},
                                   headingCaptions(captions)};
    request.read = [&connection = m_connection, statement = request.statement] { return registerRows(connection, statement); };
    return request;
}

reports::ReportRequest TestChartStore::summaryReport(const TestCriteria &c, const TestCaptions &captions, const QImage &chart) const {
    const db::Backend b = m_connection.backend();
    const db::Statement w = where(c, true), from = testsDone(c);
    const QString men = QStringLiteral("sum(M1)"), women = QStringLiteral("sum(F1)"), total = QStringLiteral("(sum(M1) + sum(F1))");
    return withChart({reports::rptTestSummary(),
                      {QStringLiteral("select Code, NAME, %1 as Male, %2 as Female, %3 as STTL, %4 as MPer, %5 as FPer, "
                                      "ROW_NUMBER() OVER (ORDER BY NAME, Code) as SrNo "
                                      "from %7 where 1 = 1%6 group by Code, NAME order by NAME, Code")
                           .arg(men, women, total, wholeShare(b, men, total), wholeShare(b, women, total), w.sql, from.sql),
                       from.params + w.params},
                      headingCaptions(captions)},
                     chart);
}

reports::ReportRequest TestChartStore::selectedTestsReport(const TestCriteria &c, const TestCaptions &captions, const QImage &chart) const {
    const db::Statement w = where(c, true), from = testsDone(c);
    return withChart({reports::rptSaleMod(),
                      {QStringLiteral("select Code, NAME, sum(M1) as Male, sum(F1) as Female from %2 where 1 = 1%1 "
                                      "group by Code, NAME order by NAME, Code")
                           .arg(w.sql, from.sql),
                       from.params + w.params},
                      headingCaptions(captions)},
                     chart);
}

int TestChartStore::fillPatientTests(const TestCriteria &c, int userId) const {
    const db::Statement w = where(c, false), from = orderedTests(c);
    db::Result r = m_connection.query(QStringLiteral("select PRNo, PID, PName, NAME from %2 where PRNo is not null%1 "
                                                     "order by PRNo, dat, InvNo, SNO")
                                          .arg(w.sql, from.sql),
                                      from.params + w.params);
    QList<QVariantList> rows;
    QString tests;
    auto flush = [&] {
        if (!rows.isEmpty()) rows.last()[3] = tests.left(TestListLimit);
    };
    while (r.next()) {
        const QString prNo = r.value(0).toString();
        if (rows.isEmpty() || rows.last().value(0).toString() != prNo) {
            flush();
            rows.append({prNo, r.value(1), r.value(2), QString()});
            tests.clear();
        }
        // Past the limit the rest is dropped anyway.
        if (tests.size() <= TestListLimit) tests += (tests.isEmpty() ? QString() : QStringLiteral(",")) + r.value(3).toString();
    }
    flush();
    if (rows.isEmpty()) return 0;
    db::Transaction tx(m_connection);
    frame::GeneralTable general = frame::GeneralTable::forTestDetails(userId, m_connection);
    general.clear();
    general.appendRows({QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1"), QStringLiteral("Des")}, rows);
    tx.commit();
    return int(rows.size());
}

reports::ReportRequest TestChartStore::patientTestsReport(int userId, const TestCaptions &captions) {
    return {reports::rptTestDetails2(),
            {QStringLiteral("select A1, CAST(A2 AS INTEGER) as A2, B1, Des from General where UID = ? and Typ = ? order by A1"),
             {userId, frame::GeneralTable::TestDetailsKind}},
            headingCaptions(captions)};
}

// The lists and charts read the rows of the chart views (ChrtTest, ChrtSplD, ChrtPatient,
// ChrtConsult) by their dates: the views group ten years by a month's text on every read.
namespace {

// The ordered tests with a catalogue name, as ChrtTest counts them.
const DatedRows OrderedTests{QStringLiteral("Lab l"), QStringLiteral("l.dat"),
                             QStringLiteral(" and exists (select 1 from LabTest o join TMain t on t.CODE = o.Code "
                                            "where o.InvNo = l.InvNo and t.NAME is not null)")};

DatedRows specialDiagnostics() { return {QStringLiteral("PAccount"), QStringLiteral("dat"), QStringLiteral(" and ") + QLatin1String(SpecialDiagnosticsLines)}; }

// Consultation charged under a consultant still on the staff list.
DatedRows consultation() {
    return {QStringLiteral("PAccount a"), QStringLiteral("a.dat"),
            QStringLiteral(" and a.%1 and exists (select 1 from Staff s where s.EID = a.EID)").arg(QLatin1String(ConsultationLines))};
}

const DatedRows Visits{QStringLiteral("PHistory"), QStringLiteral("RgDate"), {}};

// A month's consultation per consultant on the staff list, with `columns` read from it (the
// sums as `c.Amount`, the last day as `c.Last`). The lines are summed per consultant's number
// first, so the names are joined to a few dozen sums, not to each of the month's lines; the
// names are then grouped, as the view groups them.
QString monthsConsultation(db::Backend b, const QString &columns) {
    return QStringLiteral("select %1 from (select EID, max(dat) as Last, %2 as Amount from PAccount where %3 and dat >= ? and dat < ? "
                          "group by EID) c join Staff s on s.EID = c.EID group by s.EmpName order by s.EmpName")
        .arg(columns, dialect::moneySum(b, QStringLiteral("AmountIn")), QLatin1String(ConsultationLines));
}

}  // namespace

db::Statement TestChartStore::testMonths() const { return {periodsWithRows(m_connection.backend(), OrderedTests, Span::Month), {}}; }

db::Statement TestChartStore::specialDiagnosticsMonths() const {
    return {periodsWithRows(m_connection.backend(), specialDiagnostics(), Span::Month), {}};
}

db::Statement TestChartStore::patientYears() const { return {periodsWithRows(m_connection.backend(), Visits, Span::Year), {}}; }

db::Statement TestChartStore::consultantMonths() const { return {periodsWithRows(m_connection.backend(), consultation(), Span::Month), {}}; }

db::Statement TestChartStore::testChart(const QString &month) const {
    const QVariantList days = monthRange(month);
    const db::Statement from = orderedTestsOn(m_connection.backend(), days.value(0).toDate(), days.value(1).toDate().addDays(-1));
    return {QStringLiteral("select NAME as \"TName\", count(*) as \"NMBR\" from %1 g where NAME is not null group by NAME order by NAME")
                .arg(from.sql),
            from.params};
}

db::Statement TestChartStore::specialDiagnosticsChart(const QString &month) const {
    return {QStringLiteral("select Details as \"Details\", count(*) as \"NMBR\" from PAccount where %1 and dat >= ? and dat < ? "
                           "group by Details order by Details")
                .arg(QLatin1String(SpecialDiagnosticsLines)),
            monthRange(month)};
}

db::Statement TestChartStore::patientGrid(int year) const { return visitsPerMonth(year, QStringLiteral("MNT"), QStringLiteral("Patients")); }

db::Statement TestChartStore::patientChart(int year) const {
    return visitsPerMonth(year, QStringLiteral("\"MNT\""), QStringLiteral("\"PatCnt\""));
}

db::Statement TestChartStore::visitsPerMonth(int year, const QString &monthAs, const QString &countAs) const {
    return {QStringLiteral("select %1 as %2, count(*) as %3 from PHistory where RgDate >= ? and RgDate < ? group by %1 order by 1")
                .arg(monthText(m_connection.backend(), QStringLiteral("RgDate")), monthAs, countAs),
            yearRange(year)};
}

// A blank month, when the list has none to offer, reads every month as the view gives them.
db::Statement TestChartStore::consultantGrid(const QString &month) const {
    if (month.trimmed().isEmpty()) return {QStringLiteral("select MNT, EmpName as Doctor, Amt as Amount from ChrtConsult order by MNT, EmpName"), {}};
    const db::Backend b = m_connection.backend();
    return {monthsConsultation(b, QStringLiteral("%1 as MNT, s.EmpName as Doctor, %2 as Amount")
                                      .arg(monthText(b, QStringLiteral("max(c.Last)")), dialect::moneySum(b, QStringLiteral("c.Amount")))),
            monthRange(month)};
}

db::Statement TestChartStore::consultantChart(const QString &month) const {
    const db::Backend b = m_connection.backend();
    if (month.trimmed().isEmpty())
        return {QStringLiteral("select EmpName as \"EmpName\", %1 as \"Amt\" from ChrtConsult group by EmpName order by EmpName")
                    .arg(dialect::moneySum(b, QStringLiteral("Amt"))),
                {}};
    return {monthsConsultation(b, QStringLiteral("s.EmpName as \"EmpName\", %1 as \"Amt\"").arg(dialect::moneySum(b, QStringLiteral("c.Amount")))),
            monthRange(month)};
}

}  // namespace laboratory
