// The finance clearance driven by control name: who each level lists for a day, the name
// filter, and the two confirmations with their questions and rights.
#include <QTest>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "accounts/accountsscreen.h"
#include "accounts/screens/frmFinance.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"
#include "support/allmodules.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// The workstation's own default date, not the computer's. Admissions discharged on it fall on the
// day the screen lists when it opens, which several tests rely on by setting no date.
const QDate Today = testsupport::Workstation::defaultMoment().date();
// The default rights of open(). RecoveryLevel2 is left out and added just where the visible tabs
// are tested.
const QList<Right> clerk{Right::AccountsView, Right::AccountsEdit, Right::RecoveryConfirmation};

// One account line of an admission. The location matters because level 2 leaves some locations out
// of its figures.
struct Charge {
    int loc;
    double charged, received;
};

// The patient goes in first because the history row needs the generated PID. Level 1 can be preset
// as confirmed through level1, while level 2 always starts at 0. An empty charge list writes no
// account rows at all.
void admission(const QString &prNo, const QString &name, const QDate &discharged, const QList<Charge> &charges, int level1 = 0) {
    const qint64 pid = conn().insertReturningKey("insert into Patients (PName, Gender, Address, PContactNo) values (?, 'Male', 'Mall Road', '555')",
                                                 {name}, "PID");
    conn().execute("insert into PHistory (PRNO, PID, EID, DepID, RgDate, admitted, DischargeDate, Leval1, Leval2) values (?, ?, 1, 1, ?, 2, ?, ?, 0)",
                   {prNo, pid, discharged.addDays(-3), discharged, level1});
    for (const Charge &c : charges)
        conn().execute("insert into PAccount (PRNO, LOC, dat, AmountIn, AmtRec) values (?, ?, ?, ?, ?)", {prNo, c.loc, discharged, c.charged, c.received});
}

void seed() {
    conn().execute("insert into Departments (DepID, DepName) values (1, 'Medicine')");
    conn().execute("insert into Staff (EmpName, isConsultant, CFee, DepID) values ('Dr Rahim', 1, 800, 1)");
    // 0.10 + 0.20 charged less 0.30 received, and an out-patient laboratory charge before the admission.
    admission("2403-00001", "Aslam Khan", Today, {{5, 0.10, 0}, {5, 0.20, 0}, {5, 0, 0.30}, {3, 100, 0}});
    // Seeded with level 1 already confirmed, which gives the tests a "Confirmed" row at row 2 of
    // both lists.
    admission("2403-00002", "O'Brien", Today, {{6, 500, 200}}, 1);
    admission("2403-00003", "Aslam Yesterday", Today.addDays(-1), {{5, 40, 0}});
    // Discharged today but without account lines, so no list is expected to show it.
    admission("2403-00004", "Aslam Unbilled", Today, {});
    // Both charges are at locations that level 2 leaves out, so this patient is listed at level 1
    // and missing at level 2.
    admission("2403-00005", "Bashir Outpatient", Today, {{4, 60, 60}, {17, 10, 0}});
}

// PR number, statuses, charged, received and balance of each row, amounts as exact figures.
QStringList rows(frame::FlexGrid *grid) {
    // Columns are picked by their headings, so the same function reads both grids although the
    // level 2 grid has one more status column. Amounts pass through db::Money, so 0.3 and 0.30
    // compare as equal.
    QStringList out;
    for (int r = 1; r < grid->Rows(); ++r) {
        QStringList cells;
        for (int c = 1; c < grid->Cols(); ++c) {
            const QString head = grid->TextMatrix(0, c);
            if (head == "PRNo" || head.startsWith("Status")) cells << grid->TextMatrix(r, c);
            else if (head.endsWith("Amount") || head == "Balance") cells << db::Money::fromString(grid->TextMatrix(r, c)).toString();
        }
        out << cells.join(u'|');
    }
    return out;
}

}  // namespace

class TestFinance : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // Needs m_ws from init(). The rows must be in the database beforehand, since the screen fills
    // its lists as it opens.
    std::unique_ptr<accounts::frmFinance> open(const QList<Right> &rights = clerk) {
        return accountstest::openAs<accounts::frmFinance>(*m_ws, rights);
    }

private slots:
    // The seed comes last because it writes into the database that fresh() has just renewed.
    void init() {
        testdb::fresh();
        m_ws.emplace(QStringLiteral("DESK1"));
        seed();
    }
    void cleanup() { m_ws.reset(); }

    void theListsOfADay_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QStringList>("listed");
        // For the first patient 0.10 + 0.20 + 100 is 100.30 charged, less 0.30 received, leaving
        // 100.00. Summed as plain doubles, 0.10 + 0.20 would not be exactly 0.30.
        QTest::newRow("level 1") << 1 << "" << Today
                                 << QStringList{"2403-00001|Pending|100.30|0.30|100.00", "2403-00002|Confirmed|500.00|200.00|300.00",
                                                "2403-00005|Pending|70.00|60.00|10.00"};
        // Without the 100 at location 3 the first patient's charges are 0.30 against 0.30
        // received. A balance of exactly 0.00 still keeps the row in the list.
        QTest::newRow("level 2 leaves out the out-patient lines")
            << 2 << "" << Today << QStringList{"2403-00001|Pending|Pending|0.30|0.30|0.00", "2403-00002|Confirmed|Pending|500.00|200.00|300.00"};
        // Lower case must find "Aslam Khan". The other two Aslams stay out, one by discharge day
        // and one for having no charges.
        QTest::newRow("a name start") << 1 << "aslam" << Today << QStringList{"2403-00001|Pending|100.30|0.30|100.00"};
        QTest::newRow("an apostrophe") << 2 << "O'B" << Today << QStringList{"2403-00002|Confirmed|Pending|500.00|200.00|300.00"};
        // No seeded name begins with a percent sign, so the list must be empty; taken as a
        // wildcard it would bring back the whole day.
        QTest::newRow("a wildcard is a character") << 1 << "%" << Today << QStringList{};
        QTest::newRow("the day before") << 1 << "" << Today.addDays(-1) << QStringList{"2403-00003|Pending|40.00|0.00|40.00"};
    }
    void theListsOfADay() {
        QFETCH(int, level);
        QFETCH(QString, name);
        QFETCH(QDate, day);
        QFETCH(QStringList, listed);
        auto s = open();
        const char *nameBox = level == 1 ? "Text1" : "Text4";
        child<QDateEdit>(s.get(), level == 1 ? "DTL1" : "DTL2")->setDate(day);
        // With no name, nothing is typed and Enter is not pressed, so those rows test the list
        // that the date alone produces.
        if (!name.isEmpty()) {
            type(s.get(), nameBox, name);
            QTest::keyClick(child<QLineEdit>(s.get(), nameBox), Qt::Key_Return);
        }
        QCOMPARE(rows(child<frame::FlexGrid>(s.get(), level == 1 ? "MSL1" : "MSL2")), listed);
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
    }

    // Enter in an empty name box leaves the list as it is.
    void enterWithoutANameDoesNotRefill() {
        auto s = open();
        auto *grid = child<frame::FlexGrid>(s.get(), "MSL1");
        // Added after the screen has filled its list. A refill would pick it up and give five
        // rows; the three patients listed at opening and the heading make four.
        admission("2403-00006", "Late Entry", Today, {{5, 1, 0}});
        QTest::keyClick(child<QLineEdit>(s.get(), "Text1"), Qt::Key_Return);
        QCOMPARE(grid->Rows(), 4);
    }

    void receivedConfirmsLevelOne() {
        auto s = open();
        auto *grid = child<frame::FlexGrid>(s.get(), "MSL1");
        // Selecting a row from code must update the labels and the button just as a click on the
        // row does.
        grid->setRow(1);
        QCOMPARE(child<QLabel>(s.get(), "Label5")->text(), QStringLiteral("2403-00001"));
        QCOMPARE(child<QLabel>(s.get(), "Label4")->text(), QStringLiteral("Not Received"));
        auto *received = child<QPushButton>(s.get(), "WB3");
        QVERIFY(received->isEnabled());

        // The queued No serves the first click, after which the database must be unchanged.
        // Nothing is queued for the second click, and that one is expected to go through.
        m_ws->ui.answers << ui::Answer::No;
        click(s.get(), "WB3");
        QCOMPARE(conn().scalar("select Leval1 from PHistory where PRNO = '2403-00001'").toInt(), 0);

        click(s.get(), "WB3");
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("Have you received the amount?"));
        QCOMPARE(m_ws->ui.questions.last().title, QStringLiteral("Recovery"));
        // No is the preselected button, so pressing Enter by reflex does not confirm a payment.
        QCOMPARE(m_ws->ui.questions.last().defaultButton, ui::Answer::No);
        QCOMPARE(conn().scalar("select Leval1 from PHistory where PRNO = '2403-00001'").toInt(), 1);
        // Confirming level 1 must leave level 2 open, as it has its own button and its own
        // question.
        QCOMPARE(conn().scalar("select Leval2 from PHistory where PRNO = '2403-00001'").toInt(), 0);
        QCOMPARE(child<QLabel>(s.get(), "Label4")->text(), QStringLiteral("Received"));
        QVERIFY(!received->isEnabled());
        // The list shows the new status at once, in the same row, without the screen being
        // reopened.
        QCOMPARE(grid->TextMatrix(1, 6), QStringLiteral("Confirmed"));
    }

    // A confirmed row shows "Received" and its button stays disabled; level 2 is confirmed on its own.
    void aConfirmedRowCannotBeConfirmedAgain() {
        auto s = open();
        child<frame::FlexGrid>(s.get(), "MSL1")->setRow(2);
        QCOMPARE(child<QLabel>(s.get(), "Label4")->text(), QStringLiteral("Received"));
        QVERIFY(!child<QPushButton>(s.get(), "WB3")->isEnabled());

        // The same patient is still open at level 2, so the state of one level must not disable
        // the other's button.
        child<frame::FlexGrid>(s.get(), "MSL2")->setRow(2);
        QCOMPARE(child<QLabel>(s.get(), "Label8")->text(), QStringLiteral("2403-00002"));
        QCOMPARE(child<QLabel>(s.get(), "Label9")->text(), QStringLiteral("Not Received"));
        click(s.get(), "WB1");
        QCOMPARE(m_ws->ui.questions.last().text, QStringLiteral("Have you Received the amount?"));
        QCOMPARE(m_ws->ui.questions.last().title, QStringLiteral("Payment"));
        QCOMPARE(conn().scalar("select Leval2 from PHistory where PRNO = '2403-00002'").toInt(), 1);
        // The level 2 status is in column 7, one past the level 1 status, because this grid shows
        // both.
        QCOMPARE(child<frame::FlexGrid>(s.get(), "MSL2")->TextMatrix(2, 7), QStringLiteral("Confirmed"));
        QVERIFY(!child<QPushButton>(s.get(), "WB1")->isEnabled());
    }

    // AccountsEdit is the one right missing from the clerk's set. Selecting a row then leaves the
    // number label at "0" and the status blank, and both confirm buttons stay disabled.
    void withoutTheEditRightAClickShowsNothing() {
        auto s = open({Right::AccountsView, Right::RecoveryConfirmation});
        child<frame::FlexGrid>(s.get(), "MSL1")->setRow(1);
        QCOMPARE(child<QLabel>(s.get(), "Label5")->text(), QStringLiteral("0"));
        QCOMPARE(child<QLabel>(s.get(), "Label4")->text(), QString());
        QVERIFY(!child<QPushButton>(s.get(), "WB3")->isEnabled());
        QVERIFY(!child<QPushButton>(s.get(), "WB1")->isEnabled());
    }

    void theTabsShownAreTheUsersLevel_data() {
        QTest::addColumn<bool>("level2");
        QTest::newRow("level 1") << false;
        QTest::newRow("level 2") << true;
    }
    void theTabsShownAreTheUsersLevel() {
        QFETCH(bool, level2);
        QList<Right> rights = clerk;
        if (level2) rights << Right::RecoveryLevel2;
        // The screen is opened here through the shell's menu command instead of open(), so the
        // modules have to be registered before the command can run.
        testsupport::registerAllModules();
        // User 3 gets the same rights in the database and in the session, so the two cannot
        // disagree about the level.
        testsupport::seedUser(3, "amina", rights);
        m_ws->actAs(3, rights);
        frame::runCommand("mnuRecConfirm");
        // The main window may not exist if the command failed; the null result then makes the next
        // check report the last message instead of crashing.
        QWidget *finance = m_ws->main() ? m_ws->main()->childScreen("frmFinance") : nullptr;
        QVERIFY2(finance, qPrintable(m_ws->ui.lastMessage()));
        auto *tabs = child<QTabWidget>(finance, "SST");
        // The two levels exclude each other: a level 2 user does not see the level 1 tab, even
        // though the clerk's rights are still held.
        QCOMPARE(tabs->isTabVisible(0), !level2);
        QCOMPARE(tabs->isTabVisible(1), level2);
        for (int hidden : {2, 3, 4}) QVERIFY(!tabs->isTabVisible(hidden));
    }
};

QTEST_MAIN(TestFinance)
#include "tst_frmFinance.moc"
