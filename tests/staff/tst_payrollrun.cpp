// The monthly salary run on both backends: the rows it writes (days, rounding, totals), the
// advance recovered month by month with the standing deduction cut down, balances chained over
// months, each pair it posts, a re-run of the open month restating instead of doubling, the
// months that are refused, and a run that fails part-way leaving nothing.
#include <QTest>

#include "frame/core/session.h"
#include "platform/db/connection.h"
#include "platform/ui/clock.h"
#include "staff/payrollstore.h"
#include "staff/employeestore.h"
#include "staff/salaryrun.h"
#include "support/deskrace.h"
#include "support/faults.h"
#include "support/postings.h"
#include "support/rowupdates.h"
#include "support/savecontext.h"
#include "support/testdb.h"
#include "payrollseed.h"

using payrolltest::unitRows;

namespace {

db::Connection &conn() { return db::mainConnection(); }
// Fixed, so that the proposed month and the stored dates do not depend on the day the tests are
// run.
const QDate Today(2025, 10, 20);

// The run as user 4 at DESK-1 on Today, the session being elsewhere.
frame::SaveOutcome<staff::SalaryRun> run(const QString &month, db::Connection &c = conn()) {
    // The 4 given here is the UID expected in the journal and ledger lines below. The connection
    // can be chosen because the second desk of a race must run on its own, not on the main one.
    return staff::GenerateSalary(month, testsupport::saveContext(4, QStringLiteral("DESK-1"), QDateTime(Today, QTime(9, 30))), c);
}

// Generates the proposed month and closes it; gives the month generated.
QString runAndClose() {
    // The month comes from the store and not from the caller, so calling this again and again
    // walks through the months: October, then November, and over the year's end into January.
    staff::SalaryRunStore store;
    const QString month = store.proposedMonth(Today);
    const frame::SaveOutcome<staff::SalaryRun> out = run(month);
    // A refusal is only reported here; the calling test then fails at its own comparison, with the
    // reason already in the log.
    if (out.refusal()) qWarning("%s", qPrintable(out.refusal()->text));
    // Without the close the same month would be proposed again, and the next call would restate it
    // instead of moving on.
    store.CloseMonth(month);
    return month;
}

// An employee's months by serial as "SNO|Total|Paid|PrevT|Bal", amounts with their cents and
// a blank for Null.
QStringList chainRows(qint64 eid) {
    // Null is kept apart from zero: a month with no Total reads "3||0.00|1900.00|1900.00". The
    // chaining tests need this to tell an amount that was filled in from one that was left blank.
    QStringList out;
    db::Result r = conn().query("select SNO, Total, Paid, PrevT, Bal from MonthSalary where EID = ? order by SNO", {eid});
    while (r.next()) {
        QStringList cells{r.value(0).toString()};
        for (int i = 1; i < 5; ++i) cells << (r.value(i).isNull() ? QString() : db::Money::fromVariant(r.value(i)).toString(2));
        out << cells.join(u'|');
    }
    return out;
}

// Nine cells in the order of the select. "Nov-2025|30|5000|5000|300|4700|0|4700|9400" is 30 days,
// gross and earned pay 5000, 300 recovered, a total of 4700, nothing paid, 4700 brought forward
// and a balance of 9400.
QStringList salaryRows(qint64 eid) {
    return unitRows("select Mont, Dys, GPay, Pay, Dadv, Total, Paid, PrevT, Bal from MonthSalary where EID = ? order by SNO", {eid});
}

}  // namespace

class TestPayrollRun : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row; the serials, counts and sums expected
    // below rely on no earlier row having left anything.
    void init() {
        testdb::fresh();
        stafftest::seedMasters();
        testsupport::sessionElsewhere();
    }

    void theProposedMonth() {
        staff::SalaryRunStore store;
        QCOMPARE(store.proposedMonth(Today), QStringLiteral("Oct-2025"));   // none made yet: today's
        // The last argument is Clos: November is closed and December open. Both lie after Today,
        // so the next checks show that the stored months decide and the calendar does not.
        payrolltest::addMonth(1, "Nov-2025", 2025, 11, 1);
        payrolltest::addMonth(2, "Dec-2025", 2025, 12, 0);
        QCOMPARE(store.proposedMonth(Today), QStringLiteral("Dec-2025"));   // the open month again
        QVERIFY(store.CloseMonth("Dec-2025"));
        // A month can be closed once. The second call finds it closed already and says so by
        // returning false.
        QVERIFY(!store.CloseMonth("Dec-2025"));
        QCOMPARE(store.proposedMonth(Today), QStringLiteral("Jan-2026"));   // December moves on to January
    }

    void generationAsATable_data() {
        QTest::addColumn<int>("pay");
        QTest::addColumn<int>("days");
        QTest::addColumn<QList<int>>("structure");   // PrevC, Pother, DOP, Dother
        QTest::addColumn<QString>("row");            // Dys|GPay|Pay|Total|Bal
        QTest::newRow("a full month") << 30000 << 30 << QList<int>{0, 0, 0, 0} << "30|30000|30000|30000|30000";
        QTest::newRow("15 days of 1001: 500.5 rounds up") << 1001 << 15 << QList<int>{0, 0, 0, 0} << "15|1001|501|501|501";
        QTest::newRow("14 days of 1000") << 1000 << 14 << QList<int>{0, 0, 0, 0} << "14|1000|467|467|467";
        QTest::newRow("31 days") << 3000 << 31 << QList<int>{0, 0, 0, 0} << "31|3000|3100|3100|3100";
        // The total is the pay plus PrevC and Pother less DOP and Dother: 20000 + 500 + 250 - 100
        // - 50 = 20600. GPay and Pay stay at 20000, as the additions and deductions go into the
        // total only.
        QTest::newRow("additions and deductions") << 20000 << 30 << QList<int>{500, 250, 100, 50} << "30|20000|20000|20600|20600";
        // The total may fall below zero: 100 - 300 = -200. It is neither held at zero nor posted
        // with the sides changed; the journal check below expects -200 as the debit and as the
        // credit of the usual lines.
        QTest::newRow("deductions above the pay") << 100 << 30 << QList<int>{0, 0, 300, 0} << "30|100|100|-200|-200";
    }
    void generationAsATable() {
        QFETCH(int, pay);
        QFETCH(int, days);
        QFETCH(QList<int>, structure);
        QFETCH(QString, row);
        // The third argument is the standing advance deduction, 0 here, so no recovery mixes into
        // the totals. The four that follow are the structure's additions and deductions.
        const qint64 eid = payrolltest::addPaidEmployee("Amina", pay, 0, structure[0], structure[1], structure[2], structure[3]);
        // This first run is what creates the row, with 30 days. Only then is there a row whose
        // days can be changed, so the figures under test come from the second run.
        QVERIFY(!run("Oct-2025").refusal());
        // The days are the adjustment desk's: the run keeps them and pays for them.
        conn().execute("update MonthSalary set Dys = ? where EID = ?", {days, eid});
        const frame::SaveOutcome<staff::SalaryRun> again = run("Oct-2025");
        QVERIFY(!again.refusal());
        QCOMPARE(again.saved()->rows, 1);
        // GPay keeps the full monthly pay while Pay holds the share for the days. For 1001 and 15
        // days the row reads 1001 and then 501.
        QCOMPARE(unitRows("select Dys, GPay, Pay, Total, Bal from MonthSalary where EID = ?", {eid}), QStringList{row});
        // Sections count from 0, so this is the fourth cell, Total. The journal must carry the
        // same figure as the row.
        const QString total = row.section(u'|', 3, 3);
        // Two runs have passed by now and still only two lines are expected, so the second run
        // must have restated the accrual. The employee stands in both PerID and RSNO.
        QCOMPARE(testsupport::postings("LOC = 13", {}, {"AccTID", "RefID", "PerID", "RSNO", "PRNo", "RNDT", "SnID", "InvNo", "UID", "Description"}),
                 QStringList({QStringLiteral("138|137|%1|%1|Oct-2025|0|0|0|4|Salary Debited as Liability").arg(eid),
                              QStringLiteral("137|138|%1|%1|Oct-2025|0|0|0|4|Salary to be paid Credited as Liability").arg(eid)}));
        QCOMPARE(unitRows("select DR, CR from AccTransactions where LOC = 13 order by TrID"),
                 QStringList({total + "|0", "0|" + total}));
    }

    void theRowCarriesItsMonth() {
        const qint64 eid = payrolltest::addPaidEmployee("Amina", 1000);
        QVERIFY(!run("oct-2025").refusal());   // typed in small letters, stored as the month's name
        // The join on Mont works only if the run wrote the same spelling in both tables. Had
        // "oct-2025" been stored in one of them as typed, the query could come back empty on a
        // backend that compares case.
        QCOMPARE(unitRows("select m.SNO, ms.SNO, ms.name, ms.Mont, ms.MonthNo, ms.SchSession, ms.MCNo, ms.Clos "
                          "from MonthSalary ms join MonthCrt m on m.Mont = ms.Mont where ms.EID = ?", {eid}),
                 QStringList({"1|1|Amina|Oct-2025|10|2025|1|0"}));
        QCOMPARE(unitRows("select SNO, Mont, Yr, MonthNo, Clos from MonthCrt"), QStringList({"1|Oct-2025|2025|10|0"}));
        // The row is dated by the save context's day, not by the clock of the machine or the
        // session.
        QCOMPARE(db::toDate(conn().scalar("select dat from MonthSalary")), Today);
    }

    // An advance of 1000 at 300 a month takes 300 three times, leaving 700, 400 and 100. January
    // then takes only the 100 that is left, and February takes nothing.
    void anAdvanceIsRecoveredMonthByMonth() {
        const qint64 eid = payrolltest::addPaidEmployee("Amina", 5000, 300);
        payrolltest::addAdvance(eid, 1, 1000);
        QStringList months;
        for (int k = 0; k < 5; ++k) months << runAndClose();
        QCOMPARE(months, QStringList({"Oct-2025", "Nov-2025", "Dec-2025", "Jan-2026", "Feb-2026"}));
        // The first line is the advance itself, written by the seed as user 1; the four recoveries
        // carry the run's user 4. There is no line for February, since a month that recovers
        // nothing leaves the ledger alone.
        QCOMPARE(unitRows("select SNO, Mont, Credit, Debit, Bal, UID from Advance where EID = ? order by SNO", {eid}),
                 QStringList({"1|Jan-2025|1000|0|1000|1", "2|Oct-2025|0|300|700|4", "3|Nov-2025|0|300|400|4", "4|Dec-2025|0|300|100|4",
                              "5|Jan-2026|0|100|0|4"}));
        // The standing deduction may not exceed what is still owed: it stays 300 while 700 and 400
        // are left, drops to 100 after December and to 0 after January.
        QCOMPARE(unitRows("select Dadv from PayRoll where EID = ?", {eid}), QStringList({"0"}));
        // The month's deduction is what was recovered; the balances carry on from month to month.
        QCOMPARE(salaryRows(eid), QStringList({"Oct-2025|30|5000|5000|300|4700|0|0|4700", "Nov-2025|30|5000|5000|300|4700|0|4700|9400",
                                               "Dec-2025|30|5000|5000|300|4700|0|9400|14100", "Jan-2026|30|5000|5000|100|4900|0|14100|19000",
                                               "Feb-2026|30|5000|5000|0|5000|0|19000|24000"}));
        // Four recoveries make eight lines, each pair with the amount of its own month. February
        // has no pair, not even one of zero.
        QCOMPARE(unitRows("select PRNo, AccTID, DR, CR, PerID, RSNO, Description from AccTransactions where LOC = 16 order by TrID"),
                 QStringList({QStringLiteral("Oct-2025|107|300|0|%1|%1|Cash Debited for Advance").arg(eid),
                              QStringLiteral("Oct-2025|140|0|300|%1|%1|Advance Credited for Cash").arg(eid),
                              QStringLiteral("Nov-2025|107|300|0|%1|%1|Cash Debited for Advance").arg(eid),
                              QStringLiteral("Nov-2025|140|0|300|%1|%1|Advance Credited for Cash").arg(eid),
                              QStringLiteral("Dec-2025|107|300|0|%1|%1|Cash Debited for Advance").arg(eid),
                              QStringLiteral("Dec-2025|140|0|300|%1|%1|Advance Credited for Cash").arg(eid),
                              QStringLiteral("Jan-2026|107|100|0|%1|%1|Cash Debited for Advance").arg(eid),
                              QStringLiteral("Jan-2026|140|0|100|%1|%1|Advance Credited for Cash").arg(eid)}));
    }

    // Every employee's ledger, deduction and month in one run, as each would be alone: the
    // recovery lines written, only the changed ledgers' balances rewritten (an untouched one
    // keeps a stale balance), each deduction cut to what is left, each month numbered after
    // the employee's own last.
    void severalEmployeesInOneRun() {
        // Two closed months make October the next one, and they let Ehsan enter the run with two
        // months of his own while the others have none.
        payrolltest::addMonth(1, "Aug-2025", 2025, 8, 1);
        payrolltest::addMonth(2, "Sep-2025", 2025, 9, 1);
        const qint64 a = payrolltest::addPaidEmployee("Amina", 5000, 300), b = payrolltest::addPaidEmployee("Bilal", 4000, 500),
                     c = payrolltest::addPaidEmployee("Chand", 3000), e = payrolltest::addPaidEmployee("Ehsan", 1000, 100);
        // Dua has a deduction of 250 but no ledger, so nothing can be recovered from her: her
        // total stays 2000 and her deduction falls to 0.
        payrolltest::addPaidEmployee("Dua", 2000, 250);
        payrolltest::addAdvance(a, 1, 1000);
        payrolltest::addAdvance(a, 2, 200);
        // Bilal's deduction of 500 is more than the 400 he owes. The run takes 400, which leaves
        // both his ledger and his deduction at 0.
        payrolltest::addAdvance(b, 1, 400);
        // Chand owes 700 but has no deduction, so the run writes no line for him. His stored
        // balance of 0 is expected to stay, which shows that only the ledgers that got a line are
        // recalculated.
        payrolltest::addAdvance(c, 1, 700);
        // Ehsan's only ledger line has serial 4, so his recovery must get 5. A serial taken from
        // the number of lines would be 2 and would sort before the advance.
        payrolltest::addAdvance(e, 4, 150);
        payrolltest::addSalary(e, 1, "Aug-2025", 1, 1000, 1000, 0, 0, 1000);
        payrolltest::addSalary(e, 2, "Sep-2025", 2, 1000, 1000, 0, 1000, 2000);
        const frame::SaveOutcome<staff::SalaryRun> out = run("Oct-2025");
        QVERIFY(!out.refusal());
        QCOMPARE(out.saved()->rows, 5);
        // Amina's balances are rewritten from the top: 1000, then 1200, then 1200 - 300 = 900.
        // Names are used in the order instead of ids, so the list does not depend on how ids were
        // given out.
        QCOMPARE(unitRows("select s.EmpName, a.SNO, a.Mont, a.Credit, a.Debit, a.Bal from Advance a join Staff s on s.EID = a.EID "
                          "order by s.EmpName, a.SNO"),
                 QStringList({"Amina|1|Jan-2025|1000|0|1000", "Amina|2|Jan-2025|200|0|1200", "Amina|3|Oct-2025|0|300|900",
                              "Bilal|1|Jan-2025|400|0|400", "Bilal|2|Oct-2025|0|400|0", "Chand|1|Jan-2025|700|0|0",
                              "Ehsan|4|Jan-2025|150|0|150", "Ehsan|5|Oct-2025|0|100|50"}));
        QCOMPARE(unitRows("select s.EmpName, p.Dadv from PayRoll p join Staff s on s.EID = p.EID order by s.EmpName"),
                 QStringList({"Amina|300", "Bilal|0", "Chand|0", "Dua|0", "Ehsan|50"}));
        // Ehsan's October is his month 3 and goes on from his September balance: 2000 + 1000 - 100
        // = 2900. The others start at month 1 with nothing brought forward, so neither serials nor
        // balances may leak between employees within one run.
        QCOMPARE(unitRows("select s.EmpName, m.SNO, m.Dadv, m.Total, m.PrevT, m.Bal from MonthSalary m join Staff s on s.EID = m.EID "
                          "where m.Mont = 'Oct-2025' order by s.EmpName"),
                 QStringList({"Amina|1|300|4700|0|4700", "Bilal|1|400|3600|0|3600", "Chand|1|0|3000|0|3000", "Dua|1|0|2000|0|2000",
                              "Ehsan|3|100|900|2000|2900"}));
    }

    // The deduction is limited by the debt, and here there is none: the full 5000 is due, no
    // ledger line and no LOC 16 pair is written, and the standing 300 is cleared to 0.
    void aDeductionWithNothingOwed() {
        const qint64 eid = payrolltest::addPaidEmployee("Amina", 5000, 300);
        QVERIFY(!run("Oct-2025").refusal());
        QCOMPARE(salaryRows(eid), QStringList({"Oct-2025|30|5000|5000|0|5000|0|0|5000"}));
        QCOMPARE(unitRows("select count(*) from Advance"), QStringList({"0"}));
        QCOMPARE(unitRows("select count(*) from AccTransactions where LOC = 16"), QStringList({"0"}));
        QCOMPARE(unitRows("select Dadv from PayRoll where EID = ?", {eid}), QStringList({"0"}));
    }

    void whoGetsARow() {
        const qint64 paid = payrolltest::addPaidEmployee("Amina", 1000);
        const qint64 unpaid = stafftest::addEmployee("Bilal");          // no salary structure
        const qint64 left = payrolltest::addPaidEmployee("Chand", 1000);
        // With act 0 he no longer counts as staff. He keeps his salary structure, so the flag
        // alone must keep him out of the run.
        conn().execute("update Staff set act = 0 where EID = ?", {left});
        // A stale balance of the employee without a structure is recomputed all the same.
        conn().execute("insert into MonthSalary (SNO, EID, name, Mont, Dys, Total, Paid, PrevT, Bal) values (1, ?, 'Bilal', 'Sep-2025', 30, 800, 300, 99, 99)",
                       {unpaid});
        // One row, for the one employee who is both active and has a salary structure.
        QCOMPARE(run("Oct-2025").saved()->rows, 1);
        QCOMPARE(unitRows("select EID, Mont from MonthSalary order by EID, SNO"),
                 QStringList({QStringLiteral("%1|Oct-2025").arg(paid), QStringLiteral("%1|Sep-2025").arg(unpaid)}));
        // His September is the first month he has, so nothing is brought forward, and the balance
        // is 0 + 800 - 300 = 500 in place of the stale 99.
        QCOMPARE(unitRows("select PrevT, Bal from MonthSalary where EID = ?", {unpaid}), QStringList({"0|500"}));
        // The recomputed balance of the employee without a structure is bookkeeping within his
        // rows; it must not lead to a journal line.
        QCOMPARE(unitRows("select count(distinct PerID) from AccTransactions"), QStringList({"1"}));
    }

    void noActiveStaffCreatesNoMonth() {
        const qint64 eid = payrolltest::addPaidEmployee("Amina", 1000);
        conn().execute("update Staff set act = 0 where EID = ?", {eid});
        const frame::SaveOutcome<staff::SalaryRun> out = run("Oct-2025");
        QVERIFY(out.refusal());
        QCOMPARE(out.refusal()->text, QStringLiteral("Enter Staff please."));
        QCOMPARE(out.refusal()->title, QStringLiteral("Staff"));
        // The refusal must leave no month behind. An open October without any rows would otherwise
        // be proposed from then on.
        QCOMPARE(unitRows("select count(*) from MonthCrt"), QStringList({"0"}));
    }

    void onlyTheProposedMonthRuns_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");   // empty: it runs
        QTest::newRow("the next month") << "Nov-2025" << "";
        QTest::newRow("a closed month") << "Oct-2025" << "Oct-2025 is closed. Only Nov-2025 can be generated now.";
        QTest::newRow("a month skipped") << "Dec-2025" << "Dec-2025 is not the next salary month. Only Nov-2025 can be generated now.";
        QTest::newRow("an earlier month") << "Sep-2025" << "Sep-2025 is not the next salary month. Only Nov-2025 can be generated now.";
        QTest::newRow("a full month name") << "November-2025" << "Type the month as Mmm-yyyy, for example Oct-2025.";
        QTest::newRow("empty") << "" << "Type the month as Mmm-yyyy, for example Oct-2025.";
    }
    void onlyTheProposedMonthRuns() {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        payrolltest::addPaidEmployee("Amina", 1000);
        // October is generated and closed first, so November is the one month that may run, and
        // the rows of the table each miss it in a different way.
        QCOMPARE(runAndClose(), QStringLiteral("Oct-2025"));
        // Taken before the refused call, to show afterwards that the month rows are the very same.
        const QStringList before = unitRows("select EID, Mont, Total from MonthSalary order by SNO");
        const frame::SaveOutcome<staff::SalaryRun> out = run(typed);
        // An accepted run has no refusal, which is turned into an empty text to match the empty
        // cell of the table.
        QCOMPARE(out.refusal() ? out.refusal()->text : QString(), refusal);
        if (!refusal.isEmpty()) {
            QCOMPARE(unitRows("select EID, Mont, Total from MonthSalary order by SNO"), before);
            QCOMPARE(unitRows("select count(*) from MonthCrt"), QStringList({"1"}));
            // The two lines are October's accrual pair; a refused month posts nothing.
            QCOMPARE(unitRows("select count(*) from AccTransactions"), QStringList({"2"}));
        }
    }

    void aReRunRestatesTheOpenMonth() {
        const qint64 a = payrolltest::addPaidEmployee("Amina", 5000, 300);
        const qint64 b = payrolltest::addPaidEmployee("Bilal", 4000);
        payrolltest::addAdvance(a, 1, 1000);
        QVERIFY(!run("Oct-2025").refusal());
        // The adjustment desk changed the days and paid some; the structure changed.
        conn().execute("update MonthSalary set Dys = 15, Paid = 1000 where EID = ?", {b});
        // Amina's pay changes after her month was generated, and a re-run takes the new structure:
        // 6000 - 300 = 5700. Bilal's days and payment stand in his month row, and those the run
        // must keep.
        conn().execute("update PayRoll set Pay = 6000 where EID = ?", {a});
        QVERIFY(!run("Oct-2025").refusal());
        // Run a third time, to show that restating holds for any further run and does not merely
        // mend a second one.
        QVERIFY(!run("Oct-2025").refusal());
        // Bilal's 15 days of 4000 give 4000 x 15 / 30 = 2000, and with the 1000 already paid his
        // balance is 1000. The payment is kept and not reset to 0.
        QCOMPARE(unitRows("select EID, Dys, Pay, Dadv, Total, Paid, Bal from MonthSalary order by EID"),
                 QStringList({QStringLiteral("%1|30|6000|300|5700|0|5700").arg(a), QStringLiteral("%1|15|2000|0|2000|1000|1000").arg(b)}));
        // One accrual and one recovery pair per employee, with the month's figures.
        QCOMPARE(unitRows("select LOC, PerID, AccTID, DR, CR from AccTransactions order by LOC, PerID, AccTID"),
                 QStringList({QStringLiteral("13|%1|137|0|5700").arg(a), QStringLiteral("13|%1|138|5700|0").arg(a),
                              QStringLiteral("13|%1|137|0|2000").arg(b), QStringLiteral("13|%1|138|2000|0").arg(b),
                              QStringLiteral("16|%1|107|300|0").arg(a), QStringLiteral("16|%1|140|0|300").arg(a)}));
        // One recovery line; the ledger balance and the standing deduction as after one run.
        QCOMPARE(unitRows("select SNO, Debit, Bal from Advance where EID = ? order by SNO", {a}), QStringList({"1|0|1000", "2|300|700"}));
        // 700 is still owed after the one recovery, which is more than 300, so the deduction is
        // not cut. Had each run recovered afresh, three times 300 would have left 100, and the
        // deduction would have been cut to 100.
        QCOMPARE(unitRows("select Dadv from PayRoll where EID = ?", {a}), QStringList({"300"}));
    }

    void aReRunAfterTheDeductionWasCutRecoversTheSame() {
        const qint64 eid = payrolltest::addPaidEmployee("Amina", 5000, 300);
        payrolltest::addAdvance(eid, 1, 400);
        runAndClose();   // 300 recovered, 100 left: the deduction is cut to 100
        // Recovers the last 100 and so cuts the standing deduction to 0. From here on the
        // structure no longer tells what November's deduction was.
        QVERIFY(!run("Nov-2025").refusal());
        QCOMPARE(unitRows("select Dadv from PayRoll where EID = ?", {eid}), QStringList({"0"}));
        // A run that read only the standing deduction would now recover 0 and raise November's
        // total from 4900 to 5000. The amount already recovered for the month has to count as
        // still available to it.
        QVERIFY(!run("Nov-2025").refusal());   // the month again: still 100, not 0
        QCOMPARE(unitRows("select Mont, Debit, Bal from Advance where EID = ? order by SNO", {eid}),
                 QStringList({"Jan-2025|0|400", "Oct-2025|300|100", "Nov-2025|100|0"}));
        QCOMPARE(unitRows("select Mont, Dadv, Total from MonthSalary where EID = ? order by SNO", {eid}),
                 QStringList({"Oct-2025|300|4700", "Nov-2025|100|4900"}));
        // Taking account 107 alone gives one line for each pair, so two rows mean two recoveries:
        // 300 in October and a single 100 in November.
        QCOMPARE(unitRows("select PRNo, DR from AccTransactions where LOC = 16 and AccTID = 107 order by TrID"),
                 QStringList({"Oct-2025|300", "Nov-2025|100"}));
    }

    void twoDesksGeneratingOneMonth() {
        const qint64 a = payrolltest::addPaidEmployee("Amina", 5000, 300);
        payrolltest::addPaidEmployee("Bilal", 4000);
        payrolltest::addAdvance(a, 1, 1000);
        int firstRows = 0;
        frame::SaveOutcome<staff::SalaryRun> second;
        // The first desk runs on the main connection and the second on the connection it is
        // handed. The result says whether the second had to wait for the first.
        const bool waited = testsupport::raceTwoDesks([&] { firstRows = run("Oct-2025").saved()->rows; },
                                                      [&](db::Connection &c) { second = run("Oct-2025", c); });
        QCOMPARE(firstRows, 2);
        // If the second desk had not waited, the two runs would not have overlapped and the counts
        // below would prove nothing about a race.
        QVERIFY(waited);
        // The second desk found the month made and ran it again: nothing is doubled.
        QVERIFY(!second.refusal());
        QCOMPARE(unitRows("select count(*) from MonthCrt"), QStringList({"1"}));
        QCOMPARE(unitRows("select count(*), count(distinct EID) from MonthSalary"), QStringList({"2|2"}));
        // Two employees with one accrual pair each make 4 lines under LOC 13. Only Amina owes an
        // advance, so LOC 16 has her one pair.
        QCOMPARE(unitRows("select LOC, count(*) from AccTransactions group by LOC order by LOC"), QStringList({"13|4", "16|2"}));
        QCOMPARE(unitRows("select SNO, Debit, Bal from Advance order by SNO"), QStringList({"1|0|1000", "2|300|700"}));
    }

    // The register deletes an employee while the run pays him: the delete waits for the run,
    // then finds his month and keeps him; no salary row is left naming nobody.
    void aDeleteWaitsForTheRunPayingHim() {
        const qint64 a = payrolltest::addPaidEmployee("Amina", 5000);
        frame::MasterRemoval removal;
        // A failing QVERIFY inside a lambda leaves only the lambda; it marks the test as failed,
        // but the lines after the race still run.
        const bool waited = testsupport::raceTwoDesks([&] { QVERIFY(run("Oct-2025").isSaved()); },
                                                      [&](db::Connection &c) { removal = staff::EmployeeStore(c).remove(a, frame::Shown::typedAlone()); });
        QVERIFY2(waited, "the delete never waited for the run");
        // Once the run is through, the employee has a salary month, and the removal is refused on
        // account of it. A delete that had looked before waiting would have found no month and
        // gone ahead.
        QVERIFY(removal.refusal);
        QCOMPARE(unitRows("select count(*) from Staff where EID = ?", {a}), QStringList({"1"}));
        QCOMPARE(unitRows("select count(*) from MonthSalary where EID = ?", {a}), QStringList({"1"}));
    }

    void aRunThatFailsLeavesNothing() {
        const qint64 a = payrolltest::addPaidEmployee("Amina", 5000, 300);
        const qint64 b = payrolltest::addPaidEmployee("Bilal", 4000);
        payrolltest::addAdvance(a, 1, 1000);
        // Only journal lines naming Bilal fail, so the fault strikes inside the run, when there is
        // already work to be undone, and not at its start.
        testsupport::failInsertsWhen("AccTransactions", QStringLiteral("new.PerID = %1").arg(b));
        QVERIFY_THROWS_EXCEPTION(db::Error, run("Oct-2025"));
        for (const QString table : {"MonthCrt", "MonthSalary", "AccTransactions"})
            QCOMPARE(unitRows(QStringLiteral("select count(*) from %1").arg(table)), QStringList({"0"}));
        // Only the advance itself is left, with the balance of 0 it was seeded with. The recovery
        // line is gone, and so is the recalculation that would have made the balance 1000.
        QCOMPARE(unitRows("select count(*), min(Bal) from Advance"), QStringList({"1|0"}));
        QCOMPARE(unitRows("select Dadv from PayRoll where EID = ?", {a}), QStringList({"300"}));
        testsupport::stopFailingInserts("AccTransactions");
        // With the fault removed the same month runs as if for the first time, so the failed run
        // left nothing that blocks or refuses it.
        QCOMPARE(run("Oct-2025").saved()->rows, 2);
    }
    // A new month carries on from the employee's last balance, so that where his months were
    // chained right before the run the chain's check rewrites none of them, the new one included;
    // a month left wrong is still mended, and the new month after it with it.
    void aNewMonthIsWrittenOnce_data() {
        QTest::addColumn<QStringList>("stored");   // SNO|Total|Paid|PrevT|Bal
        QTest::addColumn<QStringList>("chained");  // after the run, the new month (Total 1000) last
        QTest::addColumn<int>("updated");          // month rows the run rewrote
        QTest::newRow("his first month") << QStringList{} << QStringList{"1|1000.00|0.00|0.00|1000.00"} << 0;
        // The stored chain is right: 0 + 1000 - 200 = 800, then 800 + 1000 - 1500 = 300. The new
        // month starts from 300 and is written as 1300 at once, so no row needs an update.
        QTest::newRow("months right before, some paid")
            << QStringList{"1|1000|200|0|800", "2|1000|1500|800|300"}
            << QStringList{"1|1000.00|200.00|0.00|800.00", "2|1000.00|1500.00|800.00|300.00", "3|1000.00|0.00|300.00|1300.00"} << 0;
        // Overpaying gives a negative balance, 500.25 - 900 = -399.75, which is carried forward
        // with its sign and its cents: -399.75 + 1000 = 600.25.
        QTest::newRow("an overpaid month before, with cents")
            << QStringList{"1|500.25|900|0|-399.75"}
            << QStringList{"1|500.25|900.00|0.00|-399.75", "2|1000.00|0.00|-399.75|600.25"} << 0;
        // Month 2 should hold 1000 + 1000 = 2000 and not 1500. The new month is first written on
        // top of the 1500, so the check has to mend both rows, to 2000 and 3000. That makes two
        // updates.
        QTest::newRow("the last month left wrong")
            << QStringList{"1|1000|0|0|1000", "2|1000|0|1000|1500"}
            << QStringList{"1|1000.00|0.00|0.00|1000.00", "2|1000.00|0.00|1000.00|2000.00", "3|1000.00|0.00|2000.00|3000.00"} << 2;
        // With a blank balance there is no right figure to start from, so the stored month and the
        // new one are each rewritten once.
        QTest::newRow("the last month's balance blank")
            << QStringList{"1|1000|0|0|"} << QStringList{"1|1000.00|0.00|0.00|1000.00", "2|1000.00|0.00|1000.00|2000.00"} << 2;
    }
    void aNewMonthIsWrittenOnce() {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, chained);
        QFETCH(int, updated);
        const qint64 eid = payrolltest::addPaidEmployee("Amina", 1000);
        for (const QString &row : stored) {
            const QStringList c = row.split(u'|');
            // The months are named "M1", "M2" and so on, and no MonthCrt row is added. As far as
            // the run can tell no month has been made, so October is the one it accepts.
            QVariantList values{c[0].toInt(), eid, QStringLiteral("M") + c[0]};
            // An empty cell is stored as Null and not as zero. The split keeps empty parts, so
            // "1|1000|0|0|" still has its fifth cell.
            for (int i = 1; i < 5; ++i) values << (c[i].isEmpty() ? QVariant() : QVariant(c[i]));
            conn().execute("insert into MonthSalary (SNO, EID, Mont, Total, Paid, PrevT, Bal) values (?, ?, ?, ?, ?, ?, ?)", values);
        }
        // Switched on after the stored months are written and just before the run, so that the
        // count is the run's own.
        testsupport::countUpdatesOf("MonthSalary");
        const frame::SaveOutcome<staff::SalaryRun> out = run("Oct-2025");
        const int counted = testsupport::updatesCounted();
        // Switched off before any check is made, because a failing QVERIFY or QCOMPARE leaves the
        // function at once and would leave the counting on.
        testsupport::stopCountingUpdates("MonthSalary");
        QVERIFY(!out.refusal());
        QCOMPARE(out.saved()->rows, 1);
        QCOMPARE(chainRows(eid), chained);
        QCOMPARE(counted, updated);
    }

    void storedBalancesAreChained_data() {
        QTest::addColumn<bool>("active");
        QTest::addColumn<QStringList>("stored");   // SNO|Total|Paid|PrevT|Bal in the order written, a blank for Null
        QTest::addColumn<QStringList>("chained");  // the same by serial after the run
        // Blank amounts count as zero: 1000, then 1000 + 1200 - 300 = 1900, then 1900 + 0 - 0 =
        // 1900. A blank Paid is filled with 0.00, while a blank Total stays blank, as month 3
        // shows.
        QTest::newRow("brought in with blank balances")
            << true << QStringList{"1|1000|||", "2|1200|300||", "3||||"}
            << QStringList{"1|1000.00|0.00|0.00|1000.00", "2|1200.00|300.00|1000.00|1900.00", "3||0.00|1900.00|1900.00"};
        QTest::newRow("right all along, owing and overpaid")
            << true << QStringList{"1|500|800|0|-300", "2|500|0|-300|200", "3|700|0|200|900"}
            << QStringList{"1|500.00|800.00|0.00|-300.00", "2|500.00|0.00|-300.00|200.00", "3|700.00|0.00|200.00|900.00"};
        // The 400 paid in month 2 makes its balance 1000 + 1000 - 400 = 1600. Month 3 has to
        // follow although nothing in it was changed by hand: 1600 + 1000 = 2600.
        QTest::newRow("a month paid since, the later months carried on")
            << true << QStringList{"1|1000|0|0|1000", "2|1000|400|1000|2000", "3|1000|0|2000|3000"}
            << QStringList{"1|1000.00|0.00|0.00|1000.00", "2|1000.00|400.00|1000.00|1600.00", "3|1000.00|0.00|1600.00|2600.00"};
        // The balances need no change here, yet the blank Paid must still become 0.00. A check
        // that looked at PrevT and Bal alone would pass this row over.
        QTest::newRow("a payment never set, balances right") << true << QStringList{"1|1000||0|1000"}
                                                             << QStringList{"1|1000.00|0.00|0.00|1000.00"};
        // Month 1 comes to 1000.25 - 0.10 = 1000.15. The balance of month 2, 1000.15 + 0.35 =
        // 1000.50, was right already, but the amount it brings forward was not, so both columns
        // have to be compared.
        QTest::newRow("cents") << true << QStringList{"1|1000.25|0.10|0|1000", "2|0.35|0|1000|1000.50"}
                               << QStringList{"1|1000.25|0.10|0.00|1000.15", "2|0.35|0.00|1000.15|1000.50"};
        // Serial 2 is inserted before serial 1. The chain must go by SNO: 100 first, then 100 +
        // 300 = 400.
        QTest::newRow("months written out of their order") << true << QStringList{"2|300|0|0|300", "1|100|0|0|100"}
                                                           << QStringList{"1|100.00|0.00|0.00|100.00", "2|300.00|0.00|100.00|400.00"};
        // Neither the blanks nor the odd 7 may change, so a recalculation has to leave out those
        // who are not active and not merely skip their new month.
        QTest::newRow("left the staff: kept as they are") << false << QStringList{"1|1000|||", "2|500|0|7|7"}
                                                          << QStringList{"1|1000.00|||", "2|500.00|0.00|7.00|7.00"};
    }
    // Every active employee's months are chained again in month order however they were left,
    // also one without a salary structure; an employee who left keeps his as they are.
    void storedBalancesAreChained() {
        QFETCH(bool, active);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, chained);
        const qint64 eid = stafftest::addEmployee("Amina", active ? 1 : 0);
        // active beside her, his own chain right: his balances run on their own
        const qint64 other = stafftest::addEmployee("Bilal");
        // Written with cents, so that the same strings serve as the rows to insert and as the rows
        // expected back.
        const QStringList othersMonths{"1|50.00|0.00|0.00|50.00", "2|50.00|0.00|50.00|100.00"};
        auto write = [](qint64 employee, const QStringList &rows) {
            for (const QString &row : rows) {
                const QStringList c = row.split(u'|');
                // The month names are made up and no MonthCrt row goes with them, so October can
                // still be run.
                QVariantList values{c[0].toInt(), employee, QStringLiteral("M") + c[0]};
                for (int i = 1; i < 5; ++i) values << (c[i].isEmpty() ? QVariant() : QVariant(c[i]));
                conn().execute("insert into MonthSalary (SNO, EID, Mont, Total, Paid, PrevT, Bal) values (?, ?, ?, ?, ?, ?, ?)", values);
            }
        };
        write(eid, stored);
        write(other, othersMonths);
        // Bilal is active in every row of the table. Without him the case of the employee who left
        // would have no active staff, and the run would be refused before it reached the balances.
        const frame::SaveOutcome<staff::SalaryRun> out = run("Oct-2025");
        QVERIFY(!out.refusal());
        // Neither employee has a salary structure, so no month is added. What changed in the rows
        // below is the work of the chaining alone.
        QCOMPARE(out.saved()->rows, 0);
        QCOMPARE(chainRows(eid), chained);
        // Two chains pass through the same run, and a balance carried over from one employee to
        // the next would show here.
        QCOMPARE(chainRows(other), othersMonths);
    }
};

// A main without a GUI; the moc file follows because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestPayrollRun)
#include "tst_payrollrun.moc"
