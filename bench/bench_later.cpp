// The later desks on a hospital's ten years (realdata with its later load: 100,000 admissions
// with their stays and charges, 1,000,000 laboratory orders of 5,000,000 result lines, 2,000
// employees with ten years of salary months and attendance), on the embedded database and on
// PostgreSQL when WELKARA_TEST_PGHOST/PGPORT are set. Each case runs 15 times; the summary
// gives the median and the worst against the case's target (the worst may reach twice it).
//
//   scripts/bench bench_later                              both backends, full size
//   WELKARA_BENCH_SCALE=0.1 scripts/bench bench_later      a tenth, built in minutes
//   scripts/bench bench_later --benchmark_filter=Salary    some cases only
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/core/session.h"
#include "frame/data/rowset.h"
#include "frame/data/workrows.h"
#include "frame/core/rights.h"
#include "frame/printing/reportrunner.h"
#include "inpatient/admissionstore.h"
#include "inpatient/screens/frmPatAdmission.h"
#include "inpatient/screports.h"
#include "laboratory/chartperiods.h"
#include "laboratory/testchartstore.h"
#include "platform/db/transaction.h"
#include "platform/report/render.h"
#include "realdata.h"
#include "realdata_later.h"
#include "reception/consultantstore.h"
#include "reception/labdocument.h"
#include "reception/patientreports.h"
#include "staff/attendancestore.h"
#include "staff/holidaystore.h"
#include "staff/salaryrun.h"
#include "support/allmodules.h"
#include "support/workstation.h"
#include "benchdb.h"

namespace {

using realdata::LastDay;

constexpr int Runs = 15;
const QDate MonthFrom(2026, 11, 1), MonthTo(2026, 11, 30);
const QDate ConsultantDay(2026, 11, 16);
constexpr int Consultant = 5;

db::Connection &conn() { return db::mainConnection(); }

void drain(const db::Statement &s) {
    db::Result r = conn().query(s);
    while (r.next()) benchmark::DoNotOptimize(r.value(0));
}

// --- The admission desk ------------------------------------------------------------------------

// The desk's screen on a workstation whose clock stands at the ten years' last day.
struct AdmissionDesk {
    testsupport::Workstation ws{QStringLiteral("ADMISSION-1"), QDateTime(LastDay, QTime(11, 0))};
    AdmissionDesk() {
        ws.actAs(1, {frame::Right::AdmissionView, frame::Right::AdmissionSave, frame::Right::AdmissionEdit, frame::Right::AdmissionReport,
                     frame::Right::AdmissionAccountReports});
    }
};

// Made at the first case that needs it, gone before the application.
std::unique_ptr<AdmissionDesk> theDesk;

AdmissionDesk &admissionDesk() {
    if (!theDesk) theDesk = std::make_unique<AdmissionDesk>();
    return *theDesk;
}

// An admission k of the ten years, spread over them.
qint32 admissionVisit(qint64 k) {
    const qint64 admissions = realdata::LaterSize::of(realdata::Size::fromEnvironment()).admissions;
    return qint32(1 + realdata::AdmissionEvery * ((k * 7919) % admissions));
}

void admissionScreenOpens(benchmark::State &state) {
    admissionDesk();
    for (auto _ : state) {
        auto w = std::make_unique<inpatient::frmPatAdmission>();
        w->show();
        QApplication::processEvents();
    }
}

void admissionScreenLoadsAVisit(benchmark::State &state) {
    admissionDesk();
    auto w = std::make_unique<inpatient::frmPatAdmission>();
    w->show();
    qint64 k = 0;
    for (auto _ : state) {
        qint32 sno = admissionVisit(++k);
        w->LoadRecord(sno);
        QApplication::processEvents();
    }
}

void admittedList(benchmark::State &state) {
    inpatient::AdmissionStore store(conn());
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.admittedCount(inpatient::AdmissionType::General, LastDay));
        benchmark::DoNotOptimize(store.admittedCount(inpatient::AdmissionType::SehatCard, LastDay));
        benchmark::DoNotOptimize(store.admittedRows(inpatient::AdmissionType::General, LastDay).size());
    }
}

// --- Sehat Card ----------------------------------------------------------------------------------

void caseList(inpatient::CasePosition position, const QString &search, benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(inpatient::SehatCardReports::caseList({50, position, search}, LastDay).rows.size());
}

void sehatPatientList(benchmark::State &state) {
    for (auto _ : state)
        drain(inpatient::SehatCardReports::patientList({true, inpatient::DateRange{MonthFrom, MonthTo}, std::nullopt}));
}

// --- The consultant and the patient reports ------------------------------------------------------

void consultantDay(benchmark::State &state) {
    for (auto _ : state) drain(reception::ConsultantStore::dayList(ConsultantDay, Consultant));
}

const reception::SummaryRequest SummaryMonth{reception::SummaryKind::All, std::nullopt, reception::DayRange{MonthFrom, MonthTo}};

void consultantSummaryRead(benchmark::State &state) {
    reception::PatientReports reports;
    for (auto _ : state) benchmark::DoNotOptimize(reports.consultantSummary(SummaryMonth, {1, QStringLiteral("BENCH")}, frame::readGrouped));
}

void consultantSummaryRendered(benchmark::State &state) {
    reception::PatientReports reports;
    for (auto _ : state) {
        const report::Data data = reports.consultantSummary(SummaryMonth, {1, QStringLiteral("BENCH")}, frame::readGrouped);
        report::Layout layout = reports.consultantSummaryLayout(SummaryMonth, LastDay);
        frame::SetReportHeader(layout);
        benchmark::DoNotOptimize(report::render(layout, data));
    }
}

const reception::PatientFilter PatientsOfTheMonth{{MonthFrom, MonthTo}, Consultant, {}};

void patientListRead(benchmark::State &state) {
    reception::PatientReports reports;
    for (auto _ : state) benchmark::DoNotOptimize(frame::queryTable(reports.patientList(PatientsOfTheMonth)));
}

void patientListRendered(benchmark::State &state) {
    reception::PatientReports reports;
    for (auto _ : state) benchmark::DoNotOptimize(frame::RunReport(reports.patientReport(PatientsOfTheMonth, QStringLiteral("Dr Five"))).pageCount());
}

const reception::AdmittedFilter AdmittedOfTheMonth{std::nullopt, reception::DayRange{MonthFrom, MonthTo}};

void admittedSummaryRead(benchmark::State &state) {
    reception::PatientReports reports;
    for (auto _ : state) benchmark::DoNotOptimize(reports.admittedSummary(AdmittedOfTheMonth));
}

void admittedSummaryRendered(benchmark::State &state) {
    reception::PatientReports reports;
    for (auto _ : state) {
        const report::Data data = reports.admittedSummary(AdmittedOfTheMonth);
        report::Layout layout = reception::PatientReports::admittedSummaryLayout(AdmittedOfTheMonth, {});
        frame::SetReportHeader(layout);
        benchmark::DoNotOptimize(report::render(layout, data));
    }
}

// --- The laboratory's chart tabs -----------------------------------------------------------------

// A month as the tabs' month lists offer it.
const QString ChartMonth = QStringLiteral("2026-03");

// The consultant tab on choosing a month: its grid, then its chart.
void consultantRevenue(benchmark::State &state) {
    const laboratory::TestChartStore store(conn());
    for (auto _ : state) {
        drain(store.consultantGrid(ChartMonth));
        drain(store.consultantChart(ChartMonth));
    }
}

void specialDiagnosticsChart(benchmark::State &state) {
    const laboratory::TestChartStore store(conn());
    for (auto _ : state) drain(store.specialDiagnosticsChart(ChartMonth));
}

// The laboratory's month as its report screen asks for it: the test register (rptTestDetails)
// read and rendered, the tests chart (men and women per test) and the Test Chart tab's chart of
// the month, each read as the screen reads it. A month of these ten years: about 8,300 orders,
// 16,700 ordered tests and 41,700 result lines, against 1,000,000 patients and 3,000,000 visits.
laboratory::TestCriteria chartedMonth() {
    laboratory::TestCriteria criteria;
    const QVariantList days = laboratory::monthRange(ChartMonth);  // its first day and the next month's
    criteria.period = laboratory::DateRange{days.value(0).toDate(), days.value(1).toDate().addDays(-1)};
    return criteria;
}

void labRegisterRead(benchmark::State &state) {
    const reports::ReportRequest request = laboratory::TestChartStore(conn()).detailedReport(chartedMonth(), {});
    int rows = 0;
    for (auto _ : state) rows = frame::readReport(request).rowCount();
    state.counters["rows"] = rows;
}

void labRegisterRendered(benchmark::State &state) {
    reports::ReportRequest request = laboratory::TestChartStore(conn()).detailedReport(chartedMonth(), {});
    request.logo = false;
    int pages = 0;
    for (auto _ : state) pages = frame::RunReport(request).pageCount();
    state.counters["pages"] = pages;
}

void readChart(benchmark::State &state, const db::Statement &chart) {
    int rows = 0;
    for (auto _ : state) rows = int(frame::readRowSetAsReport(chart).rows.size());
    state.counters["rows"] = rows;
}

// --- The laboratory order at the reception ----------------------------------------------------------

// The desk's work rows of the order in hand, one per line, as the tab keeps them.
frame::WorkRows labWorkRows(const frame::SaveContext &ctx) {
    return frame::WorkRows(reception::labWorkTable(), reception::workOwner(ctx.desk, reception::ChargeDesk::Reception), conn());
}

void mirrorLabLines(const reception::ChargeDocument &order, const frame::SaveContext &ctx) {
    frame::WorkRows rows = labWorkRows(ctx);
    rows.removeAll();
    int number = 0;
    for (const reception::ChargeLine &line : order.lines) rows.insert(++number, reception::labWorkRow(line, order.prNo));
}

// An edit of a stored order of three tests on the newest visit: the second test taken out and
// another added, so the serials move and the stored lines are written again. Each run first
// saves its order (not timed) and takes all of it back afterwards: the kept orders stay as they
// are.
void labOrderEdit(benchmark::State &state) {
    const QString prNo = conn().scalar("select PRNO from PHistory where admType = 0 order by SNO desc limit 1").toString();
    frame::SaveContext ctx;
    ctx.userId = 1;
    ctx.desk = QStringLiteral("RECEPTION-1");
    ctx.day = LastDay;
    ctx.time = QTime(11, 0);
    ctx.accountPeriod = 1;
    qint64 statements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            db::Transaction never(conn());
            reception::ChargeDocument order = labdocument::receptionOrder(prNo, {}, QStringLiteral("Bench patient"), Consultant);
            for (const char *code : {"T0001", "T0002", "T0003"}) labdocument::addTest(order, QString::fromLatin1(code), LastDay);
            mirrorLabLines(order, ctx);
            const frame::SaveOutcome<reception::SavedCharges> stored = reception::saveCharges(order, ctx, conn());
            if (!stored.saved()) {
                state.SkipWithError("the order to edit was not saved");
                break;
            }
            labdocument::load(order, stored.saved()->labNo);
            mirrorLabLines(order, ctx);
            labdocument::removeTest(order, QStringLiteral("T0002"));
            labWorkRows(ctx).removeLine(2);
            labdocument::addTest(order, QStringLiteral("T0004"), LastDay);
            labWorkRows(ctx).insert(int(order.lines.size()), reception::labWorkRow(order.lines.last(), prNo));
            const qint64 before = conn().statementsRun();
            state.ResumeTiming();
            const frame::SaveOutcome<reception::SavedCharges> edited = reception::saveCharges(order, ctx, conn());
            state.PauseTiming();
            statements = conn().statementsRun() - before;
            if (!edited.saved()) {
                state.SkipWithError(edited.refusal() ? qPrintable(edited.refusal()->text) : "the edit was not saved");
                break;
            }
        }
        state.ResumeTiming();
    }
    state.counters["statements"] = double(statements);
}

// --- Staff -----------------------------------------------------------------------------------------

// Takes the generated month out again, so that every run generates a month new to the database.
void undoSalaryRun(const QString &month) {
    db::Transaction tx(conn());
    conn().execute("delete from MonthSalary where Mont = ?", {month});
    conn().execute("delete from MonthCrt where Mont = ?", {month});
    conn().execute("delete from AccTransactions where PRNo = ? and LOC in (13, 16)", {month});
    conn().execute("delete from Advance where Mont = ? and Credit = 0", {month});
    conn().execute("update PayRoll set Dadv = ? where EID >= ? and (EID - ?) % 3 = 0",
                   {realdata::AdvanceDeduction, realdata::FirstEmployee, realdata::FirstEmployee});
    tx.commit();
}

void salaryRun(benchmark::State &state) {
    frame::SaveContext ctx;
    ctx.userId = 1;
    ctx.accountPeriod = 1;
    ctx.day = LastDay.addDays(20);
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        undoSalaryRun(realdata::NextSalaryMonth);
        state.ResumeTiming();
        const frame::SaveOutcome<staff::SalaryRun> out = staff::GenerateSalary(realdata::NextSalaryMonth, ctx, conn());
        if (const frame::Refusal *refused = out.refusal()) {
            state.SkipWithError(qPrintable(refused->text));
            break;
        }
        rows = out.saved()->rows;
    }
    state.counters["rows"] = rows;
    undoSalaryRun(realdata::NextSalaryMonth);
}

reports::ReportRequest attendanceSheet() {
    return staff::AttendanceStore().report(QStringLiteral("2026-27"), 0, QString(), QDate(2026, 11, 15), staff::HolidayStore().weeklyHoliday(),
                                           LastDay, false);
}

void attendanceRead(benchmark::State &state) {
    const db::Statement s = attendanceSheet().statement;
    for (auto _ : state) benchmark::DoNotOptimize(frame::queryTable(s));
}

void attendanceRendered(benchmark::State &state) {
    int pages = 0;
    for (auto _ : state) pages = frame::RunReport(attendanceSheet()).pageCount();
    state.counters["pages"] = pages;
}

// --- The table of cases ------------------------------------------------------------------------

struct Case {
    const char *name;
    double targetMs;   // 0: a render, held to ten times its read
    const char *read;  // the read a render is held to
    std::function<void(benchmark::State &)> run;
};

const std::vector<Case> &cases() {
    using inpatient::CasePosition;
    static const std::vector<Case> all = {
        {"AdmissionScreenOpens", 100, nullptr, admissionScreenOpens},
        {"AdmissionScreenLoadsAVisit", 100, nullptr, admissionScreenLoadsAVisit},
        {"AdmittedListAndCounts", 100, nullptr, admittedList},
        {"SehatCaseListNewest50", 100, nullptr, [](benchmark::State &s) { caseList(CasePosition::All, {}, s); }},
        {"SehatCaseListPending50", 100, nullptr, [](benchmark::State &s) { caseList(CasePosition::Pending, {}, s); }},
        {"SehatCaseListSearchAli", 50, nullptr, [](benchmark::State &s) { caseList(CasePosition::All, QStringLiteral("Ali"), s); }},
        {"SehatCaseListSearchNobody", 50, nullptr, [](benchmark::State &s) { caseList(CasePosition::All, QStringLiteral("Zzyzx"), s); }},
        {"SehatPatientsOfAMonth", 200, nullptr, sehatPatientList},
        {"ConsultantDayList", 100, nullptr, consultantDay},
        {"ConsultantSummaryRead", 200, nullptr, consultantSummaryRead},
        {"ConsultantSummaryRendered", 0, "ConsultantSummaryRead", consultantSummaryRendered},
        {"PatientListRead", 200, nullptr, patientListRead},
        {"PatientListRendered", 0, "PatientListRead", patientListRendered},
        {"AdmittedSummaryRead", 200, nullptr, admittedSummaryRead},
        {"AdmittedSummaryRendered", 0, "AdmittedSummaryRead", admittedSummaryRendered},
        {"ConsultantRevenueOfAMonth", 200, nullptr, consultantRevenue},
        {"SpecialDiagnosticsOfAMonth", 200, nullptr, specialDiagnosticsChart},
        {"LabRegisterOfAMonthRead", 200, nullptr, labRegisterRead},
        {"LabRegisterOfAMonthRendered", 0, "LabRegisterOfAMonthRead", labRegisterRendered},
        {"TestsChartOfAMonth", 200, nullptr, [](benchmark::State &s) { readChart(s, laboratory::TestChartStore(conn()).testsChart(chartedMonth())); }},
        {"TestChartTabMonthsChart", 200, nullptr, [](benchmark::State &s) { readChart(s, laboratory::TestChartStore(conn()).testChart(ChartMonth)); }},
        {"LabOrderEditOfAStoredOrder", 50, nullptr, labOrderEdit},
        {"SalaryRunOfAMonth", 1000, nullptr, salaryRun},
        {"StaffAttendanceRead", 200, nullptr, attendanceRead},
        {"StaffAttendanceRendered", 0, "StaffAttendanceRead", attendanceRendered},
    };
    return all;
}

void printSummary(const bench::MedianReporter &reporter, const std::vector<std::string> &backends) {
    std::printf("\n%-9s %-28s %10s %10s %10s %8s %s\n", "backend", "case", "median ms", "worst ms", "cpu ms", "target", "");
    for (const std::string &b : backends)
        for (const Case &c : cases()) {
            const auto found = reporter.figures.find(b + "/" + c.name);
            if (found == reporter.figures.end()) continue;
            const bench::MedianReporter::Figures &f = found->second;
            double target = c.targetMs;
            std::string targetText = std::to_string(int(target));
            if (c.read) {
                const auto read = reporter.figures.find(b + "/" + c.read);
                target = read == reporter.figures.end() ? 0 : 10 * read->second.median;
                targetText = "10x read";
            }
            const bool ok = f.meets(target);
            std::printf("%-9s %-28s %10.1f %10.1f %10.1f %8s %s\n", b.c_str(), c.name, f.median, f.worst, f.cpuMedian, targetText.c_str(),
                        ok ? "ok" : "MISS");
        }
}

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qgetenv("QT_QPA_PLATFORM") : QByteArray("offscreen"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    testsupport::registerAllModules();
    bench::MedianReporter reporter;
    std::vector<std::string> ran;
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        const std::string b = db::backendName(backend).toStdString();
        QString why;
        if (!realdata::open(backend, &why, {realdata::laterLoad()})) {
            std::printf("%s skipped: %s\n", b.c_str(), qPrintable(why));
            continue;
        }
        benchmark::ClearRegisteredBenchmarks();
        for (const Case &c : cases())
            bench::repeated(benchmark::RegisterBenchmark((b + "/" + c.name).c_str(), c.run), Runs);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        theDesk.reset();
        ran.push_back(b);
    }
    printSummary(reporter, ran);
    benchmark::Shutdown();
    return 0;
}
