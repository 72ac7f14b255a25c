// Salary payments and adjustments as a person makes them: the employee found among the open
// month's rows, the days and figures recomputed (rounded as at generation), each kind of
// payment and deduction with its pair, the accrual restated, Save once per payment and never
// without a row, two desks paying at once, and the salary slip.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <optional>

#include "frame/core/session.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/connection.h"
#include "platform/report/preview.h"
#include "staff/salaryadjust.h"
#include "staff/salarypaymentsave.h"
#include "staff/salaryrun.h"
#include "support/deskrace.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/typingways.h"
#include "support/workstation.h"
#include "closescreens.h"
#include "screenlookup.h"
#include "payrollseed.h"

using frame::Right;
using payrolltest::unitRows;
using testsupport::child;
using testsupport::click;
using testsupport::type;
using stafftest::grant;
using stafftest::shownScreen;
using stafftest::shownText;

namespace {

db::Connection &conn() { return db::mainConnection(); }
// The month that init generates for every test. It has to agree with the workstation's day, as the
// screen offers the open month by itself.
const QString Month = QStringLiteral("Mar-2024");

// Shown and active, so that leaving a box moves the focus as the Tab key would.
QWidget *openDesk() {
    QWidget *screen = frame::openScreen(QStringLiteral("frmSalaryAdj"));
    QApplication::setActiveWindow(screen->window());
    return screen;
}

// Typing alone finds nobody: Return starts the search. Tests that need a number standing in the
// box without being found use type() or replaceText() instead.
void enter(QWidget *screen, const QString &box, const QString &typed) {
    type(screen, box, typed);
    QTest::keyClick(child<QLineEdit>(screen, box), Qt::Key_Return);
}

// Types into a box and leaves it, as the Tab key would.
void typeAndLeave(QWidget *screen, const QString &box, const QString &typed) {
    // The box takes the focus first, so that moving it to Text2 is a real leaving of this box. The
    // helper therefore does not serve for Text2 itself. Text23 needs no leaving: its effect on
    // Text18 is read straight after typing.
    auto *edit = child<QLineEdit>(screen, box);
    edit->setFocus();
    type(screen, box, typed);
    child<QLineEdit>(screen, "Text2")->setFocus();
}

}  // namespace

// Every test starts from a generated March with three paid employees, so a screen can load a row
// at once. Expected results are compared in three places that must agree: the boxes, the
// MonthSalary row, and the AccTransactions lines. Among those lines LOC 13 is the month's accrual,
// 14 the payments and deductions made here, and 16 the recovery of advances.
class TestFrmSalaryAdj : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;   // today is 5 March 2024
    // Numbers are given in the order of adding, starting at 1 in a fresh database. Some tests type
    // them as literals, "1" for Zara and "3" for Bilal, so the order of the calls in init must
    // stay.
    qint64 zara = 0, amina = 0, bilal = 0, aminaKhan = 0;

private slots:
    // The order matters. The user number is set before fromSession() is called, as posted lines
    // are checked for UID 6. The employees are added before the month is generated, because the
    // run makes rows for those it finds with a salary structure. A failed check here makes QTest
    // skip the test function.
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        grant({Right::StaffSalaryPayments});
        frame::session().userId = 6;
        stafftest::seedMasters();
        zara = stafftest::addEmployee("Zara Bibi");                    // no salary structure: no row in the month
        amina = payrolltest::addPaidEmployee("Amina Bibi", 1001);
        // Bilal is the employee most tests pay: 20000 for the month and 500 on top make the total
        // of 20500 from which the expected balances below are worked out.
        bilal = payrolltest::addPaidEmployee("Bilal", 20000, 0, 500);
        aminaKhan = payrolltest::addPaidEmployee("Amina Khan", 15000);
        conn().execute("insert into Bank (BSNO, Name) values (12, 'City Bank')");
        QVERIFY(staff::GenerateSalary(Month, frame::SaveContext::fromSession(), conn()).isSaved());
    }
    void cleanup() {
        ws.reset();
        stafftest::closeScreens();
    }

    void theMenuOpensItOnTheOpenMonth() {
        ws->actAs(1, {Right::StaffSalaryPayments});
        ws->main()->entry("mnuSalPay")->trigger();
        QWidget *shown = shownScreen("frmSalaryAdj");
        QVERIFY(shown);
        QCOMPARE(shown->windowTitle(), QStringLiteral("Salary Adjustment"));
        QCOMPARE(shownText(shown, "Text1"), Month);
    }

    void findingTheEmployee_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("loaded");       // the name loaded; empty when none
        QTest::addColumn<QStringList>("listed");   // the search grid's names
        // The number is typed as text into the same box as a name, so the one box serves both ways
        // of searching.
        QTest::newRow("his number") << "3" << "Bilal" << QStringList{};
        // "Bibi" is part of both Zara's and Amina's names, and Zara comes first in the register.
        // She has no row in the month, so one match is left and it is loaded without a list.
        QTest::newRow("a part matching one row; an earlier register entry matching it has none")
            << "Bibi" << "Amina Bibi" << QStringList{};
        // "mina" stands inside the names and not at their start, so this row also shows that any
        // part of a name will do.
        QTest::newRow("a part of several rows: active staff by name") << "mina" << "" << QStringList{"Amina Bibi", "Amina Khan"};
        QTest::newRow("nobody") << "Qasim" << "" << QStringList{};
        QTest::newRow("an employee without a row in the month") << "1" << "" << QStringList{};
    }
    void findingTheEmployee() {
        QFETCH(QString, typed);
        QFETCH(QString, loaded);
        QFETCH(QStringList, listed);
        QWidget *screen = openDesk();
        enter(screen, "Text2", typed);
        QCOMPARE(shownText(screen, "Text3"), loaded);
        auto *grid = child<frame::FlexGrid>(screen, "MSS");
        // The list appears for several matches alone. With one match or none it stays hidden, and
        // Text3 tells the two apart: a name or nothing.
        QCOMPARE(grid->isVisible(), !listed.isEmpty());
        QStringList names;
        if (grid->isVisible())
            for (int r = 1; r < grid->Rows(); ++r) names << grid->TextMatrix(r, 2);
        QCOMPARE(names, listed);
        if (!listed.isEmpty()) {
            // Row 1 is the first name under the headings, so row 2 is Amina Khan. Return in the
            // grid loads her row and puts the list away.
            grid->setRow(2);
            QTest::keyClick(grid, Qt::Key_Return);
            QCOMPARE(shownText(screen, "Text2"), QString::number(aminaKhan));
            QCOMPARE(shownText(screen, "Text3"), QStringLiteral("Amina Khan"));
            QCOMPARE(shownText(screen, "Text14"), QStringLiteral("15000"));
            QVERIFY(!grid->isVisible());
        }
    }

    void theLoadedRow() {
        // The advance is put in after the month was generated, so nothing of it has been
        // recovered: the month's total stays 20500 while the amount owed reads 900.
        conn().execute("insert into Advance (SNO, EID, Mont, Dat, Credit, Debit, Bal, UID) values (1, ?, 'Jan-2024', '2024-01-02', 900, 0, 900, 1)", {bilal});
        QWidget *screen = openDesk();
        enter(screen, "Text2", QString::number(bilal));
        // The order follows the sum: 30 days of 20000 give 20000, with 500 added 20500. Nothing is
        // deducted or paid, so the balance is 20500 too. The last box is the advance still owed.
        const QStringList boxes{"Text3", "Text21", "Text13", "Text4", "Text14", "Text5", "Text6", "Text12", "Text15", "Text16", "Text17", "Text18", "Text22"};
        QStringList shown;
        for (const QString &b : boxes) shown << shownText(screen, b);
        QCOMPARE(shown.join(u'|'), QStringLiteral("Bilal|Registrar|Medical|30|20000|20000|500|20500|0|20500|0|20500|900"));
    }

    void daysAndFiguresAreRecomputed() {
        QWidget *screen = openDesk();
        enter(screen, "Text2", QString::number(amina));
        // Half of 30 days at 1001 is 500.5, hence a pay of 501. The 100 entered next is added to
        // the rounded pay, so total and balance become 601.
        typeAndLeave(screen, "Text4", "15");
        QCOMPARE(shownText(screen, "Text5"), QStringLiteral("501"));   // 500.5 rounds away from zero, as the run does
        QCOMPARE(shownText(screen, "Text12"), QStringLiteral("501"));
        typeAndLeave(screen, "Text6", "100");
        QCOMPARE(shownText(screen, "Text12"), QStringLiteral("601"));
        QCOMPARE(shownText(screen, "Text16"), QStringLiteral("601"));
        QCOMPARE(shownText(screen, "Text18"), QStringLiteral("601"));

        // Emptied so that the message read next can come only from the days entered below.
        ws->ui.messages.clear();
        // 32 is cut back to 31 and the person is told. The pay is left at the 501 worked out for
        // 15 days, so the row saved below holds 31 days beside 501.
        typeAndLeave(screen, "Text4", "32");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Days more than 31 can not be enter. Please adjust in Previous Credit Section."));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Days"));
        QCOMPARE(shownText(screen, "Text4"), QStringLiteral("31"));
        QCOMPARE(shownText(screen, "Text5"), QStringLiteral("501"));   // not recomputed

        // Saved without a payment: the row keeps the parts its Total and Bal were worked out from.
        click(screen, "Command1");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Salary Editting Saved"));
        QCOMPARE(unitRows("select Dys, Pay, PrevC, Total, Paid, Bal from MonthSalary where EID = ?", {amina}),
                 QStringList({"31|501|100|601|0|601"}));
        // The run had accrued 1001 for her. Save restates that as one pair of 601, so the account
        // lines match the row's new total and no correcting pair is added.
        QCOMPARE(unitRows("select AccTID, DR, CR, PRNo from AccTransactions where PerID = ? order by TrID", {amina}),
                 QStringList({"138|601|0|Mar-2024", "137|0|601|Mar-2024"}));
        QVERIFY(child<QPushButton>(screen, "Command1")->isEnabled());   // nothing was paid
    }

    // A payment lowers the balance, a deduction raises it: 20500 - 1000 is 19500, while a
    // deduction is kept as Paid -1000 and gives 20500 + 1000, that is 21500. Each case also posts
    // two lines of equal debit and credit, compared in the order they were written.
    void paymentsAsATable_data() {
        QTest::addColumn<bool>("deduction");
        QTest::addColumn<bool>("other");   // bank cheque, or credit for a deduction
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("row");      // Paid|Bal
        QTest::addColumn<QStringList>("pair"); // AccTID|RefID|PerID|RSNO|DR|CR|PRNo|Description
        QTest::newRow("payment, cash") << false << false << "19500" << "1000|19500"
                                       << QStringList{"137|107|3|3|1000|0|Mar-2024|Salary due debited for Cash",
                                                      "107|137|3|3|0|1000|Mar-2024|Cash Credited for Salary due"};
        // The bank's line carries the bank's number 12 as PerID and the employee's line carries 3.
        // RSNO is 3 on both, so the bank line still leads back to the employee.
        QTest::newRow("payment, bank: the bank is the party") << false << true << "19500" << "1000|19500"
                                                             << QStringList{"130|137|12|3|0|1000|Mar-2024|Bank Credited for Salary due",
                                                                            "137|130|3|3|1000|0|Mar-2024|Salary due Debited for Bank"};
        QTest::newRow("deduction, cash") << true << false << "21500" << "-1000|21500"
                                         << QStringList{"107|137|3|3|1000|0|Mar-2024|cash debited for Salary to pay",
                                                        "137|107|3|3|0|1000|Mar-2024|Salary due Credited for Cash"};
        QTest::newRow("deduction, credit") << true << true << "21500" << "-1000|21500"
                                           << QStringList{"138|137|3|3|1000|0|Mar-2024|Salary debited for Salary to pay",
                                                          "137|138|3|3|0|1000|Mar-2024|Salary due Credited for Salary"};
    }
    void paymentsAsATable() {
        QFETCH(bool, deduction);
        QFETCH(bool, other);
        QFETCH(QString, preview);
        QFETCH(QString, row);
        QFETCH(QStringList, pair);
        // The expected pairs have the number 3 written out. Should init ever number the employees
        // differently, this stops the test with a clear reason.
        QCOMPARE(bilal, qint64(3));
        QWidget *screen = openDesk();
        enter(screen, "Text2", "3");
        // The second mode button has two meanings. For a payment it is the bank cheque, with the
        // list of banks; for a deduction it reads "Credit" and the list is hidden.
        auto *bankOption = child<QRadioButton>(screen, "Option4");
        if (deduction) {
            click(screen, "Option2");
            QCOMPARE(bankOption->text(), QStringLiteral("Credit"));
            QVERIFY(!child<QComboBox>(screen, "Combo1")->isVisible());
        }
        if (other) click(screen, "Option4");
        type(screen, "Text23", "1000");
        // The new balance is shown before Save. The row read after Save must hold the same figure.
        QCOMPARE(shownText(screen, "Text18"), preview);
        click(screen, "Command1");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Salary Editting Saved"));
        QCOMPARE(unitRows("select Paid, Bal from MonthSalary where EID = 3"), QStringList{row});
        QCOMPARE(shownText(screen, "Text17"), row.section(u'|', 0, 0));
        QCOMPARE(unitRows("select AccTID, RefID, PerID, RSNO, DR, CR, PRNo, Description from AccTransactions where LOC = 14 order by TrID"), pair);
        // Two lines means that both halves of the pair carry these values, with UID 6 taken from
        // the session set in init.
        QCOMPARE(unitRows("select count(*) from AccTransactions where LOC = 14 and RNDT = '0' and SnID = 0 and InvNo = 0 and UID = 6"),
                 QStringList({"2"}));
        // The month's accrual stays one pair.
        QCOMPARE(unitRows("select count(*), sum(DR) from AccTransactions where LOC = 13 and PerID = 3"), QStringList({"2|20500"}));
        // One payment per load: Save waits for the next reset.
        QVERIFY(!child<QPushButton>(screen, "Command1")->isEnabled());
        click(screen, "Command3");
        QVERIFY(child<QPushButton>(screen, "Command1")->isEnabled());
    }

    // The bank the cheque is drawn on, deleted at another desk after it was picked: nothing is
    // paid, the row stays as it was and the list no longer offers the bank.
    void aBankDeletedMeanwhileIsNamed() {
        QWidget *screen = openDesk();
        enter(screen, "Text2", QString::number(bilal));
        click(screen, "Option4");
        // The bank is already chosen when the bank mode is clicked, with its number in front of
        // the name. The refusal below names it by the same two parts.
        QCOMPARE(child<QComboBox>(screen, "Combo1")->currentText(), QStringLiteral("12      City Bank"));
        type(screen, "Text23", "1000");
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        // The screen filled its list before this, so it still offers bank 12 and Save is the first
        // to notice that it has gone.
        second.execute("delete from Bank where BSNO = 12");
        click(screen, "Command1");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Bank 12 City Bank does not exist: another desk deleted it. Nothing was saved."));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(unitRows("select Paid from MonthSalary where EID = ?", {bilal}), QStringList({"0"}));
        QCOMPARE(unitRows("select count(*) from AccTransactions where LOC = 14"), QStringList({"0"}));
        // The list is read again as part of the refusal. Bank 12 was the only one, so it is now
        // empty.
        QCOMPARE(child<QComboBox>(screen, "Combo1")->count(), 0);
    }

    // A number put over the loaded employee's, by whatever way, is nobody until found: Save
    // pays neither the employee loaded nor the one under the number shown.
    void aNumberPutOverTheLoadedOneIsPaidNothing_data() {
        // Each row is one way of replacing the text of a box, so the rule is tested for all the
        // ways replacingWays() gives and the row name tells which one failed.
        QTest::addColumn<testsupport::Typing>("typing");
        for (const auto &[way, typing] : testsupport::replacingWays()) QTest::newRow(way) << typing;
    }
    void aNumberPutOverTheLoadedOneIsPaidNothing() {
        QFETCH(testsupport::Typing, typing);
        QWidget *screen = openDesk();
        enter(screen, "Text2", QString::number(bilal));
        type(screen, "Text23", "1000");
        // No Return follows, so the box shows Amina's number while Bilal's row was the one loaded.
        // Paying either of them here would be a guess.
        testsupport::replaceText(child<QLineEdit>(screen, "Text2"), typing, QString::number(amina));
        click(screen, "Command1");
        QCOMPARE(unitRows("select Paid from MonthSalary where EID in (?, ?)", {bilal, amina}), QStringList({"0", "0"}));
        QCOMPARE(unitRows("select count(*) from AccTransactions where LOC = 14"), QStringList({"0"}));
        // Found again, the number is his.
        QTest::keyClick(child<QLineEdit>(screen, "Text2"), Qt::Key_Return);
        type(screen, "Text23", "1000");
        click(screen, "Command1");
        QCOMPARE(unitRows("select Paid from MonthSalary where EID = ?", {amina}), QStringList({"1000"}));
    }

    // The kind and the mode are two sets of options: a second click on the chosen "Deduction"
    // keeps it, and the credit deduction is what Save posts, not a bank payment.
    void theChosenDeductionClickedAgainStaysChosen() {
        QWidget *screen = openDesk();
        enter(screen, "Text2", QString::number(bilal));
        click(screen, "Option2");
        click(screen, "Option4");
        // The click that could go wrong: if both pairs of options formed one group, choosing
        // "Credit" would have released "Deduction", and clicking it again would release "Credit".
        click(screen, "Option2");
        QVERIFY(child<QRadioButton>(screen, "Option2")->isChecked());
        QVERIFY(!child<QRadioButton>(screen, "Option1")->isChecked());
        QVERIFY(child<QRadioButton>(screen, "Option4")->isChecked());
        QCOMPARE(child<QRadioButton>(screen, "Option4")->text(), QStringLiteral("Credit"));
        type(screen, "Text23", "100");
        click(screen, "Command1");
        QCOMPARE(unitRows("select Paid, Bal from MonthSalary where EID = ?", {bilal}), QStringList({"-100|20600"}));
        // Account 138 against 137 marks the credit deduction. A bank payment would have posted 130
        // and 137, with the amount paid as +100.
        QCOMPARE(unitRows("select AccTID, RefID, PerID, DR, CR from AccTransactions where LOC = 14 order by TrID"),
                 QStringList({"138|137|3|100|0", "137|138|3|0|100"}));
    }

    void saveWithoutARowDoesNothing() {
        QWidget *screen = openDesk();
        // The name matches nobody, so no row is loaded although an amount can still be typed.
        enter(screen, "Text2", "Qasim");
        type(screen, "Text23", "500");
        click(screen, "Command1");
        // Neither an error nor "Saved" is shown: with no row, Save ends without a word, and the
        // counts below show that nothing was written.
        QVERIFY(ws->ui.messages.isEmpty());
        QCOMPARE(unitRows("select count(*) from AccTransactions where LOC = 14"), QStringList({"0"}));
        QCOMPARE(unitRows("select sum(Paid) from MonthSalary"), QStringList({"0"}));
    }

    // Two desks paying from one read of the row: the second waits for the first, then finds
    // the row paid meanwhile and writes nothing.
    void twoDesksPayingFromOneReadOnlyTheFirstCounts() {
        // Both desks work from this single read, which is what makes the second payment stale.
        // Bilal has a row from init, so there is a value to take.
        const staff::SalaryFigures read = *staff::SalaryAdjustStore().monthRow(bilal, Month);
        // The same figures are given in both places, so no part of the salary is edited and the
        // payment is the only change to the row.
        staff::SalarySave pay{bilal, Month, read, read, db::Money::fromUnits(300), staff::PayrollEntry::SalaryPaymentCash, 0};
        const frame::SaveContext ctx = frame::SaveContext::fromSession();
        QString secondRefused;
        // The first function saves on the main connection, the second on the connection handed to
        // it. The result tells whether the second really had to wait; without that check, two
        // saves that merely followed one another would pass as a race.
        const bool waited = testsupport::raceTwoDesks([&] { QVERIFY(staff::saveSalaryPayment(pay, ctx, conn()).isSaved()); },
                                                      [&](db::Connection &c) {
                                                          staff::SalarySave more = pay;
                                                          more.amount = db::Money::fromUnits(200);
                                                          const auto outcome = staff::saveSalaryPayment(more, ctx, c);
                                                          // The text is kept and compared after the race, on
                                                          // the test's own level: a failing QCOMPARE inside
                                                          // the lambda would only leave the lambda.
                                                          if (outcome.refusal()) secondRefused = outcome.refusal()->text;
                                                      });
        QVERIFY(waited);
        QCOMPARE(secondRefused, staff::salaryChangedMessage(Month));
        // Only the first 300 counts: 20500 - 300 is 20200. Had both counted, the row would read
        // 500|20000.
        QCOMPARE(unitRows("select Paid, Bal from MonthSalary where EID = ?", {bilal}), QStringList({"300|20200"}));
        QCOMPARE(unitRows("select count(*) from AccTransactions where LOC = 14"), QStringList({"2"}));
    }

    // A deduction in advance changed on the month is the deduction the row keeps and the
    // advance recovers: the month's ledger line and its 140 pair follow it, never past what is
    // owed, and every reader of the month adds up.
    void theDeductionSavedIsTheDeductionRecovered_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("dadv");        // kept on the month
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("owed");        // the advance ledger's last balance
        QTest::addColumn<QStringList>("ledger");  // the month's recovery lines: Debit|Bal
        QTest::addColumn<QString>("recovered");   // the 140 line of the month's recovery pair
        // 100 in place of 300 makes the total 20500 - 100 = 20400 and leaves 1000 - 100 = 900
        // owed.
        QTest::newRow("lowered") << "100" << "100" << "20400" << "900" << QStringList{"100|900"} << "100";
        // With nothing recovered the month's ledger line is gone and the full 1000 is owed again.
        // The account pair stays, at 0.
        QTest::newRow("none: the line goes") << "0" << "0" << "20500" << "1000" << QStringList{} << "0";
        // The deduction stops at the 1000 owed, though 1500 was typed. The total is therefore
        // 19500 and not 19000, and the ledger ends at 0.
        QTest::newRow("more than is owed") << "1500" << "1000" << "19500" << "0" << QStringList{"1000|0"} << "1000";
    }
    void theDeductionSavedIsTheDeductionRecovered() {
        QFETCH(QString, typed);
        QFETCH(QString, dadv);
        QFETCH(QString, total);
        QFETCH(QString, owed);
        QFETCH(QStringList, ledger);
        QFETCH(QString, recovered);
        // Bilal owes an advance of 1000 recovered at 300 a month; the month is generated again.
        payrolltest::addAdvance(bilal, 1, 1000, QStringLiteral("Feb-2024"));
        // The run takes the deduction from the salary structure, so it is set there before the
        // month is generated again. The row then has 300 deducted and a total of 20200.
        conn().execute("update PayRoll set Dadv = 300 where EID = ?", {bilal});
        QVERIFY(staff::GenerateSalary(Month, frame::SaveContext::fromSession(), conn()).isSaved());
        QCOMPARE(unitRows("select Dadv, Total from MonthSalary where EID = ?", {bilal}), QStringList({"300|20200"}));

        QWidget *screen = openDesk();
        enter(screen, "Text2", QString::number(bilal));
        QCOMPARE(shownText(screen, "Text22"), QStringLiteral("700"));
        typeAndLeave(screen, "Text8", typed);
        click(screen, "Command1");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Salary Editting Saved"));

        QCOMPARE(unitRows("select Dadv, Total, Bal from MonthSalary where EID = ?", {bilal}), QStringList{dadv + '|' + total + '|' + total});
        QCOMPARE(unitRows("select Debit, Bal from Advance where EID = ? and Mont = ?", {bilal, Month}), ledger);
        // Each ledger line carries the running balance, so the line with the highest SNO tells
        // what is owed now. When the month's line has gone, that is the line of the advance
        // itself.
        QCOMPARE(unitRows("select Bal from Advance where EID = ? order by SNO desc limit 1", {bilal}), QStringList{owed});
        QCOMPARE(unitRows("select AccTID, DR, CR from AccTransactions where LOC = 16 and PerID = ? order by TrID", {bilal}),
                 QStringList({"107|" + recovered + "|0", "140|0|" + recovered}));
        // The salary due to him follows the new total, as the deduction is no longer part of what
        // he is to be paid.
        QCOMPARE(unitRows("select CR from AccTransactions where LOC = 13 and AccTID = 137 and PerID = ?", {bilal}), QStringList{total});
        // The screen shows the month as stored, and so does the next load.
        for (int pass = 0; pass < 2; ++pass) {
            // The first pass checks the boxes as Save left them, then resets and loads the row.
            // The second checks what that load shows, and its own reload leaves Bilal on the
            // screen for the slip below.
            QCOMPARE(shownText(screen, "Text8"), dadv);
            QCOMPARE(shownText(screen, "Text12"), total);
            QCOMPARE(shownText(screen, "Text22"), owed);
            click(screen, "Command3");
            enter(screen, "Text2", QString::number(bilal));
        }
        // The slip adds up.
        click(screen, "Command2");
        report::PreviewWindow *preview = report::previewWindow("rptEmpSSlip");
        QVERIFY(preview);
        const report::Document &doc = preview->document();
        // The data rows hold plain numbers while the slip prints them grouped: "20400" becomes
        // "20,400". The locale is fixed to English so that the machine's settings do not change
        // the separator.
        const auto grouped = [](const QString &units) { return QLocale(QLocale::English).toString(units.toLongLong()); };
        QCOMPARE(doc.texts("Text17"), QStringList{"20,000"});
        QCOMPARE(doc.texts("Text21"), QStringList{grouped(dadv)});
        QCOMPARE(doc.texts("Text25"), QStringList{grouped(total)});
        QCOMPARE(doc.texts("Label40"), QStringList{grouped(owed)});

        // Generated again while open, the month is worked out from the structure once more.
        QVERIFY(staff::GenerateSalary(Month, frame::SaveContext::fromSession(), conn()).isSaved());
        // The structure still says 300, so the figure typed on the screen gives way to it. The
        // total, the ledger and the recovery pair all return to where they stood before the
        // change.
        QCOMPARE(unitRows("select Dadv, Total from MonthSalary where EID = ?", {bilal}), QStringList({"300|20200"}));
        QCOMPARE(unitRows("select Bal from Advance where EID = ? order by SNO desc limit 1", {bilal}), QStringList({"700"}));
        QCOMPARE(unitRows("select CR from AccTransactions where LOC = 16 and AccTID = 140 and PerID = ?", {bilal}), QStringList({"300"}));
    }

    // The row changed at another desk after this screen read it (generated again with a new
    // structure, paid, or its month closed and the next one generated): Save writes and posts
    // nothing, says so, and shows the month as it is stored.
    void aMonthChangedAtAnotherDeskIsRefused_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("shown");       // Text1|Text14|Text5|Text12|Text17|Text18
        QTest::addColumn<QString>("payments");    // LOC 14 lines
        QTest::addColumn<QString>("payable");     // account 137 for him
        // The new pay of 24000 with the 500 makes 24500, all of it due.
        QTest::newRow("generated again after a raise") << "regenerated" << false << "Mar-2024|24000|24000|24500|0|24500" << "0" << "24500";
        // 5000 was paid elsewhere, so 15500 is left and the two payment lines are that desk's. The
        // 4000 typed here would have added two more.
        QTest::newRow("paid") << "paid" << false << "Mar-2024|20000|20000|20500|5000|15500" << "2" << "15500";
        // The screen stays on March after the refusal, with its stored figures. The payable covers
        // both months: 20500 for March and 20500 for April make 41000.
        QTest::newRow("closed, the next month generated") << "closed" << true << "Mar-2024|20000|20000|20500|0|20500" << "0" << "41000";
    }
    void aMonthChangedAtAnotherDeskIsRefused() {
        QFETCH(QString, meanwhile);
        QFETCH(bool, closed);
        QFETCH(QString, shown);
        QFETCH(QString, payments);
        QFETCH(QString, payable);
        QWidget *screen = openDesk();
        enter(screen, "Text2", QString::number(bilal));
        // Typed before the other desk acts, so the amount rests on the figures this screen read
        // earlier.
        type(screen, "Text23", "4000");

        frame::SaveContext other = frame::SaveContext::fromSession();
        if (meanwhile == QLatin1String("regenerated")) {
            conn().execute("update PayRoll set Pay = 24000 where EID = ?", {bilal});
            QVERIFY(staff::GenerateSalary(Month, other, conn()).isSaved());
        } else if (meanwhile == QLatin1String("paid")) {
            const staff::SalaryFigures read = *staff::SalaryAdjustStore().monthRow(bilal, Month);
            QVERIFY(staff::saveSalaryPayment({bilal, Month, read, read, db::Money::fromUnits(5000), staff::PayrollEntry::SalaryPaymentCash, 0},
                                             other, conn())
                        .isSaved());
        } else {
            // March has to be closed before April can be generated, and the run is given a day in
            // April to go with its month.
            QVERIFY(staff::SalaryRunStore().CloseMonth(Month));
            other.day = QDate(2024, 4, 5);
            QVERIFY(staff::GenerateSalary("Apr-2024", other, conn()).isSaved());
        }
        // Taken after the other desk's work and before the click, so any difference found later
        // was made by this Save.
        const QStringList before = unitRows("select Mont, Paid, PrevT, Bal from MonthSalary where EID = ? order by SNO", {bilal});

        click(screen, "Command1");
        // The two refusals differ: a closed month is named as closed, while any other change asks
        // for the row to be looked at as changed.
        QCOMPARE(ws->ui.lastMessage(), closed ? staff::salaryMonthClosedMessage(Month) : staff::salaryChangedMessage(Month));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Salary"));
        QCOMPARE(unitRows("select Mont, Paid, PrevT, Bal from MonthSalary where EID = ? order by SNO", {bilal}), before);
        QCOMPARE(unitRows("select count(*) from AccTransactions where LOC = 14"), QStringList{payments});
        // Credits less debits on account 137 are what is still due to him. The sum shows that the
        // refused Save moved nothing there, not even in the accrual.
        QCOMPARE(unitRows("select sum(CR) - sum(DR) from AccTransactions where AccTID = 137 and PerID = ?", {bilal}), QStringList{payable});
        QStringList boxes;
        for (const char *box : {"Text1", "Text14", "Text5", "Text12", "Text17", "Text18"}) boxes << shownText(screen, box);
        QCOMPARE(boxes.join(u'|'), shown);
        // The amount is cleared with the refusal, so a second click on Save cannot pay it on
        // figures the person has only just been shown.
        QCOMPARE(shownText(screen, "Text23"), QString());
    }

    void stepsThroughTheMonthsEmployees() {
        QWidget *screen = openDesk();
        // Stepping goes by employee number among those with a row: Amina Bibi, Bilal, Amina Khan.
        // Command6 moves on, Command5 moves back, and at either end the employee shown stays.
        enter(screen, "Text2", QString::number(amina));
        click(screen, "Command6");
        QCOMPARE(shownText(screen, "Text3"), QStringLiteral("Bilal"));
        click(screen, "Command6");
        QCOMPARE(shownText(screen, "Text3"), QStringLiteral("Amina Khan"));
        click(screen, "Command6");   // the month's last: stays
        QCOMPARE(shownText(screen, "Text2"), QString::number(aminaKhan));
        click(screen, "Command5");
        click(screen, "Command5");
        QCOMPARE(shownText(screen, "Text3"), QStringLiteral("Amina Bibi"));
        click(screen, "Command5");   // Zara has a lower number but no row in the month
        QCOMPARE(shownText(screen, "Text2"), QString::number(amina));
    }

    void theSalarySlip() {
        // A second month, so that the totals cover both.
        staff::SalaryRunStore run;
        // April is refused while March is open, so March is closed first. Both months then hold a
        // row for Bilal, and the screen opens on April.
        run.CloseMonth(Month);
        frame::SaveContext april = frame::SaveContext::fromSession();
        april.day = QDate(2024, 4, 5);
        QVERIFY(staff::GenerateSalary("Apr-2024", april, conn()).isSaved());
        // Entered for March and printed on April's slip, which shows that LbSec sums over the
        // months.
        conn().execute("insert into StaffSecurity (EID, Mont, Dat, Security, Paid) values (?, 'Mar-2024', '2024-03-05', 250, 0)", {bilal});
        conn().execute("insert into Advance (SNO, EID, Mont, Dat, Credit, Debit, Bal, UID) values (1, ?, 'Jan-2024', '2024-01-02', 900, 0, 900, 1)", {bilal});
        // The second line carries the running balance, 900 + 1000 = 1900. The slip must print this
        // last balance; adding up the two balances would give 2,800.
        conn().execute("insert into Advance (SNO, EID, Mont, Dat, Credit, Debit, Bal, UID) values (2, ?, 'Feb-2024', '2024-02-02', 1000, 0, 1900, 1)", {bilal});
        QWidget *screen = openDesk();
        QCOMPARE(shownText(screen, "Text1"), QStringLiteral("Apr-2024"));
        enter(screen, "Text2", QString::number(bilal));
        click(screen, "Command2");
        report::PreviewWindow *preview = report::previewWindow("rptEmpSSlip");
        QVERIFY(preview);
        const report::Document &doc = preview->document();
        QCOMPARE(doc.texts("Text2"), QStringList({"Bilal"}));
        QCOMPARE(doc.texts("Text15"), QStringList({"Apr-2024"}));
        QCOMPARE(doc.texts("Text25"), QStringList({"20,500"}));
        // The totals print in the details' format: whole rupees, grouped.
        QCOMPARE(doc.texts("LbPrc"), QStringList({"1,000"}));   // 500 in each of the two months
        QCOMPARE(doc.texts("LbSec"), QStringList({"250"}));
        QCOMPARE(doc.texts("Label40"), QStringList({"1,900"}));
        // One to three digits, then groups of exactly three after commas, with an optional minus.
        // "1,900" and "-100" match, while "1900" and "1,900.00" do not.
        const QRegularExpression grouped(QStringLiteral("^-?\\d{1,3}(,\\d{3})*$"));
        QStringList amounts{"LbPrc", "LbPOth", "LbDAd", "LbDOP", "LbOth", "LbSec", "Label40"};
        // Text15 prints the month, as checked above, so it cannot be held to the format for
        // amounts; Text16 is left out along with it.
        for (int box = 14; box <= 27; ++box)
            if (box != 15 && box != 16) amounts << QStringLiteral("Text%1").arg(box);
        for (const QString &name : amounts)
            for (const QString &text : doc.texts(name)) QVERIFY2(grouped.match(text).hasMatch(), qPrintable(name + u' ' + text));
        QCOMPARE(doc.texts("Label12"), QStringList({"Salary Slip "}));

        // The number is typed without Return, while Bilal's slip was the last one printed.
        // Command2 goes by the number in the box, so it refuses 77 and does not print Bilal again.
        type(screen, "Text2", "77");
        click(screen, "Command2");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Employee does not exist with ID=77"));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Employee"));
    }
};

// Each test file has its own main() through this macro, so the two files are built as separate
// programs.
QTEST_MAIN(TestFrmSalaryAdj)
#include "tst_frmSalaryAdj.moc"
