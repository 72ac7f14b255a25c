#pragma once
// The reads of the laboratory's test summary and chart reports: tests done for men and women
// under the screen's criteria (chart and three reports), the patients with the tests each had,
// and the monthly and yearly chart data of tests, special diagnostics, visits and consultation.
//
//   TestCriteria c{.period = {{from, to}}, .consultant = 12, .patients = PatientKind::Opd};
//   chart->setRows(frame::readRowSet(TestChartStore().testsChart(c)));
//   frame::ShowReport(TestChartStore().summaryReport(c, captions, chart->snapshot()));
#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

#include "laboratory/labreportstore.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "reports/frame/reportrequest.h"

namespace laboratory {

enum class PatientKind { All, Opd, Admitted, Discharged };

struct TestCriteria {
    std::optional<DateRange> period;
    std::optional<qint64> consultant;
    PatientKind patients = PatientKind::All;
    QStringList tests;  // whole codes; empty: every test
};

// The two heading lines of the test reports.
struct TestCaptions {
    QString line1, line2;
};

// How a patient's tests are listed on "Patient + Test": joined in date order, cut here.
inline constexpr int TestListLimit = 1000;

class TestChartStore {
public:
    explicit TestChartStore(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // " Doctor Name: (...)", " From: 01-Mar-2024  To: 31-Mar-2024", " (OPD)".
    static QString consultantCaption(const QString &entry);
    static QString periodCaption(const DateRange &period);
    static QString patientsCaption(PatientKind kind);

    // Name, Male, Female per test, by name.
    db::Statement testsChart(const TestCriteria &criteria) const;
    // rptTestDetails: SrNo, Dat, PName, Age, Gender, EmpName, InvNo, NAME per ordered test, in
    // order and test serial; SrNo numbered as the rows are read (the request's own read).
    reports::ReportRequest detailedReport(const TestCriteria &criteria, const TestCaptions &captions) const;
    // rptTestSummary: Code, NAME, Male, Female, STTL, MPer, FPer, SrNo, with the chart's picture.
    reports::ReportRequest summaryReport(const TestCriteria &criteria, const TestCaptions &captions, const QImage &chart) const;
    // rptSaleMod: Code, NAME, Male, Female, with the chart's picture.
    reports::ReportRequest selectedTestsReport(const TestCriteria &criteria, const TestCaptions &captions, const QImage &chart) const;
    // Writes the user's "Patient + Test" rows (one per PR number: A1 PR number, A2 patient,
    // B1 name, Des the tests in date order, cut at TestListLimit) in one transaction; gives
    // how many. The tests condition is not applied (the screen offers it without one).
    int fillPatientTests(const TestCriteria &criteria, int userId) const;
    static reports::ReportRequest patientTestsReport(int userId, const TestCaptions &captions);

    // The month and year lists, in time order, as the chart views would list them; walked
    // through the date indexes, one step a month or year.
    db::Statement testMonths() const;
    db::Statement specialDiagnosticsMonths() const;
    db::Statement patientYears() const;
    db::Statement consultantMonths() const;
    // Chart data: labels, then one column of figures; the month's or year's rows of the chart
    // view, read by their dates.
    db::Statement testChart(const QString &month) const;
    db::Statement specialDiagnosticsChart(const QString &month) const;
    db::Statement patientGrid(int year) const;   // MNT, Patients
    db::Statement patientChart(int year) const;  // MNT, PatCnt
    // MNT, Doctor, Amount; every month when month is empty.
    db::Statement consultantGrid(const QString &month) const;
    db::Statement consultantChart(const QString &month) const;  // EmpName, Amt

private:
    // The criteria but their period (the period is orderedTests' own) as " and ..." conditions
    // with their values; the tests left out unless withTests.
    static db::Statement where(const TestCriteria &criteria, bool withTests);
    // The year's visits per month, the month and the count under the names given.
    db::Statement visitsPerMonth(int year, const QString &monthAs, const QString &countAs) const;
    // What the criteria read from, with its values: the ordered tests (QTestInvGroup, as g) and
    // the tests done (TestPVt), or the same rows of the period's orders alone.
    db::Statement orderedTests(const TestCriteria &criteria) const;
    db::Statement testsDone(const TestCriteria &criteria) const;

    db::Connection &m_connection;
};

}  // namespace laboratory
