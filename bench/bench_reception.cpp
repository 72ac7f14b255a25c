// Reception speed on a hospital's ten years: 1,000,000 patients, 3,000,000 visits with their
// ledger lines and 20,000,000 journal lines (WELKARA_BENCH_PATIENTS scales all three). Looks
// a visit up by PR number through QPatientRecord and a patient by number, searches by name
// and by part of a PR number, fills the patient search's grid (opening list, part of a name,
// a serial typed), saves a new visit, prints the statement of a PR number (rendered, at most 10
// times its reads), saves a laboratory order of three tests with its charges, searches 5,000
// catalogue tests by the start of a name, lists the consultant's page's day (300 visits of one
// day among the rest), refreshes the account screen for a PR number, lists the history screen
// for a part of a name, and prepares a month's consultant summary (rendered, at most 10 times
// its read). One backend per run:
//
//   QT_QPA_PLATFORM=offscreen WELKARA_TEST_BACKEND=sqlite bench_reception
//   . /tmp/wkpg/env.sh; QT_QPA_PLATFORM=offscreen WELKARA_TEST_BACKEND=postgres bench_reception
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "frame/core/session.h"
#include "frame/ledger/locationcodes.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/searchrows.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "reception/consultantstore.h"
#include "reception/laborder.h"
#include "reception/accountstatement.h"
#include "reception/otherchargestore.h"
#include "reception/patientaccount.h"
#include "reception/patienthistory.h"
#include "reception/patientreports.h"
#include "reception/specialdiagstore.h"
#include "reception/visitnumbers.h"
#include "reception/visitsave.h"
#include "reception/visitsearch.h"
#include "support/allmodules.h"
#include "support/testdb.h"

namespace {

qint64 patients() {
    const qint64 n = qEnvironmentVariableIntValue("WELKARA_BENCH_PATIENTS");
    return n > 0 ? n : 1000000;
}

db::Connection &conn() { return db::mainConnection(); }
bool postgres() { return conn().backend() == db::Backend::Postgres; }

// The numbers 1..count as rows of a column n.
QString series() {
    return postgres() ? QStringLiteral("generate_series(1, ?) as s(n)")
                      : QStringLiteral("(with recursive s(n) as (select 1 union all select n + 1 from s where n < ?) select n from s) s");
}

// Visit v of 36 months (2021-2023): month v % 36, serial v / 36 + 1.
QString prNumber(const QString &v) {
    const QString m = QStringLiteral("(%1 % 36)").arg(v);
    if (postgres())
        return QStringLiteral("cast(2021 + %1 / 12 as text) || lpad(cast(%1 % 12 + 1 as text), 2, '0') || '-' || "
                              "lpad(cast(%2 / 36 + 1 as text), 5, '0')").arg(m, v);
    // Built by concatenation: the printf pattern's own "%0..." would read as placeholders.
    return QStringLiteral("printf('%04d%02d-%05d', 2021 + ") + m + QStringLiteral(" / 12, ") + m + QStringLiteral(" % 12 + 1, ") + v +
           QStringLiteral(" / 36 + 1)");
}

void generate() {
    testsupport::registerAllModules();
    testdb::fresh();
    frame::session().computerName = QStringLiteral("BENCH");
    frame::session().userId = 1;
    const qint64 p = patients(), visits = 3 * p, lines = 20 * p;
    QElapsedTimer t;
    t.start();
    db::Transaction tx(conn());
    conn().execute(QStringLiteral("insert into Departments (DepID, DepName) values (1, 'Medicine')"));
    conn().execute(QStringLiteral("insert into Staff (EmpName, isConsultant, CFee, DepID) values ('Dr Bench', 1, 500, 1)"));
    conn().execute(QStringLiteral("insert into Patients (PName, Gender, Address, PContactNo, CNIC, RDate) "
                                  "select 'Khan' || (n % 10000) || '-' || n, 'Male', 'Street ' || (n % 1000), '0300' || n, "
                                  "'00000-0000000-0', ? from ") + series(),
                   {QDate(2021, 1, 1), p});
    conn().execute(QStringLiteral("insert into PHistory (Mont, MSNO, PRNO, PID, RgDate, EID, DepID, admitted, admType) "
                                  "select substr('JanFebMarAprMayJunJulAugSepOctNovDec', (n % 36) % 12 * 3 + 1, 3) || '-' || "
                                  "cast(2021 + (n % 36) / 12 as text), n / 36 + 1, %1, n % ? + 1, ?, 1, 1, 0, 0 from ")
                           .arg(prNumber(QStringLiteral("n"))) + series(),
                   {p, QDate(2022, 6, 1), visits});
    conn().execute(QStringLiteral("insert into PAccount (PRNO, LOC, ActNo, Details, Amount, AmountIn, AmtRec, RefNO, SnID) "
                                  "select PRNO, 4, 113, 'Doctor Fee', 500, 500, 500, SNO, 1 from PHistory"));
    conn().execute(QStringLiteral("insert into AccTransactions (Acc_pID, AccTID, RefID, PerID, RNDT, LOC, TrDate, Description, DR, CR, "
                                  "RSNO, UID, PRNo, SnID, TmpRNDT) select 1, 107 + (n % 2) * 6, 113, n, 'R' || (n / 2), 4, ?, "
                                  "'Doctor Fee', (1 - n % 2) * 500, (n % 2) * 500, 1, 1, %1, 1, '...' from (select n, n % ? as v from ")
                           .arg(prNumber(QStringLiteral("v"))) + series() + QStringLiteral(") q"),
                   {QDate(2022, 6, 1), visits, lines});
    tx.commit();
    if (postgres()) conn().executeDirect(QStringLiteral("analyze"));
    qInfo("generated %lld patients, %lld visits, %lld journal lines in %.0f s", p, visits, lines, t.elapsed() / 1000.0);
}

void ensureData() {
    static bool done = false;
    if (!done) generate();
    done = true;
}

void readAll(const db::Statement &s) {
    db::Result r = conn().query(s);
    while (r.next()) benchmark::DoNotOptimize(r.value(0));
}

void BM_VisitByPrNumber(benchmark::State &state) {
    ensureData();
    qint64 i = 0;
    for (auto _ : state) {
        const QString pr = reception::prNumber(QDate(2021 + i % 3, 1 + i % 12, 1), 1 + (i * 7919) % 80000);
        readAll({QStringLiteral("select * from QPatientRecord where PRNo = ?"), {pr}});
        ++i;
    }
}

void BM_PatientByNumber(benchmark::State &state) {
    ensureData();
    qint64 i = 0;
    for (auto _ : state) readAll({QStringLiteral("select * from Patients where PID = ?"), {1 + (++i * 7919) % patients()}});
}

void BM_NameSearch(benchmark::State &state) {
    ensureData();
    int i = 0;
    for (auto _ : state) {
        reception::VisitSearch s;
        s.name = QStringLiteral("Khan%1-").arg(++i % 10000);  // about 100 patients, their visits
        readAll(reception::visitSearch(s));
    }
}

void BM_PrNumberPartSearch(benchmark::State &state) {
    ensureData();
    int i = 0;
    for (auto _ : state) {
        reception::VisitSearch s;
        s.prNo = QStringLiteral("2022%1-0%2").arg(1 + i % 12, 2, 10, QChar(u'0')).arg(100 + ++i % 700);
        readAll(reception::visitSearch(s));
    }
}

// The patient search as its grid fills: the first page of rows the grid reads at once.
void fillFinder(reception::FinderPurpose purpose, const reception::FinderBoxes &typed) {
    readAll(frame::statementPage(reception::finderSearch(purpose, typed, QDate(2022, 6, 2)), 0, frame::SearchRows::FirstPage + 1));
}

// Opened for a new entry: the newest 50 visits not admitted and not of today.
void BM_FinderOpening(benchmark::State &state) {
    ensureData();
    for (auto _ : state) fillFinder(reception::FinderPurpose::NewEntry, {});
}

// A part of a name inside it ("an417-": the hundred patients Khan417-...), through the name's
// text index, every match.
void BM_FinderNamePart(benchmark::State &state) {
    ensureData();
    int i = 0;
    for (auto _ : state) {
        reception::FinderBoxes typed;
        typed.name = QStringLiteral("an%1-").arg(1000 + ++i % 9000);
        fillFinder(reception::FinderPurpose::Editing, typed);
    }
}

// A part every name holds: the newest matches, walking the visits.
void BM_FinderCommonNamePart(benchmark::State &state) {
    ensureData();
    for (auto _ : state) {
        reception::FinderBoxes typed;
        typed.name = QStringLiteral("han");
        fillFinder(reception::FinderPurpose::Editing, typed);
    }
}

// "00012": visit 12 of every month.
void BM_FinderSerial(benchmark::State &state) {
    ensureData();
    int i = 0;
    for (auto _ : state) {
        reception::FinderBoxes typed;
        typed.prNo = QStringLiteral("%1").arg(12 + ++i % 50, 5, 10, QChar(u'0'));
        fillFinder(reception::FinderPurpose::NewEntry, typed);
    }
}

void BM_NewVisit(benchmark::State &state) {
    ensureData();
    int i = 0;
    for (auto _ : state) {
        reception::PatientDetails p{QStringLiteral("Bench %1").arg(++i), QStringLiteral("Male")};
        reception::VisitDetails v;
        v.date = QDate::currentDate();
        v.time = QTime::currentTime();
        v.consultant = 1;
        v.department = 1;
        const QList<reception::ConsultationLine> lines = {{100, QStringLiteral("Registration"), db::Money::fromUnits(50), {}, 1},
                                                          {113, QStringLiteral("Doctor Fee"), db::Money::fromUnits(500), {}, 1}};
        benchmark::DoNotOptimize(reception::saveNewVisit({p, v, lines, std::nullopt}, frame::SaveContext::fromSession(), db::mainConnection()));
    }
}

// A PR number of the generated visits (36 months of 3 * patients() / 36 serials), another each time.
QString someVisit(qint64 i) {
    return reception::prNumber(QDate(2021 + i % 3, 1 + i % 12, 1), 1 + (i * 7919) % (3 * patients() / 36));
}

const reception::StatementOptions StatementOfTheDesk{.date = reception::StatementDate::WithTimeInBrackets,
                                                     .bedLocation = true, .heading = true, .today = QDate(2024, 3, 5)};

// What printing a statement reads: the fill's reads (visit, bed, heading blocks, balance) and
// the rows of its lines.
void BM_StatementRead(benchmark::State &state) {
    ensureData();
    qint64 i = 0;
    for (auto _ : state) {
        const std::optional<reports::ReportRequest> s = reception::patientStatement(someVisit(++i), StatementOfTheDesk);
        if (!s) state.SkipWithError("no visit");
        else benchmark::DoNotOptimize(frame::queryTable(s->statement));
    }
}

// The same statement filled and rendered into pages: at most 10 times its read.
void BM_StatementRendered(benchmark::State &state) {
    ensureData();
    qint64 i = 0;
    for (auto _ : state) {
        const std::optional<reports::ReportRequest> s = reception::patientStatement(someVisit(++i), StatementOfTheDesk);
        if (!s) state.SkipWithError("no visit");
        else benchmark::DoNotOptimize(frame::RunReport(*s));
    }
}

// 5,000 catalogue tests of three result lines each ("Test 1" ... "Test 5000", codes T1 ...).
void ensureCatalogue() {
    static bool done = false;
    if (done) return;
    done = true;
    db::Transaction tx(conn());
    conn().execute(QStringLiteral("insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) select n, 'T' || n, 'Test ' || n, 1, 'A', 100, 100 from ") +
                       series(),
                   {5000});
    conn().execute(QStringLiteral("insert into THeading (Code, HSNO, Heading, HPNO) select 'T' || n, 1, 'Heading', 1 from ") + series(), {5000});
    for (int line = 1; line <= 3; ++line)
        conn().execute(QStringLiteral("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO) "
                                      "select 'T' || n, 1, ?, 'Line', '', '', '', ? from ") + series(),
                       {line, line, 5000});
    tx.commit();
    if (postgres()) conn().executeDirect(QStringLiteral("analyze"));
}

// A new order of three tests (nine result lines) on a visit, saved with its three ledger rows
// and six journal lines; the adding of the tests is not timed.
void BM_LabOrderSave(benchmark::State &state) {
    ensureData();
    ensureCatalogue();
    qint64 i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString prNo = someVisit(++i);
        reception::ChargeDocument order = reception::chargeDocument(reception::ChargeDesk::Reception, reception::ChargeKind::Laboratory, prNo,
                                                                    QStringLiteral("LABVOUCHER%1").arg(i), 1);
        order.labNo = reception::expectedOrderNumber(conn());
        order.order = reception::LabOrderHeader{.patientName = QStringLiteral("Bench")};
        for (int test = 0; test < 3; ++test) {
            const int sno = int(1 + (i * 3 + test) % 5000);
            const reception::CatalogueTest listed{sno, QStringLiteral("T%1").arg(sno), QStringLiteral("Test %1").arg(sno), db::Money::fromUnits(100)};
            order.lines << reception::newTestLine(prNo, listed, 100, {}, listed.price, {}, test + 1);
            reception::announceTest({prNo, order.labNo, false, listed.code, listed.name}, order.lines.last(), QDate(2024, 3, 5), conn());
        }
        state.ResumeTiming();
        const auto saved = reception::saveCharges(order, frame::SaveContext::fromSession(), conn());
        if (!saved.isSaved()) state.SkipWithError("not saved");
    }
}

// The reception's test search by the start of a name: about a hundred of 5,000 tests.
void BM_TestSearch(benchmark::State &state) {
    ensureData();
    ensureCatalogue();
    qint64 i = 0;
    for (auto _ : state) readAll(reception::testSearch(QStringLiteral("Test %1").arg(10 + ++i % 40)));
}

// The charge tabs: a save of three special-diagnostic lines and of three other charges on a
// visit of the generated years (<= 50 ms each), and the special price list refilled for one
// keystroke over 1,000 items (<= 10 ms).
void seedChargeLists() {
    static bool done = false;
    if (done) return;
    done = true;
    db::Transaction tx(conn());
    conn().execute(QStringLiteral("insert into SubAccounts (AccTID, SNO, ExpName, Amount) select 124, n, 'Procedure ' || n, 100 + n from ") +
                       series(),
                   {1000});
    conn().execute(QStringLiteral("insert into GenExpenses (AccTID, SNO, ExpName, Amount, EDT) values (119, 1, 'Dressing', 200, 0), "
                                  "(119, 2, 'Injection', 50, 0), (119, 3, 'Nebulisation', 150, 0)"));
    tx.commit();
}

void BM_SpecialDiagSave(benchmark::State &state) {
    ensureData();
    seedChargeLists();
    qint64 i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString prNo = someVisit(++i);
        reception::ChargeDocument document =
            reception::chargeDocument(reception::ChargeDesk::Reception, reception::ChargeKind::Diagnostics, prNo, {}, 1);
        for (int item = 1; item <= 3; ++item)
            document.lines << reception::diagnosticLine(
                prNo, {124, QStringLiteral("Special Diagnostics"), item, QStringLiteral("Procedure %1").arg(item), db::Money::fromUnits(100)}, item);
        state.ResumeTiming();
        benchmark::DoNotOptimize(reception::saveCharges(document, frame::SaveContext::fromSession(), conn()));
    }
}

void BM_OtherChargeSave(benchmark::State &state) {
    ensureData();
    seedChargeLists();
    qint64 i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString prNo = someVisit(++i);
        reception::ChargeDocument document =
            reception::chargeDocument(reception::ChargeDesk::Reception, reception::ChargeKind::General, prNo, {}, 1);
        for (int code = 1; code <= 3; ++code) {
            reception::ChargeLine line = reception::otherChargeLine(prNo, {.code = code, .name = QStringLiteral("Charge %1").arg(code)},
                                                                    db::Money::fromUnits(100), {}, QDate::currentDate());
            line.serial = line.refNo = code;
            document.lines << line;
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(reception::saveCharges(document, frame::SaveContext::fromSession(), conn()));
    }
}

void BM_SpecialPriceListKeystroke(benchmark::State &state) {
    ensureData();
    seedChargeLists();
    reception::SpecialDiagStore store;
    for (auto _ : state) readAll(store.priceList(QStringLiteral("cedure 5")));
}

}  // namespace

// A day of a busy consultant's desk: 300 visits on one day of their own (the generated visits
// all share one registration day, which no desk would list).
const QDate ConsultantDay(2024, 1, 10);

void ensureConsultantDay() {
    static bool done = false;
    if (done) return;
    done = true;
    db::Transaction tx(conn());
    const QString serial = postgres() ? QStringLiteral("lpad(cast(n as text), 5, '0')") : QStringLiteral("printf('%05d', n)");
    conn().execute(QStringLiteral("insert into PHistory (Mont, MSNO, PRNO, PID, RgDate, EID, DepID, admitted, admType) "
                                  "select 'Jan-2024', n, '202401-' || ") + serial + QStringLiteral(", n, ?, 1, 1, 0, 0 from ") + series(),
                   {ConsultantDay, 300});
    tx.commit();
}

void BM_ConsultantDayList(benchmark::State &state) {
    ensureData();
    ensureConsultantDay();
    int i = 0;
    for (auto _ : state) readAll(reception::ConsultantStore::dayList(ConsultantDay, ++i % 2 ? reception::AllConsultants : 1));
}

// The account screen's refresh for one PR number: its titled ledger lines and their totals.
void BM_StatementRefresh(benchmark::State &state) {
    ensureData();
    reception::AccountStatement statement;
    qint64 i = 0;
    for (auto _ : state) {
        const QString prNo = someVisit(++i);
        readAll(reception::AccountStatement::titledLines(prNo));
        benchmark::DoNotOptimize(statement.totals(prNo));
    }
}

// The history screen's list for a part of a name inside it ("an417-": a hundred patients).
void BM_HistoryNamePart(benchmark::State &state) {
    ensureData();
    int i = 0;
    for (auto _ : state) {
        reception::HistoryFilters filters;
        filters.name = QStringLiteral("an%1-").arg(1000 + ++i % 9000);
        readAll(reception::PatientHistory::patientList(filters));
    }
}

// A month of the consultant summary's ledger (January 2024, on the 300 visits of its day):
// a quarter as many lines as patients, fees, laboratory tests (200 names), X-rays and special
// diagnostics in turn.
const reception::DayRange SummaryMonth{QDate(2024, 1, 1), QDate(2024, 1, 31)};

void ensureSummaryMonth() {
    ensureConsultantDay();
    static bool done = false;
    if (done) return;
    done = true;
    db::Transaction tx(conn());
    const QString serial = postgres() ? QStringLiteral("lpad(cast(n % 300 + 1 as text), 5, '0')") : QStringLiteral("printf('%05d', n % 300 + 1)");
    const QString day = postgres() ? QStringLiteral("cast(? as date) + (n % 28)") : QStringLiteral("date(?, '+' || (n % 28) || ' days')");
    conn().execute(QStringLiteral("insert into PAccount (PRNO, LOC, ActNo, Details, dat, Amount, AmountIn, AmtRec, SnID) "
                                  "select '202401-' || ") + serial +
                       QStringLiteral(", case n % 4 when 0 then 1 when 1 then 3 else 7 end, "
                                      "case n % 4 when 0 then 113 when 1 then 120 when 2 then 123 else 124 end, "
                                      "case n % 4 when 1 then 'Test ' || (n % 200) when 0 then 'Doctor Fee' else 'Scan ' || (n % 20) end, ") +
                       day + QStringLiteral(", 300, 300, 300, 1 from ") + series(),
                   {SummaryMonth.from, qMax<qint64>(patients() / 4, 400)});
    tx.commit();
    if (postgres()) conn().executeDirect(QStringLiteral("analyze"));
}

// The consultant summary of one month, all kinds: its GenSummary rows written and read grouped.
void BM_ConsultantSummary(benchmark::State &state) {
    ensureData();
    ensureSummaryMonth();
    reception::PatientReports reports;
    const reception::SummaryRequest request{reception::SummaryKind::All, std::nullopt, SummaryMonth};
    for (auto _ : state) benchmark::DoNotOptimize(reports.consultantSummary(request, {1, QStringLiteral("BENCH")}, frame::readGrouped));
}

// The same summary with its report laid out into pages: at most 10 times the read.
void BM_ConsultantSummaryRendered(benchmark::State &state) {
    ensureData();
    ensureSummaryMonth();
    reception::PatientReports reports;
    const reception::SummaryRequest request{reception::SummaryKind::All, std::nullopt, SummaryMonth};
    for (auto _ : state) {
        const report::Data data = reports.consultantSummary(request, {1, QStringLiteral("BENCH")}, frame::readGrouped);
        report::Layout layout = reports.consultantSummaryLayout(request, QDate(2024, 3, 5));
        frame::SetReportHeader(layout);
        benchmark::DoNotOptimize(report::render(layout, data));
    }
}

BENCHMARK(BM_VisitByPrNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PatientByNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrNumberPartSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinderOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinderNamePart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinderCommonNamePart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinderSerial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewVisit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatementRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatementRendered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabOrderSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpecialDiagSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OtherChargeSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpecialPriceListKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultantDayList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatementRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryNamePart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultantSummary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultantSummaryRendered)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QApplication app(argc, argv);  // the statement's text is measured with the printer's fonts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
