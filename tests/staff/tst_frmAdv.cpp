// Advance payments as a person makes them: the employee found by name or number (active staff
// only), an advance of 0 refused, the ledger line, the monthly deduction and the journal pair
// in cash and by bank, Save only for the employee the search loaded, and the printed ledger.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <optional>

#include "frame/core/session.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/connection.h"
#include "platform/report/preview.h"
#include "staff/employeestore.h"
#include "staff/payrollposting.h"
#include "staff/salarystructurestore.h"
#include "staff/salaryrun.h"
#include "support/boxentry.h"
#include "support/screen.h"
#include "support/testdb.h"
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

// Asks for the main connection at each use, so no test keeps a reference taken before init() has
// set up the fresh database.
db::Connection &conn() { return db::mainConnection(); }

QWidget *openAdvances() { return frame::openScreen(QStringLiteral("frmAdv")); }

// The search runs on Return, not while typing, so typing into Text1 alone leaves the loaded
// employee as it was. The caller has to check what came of it: one hit is loaded at once, several
// are listed in Frame2, none leaves the screen empty.
void find(QWidget *screen, const QString &typed) {
    type(screen, "Text1", typed);
    QTest::keyClick(child<QLineEdit>(screen, "Text1"), Qt::Key_Return);
}

}  // namespace

class TestFrmAdv : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;
    // Employee numbers as the seeding returned them, set again before each test. The queries use
    // these, while some tests type a literal "1" and so rely on amina being the first employee
    // added.
    qint64 amina = 0, aminah = 0, bilal = 0, left = 0;

private slots:
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        grant({Right::StaffAdvances, Right::StaffSalaryReports});
        // This number must come back as the UID of each ledger line the screen saves;
        // anAdvanceIsPaid expects the 3 at the end of its row.
        frame::session().userId = 3;
        stafftest::seedMasters();
        // Must stay the first employee added: the tests find her by typing "1", and the journal
        // rows in anAdvanceIsPaid_data have 1 written in as PerID. The 200 is the monthly
        // deduction Text6 shows after loading her.
        amina = payrolltest::addPaidEmployee("Amina Bibi", 20000, 200);
        aminah = payrolltest::addPaidEmployee("Aminah Khan", 18000);
        bilal = stafftest::addEmployee("Bilal");   // no salary structure
        // The name begins with "Amin" on purpose. If the search let inactive staff through, typing
        // "amin" would list three names instead of two.
        left = payrolltest::addPaidEmployee("Amin Left", 10000);
        conn().execute("update Staff set act = 0 where EID = ?", {left});
        // The bank with the lower number has the later name, so order by number and order by name
        // differ. Finding City Bank at index 1 of the combo therefore proves that the list is
        // sorted by name.
        conn().execute("insert into Bank (BSNO, Name) values (5, 'City Bank'), (9, 'Allied Bank')");
    }
    // Runs after a failed test too, so a screen left open by a QCOMPARE that returned early does
    // not reach the next test.
    void cleanup() {
        ws.reset();
        stafftest::closeScreens();
    }

    void theMenuOpensIt() {
        ws->actAs(1, {Right::StaffAdvances});
        ws->main()->entry("mnuAdvPayment")->trigger();
        QWidget *screen = shownScreen("frmAdv");
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Advance Payments"));
        // A refusal would show up as a message, so an empty list means the screen opened without
        // complaint.
        QVERIFY(ws->ui.messages.isEmpty());
    }

    void theSearch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");   // empty: one was loaded or none found
        QTest::addColumn<QString>("loaded");       // the name loaded, empty when none
        // Lower case typed against "Amina" and "Aminah" shows that the match ignores case. Two
        // hits are listed and neither is loaded, so the expected name is empty.
        QTest::newRow("a name's start, two hits") << "amin" << QStringList{"Amina Bibi", "Aminah Khan"} << "";
        // "Amina Bibi" does not begin with "Aminah", so one hit remains and it is loaded without
        // the list being shown.
        QTest::newRow("a longer start, one hit") << "Aminah" << QStringList{} << "Aminah Khan";
        QTest::newRow("a number") << "1" << QStringList{} << "Amina Bibi";
        QTest::newRow("the inactive never") << "Amin Left" << QStringList{} << "";
        QTest::newRow("a middle part is no start") << "Khan" << QStringList{} << "";
        // Taken as a wildcard, the percent sign would match every active name and open the list.
        // Finding nothing shows it is compared as an ordinary character.
        QTest::newRow("a percent sign is literal") << "%" << QStringList{} << "";
    }
    void theSearch() {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        QFETCH(QString, loaded);
        QWidget *screen = openAdvances();
        find(screen, typed);
        auto *grid = child<frame::FlexGrid>(screen, "DG");
        // The list and a loaded employee exclude each other: Frame2 shows just when there is a
        // choice to make. When nothing is found, both expectations are empty.
        QCOMPARE(child<QGroupBox>(screen, "Frame2")->isVisible(), !listed.isEmpty());
        QStringList names;
        // Row 0 holds the headings, so names are read from row 1, in column 2. With one hit or
        // none the loop must collect nothing, which also proves that the hidden grid holds no
        // rows.
        for (int r = 1; r < grid->Rows(); ++r) names << grid->TextMatrix(r, 2);
        QCOMPARE(names, listed);
        QCOMPARE(shownText(screen, "Text2"), loaded);
        QCOMPARE(child<QPushButton>(screen, "Command2")->isEnabled(), !loaded.isEmpty());
        if (!listed.isEmpty()) {
            // Enter on the second row loads it and puts the search away.
            grid->setRow(2);
            QTest::keyClick(grid, Qt::Key_Return);
            QCOMPARE(shownText(screen, "Text2"), QStringLiteral("Aminah Khan"));
            // Choosing from the list replaces the typed "amin" with the number of the employee
            // loaded, so the box names exactly one person.
            QCOMPARE(shownText(screen, "Text1"), QString::number(aminah));
            QVERIFY(!child<QGroupBox>(screen, "Frame2")->isVisible());
        }
    }

    void theLoadShowsTheLedger() {
        payrolltest::addAdvance(amina, 1, 1000);
        // The line is stored with a balance of 0 although 1000 less 300 is 700. The load has to
        // work the balance out instead of showing the stored one.
        conn().execute("insert into Advance (SNO, EID, Mont, Dat, Credit, Debit, Bal, UID) values (2, ?, 'Feb-2024', '2024-02-29', 0, 300, 0, 4)", {amina});
        QWidget *screen = openAdvances();
        find(screen, "Amina B");
        QCOMPARE(shownText(screen, "Text3"), QStringLiteral("700"));
        QCOMPARE(shownText(screen, "Text6"), QStringLiteral("200"));
        // Read from the table, not the screen: loading an employee also writes the recalculated
        // running balances back, turning the 0 inserted above into 700.
        QCOMPARE(unitRows("select Bal from Advance where EID = ? order by SNO", {amina}), QStringList({"1000", "700"}));
        auto *grid = child<frame::FlexGrid>(screen, "MSG");
        // Two ledger lines and the heading row.
        QCOMPARE(grid->Rows(), 3);
        QCOMPARE(grid->TextMatrix(2, 1), QStringLiteral("2"));
        QCOMPARE(grid->TextMatrix(2, 3), QStringLiteral("29-02-2024"));
        QCOMPARE(grid->TextMatrix(2, 7), QStringLiteral("4"));
        // The total follows the new advance as it is typed.
        type(screen, "Text4", "250");
        // 700 owed plus the 250 being typed, before anything is saved.
        QCOMPARE(shownText(screen, "Text5"), QStringLiteral("950"));
        // Updating the total must not take the focus out of the box being typed in. The second
        // half lets the check pass where no widget of the application has the focus at all.
        QVERIFY(child<QWidget>(screen, "Text4")->hasFocus() || !QApplication::focusWidget());
    }

    void anAdvanceOfNothingIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("0") << "0";
    }
    // The question comes before the amount check on this path, so a Yes has to be queued for the
    // refusal to be reached. Bilal has no advances, which makes the expected counts plain zeros.
    void anAdvanceOfNothingIsRefused() {
        QFETCH(QString, typed);
        QWidget *screen = openAdvances();
        find(screen, "Bilal");
        type(screen, "Text4", typed);
        ws->ui.answers << ui::Answer::Yes;
        click(screen, "Command2");
        QCOMPARE(ws->ui.questions.last().text, QStringLiteral("Do you want to save the record?"));
        // With No as the default, a stray Enter on the question does not save.
        QCOMPARE(ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("Enter a valid amount as advance payment, please."));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Amount?"));
        QCOMPARE(unitRows("select count(*) from Advance"), QStringList({"0"}));
        QCOMPARE(unitRows("select count(*) from AccTransactions"), QStringList({"0"}));
        // The refusal leaves the employee loaded and Save enabled, so the amount can be corrected
        // and saved without another search.
        QVERIFY(child<QPushButton>(screen, "Command2")->isEnabled());
    }

    void anAdvanceIsPaid_data() {
        QTest::addColumn<bool>("byBank");
        QTest::addColumn<QString>("deduction");
        // The two lines mirror each other: account 140 is debited, and 107 for cash or 130 for
        // bank is credited with the same amount, each naming the other in RefID. On the bank's own
        // line PerID holds the bank number, 5, instead of the employee's.
        QTest::addColumn<QStringList>("pair");   // AccTID|RefID|PerID|RSNO|DR|CR|Description|PRNo
        QTest::addColumn<QString>("standing");
        QTest::newRow("cash") << false << "500"
                              << QStringList{"140|107|1|1|5000|0|Advance Debited againt Cash|0", "107|140|1|1|0|5000|Cash Credited against Advance|0"}
                              << "500";
        // The empty deduction is a case of its own: clearing the box stores 0 over the 200 that
        // was there, and does not leave the old figure standing.
        QTest::newRow("bank, the second in the list") << true << ""
                                                      << QStringList{"140|130|1|1|5000|0|Advance Debited againt Bank|0",
                                                                     "130|140|5|1|0|5000|Bank Credited against Advance|0"}
                                                      << "0";
    }
    void anAdvanceIsPaid() {
        QFETCH(bool, byBank);
        QFETCH(QString, deduction);
        QFETCH(QStringList, pair);
        QFETCH(QString, standing);
        QWidget *screen = openAdvances();
        find(screen, "1");
        QCOMPARE(shownText(screen, "Text3"), QStringLiteral("0"));
        auto *banks = child<QComboBox>(screen, "Combo1");
        // The bank list opens up only after Option4 is chosen; a fresh screen stands on cash.
        QVERIFY(!banks->isEnabled());
        if (byBank) {
            click(screen, "Option4");
            QVERIFY(banks->isEnabled());
            banks->setCurrentIndex(1);   // by name: Allied, then City
            QCOMPARE(banks->currentText(), QStringLiteral("5      City Bank"));
        }
        type(screen, "Text4", "5000");
        QCOMPARE(shownText(screen, "Text5"), QStringLiteral("5000"));
        type(screen, "Text6", deduction);
        ws->ui.answers << ui::Answer::Yes;
        click(screen, "Command2");
        QVERIFY(ws->ui.messages.isEmpty());
        // Mont is the month of Dat, and Bal is the earlier balance plus the advance, here 0 +
        // 5000.
        QCOMPARE(unitRows("select SNO, EID, Mont, Dat, Credit, Debit, Bal, UID from Advance"),
                 QStringList({QStringLiteral("1|%1|Mar-2024|2024-03-05|5000|0|5000|3").arg(amina)}));
        QCOMPARE(unitRows("select Dadv from PayRoll where EID = ?", {amina}), QStringList{standing});
        // Sorted by TrID, the order of entry, so the test also fixes that the debit to 140 is
        // written before the credit.
        QCOMPARE(unitRows("select AccTID, RefID, PerID, RSNO, DR, CR, Description, PRNo from AccTransactions where LOC = 15 order by TrID"),
                 pair);
        QCOMPARE(unitRows("select count(*) from AccTransactions where RNDT = '0' and SnID = 0 and InvNo = 0"), QStringList({"2"}));
        // Saved once: the button waits for the next employee or a reset.
        QVERIFY(!child<QPushButton>(screen, "Command2")->isEnabled());
        // The heading and the new line: the grid is filled again after the save without a new
        // search.
        QCOMPARE(child<frame::FlexGrid>(screen, "MSG")->Rows(), 2);
    }

    // The month's recovery is written at another desk while the advance is typed: after the save
    // the screen shows the balance the save stored, the one its grid and account 140 end at.
    void afterTheSaveTheScreenShowsTheStoredBalance() {
        payrolltest::addAdvance(amina, 1, 1000);
        QWidget *screen = openAdvances();
        find(screen, "1");
        QCOMPARE(shownText(screen, "Text3"), QStringLiteral("1000"));
        type(screen, "Text4", "500");
        QCOMPARE(shownText(screen, "Text5"), QStringLiteral("1500"));
        // Stands in for the other desk. The run lowers the balance from 1000 to 800 while the
        // screen still shows 1000 and a total of 1500.
        QVERIFY(staff::GenerateSalary(QStringLiteral("Mar-2024"), frame::SaveContext::fromSession(), conn()).isSaved());   // recovers 200
        type(screen, "Text6", "200");
        ws->ui.answers << ui::Answer::Yes;
        click(screen, "Command2");
        auto *grid = child<frame::FlexGrid>(screen, "MSG");
        // The save starts from the stored 800, not the 1000 on screen: 800 + 500 = 1300. The last
        // grid row is the line just written.
        QCOMPARE(grid->TextMatrix(grid->Rows() - 1, 6), QStringLiteral("1300.00"));
        QCOMPARE(shownText(screen, "Text5"), QStringLiteral("1300"));
        QCOMPARE(shownText(screen, "Text3"), QStringLiteral("800"));   // what was owed before this advance
        QCOMPARE(shownText(screen, "Text4"), QStringLiteral("500"));
        // The 500 debited for this advance less the 200 credited by the salary run. The 1000
        // seeded at the start is in the ledger only, so it does not count here.
        QCOMPARE(unitRows("select sum(DR) - sum(CR) from AccTransactions where AccTID = 140 and PerID = ?", {amina}), QStringList({"300"}));
    }

    // A monthly deduction stored in paisa shows as stored, and an advance saved without touching
    // it writes it back unchanged.
    void aDeductionInPaisaIsKeptByAnAdvance() {
        // 20050 cents is 200.50. A figure with decimals can stand in the table although the next
        // test shows the same box refusing decimals that are newly entered, so an untouched value
        // must not go through that refusal.
        conn().execute("update PayRoll set Dadv = ? where EID = ?", {db::Money::fromCents(20050).toVariant(), amina});
        QWidget *screen = openAdvances();
        find(screen, "1");
        QCOMPARE(shownText(screen, "Text6"), QStringLiteral("200.50"));
        type(screen, "Text4", "5000");
        ws->ui.answers << ui::Answer::Yes;
        click(screen, "Command2");
        QVERIFY2(ws->ui.messages.isEmpty(), qPrintable(ws->ui.lastMessage()));
        // Compared as Money, so the check does not hang on how the database writes the decimals.
        QCOMPARE(db::Money::fromVariant(conn().scalar("select Dadv from PayRoll where EID = ?", {amina})), db::Money::fromCents(20050));
        QCOMPARE(conn().scalar("select count(*) from Advance where EID = ?", {amina}).toInt(), 1);
    }

    // "Monthly Deduction:" stores what it shows, or the save names it before anything is asked
    // or stored. Twenty nines once stored a deduction of 0; "1,000" or "750.50" pasted took the
    // deduction from 200 to 0 with no word while the box still showed what was pasted.
    void theMonthlyDeductionStoresWhatItShows_data() {
        // The three ways of entry matter because pasted text and text set through the
        // accessibility interface do not arrive as single key presses. A check made only on keys
        // would miss them.
        QTest::addColumn<QString>("way");       // typed, pasted (Shift+Insert) or put in through the accessibility interface
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("refusal");   // empty: saved
        QTest::addColumn<QString>("standing");  // PayRoll.Dadv afterwards
        QTest::newRow("twenty nines typed") << "typed" << QString(20, u'9') << QString(20, u'9')
                                            << "Monthly Deduction: the amount is too large to be stored." << "200";
        // A comma that properly groups thousands is accepted: the box keeps "1,000" and 1000 is
        // stored.
        QTest::newRow("thousands pasted") << "pasted" << "1,000" << "1,000" << "" << "1000";
        QTest::newRow("decimals pasted") << "pasted" << "750.50" << "750.50"
                                         << "Monthly Deduction: the amount is in whole units, without decimals." << "200";
        QTest::newRow("decimals put in") << "accessible" << "750.50" << "750.50"
                                         << "Monthly Deduction: the amount is in whole units, without decimals." << "200";
        // Here the comma is followed by two digits, so it is no thousands separator. The text is
        // refused as no number and is not read as 100.
        QTest::newRow("a comma that groups nothing put in") << "accessible" << "1,00" << "1,00"
                                                            << "Monthly Deduction: \"1,00\" is not a number." << "200";
    }
    void theMonthlyDeductionStoresWhatItShows() {
        QFETCH(QString, way);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        QFETCH(QString, standing);
        QWidget *screen = openAdvances();
        find(screen, "1");
        QCOMPARE(shownText(screen, "Text6"), QStringLiteral("200"));
        // A valid advance, so that a refusal can come only from the deduction.
        type(screen, "Text4", "3000");
        auto *deduction = child<QLineEdit>(screen, "Text6");
        // Where the platform has no clipboard the pasted rows are skipped, not failed; the typed
        // and accessible rows still run.
        if (way == "typed") type(screen, "Text6", text);
        else if (way == "accessible") testsupport::replaceAccessibly(deduction, text);
        else if (!testsupport::pasteInto(deduction, text)) QSKIP("no clipboard on this platform");
        // The box must keep the text as entered even when it cannot be stored, so that the refusal
        // speaks of what the user sees.
        QCOMPARE(deduction->text(), shown);
        // Queued for the refused rows as well. There it stays unused, which the check for an empty
        // question list confirms.
        ws->ui.answers << ui::Answer::Yes;
        click(screen, "Command2");
        if (refusal.isEmpty()) {
            QVERIFY(ws->ui.messages.isEmpty());
            QCOMPARE(unitRows("select Credit from Advance where EID = ?", {amina}), QStringList({"3000"}));
        } else {
            QCOMPARE(ws->ui.lastMessage(), refusal);
            QVERIFY(ws->ui.questions.isEmpty());   // refused before the question
            QCOMPARE(unitRows("select count(*) from Advance"), QStringList({"0"}));
            QCOMPARE(unitRows("select count(*) from AccTransactions"), QStringList({"0"}));
        }
        QCOMPARE(unitRows("select Dadv from PayRoll where EID = ?", {amina}), QStringList{standing});
    }

    void aNewAdvanceBeyondTheColumnIsRefused() {
        QWidget *screen = openAdvances();
        find(screen, "1");
        type(screen, "Text4", QString(18, u'9'));
        QCOMPARE(shownText(screen, "Text5"), QString());   // no total of what cannot be stored
        // No answer is queued for this click: the test expects the refusal alone.
        click(screen, "Command2");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("New Advance: the amount is too large to be stored."));
        QCOMPARE(unitRows("select count(*) from Advance"), QStringList({"0"}));
    }

    // Without a PayRoll row there is nowhere to keep the monthly deduction. The typed 100 is
    // dropped and no row is created for it, while the ledger line and both journal lines are still
    // written.
    void noSalaryStructureStillPays() {
        QWidget *screen = openAdvances();
        find(screen, "Bilal");
        QCOMPARE(shownText(screen, "Text6"), QString());
        type(screen, "Text4", "700");
        type(screen, "Text6", "100");
        ws->ui.answers << ui::Answer::Yes;
        click(screen, "Command2");
        QCOMPARE(unitRows("select EID, Credit, Bal from Advance"), QStringList({QStringLiteral("%1|700|700").arg(bilal)}));
        QCOMPARE(unitRows("select count(*) from PayRoll where EID = ?", {bilal}), QStringList({"0"}));
        QCOMPARE(unitRows("select count(*) from AccTransactions where PerID = ?", {bilal}), QStringList({"2"}));
    }

    void saveActsOnTheLoadedEmployeeOnly() {
        QWidget *screen = openAdvances();
        QVERIFY(!child<QPushButton>(screen, "Command2")->isEnabled());   // nobody loaded yet
        find(screen, "Aminah");
        // A number typed over the loaded one does not redirect the save.
        type(screen, "Text1", QString::number(amina));
        // Text1 now shows Amina's number but Return was not pressed, so Aminah is still the
        // employee loaded and the advance must go to her.
        type(screen, "Text4", "300");
        ws->ui.answers << ui::Answer::Yes;
        click(screen, "Command2");
        QCOMPARE(unitRows("select EID from Advance"), QStringList({QString::number(aminah)}));
        // The reset clears the name and disables Save, so the screen is back to having nobody
        // loaded.
        click(screen, "Command1");
        QVERIFY(!child<QPushButton>(screen, "Command2")->isEnabled());
        QCOMPARE(shownText(screen, "Text2"), QString());
    }

    void anEmployeeWhoLeftMeanwhileIsRefused() {
        QWidget *screen = openAdvances();
        find(screen, "Aminah");
        // The search has already let her through as active, so this can only be caught if the save
        // looks at the stored state again.
        conn().execute("update Staff set act = 0 where EID = ?", {aminah});   // another desk, after the load
        type(screen, "Text4", "300");
        ws->ui.answers << ui::Answer::Yes;
        click(screen, "Command2");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("This employee is not active: no advance can be paid."));
        QCOMPARE(ws->ui.messages.last().title, QStringLiteral("Staff"));
        QCOMPARE(unitRows("select count(*) from Advance"), QStringList({"0"}));
        QCOMPARE(unitRows("select count(*) from AccTransactions"), QStringList({"0"}));
    }

    // Amina's monthly deduction (200) shown here; the salary structure desk saves it as 300
    // meanwhile. The advance typed here does not write 200 back over it.
    void aDeductionChangedMeanwhileIsNotWrittenBack() {
        QWidget *screen = openAdvances();
        find(screen, "Amina Bibi");
        QCOMPARE(shownText(screen, "Text6"), QStringLiteral("200"));
        // A connection of its own, so the change reaches the database the way another desk's
        // would, past anything the screen holds.
        db::Connection second(QStringLiteral("salary desk"));
        testdb::open(second);
        staff::SalaryStructureStore structures(second);
        staff::SalaryStructure changed = *structures.structure(amina);
        changed.advanceDeduction = db::Money::fromUnits(300);
        // The structure is read again and passed as the one shown, so this desk's save meets no
        // conflict of its own and 300 is stored before the advance is saved.
        QVERIFY(structures.save(amina, structures.structure(amina), changed, 9, frame::RecordRead()).isSaved());
        type(screen, "Text4", "500");
        ws->ui.answers << ui::Answer::Yes;
        click(screen, "Command2");
        QCOMPARE(ws->ui.lastMessage(), QStringLiteral("The salary structure of Employee %1 Amina Bibi was changed at another desk since it was shown"
                                                      " (Monthly Deduction). It is shown as stored now: repeat the changes.").arg(amina));
        QCOMPARE(unitRows("select count(*) from Advance"), QStringList({"0"}));
        QCOMPARE(unitRows("select count(*) from AccTransactions"), QStringList({"0"}));
        QCOMPARE(unitRows("select Dadv from PayRoll where EID = ?", {amina}), QStringList({"300"}));
        // After the refusal the deduction is refreshed to the stored 300, while the typed advance
        // of 500 is kept, so the user need not enter it again.
        QCOMPARE(shownText(screen, "Text6"), QStringLiteral("300"));
        QCOMPARE(shownText(screen, "Text4"), QStringLiteral("500"));
        // Shown as stored now, the advance goes in with the deduction the screen shows.
        ws->ui.answers << ui::Answer::Yes;
        // The same click now succeeds because the deduction on screen agrees with the stored one.
        // The conflict check compares with what was last shown, not with the first load.
        click(screen, "Command2");
        QCOMPARE(unitRows("select Credit from Advance where EID = ?", {amina}), QStringList({"500"}));
        QCOMPARE(unitRows("select Dadv from PayRoll where EID = ?", {amina}), QStringList({"300"}));
    }

    // What the advance names, deleted at another desk after the load: the bank it is paid from,
    // or the employee himself. Nothing is written, and the screen no longer offers it.
    void aBankOrEmployeeDeletedMeanwhile_data() {
        QTest::addColumn<bool>("bankGone");
        QTest::addColumn<QString>("message");   // %1: Bilal's number
        QTest::addColumn<QString>("shownName");
        // This text has no %1, so the arg() call in the test leaves it unchanged. Bilal stays on
        // screen because only the bank is gone.
        QTest::newRow("the bank") << true << "Bank 5 City Bank does not exist: another desk deleted it. Nothing was saved." << "Bilal";
        // With the employee deleted the name box must be empty afterwards, so the expected name is
        // empty.
        QTest::newRow("the employee") << false << "Employee %1 Bilal does not exist: another desk deleted it. Nothing was saved." << "";
    }
    void aBankOrEmployeeDeletedMeanwhile() {
        QFETCH(bool, bankGone);
        QFETCH(QString, message);
        QFETCH(QString, shownName);
        QWidget *screen = openAdvances();
        find(screen, "Bilal");
        click(screen, "Option4");
        auto *banks = child<QComboBox>(screen, "Combo1");
        // Index 1 is City Bank, number 5, the one the bank row deletes below.
        banks->setCurrentIndex(1);
        QCOMPARE(banks->currentText(), QStringLiteral("5      City Bank"));
        type(screen, "Text4", "700");
        db::Connection second(QStringLiteral("second desk"));
        testdb::open(second);
        // Both deletions happen after the load and the choice of bank, so the screen still holds a
        // valid looking employee and bank when Save is clicked.
        if (bankGone)
            second.execute("delete from Bank where BSNO = 5");
        else
            QVERIFY(staff::EmployeeStore(second).remove(bilal, frame::Shown::typedAlone()).removed);
        ws->ui.answers << ui::Answer::Yes;
        click(screen, "Command2");
        QCOMPARE(ws->ui.lastMessage(), message.arg(bilal));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(unitRows("select count(*) from Advance"), QStringList({"0"}));
        QCOMPARE(unitRows("select count(*) from AccTransactions"), QStringList({"0"}));
        QCOMPARE(shownText(screen, "Text2"), shownName);
        // The deleted bank must vanish from the list, and in the employee row it must still be
        // there: the comparison covers both directions.
        QCOMPARE(banks->findText(QStringLiteral("5      City Bank")) >= 0, !bankGone);
    }

    void theReportListsTheLedgerInLineOrder() {
        // Lines stored out of order: the running balance reads in line order.
        conn().execute("insert into Advance (SNO, EID, Mont, Dat, Credit, Debit, Bal, UID) values (3, ?, 'Mar-2024', '2024-03-01', 0, 200, 0, 4),"
                       " (1, ?, 'Jan-2024', '2024-01-10', 1000, 0, 0, 3), (2, ?, 'Feb-2024', '2024-02-01', 0, 200, 0, 4)",
                       {amina, amina, amina});
        QWidget *screen = openAdvances();
        // Without a loaded employee the click must open no preview, which also ensures that the
        // preview found further down comes from the second click.
        click(screen, "Command3");   // nobody loaded: nothing printed
        QVERIFY(!report::previewWindow("rptAdv"));
        find(screen, "1");
        click(screen, "Command3");
        report::PreviewWindow *preview = report::previewWindow("rptAdv");
        QVERIFY(preview);
        const report::Document &doc = preview->document();
        QCOMPARE(doc.texts("Label15"), QStringList({QStringLiteral("Employee : %1 / Amina Bibi").arg(amina)}));
        QCOMPARE(doc.texts("Text1"), QStringList({"1", "2", "3"}));
        // Worked out in SNO order: 1000, then less 200 is 800, then less 200 is 600. The lines
        // were inserted as 3, 1, 2 with balances of 0, so neither storage order nor the inserted
        // balances would give this.
        QCOMPARE(doc.texts("Text6"), QStringList({"1,000", "800", "600"}));
        // The totals of the two sides: 1000 advanced here, and 200 + 200 = 400 recovered in the
        // next check.
        QCOMPARE(doc.texts("Function1"), QStringList({"1,000"}));
        QCOMPARE(doc.texts("Function2"), QStringList({"400"}));
        QCOMPARE(doc.texts("Label12"), QStringList({"Advance Payments"}));
    }

    // Here an employee is loaded but has no advances, the other case in which printing must open
    // no preview.
    void theReportNeedsLedgerLines() {
        QWidget *screen = openAdvances();
        find(screen, "Bilal");
        click(screen, "Command3");
        QVERIFY(!report::previewWindow("rptAdv"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestFrmAdv)
#include "tst_frmAdv.moc"
