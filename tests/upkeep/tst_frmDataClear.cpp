// The clearing screen as the administrator uses it: opened from its menu entries, locked until
// the administrator password is typed, the linked boxes, the question, the closing message, an
// error that leaves the database as it was, and a clearing that gave up waiting for the other
// desks' work, saying so.
#include <QTest>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "frame/data/settingsstore.h"
#include "platform/db/money.h"
#include "platform/db/transaction.h"
#include "frame/shell/frmMD.h"
#include "support/faults.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"

using testsupport::child;
using testsupport::click;
using testsupport::type;

// Lets rights and answers be columns of the test tables. Clicks and Ticked need no such line, as
// QList<int> is handled by Qt itself.
Q_DECLARE_METATYPE(frame::Right)
Q_DECLARE_METATYPE(ui::Answer)

using Clicks = QList<int>;   // boxes clicked, in order
using Ticked = QList<int>;   // boxes ticked afterwards

namespace {

db::Connection &conn() { return db::mainConnection(); }

// Box n has the caption at index n - 1, so the order here is the numbering of the boxes. The texts
// are compared letter for letter with the screen, and their spelling must change only together
// with it.
const char *const Captions[] = {
    "Stock Items", "Purchase , Sale, Issue ", "Suppliers Main data", "Patient Data", "Employee", "Patient Receiption and Admission Record",
    "Transport", "Accounts (Will Delete Un Fixed Acc Heads and Lab Data", "Patient Accounts, Transactions, Bank, Expenses etc", "Companies",
    "Lab Tests", "Patient Test Record", "Salary Accounts, Attendance",
    "Master Data (will delete All sub Tables ie Stock, Staff, Lab Acconts etc)", "Wards,Rooms", "Departments (staff details)",
    "Staff Types, Designation, Category", "Assets Store Stock", "Keep present Quantity", "Keep Supplier Balances"};

// The boxes carry the object names Check1 to Check20, so n starts at 1.
QCheckBox *box(QWidget *screen, int n) { return child<QCheckBox>(screen, QStringLiteral("Check%1").arg(n)); }

// Lists the boxes in rising order whatever order they were clicked in, so expected lists must be
// written in rising order too.
Ticked tickedBoxes(QWidget *screen) {
    Ticked ticked;
    for (int n = 1; n <= 20; ++n)
        if (box(screen, n)->isChecked()) ticked << n;
    return ticked;
}

// Whether the boxes, the frame "Closing" and "Clear Selected Data" are all usable (true) or
// all locked (false); anything in between fails.
void expectUnlocked(QWidget *screen, bool unlocked) {
    // A failed check leaves only this helper. The calling test is marked as failed but carries on
    // with its next statement.
    for (int n = 1; n <= 20; ++n) QVERIFY2(box(screen, n)->isEnabled() == unlocked, qPrintable(box(screen, n)->objectName()));
    QCOMPARE(child<QGroupBox>(screen, "Frame2")->isEnabled(), unlocked);
    QCOMPARE(child<QPushButton>(screen, "WanButton2")->isEnabled(), unlocked);
}

// What the journal's payable lines say each supplier is owed, in cents.
QList<qint64> payables(const QList<int> &suppliers) {
    QList<qint64> owed;
    // One amount for each supplier, in the order asked for. Credits of 200 and debits of 50 give
    // 150.00, that is 15000 cents. Without any lines coalesce turns the null sums into 0.
    for (int sid : suppliers)
        owed << db::Money::fromVariant(conn().scalar("select coalesce(sum(CR), 0) - coalesce(sum(DR), 0) from AccTransactions "
                                                     "where AccTID = 104 and PerID = ?",
                                                     {sid}))
                    .cents();
    return owed;
}

// The balances the suppliers' desks show, in cents.
QList<qint64> storedBalances(const QList<int> &suppliers) {
    QList<qint64> balances;
    // In cents like payables(), so that both lists can be held against the same expected values.
    for (int sid : suppliers)
        balances << db::Money::fromVariant(conn().scalar("select Balance from Supplier where SID = ?", {sid})).cents();
    return balances;
}

// Types the password and submits it by the Return key in the field or by the Login button; both
// ways must behave alike.
void login(QWidget *screen, const QString &password, bool byEnter) {
    type(screen, "Text1", password);
    if (byEnter) QTest::keyClick(child<QLineEdit>(screen, "Text1"), Qt::Key_Return);
    else click(screen, "WanButton1");
}

}  // namespace

// Each test runs on its own fresh database with its own workstation, whose ui records the messages
// and questions shown and supplies the queued answers. The workstation is held in an optional so
// that init() can build it after the database is ready and cleanup() can drop it.
class TestFrmDataClear : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    QWidget *openFrom(const QString &entryName, const QList<frame::Right> &rights) {
        frame::frmMD &main = m_ws->openMainWindow();
        // The rights are set before the entry is looked at, because they decide whether it is
        // enabled. User 1 is also the UID that clearing() expects on the opening line.
        m_ws->actAs(1, rights);
        QAction *entry = main.entry(entryName);
        // A missing or disabled entry gives a null pointer instead of a failure, so each caller
        // has to check the screen before using it.
        if (!entry || !entry->isEnabled()) return nullptr;
        entry->trigger();
        return main.childScreen(QStringLiteral("frmDataClear"));
    }
    QWidget *open() { return openFrom(QStringLiteral("mnudataEmpty"), {frame::Right::DeleteAllRecords}); }
    // Logs in with the password that init() sets. It does not check that the login worked; a null
    // screen is passed on to the caller.
    QWidget *openUnlocked() {
        QWidget *screen = open();
        if (screen) login(screen, QStringLiteral("boss"), false);
        return screen;
    }

private slots:
    void init() {
        // The database comes first, since the workstation and the settings store are used on top
        // of it.
        testdb::fresh();
        m_ws.emplace(QStringLiteral("PC1"));
        frame::SettingsStore().setAdministratorPassword(QStringLiteral("boss"));
    }
    // Destroys the workstation after every data row, so recorded messages and unused answers
    // cannot be counted in the next one.
    void cleanup() { m_ws.reset(); }

    void opensLockedWithTheClosingBoxesTicked_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<frame::Right>("right");
        // Two menu entries, each under its own right, lead to the same screen in the same starting
        // state.
        QTest::newRow("Make Database Empty") << "mnudataEmpty" << frame::Right::DeleteAllRecords;
        QTest::newRow("Annaul Account Closing") << "mnuAccClosing" << frame::Right::AccountsPeriodClosing;
    }
    void opensLockedWithTheClosingBoxesTicked() {
        QFETCH(QString, entry);
        QFETCH(frame::Right, right);
        QWidget *screen = openFrom(entry, {frame::Right::AccountsView, right});
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QString("Database Managment"));
        for (int n = 1; n <= 20; ++n) QCOMPARE(box(screen, n)->text(), QString::fromLatin1(Captions[n - 1]));
        QCOMPARE(child<QGroupBox>(screen, "Frame2")->title(), QString("Closing"));
        QVERIFY(child<QGroupBox>(screen, "Frame2")->isAncestorOf(box(screen, 19)));
        QVERIFY(child<QGroupBox>(screen, "Frame2")->isAncestorOf(box(screen, 20)));
        // Only boxes 19 and 20, the two inside the "Closing" frame, start ticked. The expected
        // lists in linkedBoxes_data build on this.
        QCOMPARE(tickedBoxes(screen), (Ticked{19, 20}));
        expectUnlocked(screen, false);
    }

    void password_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<bool>("valid");
        QTest::newRow("right, Login") << "boss" << false << true;
        // Blanks around the password are ignored, whereas the next rows show that a mere beginning
        // of it and another case are refused.
        QTest::newRow("right, Enter, blanks around") << "  boss " << true << true;
        QTest::newRow("wrong") << "bos" << false << false;
        QTest::newRow("wrong case") << "BOSS" << true << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void password() {
        QFETCH(QString, typed);
        QFETCH(bool, byEnter);
        QFETCH(bool, valid);
        QWidget *screen = openUnlocked();  // a wrong password locks again what was open
        QVERIFY(screen);
        expectUnlocked(screen, true);
        login(screen, typed, byEnter);
        expectUnlocked(screen, valid);
        if (valid) {
            // A successful login shows no message at all; the unlocked boxes are the only sign.
            QVERIFY(m_ws->ui.messages.isEmpty());
        } else {
            QCOMPARE(m_ws->ui.messages.size(), 1);
            QCOMPARE(m_ws->ui.lastMessage(), QString("Poassword in invalid."));
            QCOMPARE(m_ws->ui.messages.last().title, QString("Invalid"));
            QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
        }
        // Saves a picture only when the environment variable names a folder. Both valid rows write
        // the same file name, so the later one replaces the earlier.
        if (valid && !qEnvironmentVariableIsEmpty("WELKARA_SCREENSHOTS"))
            screen->grab().save(qEnvironmentVariable("WELKARA_SCREENSHOTS") + QStringLiteral("/frmDataClear.png"));
    }

    // The password in force when "Login" is pressed, not the one of the session's start.
    void passwordChangedSinceTheLogin() {
        QWidget *screen = open();
        QVERIFY(screen);
        // The password changes while the screen is already open, so one read on opening would
        // wrongly still accept "boss".
        frame::SettingsStore().setAdministratorPassword(QStringLiteral("new-boss"));
        login(screen, QStringLiteral("boss"), false);
        expectUnlocked(screen, false);
        login(screen, QStringLiteral("new-boss"), false);
        expectUnlocked(screen, true);
    }

    void linkedBoxes_data() {
        QTest::addColumn<Clicks>("clicks");
        QTest::addColumn<Ticked>("ticked");
        // Starting from 19 and 20, ticking box 1 also ticks 2 and unticks 19, leaving 1, 2 and 20.
        QTest::newRow("stock items") << Clicks{1} << Ticked{1, 2, 20};
        // Unticking box 1 undoes both effects: 2 goes off and 19 comes back on.
        QTest::newRow("stock items ticked and unticked") << Clicks{1, 1} << Ticked{19, 20};
        QTest::newRow("purchase, sale, issue alone") << Clicks{2} << Ticked{2, 19, 20};
        // Box 3 acts on 20 in the way box 1 acts on 19.
        QTest::newRow("suppliers") << Clicks{3} << Ticked{3, 19};
        QTest::newRow("suppliers ticked and unticked") << Clicks{3, 3} << Ticked{19, 20};
        QTest::newRow("patient data") << Clicks{4} << Ticked{4, 6, 19, 20};
        QTest::newRow("employee") << Clicks{5} << Ticked{5, 13, 19, 20};
        QTest::newRow("accounts") << Clicks{8} << Ticked{8, 9, 19, 20};
        QTest::newRow("lab tests") << Clicks{11} << Ticked{11, 12, 19, 20};
        // Box 14 ticks 3, 7, 10, 15, 16 and 17. Box 20 goes off as it does when 3 is ticked alone,
        // while 19 stays on.
        QTest::newRow("master data") << Clicks{14} << Ticked{3, 7, 10, 14, 15, 16, 17, 19};
        QTest::newRow("master data ticked and unticked") << Clicks{14, 14} << Ticked{19, 20};
        // The link runs one way: unticking 6 leaves 4, which had ticked it, as it was.
        QTest::newRow("a linked box unticked alone") << Clicks{4, 6} << Ticked{4, 19, 20};
    }
    void linkedBoxes() {
        QFETCH(Clicks, clicks);
        QFETCH(Ticked, ticked);
        QWidget *screen = openUnlocked();
        QVERIFY(screen);
        // Uses click() because it acts as a user's click and emits clicked(); setChecked() would
        // not emit that signal.
        for (int n : clicks) box(screen, n)->click();
        QCOMPARE(tickedBoxes(screen), ticked);
    }

    void clearing_data() {
        QTest::addColumn<ui::Answer>("answer");
        QTest::newRow("yes") << ui::Answer::Yes;
        QTest::newRow("no") << ui::Answer::No;
    }
    void clearing() {
        QFETCH(ui::Answer, answer);
        conn().execute("insert into Vehicles (VID, VName) values (1, 'Van')");
        // Has a stored balance of 120 but no journal lines. With box 20 left ticked, the clearing
        // must carry that balance into the journal as an opening line.
        conn().execute("insert into Supplier (SID, Name, Balance) values (5, 'Medico', 120)");
        QWidget *screen = openUnlocked();
        QVERIFY(screen);
        box(screen, 7)->click();
        // Has to be queued before the click, as the question is asked and answered while the click
        // is being handled.
        m_ws->ui.answers << answer;
        click(screen, "WanButton2");

        QCOMPARE(m_ws->ui.questions.size(), 1);
        QCOMPARE(m_ws->ui.questions.last().text, QString("Do you want to delete the selected records?"));
        QCOMPARE(m_ws->ui.questions.last().title, QString("Delete Records"));
        QCOMPARE(m_ws->ui.questions.last().icon, ui::Icon::Question);
        // No is preselected, so pressing Enter without reading deletes nothing.
        QCOMPARE(m_ws->ui.questions.last().defaultButton, ui::Answer::No);
        const bool cleared = answer == ui::Answer::Yes;
        QCOMPARE(conn().scalar("select count(*) from Vehicles").toInt(), cleared ? 0 : 1);
        // The opening line must bear the supplier and the user who cleared. After No there must be
        // none, just as the vehicle must still be there.
        QCOMPARE(conn().scalar("select count(*) from AccTransactions where Description = 'Opening Balance' and PerID = 5 and UID = 1").toInt(),
                 cleared ? 1 : 0);
        if (cleared) {
            QCOMPARE(m_ws->ui.messages.size(), 1);
            QCOMPARE(m_ws->ui.lastMessage(), QString("Database is now empty."));
            QCOMPARE(m_ws->ui.messages.last().title, QString("Data"));
            QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Information);
        } else {
            QVERIFY(m_ws->ui.messages.isEmpty());
        }
        QVERIFY(screen->isVisible());  // the clearing leaves the screen open
    }

    // Supplier 5 owes through his payable lines, supplier 6 by his stored balance alone. The
    // box decides whether a balance is carried, and a second run with the same boxes leaves
    // what each is owed, and the opening lines, as the first left them.
    void supplierBalancesOverTwoRuns_data() {
        QTest::addColumn<Clicks>("clicks");
        QTest::addColumn<QList<qint64>>("owed");  // cents, suppliers 5 and 6
        QTest::addColumn<int>("openingLines");
        // Supplier 5 already has lines for 200 - 50 = 150 and needs no opening line. Supplier 6
        // has only his stored 30, so one line is written.
        QTest::newRow("kept, journal kept") << Clicks{} << QList<qint64>{15000, 3000} << 1;
        // Box 9 empties the journal, so both balances have to be carried and two opening lines
        // result.
        QTest::newRow("kept, journal emptied") << Clicks{9} << QList<qint64>{15000, 3000} << 2;
        // Box 20 starts ticked, so clicking it turns it off. Supplier 5 is still owed 150 through
        // his remaining lines, while supplier 6 falls to 0.
        QTest::newRow("not kept, journal kept") << Clicks{20} << QList<qint64>{15000, 0} << 0;
        QTest::newRow("not kept, journal emptied") << Clicks{20, 9} << QList<qint64>{0, 0} << 0;
    }
    void supplierBalancesOverTwoRuns() {
        QFETCH(Clicks, clicks);
        QFETCH(QList<qint64>, owed);
        QFETCH(int, openingLines);
        conn().execute("insert into Supplier (SID, Name, Balance) values (5, 'Medico', 150), (6, 'Surgico', 30)");
        conn().execute("insert into AccTransactions (AccTID, PerID, TrDate, Description, DR, CR) values "
                       "(104, 5, ?, 'Purchase', 0, 200), (104, 5, ?, 'Payment', 50, 0)",
                       {QDate(2024, 1, 2), QDate(2024, 1, 3)});
        QWidget *screen = openUnlocked();
        QVERIFY(screen);
        // Clicked once, before the loop: clicking again for the second run would turn the boxes
        // back.
        for (int n : clicks) box(screen, n)->click();
        for (int run = 1; run <= 2; ++run) {
            // Each run asks its own question, so each needs its own answer.
            m_ws->ui.answers << ui::Answer::Yes;
            click(screen, "WanButton2");
            QCOMPARE(m_ws->ui.lastMessage(), QString("Database is now empty."));
            // Journal and stored balance must agree after both runs. If the second run added
            // another opening line for supplier 6, he would be owed 6000 cents instead of 3000.
            QCOMPARE(payables({5, 6}), owed);
            QCOMPARE(storedBalances({5, 6}), owed);
            QCOMPARE(conn().scalar("select count(*) from AccTransactions where Description = 'Opening Balance'").toInt(), openingLines);
        }
    }

    void aFailureShowsItsErrorAndKeepsEverything() {
        conn().execute("insert into Vehicles (VID, VName) values (1, 'Van')");
        conn().execute("insert into Supplier (SID, Name, Balance) values (5, 'Medico', 120)");
        QWidget *screen = openUnlocked();
        QVERIFY(screen);
        box(screen, 7)->click();
        // Supplier 5's balance has to be carried by an insert into AccTransactions, so the fault
        // strikes within the clearing.
        testsupport::failEveryInsert("AccTransactions");
        click(screen, "WanButton2");
        // Lifted before the checks, because a failed QCOMPARE returns at once and would leave the
        // fault in place.
        testsupport::stopFailingInserts("AccTransactions");
        QCOMPARE(m_ws->ui.messages.size(), 1);
        QCOMPARE(m_ws->ui.messages.last().title, QString("Error"));
        QVERIFY(m_ws->ui.lastMessage().contains("injected"));
        // The vehicle that box 7 marks for deletion is still there: the error undid the whole
        // clearing, not just the failed insert.
        QCOMPARE(conn().scalar("select count(*) from Vehicles").toInt(), 1);
        QCOMPARE(conn().scalar("select count(*) from AccTransactions").toInt(), 0);
    }

    // Another desk's work still under way after the clearing's bound (a second here, and as long
    // a wait for rows): the clearing gives up saying what it waited for, nothing cleared.
    void waitedPastItsBoundSaysForWhat() {
        conn().execute("insert into Vehicles (VID, VName) values (1, 'Van')");
        // Starts from the settings in use and shortens only the two waits. The main connection is
        // then reopened with them before the screen exists, so the test waits about a second.
        db::ConnectionSettings hasty = testdb::current();
        hasty.aloneWaitSeconds = 1;
        hasty.lockWaitSeconds = 1;
        conn().open(hasty);
        QWidget *screen = openUnlocked();
        QVERIFY(screen);
        box(screen, 7)->click();
        // A second connection with its own transaction plays the other desk; work on the main
        // connection would not make the clearing wait.
        db::Connection desk(QStringLiteral("Desk"));
        testdb::open(desk);
        db::Transaction underWay(desk);
        // Reading is enough to count as work under way. Nothing is changed, so the vehicle count
        // at the end depends on the clearing alone.
        desk.scalar("select count(*) from Stock");
        click(screen, "WanButton2");
        // Ended only after the click has returned; committed earlier, there would be nothing left
        // to wait for.
        underWay.commit();
        QCOMPARE(m_ws->ui.messages.size(), 1);
        // The text is built from the same bound of 1 second that was set in aloneWaitSeconds.
        QCOMPARE(m_ws->ui.lastMessage(), db::workUnderWayMessage(1));
        QCOMPARE(m_ws->ui.messages.last().title, QString("Error"));
        QCOMPARE(conn().scalar("select count(*) from Vehicles").toInt(), 1);
    }

    void closes() {
        // A QPointer becomes null if closing deletes the screen, so the last check holds whether
        // the screen is deleted or just hidden. A plain pointer could dangle there.
        QPointer<QWidget> screen = open();
        QVERIFY(screen);
        // No password has been typed, so this also shows that the screen can be closed while it is
        // locked.
        click(screen, "WanButton5");
        QVERIFY(!screen || !screen->isVisible());
    }
};

QTEST_MAIN(TestFrmDataClear)
#include "tst_frmDataClear.moc"
