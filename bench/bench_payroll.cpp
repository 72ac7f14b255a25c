// The monthly salary run of 1,000 employees, a third of them repaying an advance, after 24
// earlier months (their salary rows, advance ledgers and journal pairs): the whole run (rows,
// ledger lines, pairs and balance chains, one transaction) is meant to stay within 1 s.
//   bench_payroll [--employees=N] [--months=M] and the usual benchmark options
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "benchdb.h"
#include "frame/core/session.h"
#include "platform/db/bulkinsert.h"
#include "platform/db/transaction.h"
#include "staff/payrollstore.h"
#include "staff/salaryrun.h"
#include "support/allmodules.h"

namespace {

// Main overwrites both counts from the command line before the first database is filled, so
// generate, the benchmark and the summary all work with the same values.
int Employees = 1000;
int EarlierMonths = 24;
// 10,000 repaid at 300 a month takes 33 whole instalments and leaves 100. After the default 24
// months 2,800 is still owed, so the measured run has advances left to recover.
constexpr int Advance = 10000, Deduction = 300;
const QDate RunDay(2024, 3, 20);

QString databaseName() { return QStringLiteral("bench_payroll"); }

// The month k months before the run's (k = 1: February 2024).
staff::SalaryMonth monthBefore(int k) {
    // Day 20 exists in every month, so addMonths never has to shorten the date. The year follows
    // by itself: k = 3 gives 20 December 2023, hence month 12 of 2023.
    const QDate d = RunDay.addMonths(-k);
    return {d.month(), d.year()};
}

// The same rule is written out twice more, as the step of 3 in generate's loop for the opening
// advances and as "EID % 3 = 0" in undoRun. All three must change together.
bool repays(int eid) { return eid % 3 == 0; }

// Rows are first collected in memory, one list per table, then inserted table by table within one
// transaction. Each list's values must stand in the order of the columns named at its insertRows
// call below, as they are matched by position.
void generate(db::Connection &c) {
    using db::Type;
    db::Transaction tx(c);
    c.execute("insert into StaffCateg (CID, CategName) values (1, 'Medical')");
    c.execute("insert into Designations (DgID, CID, TypID, Designation) values (1, 1, 1, 'Registrar')");
    QList<QVariantList> staff, payroll, months, salaries, advances, journal;
    for (int e = 1; e <= Employees; ++e) {
        // The number is padded to four digits (employee 7 becomes "Employee 0007"), so names sort
        // in number order up to 9,999.
        staff << QVariantList{e, 1, QStringLiteral("Employee %1").arg(e, 4, 10, QChar('0')), 1, 1, 1};
        // Each salary differs by the employee's number: employee 3 gets 20,003 with a deduction of
        // 300, employee 4 gets 20,004 with none.
        payroll << QVariantList{e, 20000 + e, 0, 0, repays(e) ? Deduction : 0, 0, 0, 1};
    }
    // The whole-number division gives 33 and caps the months that recover anything, so a longer
    // history cannot push an advance's balance below 0: with --months=40, months 34 to 40 deduct
    // nothing.
    const int owedMonths = Advance / Deduction;   // the advance is not repaid within the earlier months
    // The oldest month comes first, so sno counts up while k counts down: with 24 months, k = 24
    // is March 2022 with sno 1, and k = 1 is February 2024 with sno 24.
    for (int k = EarlierMonths; k >= 1; --k) {
        const staff::SalaryMonth m = monthBefore(k);
        const int sno = EarlierMonths - k + 1;
        months << QVariantList{sno, m.text(), m.year, m.month, 1};
        const QDate day(m.year, m.month, 20);
        for (int e = 1; e <= Employees; ++e) {
            const bool recovered = repays(e) && sno <= owedMonths;
            // Employee 3 is paid 20,003 - 300 = 19,703 in a recovering month. The same total goes
            // into the salary row as both Total and Paid, with Bal 0, and into the journal lines
            // below.
            const int total = 20000 + e - (recovered ? Deduction : 0);
            salaries << QVariantList{sno, e, QStringLiteral("Employee %1").arg(e), m.text(), m.month, QString::number(m.year), sno, day,
                                     30, 20000 + e, 20000 + e, 0, 0, recovered ? Deduction : 0, 0, 0, total, total, 0, 0, 0};
            // One journal line. The employee's number fills both PerID and RSNO, and the month's
            // text goes into PRNo, the column by which undoRun finds a month's lines.
            const auto line = [&](int title, int ref, int dr, int cr, int loc, const QString &narration) {
                journal << QVariantList{1, title, ref, e, QStringLiteral("0"), loc, day, narration, dr, cr, e, 1, m.text(), 0, 0};
            };
            // Two pairs per salary, each with title and reference swapped and debit equal to
            // credit. Title 137 is credited in the first pair and debited in the second, so it
            // nets to 0 for every employee and month.
            line(138, 137, total, 0, 13, QStringLiteral("Salary Debited as Liability"));
            line(137, 138, 0, total, 13, QStringLiteral("Salary to be paid Credited as Liability"));
            line(137, 107, total, 0, 14, QStringLiteral("Salary due debited for Cash"));
            line(107, 137, 0, total, 14, QStringLiteral("Cash Credited for Salary due"));
            if (recovered) {
                line(107, 140, Deduction, 0, 16, QStringLiteral("Cash Debited for Advance"));
                line(140, 107, 0, Deduction, 16, QStringLiteral("Advance Credited for Cash"));
                advances << QVariantList{sno + 1, e, m.text(), day, 0, Deduction, Advance - sno * Deduction, 1};
            }
        }
    }
    // The opening line carries the full advance as Credit and is named after the month before the
    // oldest generated one. It is appended last although its SNO is 1, so the ledger's order rests
    // on SNO and not on the order of insertion.
    for (int e = 3; e <= Employees; e += 3) advances << QVariantList{1, e, monthBefore(EarlierMonths + 1).text(), RunDay.addYears(-3), Advance, 0, Advance, 1};
    db::insertRows(c, "Staff", {{"EID", Type::Integer}, {"act", Type::Integer}, {"EmpName", Type::Text}, {"CID", Type::Integer},
                                {"DgID", Type::Integer}, {"DepID", Type::Integer}}, staff);
    db::insertRows(c, "PayRoll", {{"EID", Type::Integer}, {"Pay", Type::Money}, {"PrevC", Type::Money}, {"Pother", Type::Money},
                                  {"Dadv", Type::Money}, {"DOP", Type::Money}, {"Dother", Type::Money}, {"UID", Type::Integer}}, payroll);
    db::insertRows(c, "MonthCrt", {{"SNO", Type::Integer}, {"Mont", Type::Text}, {"Yr", Type::Integer}, {"MonthNo", Type::Integer},
                                   {"Clos", Type::Integer}}, months);
    db::insertRows(c, "MonthSalary",
                   {{"SNO", Type::Integer}, {"EID", Type::Integer}, {"name", Type::Text}, {"Mont", Type::Text}, {"MonthNo", Type::Integer},
                    {"SchSession", Type::Text}, {"MCNo", Type::Integer}, {"dat", Type::Date}, {"Dys", Type::Integer}, {"GPay", Type::Money},
                    {"Pay", Type::Money}, {"PrevC", Type::Money}, {"Pother", Type::Money}, {"Dadv", Type::Money}, {"DOP", Type::Money},
                    {"Dother", Type::Money}, {"Total", Type::Money}, {"Paid", Type::Money}, {"PrevT", Type::Money}, {"Bal", Type::Money},
                    {"Clos", Type::Integer}},
                   salaries);
    db::insertRows(c, "Advance", {{"SNO", Type::Integer}, {"EID", Type::Integer}, {"Mont", Type::Text}, {"Dat", Type::Date},
                                  {"Credit", Type::Money}, {"Debit", Type::Money}, {"Bal", Type::Money}, {"UID", Type::Integer}}, advances);
    db::insertRows(c, "AccTransactions",
                   {{"Acc_pID", Type::Integer}, {"AccTID", Type::Integer}, {"RefID", Type::Integer}, {"PerID", Type::BigInt},
                    {"RNDT", Type::Text}, {"LOC", Type::Integer}, {"TrDate", Type::Date}, {"Description", Type::Text}, {"DR", Type::Money},
                    {"CR", Type::Money}, {"RSNO", Type::Integer}, {"UID", Type::Integer}, {"PRNo", Type::Text}, {"SnID", Type::Integer},
                    {"InvNo", Type::Integer}},
                   journal);
    tx.commit();
    // This has to follow the commit, as PostgreSQL refuses VACUUM inside a transaction. Fresh
    // statistics let the planner see the real table sizes before anything is timed.
    c.executeDirect(c.backend() == db::Backend::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
    // With the defaults this reports 24,000 salary rows, 333 + 333 x 24 = 8,325 advance lines and
    // 96,000 + 15,984 = 111,984 journal lines.
    std::printf("data: %d employees (%d repaying an advance), %d earlier months: %lld salary rows, %lld advance lines, %lld journal lines\n",
                Employees, Employees / 3, EarlierMonths, qlonglong(salaries.size()), qlonglong(advances.size()), qlonglong(journal.size()));
}

// Takes the run's month out again, so that every iteration runs a month new to the database.
void undoRun(db::Connection &c, const QString &month) {
    // All the deletes and the update are committed together. Before the first iteration there is
    // nothing to delete and the statements simply match no row.
    db::Transaction tx(c);
    c.execute("delete from MonthSalary where Mont = ?", {month});
    c.execute("delete from MonthCrt where Mont = ?", {month});
    c.execute("delete from AccTransactions where PRNo = ? and LOC in (13, 16)", {month});
    // Only repayment lines have Credit 0, so an advance given is never removed here.
    c.execute("delete from Advance where Mont = ? and Credit = 0", {month});
    // Puts back the deduction that generate gave the repaying employees, whatever the last run
    // left there, so that each iteration starts from the same payroll.
    c.execute("update PayRoll set Dadv = ? where EID % 3 = 0", {Deduction});
    tx.commit();
}

void BM_SalaryRun(benchmark::State &state) {
    const QString month = staff::SalaryMonth{RunDay.month(), RunDay.year()}.text();
    // The context is filled by hand, with the fixed run day in place of today's date, so the run
    // always follows directly on the generated months.
    frame::SaveContext ctx;
    ctx.userId = 1;
    ctx.accountPeriod = 1;
    ctx.day = RunDay;
    int rows = 0;
    for (auto _ : state) {
        // The clean-up is kept out of the measured time; only GenerateSalary is timed.
        state.PauseTiming();
        undoRun(db::mainConnection(), month);
        state.ResumeTiming();
        const frame::SaveOutcome<staff::SalaryRun> out = staff::GenerateSalary(month, ctx, db::mainConnection());
        // The saved result is read only when there was no refusal. The counter shows the rows of
        // the last run that was saved.
        if (const frame::Refusal *refused = out.refusal()) state.SkipWithError(qPrintable(refused->text));
        else rows = out.saved()->rows;
    }
    state.counters["rows"] = rows;
}

}  // namespace

int main(int argc, char **argv) {
    // Qt reads this when the application object is constructed, so it must be set before that; the
    // benchmark then runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's own two options are taken out, and the rest, with the program name still
    // first, goes to the benchmark library. The 12 and 9 below are the lengths of the two option
    // prefixes.
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith("--employees=")) Employees = a.mid(12).toInt();
        else if (a.startsWith("--months=")) EarlierMonths = a.mid(9).toInt();
        else rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    testsupport::registerAllModules();
    frame::session().userId = 1;
    frame::session().settings.accountPeriod = 1;
    QTemporaryDir dir;
    bench::SummaryReporter reporter;
    std::vector<std::string> ran;
    for (db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres}) {
        const std::string b = db::backendName(backend).toStdString();
        try {
            // A backend that does not open is passed over and, never reaching `ran`, gets no line
            // in the summary.
            if (!bench::openDatabase(backend, dir, databaseName())) continue;
            generate(db::mainConnection());
            // Without this the second backend would run the first one's benchmark again, under its
            // name but on the wrong database.
            benchmark::ClearRegisteredBenchmarks();
            benchmark::RegisterBenchmark((b + "/SalaryRun").c_str(), BM_SalaryRun)->Unit(benchmark::kMillisecond)->Iterations(3);
            benchmark::RunSpecifiedBenchmarks(&reporter);
            // Reached only when nothing above threw, so a failed backend is left out of the
            // summary.
            ran.push_back(b);
            bench::closeDatabase(backend, databaseName());
        } catch (const db::Error &e) {
            std::printf("%s failed: %s\n%s\n", b.c_str(), qPrintable(e.message()), qPrintable(e.sql()));
        }
    }

    std::printf("\n%-9s %10s %12s %10s\n", "backend", "employees", "salary run ms", "target");
    for (const std::string &b : ran) {
        double run = 0;
        // The library appends the iteration count to the registered name, so the time is found by
        // the start of the name.
        for (const auto &[name, ms] : reporter.ms)
            if (name.rfind(b + "/SalaryRun", 0) == 0) run = ms;
        std::printf("%-9s %10d %12.1f %10d %s\n", b.c_str(), Employees, run, 1000, run <= 1000 ? "ok" : "SLOW");
    }
    benchmark::Shutdown();
    return 0;
}
