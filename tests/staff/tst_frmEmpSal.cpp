// The salary structure as a person keeps it: the list of employees (active only, a name's
// start typed literally), the selection that loads an employee's structure and advance
// account (only for a holder of the register's save right), the totals recomputed on every
// change, digits only in the amount boxes, Save creating or updating the one row, Clear, and
// the pay slip printed from what was saved.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <optional>

#include "frame/core/session.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/money.h"
#include "platform/report/preview.h"
#include "closescreens.h"
#include "screenlookup.h"
#include "staffseed.h"
#include "staff/employeestore.h"
#include "staff/salarystructurestore.h"
#include "support/boxentry.h"
#include "support/deskrace.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using testsupport::child;
using testsupport::click;
using testsupport::type;
using R = frame::Right;
using stafftest::shownScreen;
using stafftest::shownText;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// Ali Raza (1, hired 1 Feb 2020), Peter D'Souza (2), Sara Khan (3, has left), Zed (4, no
// designation: not listed).
void seedStaff() {
    stafftest::seedMasters();
    stafftest::addEmployee("Ali Raza", 1, 1, 1, 1, 1, "0300-1", "House 5, Main Road");
    stafftest::addEmployee("Peter D'Souza");
    stafftest::addEmployee("Sara Khan", 0, 2, 3, 4);
    stafftest::addEmployee("Zed", 1, 1, 1, 99);
    // Only Ali Raza is given a date of hire, so the pay slip tests have one employee with a
    // printed date and one, Peter D'Souza, whose date must stay blank.
    conn().execute("update Staff set DOH = ? where EID = 1", {QDate(2020, 2, 1)});
}

// Writes one line of the advance ledger as given. The balance is not worked out here, so the
// caller has to pass a running one: 1000, then 1000 - 300 = 700, then 700 + 500 = 1200.
void addAdvanceLine(int eid, int sno, int credit, int debit, int bal) {
    conn().execute("insert into Advance (SNO, EID, Mont, Dat, Credit, Debit, Bal, UID) values (?, ?, 'Jan-2024', ?, ?, ?, ?, 1)",
                   {sno, eid, QDate(2024, 1, 31), credit, debit, bal});
}

// Opens the screen by name, without the menu. Opening already selects and loads the first
// employee, so rights and table rows that a test depends on must be in place before this call.
QWidget *openStructure() { return frame::openScreen(QStringLiteral("frmEmpSal")); }

// Row 0 is the heading, so the first employee is row 1. Setting the row is what makes the screen
// load that employee.
void selectRow(QWidget *w, int row) { child<frame::FlexGrid>(w, "DG")->setRow(row); }

// Pay, PrevC, Pother, Dadv, DOP, Dother and UID of the employee's row, or "none".
QString savedRow(int eid) {
    // The columns are in table order, which is not the order of the box numbers on the screen: Pay
    // is Text1, PrevC is Text5, Pother is Text6, Dadv is Text2, DOP is Text3 and Dother is Text4.
    db::Result r = conn().query("select Pay, PrevC, Pother, Dadv, DOP, Dother, UID from PayRoll where EID = ?", {eid});
    // A missing row gives "none", while a saved row of zeros gives "0 0 0 0 0 0 by 7", so the
    // tests can tell the two apart. Only the first row is read; a test that must exclude a
    // duplicate counts the rows itself.
    if (!r.next()) return QStringLiteral("none");
    QStringList cells;
    // The amounts are formatted without decimals, so a test about paisa has to read the columns as
    // Money instead of using this text.
    for (int k = 0; k < 6; ++k) cells << db::Money::fromVariant(r.value(k)).toString(0);
    return cells.join(' ') + " by " + r.value(6).toString();
}

const report::Document *shownSlip() { return stafftest::shownReport(QStringLiteral("rptEmpSal")); }

}  // namespace

// Qt Test runs init before and cleanup after each test function, and again for each row that a
// matching _data function supplies, so the tests share no rows, screens or messages by design of
// the fixture and can run singly.
class TestFrmEmpSal : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> ws;

private slots:
    void init() {
        testdb::fresh();
        ws.emplace(QStringLiteral("DESK-A"));
        // The session is global and outlives a test. Setting the user and the three rights again
        // here undoes what a test changed, such as the switch to user 8 or a right taken away.
        frame::session().userId = 7;
        for (R r : {R::StaffSalarySave, R::StaffSave, R::StaffReport}) frame::session().rightFlags.set(r, true);
        seedStaff();
    }
    // Runs after a failed test as well, so a QCOMPARE that returns early does not leave its screen
    // open for the next test.
    void cleanup() {
        ws.reset();
        stafftest::closeScreens();
    }

    void theMenuOpensTheScreen() {
        // Replaces the fixture's direct setting of the flags with a user acting under just these
        // two rights, and the screen is then reached through the menu entry as a person would
        // reach it.
        ws->actAs(7, {R::StaffSalarySave, R::StaffSave});
        ws->main()->entry("mnuStaffSalary")->trigger();
        QWidget *w = shownScreen("frmEmpSal");
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Employee Salary Adjustment"));
        QVERIFY(ws->ui.messages.isEmpty());
    }

    void theListShowsWhomTheFilterKeeps_data() {
        QTest::addColumn<bool>("activeOnly");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("active, with a designation") << true << "" << QStringList{"Ali Raza", "Peter D'Souza"};
        // Zed is missing even here: the check box lifts the condition on active employees, not the
        // one on the designation.
        QTest::newRow("everybody") << false << "" << QStringList{"Ali Raza", "Peter D'Souza", "Sara Khan"};
        // The typed text is lower case and the name is not, so this row also fixes that the match
        // ignores case.
        QTest::newRow("a name's start") << false << "sa" << QStringList{"Sara Khan"};
        QTest::newRow("not a part inside the name") << false << "Raza" << QStringList{};
        QTest::newRow("an apostrophe") << true << "Peter D'" << QStringList{"Peter D'Souza"};
        // All three listed names contain an "a", so a percent sign passed on as a wildcard would
        // list them all; taken literally it matches nobody.
        QTest::newRow("a percent sign is a percent sign") << false << "%a" << QStringList{};
    }
    void theListShowsWhomTheFilterKeeps() {
        QFETCH(bool, activeOnly);
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        QWidget *w = openStructure();
        // The screen opens with the active filter on, so a single click is needed only for the
        // rows that want everybody.
        if (!activeOnly) child<QCheckBox>(w, "Check2")->click();
        type(w, "Text8", typed);
        auto *list = child<frame::FlexGrid>(w, "DG");
        QStringList listed;
        for (int row = 1; row < list->Rows(); ++row) listed << list->TextMatrix(row, 2);
        QCOMPARE(listed, names);
        // The label counts employees and not grid rows: two names listed means three rows, the
        // heading included.
        QCOMPARE(shownText(w, "Label26"), QString("Total Listed : %1").arg(names.size()));
    }

    // With no PayRoll row and no Advance line the screen shows zeros and not blanks, and Save is
    // still enabled, since that is how a first structure comes to be created.
    void anEmployeeWithoutStructureOrAdvance() {
        QWidget *w = openStructure();  // the first row is selected on load
        QCOMPARE(shownText(w, "Label2"), QString("1"));
        QCOMPARE(shownText(w, "Label3"), QString("Ali Raza"));
        QCOMPARE(shownText(w, "Label4"), QString("Father"));
        QCOMPARE(shownText(w, "Label5"), QString("Registrar"));
        QCOMPARE(shownText(w, "Label12"), QString("Yes"));
        for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}) QCOMPARE(shownText(w, box), QString("0"));
        QCOMPARE(shownText(w, "Label13"), QString("0.00"));
        QCOMPARE(shownText(w, "Label14"), QString("0"));
        QCOMPARE(shownText(w, "Label16"), QString("0"));
        // One row is the heading alone, so the ledger of an employee without advances is empty.
        QCOMPARE(child<frame::FlexGrid>(w, "MSG")->Rows(), 1);
        QVERIFY(child<QWidget>(w, "Command1")->isEnabled());
    }

    void theAdvanceAccountIsShown() {
        addAdvanceLine(2, 1, 1000, 0, 1000);
        addAdvanceLine(2, 2, 0, 300, 700);
        addAdvanceLine(2, 3, 500, 0, 1200);
        conn().execute("insert into PayRoll (EID, Pay, PrevC, Pother, Dadv, DOP, Dother, UID) values (2, 20000, 500, 1500, 300, 0, 100, 1)");
        QWidget *w = openStructure();
        child<frame::FlexGrid>(w, "DG")->setRow(2);
        QCOMPARE(shownText(w, "Label2"), QString("2"));
        QCOMPARE(shownText(w, "Text1"), QString("20000"));
        QCOMPARE(shownText(w, "Text5"), QString("500"));
        QCOMPARE(shownText(w, "Text6"), QString("1500"));
        QCOMPARE(shownText(w, "Text2"), QString("300"));
        QCOMPARE(shownText(w, "Text4"), QString("100"));
        // The net of the stored row: 20000 + 500 + 1500 = 22000 earned, less 300 + 0 + 100 = 400
        // deducted, gives 21600.
        QCOMPARE(shownText(w, "Label24"), QString("21600"));
        QCOMPARE(shownText(w, "Label13"), QString("1200.00"));  // the last line's balance
        // Credits are summed over the whole ledger, 1000 + 0 + 500 = 1500, and the label below
        // sums the debits, 300. Their difference agrees with the last balance, 1200.
        QCOMPARE(shownText(w, "Label14"), QString("1500"));
        QCOMPARE(shownText(w, "Label16"), QString("300"));
        auto *ledger = child<frame::FlexGrid>(w, "MSG");
        // The heading and three ledger lines. The cells checked next are the debit of the second
        // line and the balance of the third, which fixes the order of the lines as well as the
        // columns.
        QCOMPARE(ledger->Rows(), 4);
        QCOMPARE(ledger->TextMatrix(2, 5), QString("300"));
        QCOMPARE(ledger->TextMatrix(3, 6), QString("1200"));
    }

    void anInactiveEmployeeCannotBeSaved() {
        QWidget *w = openStructure();
        // A person who has left is not in the list until the active filter is lifted, so this
        // click must come before row 3 can be selected.
        child<QCheckBox>(w, "Check2")->click();
        selectRow(w, 3);
        QCOMPARE(shownText(w, "Label3"), QString("Sara Khan"));
        QCOMPARE(shownText(w, "Label12"), QString("No"));
        QVERIFY(!child<QWidget>(w, "Command1")->isEnabled());
        // Going back to an active employee must enable Save again: the button follows the current
        // selection and does not stay off after one inactive employee.
        selectRow(w, 1);
        QVERIFY(child<QWidget>(w, "Command1")->isEnabled());
    }

    void withoutTheRegisterRightNothingLoads() {
        // Only the register's right is removed; the right to save salaries stays set. It has to go
        // before the screen opens, because the first employee is loaded on opening.
        frame::session().rightFlags.set(R::StaffSave, false);
        QWidget *w = openStructure();
        QVERIFY(shownText(w, "Label2").isEmpty());
        selectRow(w, 2);
        QVERIFY(shownText(w, "Label2").isEmpty());
        // With no employee loaded there is no number to save under, so the click must leave the
        // table empty whether or not the button reacts.
        click(w, "Command1");
        QCOMPARE(conn().scalar("select count(*) from PayRoll").toInt(), 0);
    }

    void theTotalsFollowEveryChange_data() {
        QTest::addColumn<QStringList>("typed");  // Text1, Text5, Text6, Text2, Text3, Text4
        QTest::addColumn<QStringList>("totals");  // Label9, Label11, Label22, Label23, Label24
        QTest::newRow("pay only") << QStringList{"15000", "", "", "", "", ""} << QStringList{"15000", "0", "15000", "0", "15000"};
        // Earnings are 15000 + 1000 + 2000 = 18000 and deductions 500 + 250 + 250 = 1000, so the
        // net is 17000. Label9 and Label22 both carry the earnings, Label11 and Label23 both the
        // deductions.
        QTest::newRow("every box") << QStringList{"15000", "1000", "2000", "500", "250", "250"}
                                   << QStringList{"18000", "1000", "18000", "1000", "17000"};
        // Deductions of 1500 + 200 = 1700 against a pay of 1000 give -700: the net is shown below
        // zero and is not held at 0.
        QTest::newRow("deductions above pay") << QStringList{"1000", "", "", "1500", "", "200"} << QStringList{"1000", "1700", "1000", "1700", "-700"};
        // The "a" is dropped and the digits around it join up to 123; a box where only "x" was
        // typed counts as 0, like one left empty.
        QTest::newRow("letters are not typed") << QStringList{"12a3", "", "", "x", "", ""} << QStringList{"123", "0", "123", "0", "123"};
    }
    void theTotalsFollowEveryChange() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, totals);
        QWidget *w = openStructure();
        // This order has to match the typed column of the data: the three earnings first, then the
        // three deductions.
        const char *boxes[] = {"Text1", "Text5", "Text6", "Text2", "Text3", "Text4"};
        for (int k = 0; k < 6; ++k) type(w, boxes[k], typed[k]);
        const char *labels[] = {"Label9", "Label11", "Label22", "Label23", "Label24"};
        QStringList got;
        for (const char *l : labels) got << shownText(w, l);
        QCOMPARE(got, totals);
    }

    void enterMovesOnAndTheTextIsSelected() {
        QWidget *w = openStructure();
        // Qt reports a focus widget only for the active window, so without this the comparison
        // below could see none.
        QApplication::setActiveWindow(w->window());
        auto *pay = child<QLineEdit>(w, "Text1");
        pay->setFocus();
        QTest::keyClick(pay, Qt::Key_Return);
        // Enter goes from the pay to Text5, the next earning, and not to Text2: the path follows
        // the earnings and deductions, not the box numbers.
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "Text5"));
        // The text is selected on arrival, so the next digits replace the 0 in the box instead of
        // being added to it.
        QVERIFY(child<QLineEdit>(w, "Text5")->hasSelectedText());
    }

    void saveCreatesTheRowThenUpdatesIt() {
        QWidget *w = openStructure();
        type(w, "Text1", "20000");
        type(w, "Text5", "500");
        type(w, "Text2", "300");
        click(w, "Command1");
        QCOMPARE(ws->ui.lastMessage(), QString("Salary Information Saved"));
        QCOMPARE(ws->ui.messages.last().title, QString("Save"));
        QCOMPARE(savedRow(1), QString("20000 500 0 300 0 0 by 7"));
        // A different user for the second save shows that an update rewrites the UID too, and does
        // not keep that of the creator.
        frame::session().userId = 8;
        type(w, "Text1", "21000");
        // The employee is not selected again between the two saves. The screen must therefore take
        // its own first save as the row it last read, or this one would be refused as changed
        // elsewhere.
        click(w, "Command1");
        QCOMPARE(savedRow(1), QString("21000 500 0 300 0 0 by 8"));
        // savedRow would not notice a second row for the same employee, so the count proves that
        // the second save updated instead of inserting.
        QCOMPARE(conn().scalar("select count(*) from PayRoll").toInt(), 1);
        QCOMPARE(savedRow(2), QString("none"));
    }

    // A structure stored in paisa shows as stored; another box changed and saved, the figures
    // left as they were are written back unchanged.
    void aSaveOfAnotherBoxKeepsFiguresInPaisa() {
        QWidget *w = openStructure();
        type(w, "Text1", "20000");
        click(w, "Command1");
        // The paisa are put straight into the table because the boxes refuse decimals entered by
        // hand. 2000050 cents are 20000.50 and 30025 cents are 300.25.
        conn().execute("update PayRoll set Pay = ?, Dother = ? where EID = 1",
                       {db::Money::fromCents(2000050).toVariant(), db::Money::fromCents(30025).toVariant()});
        // Leaving the row and coming back makes the screen read the structure again, so it knows
        // the figures just written.
        selectRow(w, 2);
        selectRow(w, 1);
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QString("20000.50"));
        QCOMPARE(child<QLineEdit>(w, "Text4")->text(), QString("300.25"));
        type(w, "Text5", "600");
        // An untouched 20000.50 must pass Save although a newly entered 750.50 is refused: the
        // rule of whole units applies to an amount that was changed, not to one shown as stored.
        click(w, "Command1");
        QCOMPARE(ws->ui.lastMessage(), QString("Salary Information Saved"));
        db::Result r = conn().query("select Pay, PrevC, Dother from PayRoll where EID = 1");
        QVERIFY(r.next());
        QCOMPARE(db::Money::fromVariant(r.value(0)), db::Money::fromCents(2000050));
        QCOMPARE(db::Money::fromVariant(r.value(1)), db::Money::fromUnits(600));
        QCOMPARE(db::Money::fromVariant(r.value(2)), db::Money::fromCents(30025));
    }

    // What a salary box shows is what Save stores, or Save names the box. An amount beyond what
    // the column holds was once stored as another amount (eighteen nines) or as 0 (twenty nines,
    // with a net payable of -500), and the desk said it saved.
    void whatABoxShowsIsStoredOrNamed_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("way");       // typed, pasted (Shift+Insert) or put in through the accessibility interface
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");     // what the box then shows
        QTest::addColumn<QString>("refusal");   // empty: saved
        QTest::addColumn<QString>("stored");
        // The row as the test first saves it. A refused save must leave exactly this behind, with
        // no column partly updated.
        const QString kept = QStringLiteral("20000 0 0 500 0 0 by 7");
        QTest::newRow("eighteen nines typed") << "Text1" << "typed" << QString(18, u'9') << QString(18, u'9')
                                              << "Monthly Salary: the amount is too large to be stored." << kept;
        QTest::newRow("twenty nines typed") << "Text1" << "typed" << QString(20, u'9') << QString(20, u'9')
                                            << "Monthly Salary: the amount is too large to be stored." << kept;
        QTest::newRow("twenty nines pasted") << "Text4" << "pasted" << QString(20, u'9') << QString(20, u'9')
                                             << "Others: the amount is too large to be stored." << kept;
        // Thirteen nines is the largest whole amount accepted; the next number, 10000000000000, is
        // the fourteen-digit row below, so the pair pins the limit from both sides.
        QTest::newRow("the largest stored") << "Text1" << "typed" << QString(13, u'9') << QString(13, u'9') << ""
                                            << "9999999999999 0 0 500 0 0 by 7";
        QTest::newRow("fourteen digits typed") << "Text1" << "typed" << "10000000000000" << "10000000000000"
                                               << "Monthly Salary: the amount is too large to be stored." << kept;
        // The comma stays visible in the box but is read as a thousands separator, so "1,000" is
        // stored as 1000.
        QTest::newRow("thousands pasted") << "Text5" << "pasted" << "1,000" << "1,000" << "" << "20000 1000 0 500 0 0 by 7";
        QTest::newRow("decimals pasted") << "Text5" << "pasted" << "750.50" << "750.50"
                                         << "Bonus: the amount is in whole units, without decimals." << kept;
        // Text set through the accessibility interface does not come as key presses, so a point or
        // a minus sign can reach the box this way and has to be caught by Save.
        QTest::newRow("decimals put in") << "Text5" << "accessible" << "750.50" << "750.50"
                                         << "Bonus: the amount is in whole units, without decimals." << kept;
        QTest::newRow("a sign put in") << "Text2" << "accessible" << "-500" << "-500" << "Deduction in Advance: the amount cannot be below 0."
                                       << kept;
    }
    void whatABoxShowsIsStoredOrNamed() {
        QFETCH(QString, box);
        QFETCH(QString, way);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        QFETCH(QString, stored);
        QWidget *w = openStructure();
        type(w, "Text1", "20000");
        type(w, "Text2", "500");
        click(w, "Command1");
        QCOMPARE(savedRow(1), QString("20000 0 0 500 0 0 by 7"));
        // The first save left its own "Salary Information Saved"; without clearing it, the check
        // further down could pass on that old message.
        ws->ui.clear();
        auto *typedIn = child<QLineEdit>(w, box);
        // Three routes into the same box. Where the platform has no clipboard, the pasted rows are
        // skipped and not failed.
        if (way == "typed") type(w, box, text);
        else if (way == "accessible") testsupport::replaceAccessibly(typedIn, text);
        else if (!testsupport::pasteInto(typedIn, text)) QSKIP("no clipboard on this platform");
        // The entry must stand in the box in full, even when it will be refused: a silently
        // shortened amount would be saved as something the user did not enter.
        QCOMPARE(typedIn->text(), shown);
        // No total of an amount that cannot be stored.
        if (!refusal.isEmpty()) QCOMPARE(shownText(w, "Label24"), QString());
        click(w, "Command1");
        QCOMPARE(ws->ui.lastMessage(), refusal.isEmpty() ? QStringLiteral("Salary Information Saved") : refusal);
        QCOMPARE(savedRow(1), stored);
    }

    void twoDesksSavingOneNewStructure() {
        // Both desks read no row; the second to write finds the first one's row and is refused.
        staff::SalaryStructure first, second;
        // The two desks use different pays and users, so the row left at the end, 10000 by 7,
        // tells which of them wrote it.
        first.pay = db::Money::fromUnits(10000);
        second.pay = db::Money::fromUnits(12000);
        QString secondRefused;
        const bool waited = testsupport::raceTwoDesks([&] { QVERIFY(staff::SalaryStructureStore(conn()).save(1, std::nullopt, first, 7, frame::RecordRead()).isSaved()); },
                                                      [&](db::Connection &c) {
                                                          // std::nullopt says that this desk saw no stored row
                                                          // when it read. The store has to compare that with
                                                          // the table at the moment of writing, which is where
                                                          // it finds the first desk's row.
                                                          const auto outcome = staff::SalaryStructureStore(c).save(1, std::nullopt, second, 8, frame::RecordRead());
                                                          if (outcome.refusal()) secondRefused = outcome.refusal()->text;
                                                      });
        QVERIFY(waited);
        QCOMPARE(secondRefused, staff::StructureChangedMessage);
        QCOMPARE(savedRow(1), QString("10000 0 0 0 0 0 by 7"));
        QCOMPARE(conn().scalar("select count(*) from PayRoll").toInt(), 1);
    }

    // The structure changed at another desk after this screen read it: Save writes nothing,
    // says so and shows the structure as it now stands.
    void aStructureChangedMeanwhileIsRefused_data() {
        QTest::addColumn<QString>("meanwhile");   // the other desk's statement
        QTest::addColumn<QString>("stored");      // the row afterwards
        QTest::addColumn<QString>("shown");       // Text1 Text5 Text6 Text2 Text3 Text4 afterwards
        QTest::newRow("another desk saved it") << "update PayRoll set Pay = 24000, UID = 9 where EID = 1" << "24000 500 0 300 0 0 by 9"
                                               << "24000 500 0 300 0 0";
        // The other desk changed only the advance deduction while this one changes only the pay.
        // The save is still refused, because the whole row is compared and not just the box edited
        // here.
        QTest::newRow("an advance set its deduction") << "update PayRoll set Dadv = 100, UID = 9 where EID = 1"
                                                      << "20000 500 0 100 0 0 by 9" << "20000 500 0 100 0 0";
        QTest::newRow("another desk saved his first structure")
            << "delete from PayRoll where EID = 1; insert into PayRoll (EID, Pay, PrevC, Pother, Dadv, DOP, Dother, UID) values (1, 15000, 0, 0, 0, 0, 0, 9)"
            << "15000 0 0 0 0 0 by 9" << "15000 0 0 0 0 0";
    }
    void aStructureChangedMeanwhileIsRefused() {
        QFETCH(QString, meanwhile);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // In the row that begins with "delete" the screen must open on an employee without a
        // structure. The delete itself then finds nothing to remove; its use is to mark this case.
        const bool hadNone = meanwhile.startsWith(QLatin1String("delete"));
        if (!hadNone)
            conn().execute("insert into PayRoll (EID, Pay, PrevC, Pother, Dadv, DOP, Dother, UID) values (1, 20000, 500, 0, 300, 0, 0, 1)");
        QWidget *w = openStructure();
        QCOMPARE(shownText(w, "Text1"), QString(hadNone ? "0" : "20000"));
        // The statements are run one at a time, in order, after the screen has read the structure
        // and before its Save.
        for (const QString &statement : meanwhile.split(QStringLiteral("; "))) conn().execute(statement);
        type(w, "Text1", "21000");
        click(w, "Command1");
        QCOMPARE(ws->ui.lastMessage(), staff::StructureChangedMessage);
        QCOMPARE(ws->ui.messages.last().title, QString("Save"));
        QCOMPARE(savedRow(1), stored);
        QStringList boxes;
        // The boxes are read in the column order of savedRow, so the expected text equals the
        // stored one without its user. It also shows that the typed 21000 gave way to the stored
        // pay.
        for (const char *box : {"Text1", "Text5", "Text6", "Text2", "Text3", "Text4"}) boxes << shownText(w, box);
        QCOMPARE(boxes.join(' '), shown);
        // Read again, the next Save writes.
        type(w, "Text1", "21000");
        click(w, "Command1");
        QCOMPARE(ws->ui.lastMessage(), QString("Salary Information Saved"));
        // Only the first field, the pay, is compared, since the other amounts differ from one data
        // row to the next.
        QCOMPARE(savedRow(1).section(' ', 0, 0), QString("21000"));
    }

    // Zara Khan picked and her pay typed; meanwhile the register deletes her, or de-activates
    // her: Save writes no structure for her, and the screen shows her as the register has her.
    void anEmployeeGoneOrDepartedMeanwhileGetsNoStructure_data() {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("message");  // %1: her number
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("shownActive");
        QTest::newRow("deleted at the register")
            << true << "Employee %1 Zara Khan was deleted at another desk since it was shown. Nothing was saved." << "" << "";
        QTest::newRow("de-activated at the register")
            << false << "Employee %1 Zara Khan was changed at another desk since it was shown (Active). It is shown as stored now: repeat the changes."
            << "Zara Khan" << "No";
    }
    void anEmployeeGoneOrDepartedMeanwhileGetsNoStructure() {
        QFETCH(bool, deleted);
        QFETCH(QString, message);
        QFETCH(QString, shownName);
        QFETCH(QString, shownActive);
        // She is added before the screen opens, so the list already holds her. Zed is not listed,
        // which makes her the third row.
        const qint64 zara = stafftest::addEmployee("Zara Khan");
        QWidget *w = openStructure();
        selectRow(w, 3);  // after Ali Raza and Peter D'Souza
        QCOMPARE(shownText(w, "Label3"), QString("Zara Khan"));
        type(w, "Text1", "15000");
        // The register works on a connection of its own, so the screen learns of the change only
        // by reading the table again when it saves.
        db::Connection second(QStringLiteral("register desk"));
        testdb::open(second);
        staff::EmployeeStore registerDesk(second);
        // The two calls report success differently: remove sets a flag in its result, while
        // deactivate returns something that tests as false when it went through.
        if (deleted)
            QVERIFY(registerDesk.remove(zara, frame::Shown::typedAlone()).removed);
        else
            QVERIFY(!registerDesk.deactivate(zara, QDate(2024, 3, 1), "Left", frame::RecordRead()));
        click(w, "Command1");
        QCOMPARE(ws->ui.lastMessage(), message.arg(zara));
        QCOMPARE(ws->ui.messages.last().icon, ui::Icon::Critical);
        QCOMPARE(savedRow(zara), QString("none"));
        // After a deletion the name and the active label go blank; after a de-activation she stays
        // on show with "No". Save is off in both cases, so the typed 15000 cannot be sent again.
        QCOMPARE(shownText(w, "Label3"), shownName);
        QCOMPARE(shownText(w, "Label12"), shownActive);
        QVERIFY(!child<QWidget>(w, "Command1")->isEnabled());
    }

    void clearKeepsTheEmployeeAndSavesZeros() {
        conn().execute("insert into PayRoll (EID, Pay, PrevC, Pother, Dadv, DOP, Dother, UID) values (1, 20000, 500, 0, 0, 0, 0, 1)");
        QWidget *w = openStructure();
        QCOMPARE(shownText(w, "Text1"), QString("20000"));
        type(w, "Text8", "");  // the filter box is not cleared
        // "Al" still matches Ali Raza, so he remains the selected employee while the filter box
        // holds text that Clear could wrongly wipe.
        type(w, "Text8", "Al");
        click(w, "Command2");
        QCOMPARE(shownText(w, "Text1"), QString("0"));
        QCOMPARE(shownText(w, "Text8"), QString("Al"));
        QCOMPARE(shownText(w, "Label2"), QString("1"));
        click(w, "Command1");
        // Clear only sets the boxes to 0; the stored row changes with the Save after it. The row
        // is then kept with zeros and is not deleted, which would read "none".
        QCOMPARE(savedRow(1), QString("0 0 0 0 0 0 by 7"));
    }

    void thePaySlipShowsTheSavedStructure() {
        conn().execute("insert into PayRoll (EID, Pay, PrevC, Pother, Dadv, DOP, Dother, UID) values (1, 20000, 500, 1500, 300, 200, 100, 1)");
        QWidget *w = openStructure();
        // Taken into the slip, this figure would give a net of 99999 + 2000 - 600 = 101399 instead
        // of the 21400 expected below.
        type(w, "Text1", "99999");  // typed, not saved: the slip ignores it
        click(w, "Command3");
        const report::Document *doc = shownSlip();
        QVERIFY(doc);
        QCOMPARE(doc->texts("Label5"), QStringList{"Ali Raza"});
        QCOMPARE(doc->texts("Label6"), QStringList{"Father"});
        QCOMPARE(doc->texts("Label7"), QStringList{"01/02/2020"});
        QCOMPARE(doc->texts("Label8"), QStringList{"House 5, Main Road"});
        QStringList amounts;
        // The report's boxes follow the column order, unlike the screen's boxes of the same names:
        // Text2 is PrevC here but Dadv on the screen.
        for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}) amounts << doc->texts(box);
        QCOMPARE(amounts, (QStringList{"20000", "500", "1500", "300", "200", "100"}));
        QCOMPARE(doc->texts("Label16"), QStringList{"Net Amount Payable:"});
        // 20000 + 500 + 1500 = 22000, less 300 + 200 + 100 = 600, leaves 21400.
        QCOMPARE(doc->texts("Label17"), QStringList{"21400"});
    }

    void aNeverSavedStructurePrintsNoAmounts() {
        QWidget *w = openStructure();
        selectRow(w, 2);
        click(w, "Command3");
        const report::Document *doc = shownSlip();
        QVERIFY(doc);
        QCOMPARE(doc->texts("Label5"), QStringList{"Peter D'Souza"});
        // Without a PayRoll row the amount is absent altogether, not printed as 0, while the
        // employee's name is still on the slip.
        QVERIFY(doc->texts("Text1").isEmpty());
        QVERIFY(doc->texts("Label17").join("").trimmed().isEmpty());
        QVERIFY(doc->texts("Label7").join("").trimmed().isEmpty());  // no date of hire
    }

    void thePrintNeedsTheReportRight() {
        // Taken away before the screen opens, so the button is checked in the state that the
        // opening gives it.
        frame::session().rightFlags.set(R::StaffReport, false);
        QWidget *w = openStructure();
        QVERIFY(!child<QWidget>(w, "Command3")->isEnabled());
    }
};

// Supplies main() with the application object that widgets need. The .moc file has to be included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFrmEmpSal)
#include "tst_frmEmpSal.moc"
