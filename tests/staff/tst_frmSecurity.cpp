// The security deposits as a person keeps them: the employee found among present, departed or
// all staff (one match loads him, several fill the list to pick from), his ledger and balance,
// a refund refused unless below the balance (read again as it stands when saving), the
// question, the line stamped with the open month and nothing posted to the journal (the salary
// payable stays as the month left it), the rights, and the printed statement.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <optional>

#include "frame/core/session.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/money.h"
#include "platform/report/preview.h"
#include "staff/payrollposting.h"
#include "staff/securitysave.h"
#include "staff/securitystore.h"
#include "closescreens.h"
#include "screenlookup.h"
#include "payrollseed.h"
#include "staffseed.h"
#include "support/deskrace.h"
#include "support/postings.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/typingways.h"
#include "support/workstation.h"

using testsupport::child;
using testsupport::click;
using testsupport::type;
using R = frame::Right;
using stafftest::shownScreen;
using stafftest::shownText;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// Ali Raza (1, Registrar), Sara Khan (2, has left, Accountant), Salman Ali (3, Staff Nurse).
// Ali deposited 600 and 400 and was paid back nothing yet; Sara deposited 500.
void seedDeposits() {
    stafftest::seedMasters();
    stafftest::addEmployee("Ali Raza");
    stafftest::addEmployee("Sara Khan", 0, 2, 3, 4);
    stafftest::addEmployee("Salman Ali", 1, 1, 2, 3);
    auto deposit = [](int eid, const QString &month, const QDate &day, int amount) {
        conn().execute("insert into StaffSecurity (EID, Mont, Dat, Security, Paid) values (?, ?, ?, ?, 0)", {eid, month, day, amount});
    };
    deposit(1, "Jan-2024", QDate(2024, 1, 10), 600);
    deposit(1, "Feb-2024", QDate(2024, 2, 10), 400);
    deposit(2, "Jan-2024", QDate(2024, 1, 12), 500);
}

QWidget *openDeposits() {
    frame::OpenOptions options;
    options.modal = false;
    return frame::openScreen(QStringLiteral("frmSecurity"), options);
}

void find(QWidget *w, const QString &typed) {
    type(w, "Text1", typed);
    QTest::keyClick(child<QLineEdit>(w, "Text1"), Qt::Key_Return);
}

// The refund lines: EID, month, date, deposit, paid.
QStringList refundLines() {
    QStringList out;
    db::Result r = conn().query("select EID, Mont, Dat, Security, Paid from StaffSecurity where Paid <> 0 order by SecID");
    while (r.next())
        out << QStringList{r.value(0).toString(), r.value(1).toString(), db::toDate(r.value(2)).toString(Qt::ISODate),
                           db::Money::fromVariant(r.value(3)).toString(0), db::Money::fromVariant(r.value(4)).toString(0)}
                   .join('|');
    return out;
}

const report::Document *shownStatement() { return stafftest::shownReport(QStringLiteral("rptStaffSD")); }

}  // namespace

class TestFrmSecurity : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

private slots:
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));  // 5 March 2024
        frame::session().userId = 4;
        frame::session().rightFlags.set(R::StaffSalaryPayments, true);
        seedDeposits();
    }
    void cleanup() {
        ws.reset();
        stafftest::closeScreens();
    }

    void theMenuOpensTheScreen() {
        ws->actAs(4, {R::StaffSalaryPayments});
        ws->main()->entry("mnuStaffSecD")->trigger();
        QWidget *w = shownScreen("frmSecurity");
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Staff Security Details"));
        QVERIFY(ws->ui.messages.isEmpty());
    }

    void theSaleCounterOpensItModally() {
        ws->actAs(4, {R::PharmacySave, R::StaffSalaryPayments});
        QWidget *counter = frame::openScreen(QStringLiteral("frmInv"));
        QVERIFY(counter);
        auto *bar = child<QStatusBar>(counter, "SB1");
        QTest::mouseClick(bar, Qt::LeftButton);  // the first click hides the profit panels
        QTest::mouseClick(bar, Qt::LeftButton);
        QWidget *w = shownScreen("frmSecurity");
        QVERIFY(w);
        QVERIFY(w->isModal());
        QVERIFY(ws->ui.messages.isEmpty());
    }

    void theSearchFindsByStanding_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("loaded");       // the name loaded, or empty
        QTest::addColumn<QStringList>("listed");   // the names offered to pick from
        QTest::newRow("a number") << "Option1" << "1" << "Ali Raza" << QStringList{};
        QTest::newRow("one present match loads him") << "Option1" << "sa" << "Salman Ali" << QStringList{};
        QTest::newRow("left staff only") << "Option2" << "sa" << "Sara Khan" << QStringList{};
        QTest::newRow("a departed number is not present") << "Option1" << "2" << "" << QStringList{};
        QTest::newRow("all staff: several to pick from") << "Option3" << "sa" << "" << QStringList{"Salman Ali", "Sara Khan"};
        QTest::newRow("present: two named Ali") << "Option1" << "Ali" << "" << QStringList{"Ali Raza", "Salman Ali"};
        QTest::newRow("nobody") << "Option3" << "Zed" << "" << QStringList{};
        QTest::newRow("an underscore is an underscore") << "Option3" << "_" << "" << QStringList{};
    }
    void theSearchFindsByStanding() {
        QFETCH(QString, option);
        QFETCH(QString, typed);
        QFETCH(QString, loaded);
        QFETCH(QStringList, listed);
        QWidget *w = openDeposits();
        child<QRadioButton>(w, option)->click();
        find(w, typed);
        QCOMPARE(shownText(w, "Text2"), loaded);
        auto *list = child<frame::FlexGrid>(w, "MSS");
        QStringList offered;
        if (list->isVisible())
            for (int row = 1; row < list->Rows(); ++row) offered << list->TextMatrix(row, 2);
        QCOMPARE(offered, listed);
        QCOMPARE(child<QWidget>(w, "Command1")->isEnabled(), !loaded.isEmpty());
    }

    void aPickFromTheListLoadsTheAccount() {
        QWidget *w = openDeposits();
        child<QRadioButton>(w, "Option3")->click();
        find(w, "a");
        auto *list = child<frame::FlexGrid>(w, "MSS");
        QVERIFY(list->isVisible());
        list->setRow(1);  // Ali Raza
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
        QCOMPARE(shownText(w, "Text1"), QString("1"));
        QCOMPARE(shownText(w, "Text3"), QString("Registrar"));
        QCOMPARE(shownText(w, "Text4"), QString("1000"));
        QCOMPARE(shownText(w, "Text6"), QString("1000"));
        QCOMPARE(shownText(w, "Label3"), QString("1000"));
        QCOMPARE(shownText(w, "Label4"), QString("0"));
        auto *ledger = child<frame::FlexGrid>(w, "MSF");
        QCOMPARE(ledger->Rows(), 3);
        QCOMPARE(ledger->TextMatrix(1, 1), QString("Jan-2024"));
        QCOMPARE(ledger->TextMatrix(2, 3), QString("400"));
        QVERIFY(child<QWidget>(w, "Command1")->isEnabled());
    }

    void aRefundMustStayBelowTheBalance_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");  // empty: saved
        QTest::newRow("the whole balance") << "1000" << "Correct the amount please.";
        QTest::newRow("more than the balance") << "1500" << "Correct the amount please.";
        QTest::newRow("nothing typed") << "" << "Enter amount please.";
        QTest::newRow("zero") << "0" << "Enter amount please.";
        QTest::newRow("one unit less") << "999" << "";
    }
    void aRefundMustStayBelowTheBalance() {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        payrolltest::addMonth(1, "Feb-2024", 2024, 2, 1);
        payrolltest::addMonth(2, "Mar-2024", 2024, 3, 0);
        QWidget *w = openDeposits();
        find(w, "1");
        type(w, "Text5", typed);
        QCOMPARE(shownText(w, "Text6"), QString::number(1000 - typed.toInt()));
        QApplication::setActiveWindow(w->window());
        click(w, "Command1");
        if (!refusal.isEmpty()) {
            QCOMPARE(ws->ui.lastMessage(), refusal);
            QCOMPARE(ws->ui.messages.last().title, QString("Amount"));
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "Text5"));
            QCOMPARE(shownText(w, "Text5"), typed);
            QVERIFY(ws->ui.questions.isEmpty());
            QVERIFY(refundLines().isEmpty());
            QVERIFY(testsupport::postings({}, {}, {"AccTID"}).isEmpty());
            return;
        }
        QCOMPARE(ws->ui.questions.size(), 1);
        QCOMPARE(ws->ui.questions.last().text, QString("Do you want to save this record."));
        QCOMPARE(ws->ui.questions.last().title, QString("Save?"));
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(refundLines(), QStringList{"1|Mar-2024|2024-03-05|0|999"});
        QCOMPARE(child<frame::FlexGrid>(w, "MSF")->Rows(), 4);
        QCOMPARE(shownText(w, "Label4"), QString("999"));
        QVERIFY(testsupport::postings({}, {}, {"AccTID"}).isEmpty());  // the deposit's ledger is its own
        // The next load shows what is left.
        click(w, "Command2");
        find(w, "1");
        QCOMPARE(shownText(w, "Text4"), QString("1"));
    }

    void withoutAnOpenMonthTheLineIsStamped0() {
        payrolltest::addMonth(1, "Feb-2024", 2024, 2, 1);
        QWidget *w = openDeposits();
        QCOMPARE(shownText(w, "LbMonth"), QString("0"));
        find(w, "1");
        type(w, "Text5", "100");
        click(w, "Command1");
        QCOMPARE(refundLines(), QStringList{"1|0|2024-03-05|0|100"});
    }

    void answeringNoSavesNothing() {
        QWidget *w = openDeposits();
        find(w, "1");
        type(w, "Text5", "100");
        ws->ui.answers << ui::Answer::No;
        click(w, "Command1");
        QVERIFY(refundLines().isEmpty());
    }

    void theBalanceIsReadAgainWhenSaving() {
        QWidget *w = openDeposits();
        find(w, "1");
        QCOMPARE(shownText(w, "Text4"), QString("1000"));
        // Another desk pays 500 back meanwhile: 600 of the 1000 shown is now too much.
        const frame::SaveContext other = frame::SaveContext::fromSession();
        QVERIFY(staff::saveRefund({1, db::Money::fromUnits(500)}, other, conn()).isSaved());
        const frame::SaveOutcome<staff::SavedRefund> late = staff::saveRefund({1, db::Money::fromUnits(500)}, other, conn());
        QVERIFY(late.isRefused());
        QCOMPARE(late.refusal()->text, QString("Correct the amount please."));
        type(w, "Text5", "600");
        click(w, "Command1");
        QCOMPARE(ws->ui.lastMessage(), QString("Correct the amount please."));
        QCOMPARE(refundLines().size(), 1);
    }

    // After each save the screen shows what it stored: the balance left, equal to its ledger's
    // totals and the printed statement, and the month the line was stamped with, though
    // another month was open when the screen was loaded.
    void afterASaveTheScreenShowsWhatItStored() {
        stafftest::addEmployee("Ahmed Shah");  // EID 4
        conn().execute("insert into StaffSecurity (EID, Mont, Dat, Security, Paid) values (4, 'Jan-2024', ?, 2000, 0)", {QDate(2024, 1, 5)});
        payrolltest::addMonth(1, "Jan-2024", 2024, 1, 0);
        QWidget *w = openDeposits();
        find(w, "4");
        QCOMPARE(shownText(w, "LbMonth"), QString("Jan-2024"));
        QCOMPARE(shownText(w, "Text4"), QString("2000"));
        // January is closed and February opened at another desk meanwhile.
        conn().execute("update MonthCrt set Clos = 1");
        payrolltest::addMonth(2, "Feb-2024", 2024, 2, 0);

        type(w, "Text5", "500");
        click(w, "Command1");
        QCOMPARE(refundLines(), QStringList{"4|Feb-2024|2024-03-05|0|500"});
        QCOMPARE(shownText(w, "LbMonth"), QString("Feb-2024"));
        QCOMPARE(shownText(w, "Text4"), QString("1500"));
        QCOMPARE(shownText(w, "Text5"), QString("0"));
        QCOMPARE(shownText(w, "Text6"), QString("1500"));

        type(w, "Text5", "1200");
        QCOMPARE(shownText(w, "Text6"), QString("300"));
        click(w, "Command1");
        QCOMPARE(refundLines().size(), 2);
        QCOMPARE(shownText(w, "Text4"), QString("300"));
        QCOMPARE(shownText(w, "Text6"), QString("300"));
        QCOMPARE(shownText(w, "Label3"), QString("2000"));
        QCOMPARE(shownText(w, "Label4"), QString("1700"));
        QCOMPARE(child<frame::FlexGrid>(w, "MSF")->Rows(), 4);
        click(w, "Command3");
        const report::Document *doc = shownStatement();
        QVERIFY(doc);
        QCOMPARE(doc->texts("Label7"), QStringList{"300"});
        // The whole of what is left cannot go.
        type(w, "Text5", "300");
        click(w, "Command1");
        QCOMPARE(ws->ui.lastMessage(), QString("Correct the amount please."));
        QCOMPARE(refundLines().size(), 2);
    }

    // Another desk writes a line of the same deposit after the screen showed it: a refund typed
    // against the balance shown is refused though it would fit the new one, and the screen then
    // shows the balance as it stands, the typed amount kept; saved again, it goes through.
    void aRefundAgainstABalanceThatMovedIsRefused_data() {
        QTest::addColumn<QString>("otherDesk");
        QTest::addColumn<QString>("balance");
        QTest::newRow("a refund") << "insert into StaffSecurity (EID, Mont, Dat, Security, Paid) values (1, '0', '2024-03-05', 0, 100)"
                                  << "900";
        QTest::newRow("a deposit") << "insert into StaffSecurity (EID, Mont, Dat, Security, Paid) values (1, '0', '2024-03-05', 300, 0)"
                                   << "1300";
    }
    void aRefundAgainstABalanceThatMovedIsRefused() {
        QFETCH(QString, otherDesk);
        QFETCH(QString, balance);
        QWidget *w = openDeposits();
        find(w, "1");
        QCOMPARE(shownText(w, "Text4"), QString("1000"));
        type(w, "Text5", "500");
        conn().execute(otherDesk);
        const QStringList before = refundLines();
        QApplication::setActiveWindow(w->window());
        click(w, "Command1");
        QCOMPARE(ws->ui.lastMessage(),
                 QString("The security balance changed since it was shown: it is now %1. Nothing was saved; check the amount, please.").arg(balance));
        QCOMPARE(ws->ui.messages.last().title, QString("Amount"));
        QVERIFY(ws->ui.questions.isEmpty());
        QCOMPARE(refundLines(), before);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "Text5"));
        QCOMPARE(shownText(w, "Text4"), balance);
        QCOMPARE(shownText(w, "Text5"), QString("500"));
        QCOMPARE(shownText(w, "Text6"), QString::number(balance.toInt() - 500));
        QCOMPARE(child<frame::FlexGrid>(w, "MSF")->Rows(), 4);
        click(w, "Command1");
        QCOMPARE(refundLines().size(), before.size() + 1);
        QCOMPARE(shownText(w, "Text4"), QString::number(balance.toInt() - 500));
    }

    // The column keeps paisa: Ali's balance of 1000.50 shows in whole units, as the statement
    // prints it, and a refund is weighed against that figure read the same way; nothing having
    // changed, none is said to have. 1000.40 shows as 1000, which a refund of 1000 would empty.
    void aBalanceInPaisaIsWeighedAsItShows_data() {
        QTest::addColumn<int>("paisa");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");  // empty: saved
        QTest::addColumn<QString>("left");
        QTest::newRow("half of it") << 50 << "1001" << "500" << "" << "501";
        QTest::newRow("all but the paisa") << 50 << "1001" << "1000" << "" << "1";
        QTest::newRow("the figure shown") << 50 << "1001" << "1001" << "Correct the amount please." << "1001";
        QTest::newRow("the figure shown, rounded down") << 40 << "1000" << "1000" << "Correct the amount please." << "1000";
    }
    void aBalanceInPaisaIsWeighedAsItShows() {
        QFETCH(int, paisa);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QString, left);
        conn().execute("insert into StaffSecurity (EID, Mont, Dat, Security, Paid) values (1, 'Feb-2024', '2024-02-20', ?, 0)",
                       {db::Money::fromCents(paisa).toVariant()});
        QWidget *w = openDeposits();
        find(w, "1");
        QCOMPARE(shownText(w, "Text4"), shown);
        type(w, "Text5", typed);
        QApplication::setActiveWindow(w->window());
        click(w, "Command1");
        if (refusal.isEmpty()) {
            QCOMPARE(ws->ui.questions.size(), 1);
            QCOMPARE(refundLines(), QStringList{"1|0|2024-03-05|0|" + typed});
        } else {
            QCOMPARE(ws->ui.lastMessage(), refusal);
            QVERIFY(refundLines().isEmpty());
        }
        QCOMPARE(shownText(w, "Text4"), left);
    }

    // The save itself weighs the balance shown, inside its transaction: a line written between
    // the screen's own check and the save still refuses it.
    void theSaveWeighsTheBalanceShown() {
        const frame::SaveContext ctx = frame::SaveContext::fromSession();
        QVERIFY(staff::saveRefund({1, db::Money::fromUnits(100), db::Money::fromUnits(1000)}, ctx, conn()).isSaved());
        const frame::SaveOutcome<staff::SavedRefund> late = staff::saveRefund({1, db::Money::fromUnits(100), db::Money::fromUnits(1000)}, ctx, conn());
        QVERIFY(late.isRefused());
        QVERIFY(late.refusal()->text.startsWith("The security balance changed since it was shown: it is now 900."));
        QCOMPARE(refundLines().size(), 1);
    }

    void twoDesksRefundingOneDepositAtOnce() {
        // 600 twice out of 1000: whichever desk comes second finds 400 left and is refused.
        const staff::Refund refund{1, db::Money::fromUnits(600)};
        const frame::SaveContext ctx = frame::SaveContext::fromSession();
        bool firstSaved = false;
        frame::SaveOutcome<staff::SavedRefund> second;
        const bool waited = testsupport::raceTwoDesks([&] { firstSaved = staff::saveRefund(refund, ctx, conn()).isSaved(); },
                                                      [&](db::Connection &c) { second = staff::saveRefund(refund, ctx, c); });
        QVERIFY(firstSaved);
        QVERIFY(waited);
        QVERIFY(second.isRefused());
        QCOMPARE(second.refusal()->text, QString("Correct the amount please."));
        QCOMPARE(refundLines().size(), 1);
        QVERIFY(testsupport::postings({}, {}, {"AccTID"}).isEmpty());
    }

    // The refund is paid out of the deposit, not the salary: the employee's salary payable and
    // the journal stay as the month's accrual left them, and still agree with his salary row.
    void aRefundLeavesTheSalaryPayableAlone() {
        payrolltest::addMonth(1, "Mar-2024", 2024, 3, 0);
        payrolltest::addSalary(1, 1, "Mar-2024", 1, 1200, 1200, 0, 0, 1200);
        staff::PostSalaryAccrual(db::Money::fromUnits(1200), 1, "Mar-2024", frame::SaveContext::fromSession(), conn());
        const QStringList journal = testsupport::postings({}, {}, {"LOC", "AccTID", "RefID", "PerID", "DR", "CR", "PRNo"});
        const auto salaryPayable = [] {
            return payrolltest::unitRows("select sum(CR) - sum(DR) from AccTransactions where AccTID = 137 and PerID = 1");
        };
        QCOMPARE(salaryPayable(), QStringList{"1200"});

        QWidget *w = openDeposits();
        find(w, "1");
        type(w, "Text5", "500");
        click(w, "Command1");
        QCOMPARE(refundLines(), QStringList{"1|Mar-2024|2024-03-05|0|500"});
        QCOMPARE(testsupport::postings({}, {}, {"LOC", "AccTID", "RefID", "PerID", "DR", "CR", "PRNo"}), journal);
        QCOMPARE(salaryPayable(), QStringList{"1200"});
        QCOMPARE(payrolltest::unitRows("select Paid, Bal from MonthSalary where EID = 1"), QStringList{"0|1200"});
    }

    // A number put over the loaded one, by whatever way, is nobody until searched: Save waits,
    // and no refund is stored for the employee loaded under the number shown.
    void theRefundGoesToTheLoadedEmployeeOnly_data() {
        QTest::addColumn<testsupport::Typing>("typing");
        for (const auto &[way, typing] : testsupport::replacingWays()) QTest::newRow(way) << typing;
    }
    void theRefundGoesToTheLoadedEmployeeOnly() {
        QFETCH(testsupport::Typing, typing);
        QWidget *w = openDeposits();
        QVERIFY(!child<QWidget>(w, "Command1")->isEnabled());  // nobody loaded yet
        find(w, "1");
        QVERIFY(child<QWidget>(w, "Command1")->isEnabled());
        type(w, "Text5", "100");
        testsupport::replaceText(child<QLineEdit>(w, "Text1"), typing, "13");  // not searched
        QCOMPARE(shownText(w, "Text1"), QString("13"));
        QVERIFY(!child<QWidget>(w, "Command1")->isEnabled());
        child<QPushButton>(w, "Command1")->click();
        QVERIFY(ws->ui.questions.isEmpty());
        QVERIFY(refundLines().isEmpty());
        // The search names him again.
        testsupport::replaceText(child<QLineEdit>(w, "Text1"), typing, "1");
        QTest::keyClick(child<QLineEdit>(w, "Text1"), Qt::Key_Return);
        QVERIFY(child<QWidget>(w, "Command1")->isEnabled());
    }

    void theRightGuardsSaveAndReport() {
        frame::session().rightFlags.set(R::StaffSalaryPayments, false);
        QWidget *w = openDeposits();
        find(w, "1");
        QCOMPARE(shownText(w, "Text2"), QString("Ali Raza"));
        QVERIFY(!child<QWidget>(w, "Command1")->isEnabled());
        QVERIFY(!child<QWidget>(w, "Command3")->isEnabled());
    }

    void theStatementAsPrinted() {
        conn().execute("insert into StaffSecurity (EID, Mont, Dat, Security, Paid) values (1, 'Mar-2024', ?, 0, 250)", {QDate(2024, 3, 1)});
        QWidget *w = openDeposits();
        find(w, "1");
        click(w, "Command3");
        const report::Document *doc = shownStatement();
        QVERIFY(doc);
        QCOMPARE(doc->texts("Label21"), QStringList{"Staff Securitu Deposite Details"});
        QCOMPARE(doc->texts("Label1"), QStringList{"1/ Ali Raza (Registrar)"});
        QCOMPARE(doc->texts("Text2"), (QStringList{"10-Jan-2024", "10-Feb-2024", "01-Mar-2024"}));
        QCOMPARE(doc->texts("Text1"), (QStringList{"Jan-2024", "Feb-2024", "Mar-2024"}));
        QCOMPARE(doc->texts("Function1"), QStringList{"1000"});
        QCOMPARE(doc->texts("Function2"), QStringList{"250"});
        QCOMPARE(doc->texts("Label7"), QStringList{"750"});
    }

    void theStatementOfNobodyIsRefused() {
        QWidget *w = openDeposits();
        type(w, "Text1", "77");
        click(w, "Command3");
        QCOMPARE(ws->ui.lastMessage(), QString("Employee with this ID does not exist."));
        QCOMPARE(ws->ui.messages.last().title, QString("Staff"));
        QVERIFY(!shownStatement());
    }
};

QTEST_MAIN(TestFrmSecurity)
#include "tst_frmSecurity.moc"
