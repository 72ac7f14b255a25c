// The payroll's journal pairs on both backends: each kind's titles, sides, narrations (stored
// without a trailing blank, as all text is), party, RSNO and month; the restatement that keeps
// one accrual or recovery pair per month; the advance ledger's running balance; the month's text.
#include <QTest>

#include "frame/core/session.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "platform/ui/clock.h"
#include "staff/payrollposting.h"
#include "staff/payrollstore.h"
#include "support/postings.h"
#include "support/savecontext.h"
#include "support/testdb.h"
#include "payrollseed.h"

using staff::PayrollEntry;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// The order here is the order of the cells in each expected line.
// "13|138|137|42|42|1500.00|0.00|..." reads as LOC 13, AccTID 138 against RefID 137, PerID and
// RSNO 42, DR 1500.00 and CR 0.00. A column moved or added here changes the expected strings of
// eachKindPostsItsPair_data as well.
const QStringList lineColumns{"LOC", "AccTID", "RefID", "PerID", "RSNO", "DR", "CR", "Description", "PRNo", "RNDT", "SnID", "InvNo", "UID"};

// No condition is given, so the whole journal comes back and a stray extra line fails a test just
// as a wrong one does.
QStringList journal() { return testsupport::postings({}, {}, lineColumns); }

// User 7 posting in period 3 on 20 October 2025, the session and the clock being elsewhere.
frame::SaveContext ctx() { return testsupport::saveContext(7, QStringLiteral("DESK-1"), QDateTime(QDate(2025, 10, 20), QTime(11, 5, 30)), 3); }

}  // namespace

// Lets the enum travel through addColumn and QFETCH. The macro specialises a Qt template, so it
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(staff::PayrollEntry)

class TestPayrollPosting : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before each test function and before each data row, so a row never sees the
    // lines posted by the row before it.
    void init() {
        testdb::fresh();
        testsupport::sessionElsewhere();
    }

    // The two lines of a pair mirror each other: AccTID and RefID change places and the amount
    // changes sides. RSNO stays the employee, 42, on both lines, even where PerID names the bank.
    // The lists are compared in order, so which line is written first is part of the expectation.
    void eachKindPostsItsPair_data() {
        QTest::addColumn<PayrollEntry>("entry");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QStringList>("lines");
        // EID 42, amount 1500, bank 5.
        QTest::newRow("accrual") << PayrollEntry::SalaryAccrual << "Oct-2025"
                                 << QStringList{"13|138|137|42|42|1500.00|0.00|Salary Debited as Liability|Oct-2025|0|0|0|7",
                                                "13|137|138|42|42|0.00|1500.00|Salary to be paid Credited as Liability|Oct-2025|0|0|0|7"};
        QTest::newRow("recovery") << PayrollEntry::AdvanceRecovery << "Oct-2025"
                                  << QStringList{"16|107|140|42|42|1500.00|0.00|Cash Debited for Advance|Oct-2025|0|0|0|7",
                                                 "16|140|107|42|42|0.00|1500.00|Advance Credited for Cash|Oct-2025|0|0|0|7"};
        // The payment debits 137, the title that the accrual credited, so an accrual of 1500 and a
        // payment of 1500 together bring 137 back to zero for the employee.
        QTest::newRow("payment, cash") << PayrollEntry::SalaryPaymentCash << "Oct-2025"
                                       << QStringList{"14|137|107|42|42|1500.00|0.00|Salary due debited for Cash|Oct-2025|0|0|0|7",
                                                      "14|107|137|42|42|0.00|1500.00|Cash Credited for Salary due|Oct-2025|0|0|0|7"};
        QTest::newRow("payment, bank: the bank line first, the bank as its party")
            << PayrollEntry::SalaryPaymentBank << "Oct-2025"
            << QStringList{"14|130|137|5|42|0.00|1500.00|Bank Credited for Salary due|Oct-2025|0|0|0|7",
                           "14|137|130|42|42|1500.00|0.00|Salary due Debited for Bank|Oct-2025|0|0|0|7"};
        // The cash payment with its sides changed over: here 107 is debited and 137 credited. Both
        // kinds post under LOC 14, so LOC alone does not tell a deduction from a payment.
        QTest::newRow("deduction, cash") << PayrollEntry::SalaryDeductionCash << "Oct-2025"
                                         << QStringList{"14|107|137|42|42|1500.00|0.00|cash debited for Salary to pay|Oct-2025|0|0|0|7",
                                                        "14|137|107|42|42|0.00|1500.00|Salary due Credited for Cash|Oct-2025|0|0|0|7"};
        // The same titles and sides as the accrual, 138 against 137. Only LOC 14 instead of 13 and
        // the narrations keep the two apart, which matters to anything that looks up a month's
        // accrual.
        QTest::newRow("deduction, credit")
            << PayrollEntry::SalaryDeductionCredit << "Oct-2025"
            << QStringList{"14|138|137|42|42|1500.00|0.00|Salary debited for Salary to pay|Oct-2025|0|0|0|7",
                           "14|137|138|42|42|0.00|1500.00|Salary due Credited for Salary|Oct-2025|0|0|0|7"};
        // An advance belongs to no salary month, and its PRNo holds "0" instead of a month's text.
        QTest::newRow("advance, cash") << PayrollEntry::AdvancePaymentCash << "0"
                                       << QStringList{"15|140|107|42|42|1500.00|0.00|Advance Debited againt Cash|0|0|0|0|7",
                                                      "15|107|140|42|42|0.00|1500.00|Cash Credited against Advance|0|0|0|0|7"};
        // Unlike the bank payment, the debit line comes first here and the bank line second; the
        // bank, 5, is still the party of the 130 line only.
        QTest::newRow("advance, bank") << PayrollEntry::AdvancePaymentBank << "0"
                                       << QStringList{"15|140|130|42|42|1500.00|0.00|Advance Debited againt Bank|0|0|0|0|7",
                                                      "15|130|140|5|42|0.00|1500.00|Bank Credited against Advance|0|0|0|0|7"};
    }
    void eachKindPostsItsPair() {
        QFETCH(PayrollEntry, entry);
        QFETCH(QString, month);
        QFETCH(QStringList, lines);
        // Bank 5 is handed over for each kind, also for those that have no bank line. Their
        // expected PerID stays 42 on both lines, which shows that the bank is used by the bank
        // kinds alone.
        staff::postPayroll({entry, 42, db::Money::fromUnits(1500), month, 5}, ctx(), conn());
        QCOMPARE(journal(), lines);
        // Both lines carry the context's period, day and time.
        QCOMPARE(payrolltest::journalStamps(), QStringList({"7|3|2025-10-20|11:05:30", "7|3|2025-10-20|11:05:30"}));
    }

    void theNamedPostingsPickTheirKind() {
        staff::PostSalaryPayment(PayrollEntry::SalaryDeductionCredit, db::Money::fromUnits(10), 3, "Nov-2025", 0, ctx(), conn());
        // The flag true picks the bank kind: the credit goes to 130 with bank 9 as the party,
        // where a cash advance would credit 107 with the employee.
        staff::PostAdvancePayment(true, db::Money::fromUnits(20), 3, 9, ctx(), conn());
        QCOMPARE(testsupport::postings({}, {}, {"LOC", "AccTID", "PerID", "DR", "CR", "PRNo"}),
                 QStringList({"14|138|3|10.00|0.00|Nov-2025", "14|137|3|0.00|10.00|Nov-2025", "15|140|3|20.00|0.00|0",
                              "15|130|9|0.00|20.00|0"}));
        // A payment entry that is not one is refused before anything is written.
        QVERIFY_THROWS_EXCEPTION(db::Error, staff::PostSalaryPayment(PayrollEntry::SalaryAccrual, db::Money::fromUnits(1), 3, "Nov-2025", 0, ctx(), conn()));
        // Four lines are the two pairs posted above, so the refused call added none.
        QCOMPARE(journal().size(), 4);
    }

    void aPairWritesOnTheCallersTransaction() {
        {
            // The posting goes through the same connection that this transaction holds. Leaving
            // the block without a commit rolls it back, so a pair that committed by itself would
            // still stand at the check below.
            db::Transaction tx(conn());
            staff::PostSalaryAccrual(db::Money::fromUnits(100), 1, "Oct-2025", ctx(), conn());
            // not committed: the save failed after the posting
        }
        QVERIFY(journal().isEmpty());
    }

    void restatingKeepsOnePairPerMonth_data() {
        QTest::addColumn<PayrollEntry>("entry");
        QTest::addColumn<int>("loc");
        QTest::newRow("accrual") << PayrollEntry::SalaryAccrual << 13;
        QTest::newRow("recovery") << PayrollEntry::AdvanceRecovery << 16;
    }
    void restatingKeepsOnePairPerMonth() {
        QFETCH(PayrollEntry, entry);
        QFETCH(int, loc);
        // Finds one employee's lines of one month and kind, RSNO being the employee, and gives
        // each as "DR|CR". One pair of 900 comes back as "900.00|0.00" and "0.00|900.00".
        const auto pairs = [&](const QString &month, qint64 eid) {
            return testsupport::postings("LOC = ? and PRNo = ? and RSNO = ?", {loc, month, eid}, {"DR", "CR"});
        };
        // Nothing stands yet, so this restatement has to post the pair itself, and its true result
        // says that something was written.
        QVERIFY(staff::restatePayroll({entry, 1, db::Money::fromUnits(900), "Oct-2025"}, true, ctx(), conn()));
        staff::postPayroll({entry, 2, db::Money::fromUnits(50), "Oct-2025"}, ctx(), conn());   // another employee
        staff::postPayroll({entry, 1, db::Money::fromUnits(70), "Sep-2025"}, ctx(), conn());   // another month
        // The amount replaces the standing one. The month must show 1000 alone, neither 900 beside
        // 1000 nor a further pair for the difference of 100, and the two neighbours posted above
        // must keep their 50 and 70.
        QVERIFY(staff::restatePayroll({entry, 1, db::Money::fromUnits(1000), "Oct-2025"}, true, ctx(), conn()));
        QCOMPARE(pairs("Oct-2025", 1), QStringList({"1000.00|0.00", "0.00|1000.00"}));
        QCOMPARE(pairs("Oct-2025", 2), QStringList({"50.00|0.00", "0.00|50.00"}));
        QCOMPARE(pairs("Sep-2025", 1), QStringList({"70.00|0.00", "0.00|70.00"}));

        // A pair posted twice (as a re-run used to) folds into one.
        staff::postPayroll({entry, 2, db::Money::fromUnits(50), "Oct-2025"}, ctx(), conn());
        // Two pairs of 50 stand for employee 2 at this point. Changing the amounts of both would
        // leave four lines, so the surplus pair has to go.
        QVERIFY(staff::restatePayroll({entry, 2, db::Money::fromUnits(60), "Oct-2025"}, true, ctx(), conn()));
        QCOMPARE(pairs("Oct-2025", 2), QStringList({"60.00|0.00", "0.00|60.00"}));

        // Nothing standing and nothing wanted: nothing written.
        QVERIFY(!staff::restatePayroll({entry, 3, db::Money(), "Oct-2025"}, false, ctx(), conn()));
        QVERIFY(pairs("Oct-2025", 3).isEmpty());
        // A payment is never restated.
        QVERIFY_THROWS_EXCEPTION(db::Error, staff::restatePayroll({PayrollEntry::SalaryPaymentCash, 1, db::Money::fromUnits(1), "Oct-2025"}, true, ctx(), conn()));
    }

    void advanceBalanceRunsInLineOrder() {
        // Lines inserted out of order, with wrong balances.
        conn().execute("insert into Advance (SNO, EID, Mont, Credit, Debit, Bal) values (3, 4, 'Mar-2025', 0, 300, 0),"
                       " (1, 4, 'Jan-2025', 1000, 0, 55), (2, 4, 'Feb-2025', 0, 300, 0), (1, 5, 'Jan-2025', 80, 0, 0)");
        // Credits raise the balance and debits lower it, in the order of SNO: 1000, then 1000 -
        // 300 = 700, then 700 - 300 = 400. The last figure is also the result. Taken in the order
        // of insertion, the first balance would have been -300.
        QCOMPARE(staff::RecalcAdvanceBalance(4), db::Money::fromUnits(400));
        db::Result r = conn().query("select SNO, Bal from Advance where EID = 4 order by SNO");
        QStringList bals;
        while (r.next()) bals << r.value(0).toString() + ':' + db::Money::fromVariant(r.value(1)).toString(0);
        QCOMPARE(bals, QStringList({"1:1000", "2:700", "3:400"}));
        QCOMPARE(staff::lastAdvanceBalance(4), db::Money::fromUnits(400));
        // His stored balance is 0 although his one line has a credit of 80. A recalculation that
        // reached beyond employee 4 would have made it 80.
        QCOMPARE(staff::lastAdvanceBalance(5), db::Money());   // his own ledger was not touched
        QCOMPARE(staff::RecalcAdvanceBalance(6), db::Money());   // no ledger
    }

    // Month 0 marks a text that must not parse; its year is then not looked at.
    void salaryMonthText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::newRow("plain") << "Oct-2015" << 10 << 2015;
        QTest::newRow("case of the name is free") << "dec-2025" << 12 << 2025;
        QTest::newRow("blanks around") << " Jan-2026 " << 1 << 2026;
        QTest::newRow("full name") << "October-2015" << 0 << 0;
        QTest::newRow("two-digit year") << "Oct-15" << 0 << 0;
        QTest::newRow("month number") << "10-2015" << 0 << 0;
        QTest::newRow("not a month") << "Abc-2015" << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
    }
    void salaryMonthText() {
        QFETCH(QString, text);
        QFETCH(int, month);
        QFETCH(int, year);
        const std::optional<staff::SalaryMonth> parsed = staff::parseSalaryMonth(text);
        QCOMPARE(parsed.has_value(), month != 0);
        // A refused text has no value to read, so the row ends here before the optional is
        // dereferenced.
        if (!parsed) return;
        QCOMPARE(parsed->month, month);
        QCOMPARE(parsed->year, year);
        // The text made from a parsed month must parse to the same month again, so " Jan-2026 "
        // and "dec-2025" also come out in a form that can be stored and read back.
        QCOMPARE(staff::parseSalaryMonth(parsed->text()), parsed);
    }

    // The pay for some days is amount x days / 30, rounded to whole units with a half going away
    // from zero. 1001 for 15 days is 500.5 and gives 501, and -1001 gives -501. Days above 30 are
    // paid too: 30000 for 31 days is 31000.
    void nextMonthAndPayForDays() {
        QCOMPARE(staff::NextSalaryMonth(12, 2025).text(), QStringLiteral("Jan-2026"));
        QCOMPARE(staff::NextSalaryMonth(1, 2026).text(), QStringLiteral("Feb-2026"));
        QCOMPARE(staff::payForDays(db::Money::fromUnits(1001), 15), db::Money::fromUnits(501));
        QCOMPARE(staff::payForDays(db::Money::fromUnits(1003), 15), db::Money::fromUnits(502));   // 501.5 up as well
        QCOMPARE(staff::payForDays(db::Money::fromUnits(1000), 14), db::Money::fromUnits(467));   // 466.67
        QCOMPARE(staff::payForDays(db::Money::fromUnits(30000), 31), db::Money::fromUnits(31000));
        QCOMPARE(staff::payForDays(db::Money::fromUnits(-1001), 15), db::Money::fromUnits(-501));
    }

    void openMonthAndBankBalance() {
        QCOMPARE(staff::openSalaryMonth(), QString());
        // Clos 0 marks the open month, so October is found and the closed September passed over.
        conn().execute("insert into MonthCrt (SNO, Mont, Yr, MonthNo, Clos) values (1, 'Sep-2025', 2025, 9, 1), (2, 'Oct-2025', 2025, 10, 0)");
        QCOMPARE(staff::openSalaryMonth(), QStringLiteral("Oct-2025"));
        // The amount goes to the credit of bank 5, and a bank's balance is its debits less its
        // credits: 0 - 1234.56 = -1234.56. The payment below goes to bank 6, so each bank must
        // count its own lines alone.
        staff::PostAdvancePayment(true, db::Money::fromCents(123456), 1, 5, ctx(), conn());
        staff::PostSalaryPayment(PayrollEntry::SalaryPaymentBank, db::Money::fromUnits(200), 1, "Oct-2025", 6, ctx(), conn());
        QCOMPARE(staff::bankBalance(5), db::Money::fromCents(-123456));
        QCOMPARE(staff::bankBalance(6), db::Money::fromUnits(-200));
        QCOMPARE(staff::bankBalance(7), db::Money());
        // The text shows whole units, rounded and not cut off: -1234.56 becomes -1235.
        QCOMPARE(staff::bankBalanceText(db::Money::fromCents(-123456)), QStringLiteral("Balance Rs. : -1235"));
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The moc file is included below because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestPayrollPosting)
#include "tst_payrollposting.moc"
