// The administrator's road through the windows: the entry on the login window, unlocking,
// the administrator password, users, their rights, and the refusals on the way.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "frame/core/connectdatabase.h"
#include "frame/widgets/flexgrid.h"
#include "frame/admin/frmAdmin.h"
#include "frame/shell/frmLogin2.h"
#include "frame/shell/frmMD.h"
#include "frame/core/loginsteps.h"
#include "frame/core/modules.h"
#include "frame/core/passwords.h"
#include "frame/data/schemas.h"
#include "frame/core/session.h"
#include "frame/data/settingsstore.h"
#include "frame/data/userstore.h"
#include "platform/db/schema.h"
#include "support/screen.h"
#include "support/scriptedui.h"
#include "support/testdb.h"

using frame::Right;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// The tables whose rows tie a user to his records, reduced to the one column the check reads.
const QStringList OwnedTables{"AccTransactions", "Advance", "Payroll", "InvM", "InvR", "IssRM", "IssueM", "PAccount", "AccSessions", "PurchM", "PRetM"};

}  // namespace

class TestAdmin : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<frame::frmMD> m_main;
    std::unique_ptr<testsupport::ScriptedUi> m_ui;

    frame::frmLogin2 *start() {
        m_main = std::make_unique<frame::frmMD>();
        m_main->MDIForm_Load();
        m_main->resize(1200, 800);
        m_main->show();
        return qobject_cast<frame::frmLogin2 *>(m_main->showLogin());
    }

    frame::frmAdmin *openAdministrator() {
        click(m_main->childScreen("frmLogin2"), "Command888");
        return qobject_cast<frame::frmAdmin *>(m_main->childScreen("frmAdmin"));
    }

    // Opens the screen and unlocks it with the password a new database starts with.
    frame::frmAdmin *openUnlocked() {
        frame::frmAdmin *admin = openAdministrator();
        if (!admin) return nullptr;
        type(admin, "Text1", "Tesna");
        click(admin, "Command1");
        if (child<QTabWidget>(admin, "SST")->isHidden()) return nullptr;
        if (!m_ui->messages.isEmpty()) qWarning("opening said: %s", qPrintable(m_ui->lastMessage()));
        m_ui->clear();
        return admin;
    }

    static void showSection(frame::frmAdmin *admin, int section) {
        child<QTabWidget>(admin, "SST")->setCurrentIndex(2);
        child<QTabWidget>(admin, "SST2")->setCurrentIndex(section - 1);
    }

    // Only the users' tables and stand-ins for the tables that record a user's work.
    static void userTablesOnly(const QStringList &owned) {
        testdb::fresh(testdb::Empty);
        db::Schema s;
        frame::declareUserTables(s);
        for (const QString &table : owned) s.table(table).column("UID", db::Type::Integer);
        s.table("Staff").column("EID", db::Type::Integer).column("EmpName", db::Type::Text, 50).column("Act", db::Type::Bit).column("isConsultant", db::Type::Bit);
        db::applySchema(db::mainConnection(), s);
        frame::setDatabaseUpdate([](db::Connection &) {});  // keep the database as made here
    }

private slots:
    void initTestCase() {
        frame::frmLogin2::setConnector([](const QString &) {
            db::mainConnection().close();
            db::mainConnection().open(testdb::current());
            return true;
        });
        frame::frmLogin2::setInstallKindProbe([] { return true; });
    }

    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        frame::session() = frame::Session();
        frame::session().systemPath = m_folder->path() + '/';
        m_ui = std::make_unique<testsupport::ScriptedUi>();
        frame::setDatabaseUpdate([](db::Connection &c) { frame::createOrUpgradeDatabase(c); });
    }

    void cleanup() {
        m_main.reset();
        m_ui.reset();
    }

    void administratorRoadEndToEnd() {
        // A brand-new database: the administrator's entry builds it.
        testdb::fresh(testdb::Empty);
        start();
        frame::frmAdmin *admin = openAdministrator();
        QVERIFY2(admin, qPrintable(m_ui->lastMessage()));
        QVERIFY(m_ui->messages.isEmpty());
        QCOMPARE(admin->windowTitle(), QStringLiteral("Administrator"));
        QTabWidget *sst = child<QTabWidget>(admin, "SST");
        QVERIFY(sst->isHidden());
        QCOMPARE(db::mainConnection().scalar("select count(*) from Info where SNO = 1").toInt(), 1);
        const QString stored = db::mainConnection().scalar("select Valu1 from Info where SNO = 1").toString();
        QVERIFY2(stored.startsWith("$argon2id$"), qPrintable(stored));  // the default, hashed
        QVERIFY(!stored.contains("Tesna"));
        QVERIFY(!m_main->isMenuEnabled("mnuMain"));

        // Unlocking.
        type(admin, "Text1", "tesna");
        QTest::keyClick(child<QLineEdit>(admin, "Text1"), Qt::Key_Return);
        QCOMPARE(m_ui->lastMessage(), QStringLiteral("Password Invalid. Can not login"));
        QCOMPARE(m_ui->messages.last().title, QStringLiteral("Login"));
        QVERIFY(sst->isHidden());
        type(admin, "Text1", " Tesna ");
        click(admin, "Command1");
        QVERIFY(!sst->isHidden());
        QCOMPARE(frame::session().userName, QStringLiteral("Administrator"));
        QCOMPARE(sst->tabText(0), QStringLiteral("Users"));
        QCOMPARE(sst->tabText(1), QStringLiteral("Administrator Login"));
        QCOMPARE(sst->tabText(2), QStringLiteral("User Rights"));

        // The administrator password.
        m_ui->clear();
        sst->setCurrentIndex(1);
        type(admin, "Text7", "wrong");
        type(admin, "Text8", "N3w pass");
        type(admin, "Text9", "N3w pass");
        click(admin, "Command6");
        QCOMPARE(m_ui->lastMessage(), QStringLiteral("Administrator Password in incorrect. Re-try please."));
        QCOMPARE(m_ui->messages.last().title, QStringLiteral("Password"));
        type(admin, "Text7", "Tesna");
        type(admin, "Text9", "N3w Pass");
        click(admin, "Command6");
        QCOMPARE(m_ui->lastMessage(), QStringLiteral("Confirm password does not match. Retry it please"));
        type(admin, "Text9", "N3w pass");
        click(admin, "Command6");
        QCOMPARE(m_ui->lastMessage(), QStringLiteral("Login Changed"));
        QCOMPARE(m_ui->messages.last().icon, ui::Icon::Information);
        QCOMPARE(m_ui->messages.size(), 3);

        // Users.
        m_ui->clear();
        sst->setCurrentIndex(0);
        QCOMPARE(child<QLineEdit>(admin, "Text2")->text(), QStringLiteral("1"));
        click(admin, "Command3");
        QCOMPARE(m_ui->lastMessage(), QStringLiteral("Enter User Name please."));
        QCOMPARE(m_ui->messages.last().title, QStringLiteral("Name"));
        QCOMPARE(db::mainConnection().scalar("select count(*) from Users").toInt(), 0);
        type(admin, "Text3", "amina");
        type(admin, "Text6", "pw1");
        child<QCheckBox>(admin, "Check1")->setChecked(true);
        QCOMPARE(child<QCheckBox>(admin, "Check1")->text(), QStringLiteral("Is Active? (Yes)"));
        click(admin, "Command3");
        QCOMPARE(m_ui->messages.size(), 1);
        {
            db::Result r = db::mainConnection().query("select UID, Name, Address, Contact, Act, SeePat, PWD from Users");
            QVERIFY(r.next());
            QCOMPARE(r.value(0).toInt(), 1);
            QCOMPARE(r.value(1).toString(), QStringLiteral("amina"));
            QCOMPARE(r.value(2).toString(), QStringLiteral("ABC"));
            QCOMPARE(r.value(3).toString(), QStringLiteral("00"));
            QCOMPARE(r.value(4).toInt(), 1);
            QCOMPARE(r.value(5).toString(), QStringLiteral("-1     None"));
            QVERIFY(frame::VerifyPassword("pw1", r.value(6).toString()));
            QVERIFY(!r.next());
        }
        QCOMPARE(db::mainConnection().scalar("select count(*) from UsrRight where UID = 1").toInt(), 12);
        QCOMPARE(frame::UserStore().UserRights(1), frame::RightFlags());
        frame::FlexGrid *grid = child<frame::FlexGrid>(admin, "GRD");
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(grid->TextMatrix(1, 2), QStringLiteral("amina"));

        // A second user, then the first one edited again from the grid: a blank password keeps his.
        click(admin, "Command4");
        QCOMPARE(child<QLineEdit>(admin, "Text2")->text(), QStringLiteral("2"));
        type(admin, "Text3", "bilal");
        type(admin, "Text4", "Canal Road");
        type(admin, "Text5", "0300");
        child<QCheckBox>(admin, "Check1")->setChecked(true);
        click(admin, "Command3");
        QCOMPARE(grid->Rows(), 3);
        grid->setRow(1);
        admin->GRD_DblClick();
        QCOMPARE(child<QLineEdit>(admin, "Text3")->text(), QStringLiteral("amina"));
        QCOMPARE(child<QLineEdit>(admin, "Text6")->text(), QString());
        type(admin, "Text5", "042-111");
        click(admin, "Command3");
        QCOMPARE(db::mainConnection().scalar("select count(*) from Users").toInt(), 2);
        QCOMPARE(db::mainConnection().scalar("select Contact from Users where UID = 1").toString(), QStringLiteral("042-111"));
        QVERIFY(frame::UserStore().verifyPassword(1, "pw1"));

        // Rights of the first user.
        m_ui->clear();
        sst->setCurrentIndex(2);
        QComboBox *users = child<QComboBox>(admin, "Combo1");
        QCOMPARE(users->count(), 2);
        QCOMPARE(users->itemText(0), QStringLiteral("1      amina"));
        QCOMPARE(child<QLabel>(admin, "Label7")->text(), QStringLiteral("1"));
        QTabWidget *sections = child<QTabWidget>(admin, "SST2");
        QCOMPARE(sections->count(), 12);
        QCOMPARE(sections->tabText(1), QStringLiteral("2-Receiption"));
        QCOMPARE(sections->tabText(10), QStringLiteral("11-Master Records"));
        showSection(admin, 2);
        click(admin, "ChS2");
        QVERIFY(!child<QGroupBox>(admin, "Frame5")->isHidden());
        click(admin, "Ch2(0)");
        showSection(admin, 3);
        click(admin, "ChS3");
        click(admin, "Ch3(6)");
        click(admin, "ChS3");  // unchecking the section clears its boxes
        QVERIFY(!child<QCheckBox>(admin, "Ch3(6)")->isChecked());
        QVERIFY(child<QGroupBox>(admin, "Frame6")->isHidden());
        showSection(admin, 12);
        click(admin, "ChS12");
        QGroupBox *levels = child<QGroupBox>(admin, "Frame16");
        QVERIFY(levels->isHidden());
        click(admin, "Ch12(9)");
        QVERIFY(!levels->isHidden());
        click(admin, "Option5");
        showSection(admin, 4);
        QComboBox *seePatient = child<QComboBox>(admin, "Combo2");
        seePatient->setCurrentIndex(seePatient->findText("0      All"));
        click(admin, "Command8");
        QCOMPARE(m_ui->lastMessage(), QStringLiteral("User Right saved."));
        QCOMPARE(m_ui->messages.last().title, QStringLiteral("Rights"));
        const frame::RightFlags saved = frame::UserStore().UserRights(1);
        QVERIFY(saved.has(Right::ReceptionView));
        QVERIFY(saved.has(Right::ReceptionSave));
        QVERIFY(!saved.has(Right::AdmissionView));
        QVERIFY(!saved.has(Right::AdmissionRoomCharges));
        QVERIFY(saved.has(Right::OtherView));
        QVERIFY(saved.has(Right::RecoveryConfirmation));
        QVERIFY(saved.has(Right::RecoveryLevel2));
        QVERIFY(!saved.has(Right::AccountsView));
        QCOMPARE(frame::UserStore().seePat(1), QStringLiteral("0      All"));
        QVERIFY(frame::UserStore().UserRights(2) == frame::RightFlags());

        // Picking the other user shows his rights, picking the first again shows what was saved.
        users->setCurrentIndex(1);
        QCOMPARE(child<QLabel>(admin, "Label7")->text(), QStringLiteral("2"));
        QVERIFY(!child<QCheckBox>(admin, "ChS2")->isChecked());
        QVERIFY(levels->isHidden());
        QCOMPARE(seePatient->currentText(), QStringLiteral("-1      None"));
        users->setCurrentIndex(0);
        QVERIFY(child<QCheckBox>(admin, "Ch2(0)")->isChecked());
        QVERIFY(child<QRadioButton>(admin, "Option5")->isChecked());
        QVERIFY(!levels->isHidden());
        QCOMPARE(seePatient->currentText(), QStringLiteral("0      All"));

        // The new administrator password opens the screen; the old one no longer does.
        click(admin, "Command2");
        QTRY_VERIFY(!m_main->childScreen("frmAdmin"));
        m_ui->clear();
        admin = openAdministrator();
        type(admin, "Text1", "Tesna");
        click(admin, "Command1");
        QCOMPARE(m_ui->lastMessage(), QStringLiteral("Password Invalid. Can not login"));
        type(admin, "Text1", "N3w pass");
        click(admin, "Command1");
        QVERIFY(!child<QTabWidget>(admin, "SST")->isHidden());
        click(admin, "Command2");
        QTRY_VERIFY(!m_main->childScreen("frmAdmin"));

        // The new user signs in with the rights given.
        m_ui->clear();
        frame::frmLogin2 *login = qobject_cast<frame::frmLogin2 *>(m_main->childScreen("frmLogin2"));
        child<QLineEdit>(login, "Text4")->setText("1");
        child<QLineEdit>(login, "Text2")->setText("amina");
        type(login, "Text3", "pw1");
        QTest::keyClick(child<QLineEdit>(login, "Text3"), Qt::Key_Return);
        QVERIFY2(m_ui->messages.isEmpty(), qPrintable(m_ui->lastMessage()));
        QCOMPARE(frame::session().userId, 1);
        QCOMPARE(frame::session().rightFlags, saved);
        QVERIFY(m_main->isMenuEnabled("mnuPatient"));
        QVERIFY(m_main->isMenuEnabled("mnuReports"));
        QVERIFY(!m_main->isMenuEnabled("mnuAccounts"));
    }

    // The newcomer's first road on the workstation's own database file: the administrator's
    // entry makes the database, a user is added, and that user signs in.
    void firstRoadOnTheEmbeddedDatabase() {
        if (testdb::backend() != db::Backend::Sqlite) QSKIP("the embedded database is the same file on either run");
        frame::frmLogin2::setConnector([](const QString &server) { return frame::ConnectDatabase(server); });
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY2(admin, qPrintable(m_ui->lastMessage()));
        QVERIFY(QFile::exists(frame::embeddedDatabaseFile(frame::session().systemPath)));
        type(admin, "Text3", "amina");
        type(admin, "Text6", "pw");
        child<QCheckBox>(admin, "Check1")->setChecked(true);
        click(admin, "Command3");
        click(admin, "Command2");
        frame::frmLogin2 *login = qobject_cast<frame::frmLogin2 *>(m_main->childScreen("frmLogin2"));
        child<QLineEdit>(login, "Text4")->setText("1");
        child<QLineEdit>(login, "Text2")->setText("amina");
        type(login, "Text3", "pw");
        QTest::keyClick(child<QLineEdit>(login, "Text3"), Qt::Key_Return);
        QVERIFY2(m_ui->messages.isEmpty(), qPrintable(m_ui->lastMessage()));
        QCOMPARE(frame::session().userId, 1);
        QVERIFY(m_main->childScreen("frmMain"));
        m_main.reset();
        db::mainConnection().close();
        frame::frmLogin2::setConnector([](const QString &) {
            db::mainConnection().close();
            db::mainConnection().open(testdb::current());
            return true;
        });
    }

    void storedAdministratorPasswordIsNotReplaced() {
        userTablesOnly(OwnedTables);
        frame::SettingsStore().setInfo(1, "Valu1", frame::HashPassword(""));
        start();
        frame::frmAdmin *admin = openAdministrator();
        QVERIFY(admin);
        click(admin, "Command1");  // an empty password that is the stored one unlocks
        QVERIFY(!child<QTabWidget>(admin, "SST")->isHidden());
        QVERIFY(frame::VerifyPassword("", db::mainConnection().scalar("select Valu1 from Info where SNO = 1").toString()));
    }

    void usersGridFilterIsRemembered_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("active only") << "Option1" << 1 << QStringList{"amina"};
        QTest::newRow("non active only") << "Option2" << 2 << QStringList{"idle"};
        QTest::newRow("show all") << "Option3" << 3 << QStringList{"amina", "idle"};
    }
    void usersGridFilterIsRemembered() {
        QFETCH(QString, option);
        QFETCH(int, stored);
        QFETCH(QStringList, listed);
        userTablesOnly(OwnedTables);
        frame::UserStore users;
        users.saveUser({.userId = 1, .name = "amina", .newPassword = "a", .active = true});
        users.saveUser({.userId = 2, .name = "idle", .newPassword = "b", .active = false});
        db::mainConnection().execute("update DefOptions set Valu1 = null where SNO = 4");
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        QVERIFY(child<QRadioButton>(admin, "Option1")->isChecked());  // Null became 1
        QCOMPARE(db::mainConnection().scalar("select Valu1 from DefOptions where SNO = 4").toInt(), 1);
        click(admin, option);
        QCOMPARE(db::mainConnection().scalar("select Valu1 from DefOptions where SNO = 4").toInt(), stored);
        frame::FlexGrid *grid = child<frame::FlexGrid>(admin, "GRD");
        QStringList names;
        for (int row = 1; row < grid->Rows(); ++row) names << grid->TextMatrix(row, 2);
        QCOMPARE(names, listed);
        // The rights list offers active users only.
        QCOMPARE(child<QComboBox>(admin, "Combo1")->count(), 1);
    }

    void deleteIsRefusedWhileTheUserOwnsRecords_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("journal") << "AccTransactions" << "The User has some records in Account Transactions. Cannot delete it.";
        QTest::newRow("pharmacy invoice") << "InvM" << "The User has some records attached. Cannot delete it.";
        QTest::newRow("last table searched") << "PRetM" << "The User has some records attached. Cannot delete it.";
        QTest::newRow("no records") << "" << "";
    }
    void deleteIsRefusedWhileTheUserOwnsRecords() {
        QFETCH(QString, table);
        QFETCH(QString, refusal);
        userTablesOnly(OwnedTables);
        frame::UserStore().saveUser({.userId = 4, .name = "leaver", .newPassword = "x", .active = true});
        frame::UserStore().saveUser({.userId = 5, .name = "stayer", .newPassword = "y", .active = true});
        if (!table.isEmpty()) db::mainConnection().execute(QStringLiteral("insert into %1 (UID) values (4)").arg(table));
        db::mainConnection().execute("insert into InvM (UID) values (5)");  // another user's records change nothing
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        child<QLineEdit>(admin, "Text2")->setText("4");
        click(admin, "Command5");
        const int left = db::mainConnection().scalar("select count(*) from Users where UID = 4").toInt();
        if (!refusal.isEmpty()) {
            QCOMPARE(m_ui->lastMessage(), refusal);
            QCOMPARE(m_ui->messages.last().title, QStringLiteral("Delete"));
            QVERIFY(m_ui->questions.isEmpty());
            QCOMPARE(left, 1);
            return;
        }
        QCOMPARE(m_ui->questions.size(), 1);
        QCOMPARE(m_ui->questions.last().text, QStringLiteral("Are you sure to delete this user?"));
        QCOMPARE(left, 0);
        QCOMPARE(db::mainConnection().scalar("select count(*) from UsrRight where UID = 4").toInt(), 0);
        QCOMPARE(db::mainConnection().scalar("select count(*) from UsrRight where UID = 5").toInt(), 12);
        QCOMPARE(child<QLineEdit>(admin, "Text2")->text(), QStringLiteral("4"));  // the boxes keep their text
    }

    void deleteAnsweredNoKeepsTheUser() {
        userTablesOnly(OwnedTables);
        frame::UserStore().saveUser({.userId = 4, .name = "leaver", .newPassword = "x", .active = true});
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        child<QLineEdit>(admin, "Text2")->setText("4");
        m_ui->answers << ui::Answer::No;
        click(admin, "Command5");
        QCOMPARE(m_ui->questions.size(), 1);
        QCOMPARE(db::mainConnection().scalar("select count(*) from Users where UID = 4").toInt(), 1);
    }

    void deleteCheckThatCannotRunBlocksTheDelete() {
        QStringList partial = OwnedTables;
        partial.removeAll("PurchM");  // a table this database does not have
        userTablesOnly(partial);
        frame::UserStore().saveUser({.userId = 4, .name = "leaver", .newPassword = "x", .active = true});
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        child<QLineEdit>(admin, "Text2")->setText("4");
        click(admin, "Command5");
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.last().title, QStringLiteral("Error"));
        QVERIFY(m_ui->questions.isEmpty());
        QCOMPARE(db::mainConnection().scalar("select count(*) from Users where UID = 4").toInt(), 1);
    }

    void userPickedByFullIdHasOwnRights() {
        userTablesOnly(OwnedTables);
        frame::UserStore users;
        users.saveUser({.userId = 12345, .name = "five digits", .newPassword = "x", .active = true});
        users.saveUser({.userId = 1234, .name = "four digits", .newPassword = "y", .active = true});
        frame::RightFlags flags;
        flags.set(Right::TransportView, true);
        users.saveRights(12345, flags, "-1      None");
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        showSection(admin, 10);
        QComboBox *combo = child<QComboBox>(admin, "Combo1");
        combo->setCurrentIndex(combo->findText("12345      five digits"));
        QCOMPARE(child<QLabel>(admin, "Label7")->text(), QStringLiteral("12345"));
        QVERIFY(child<QCheckBox>(admin, "ChS10")->isChecked());
        click(admin, "Ch10(2)");
        click(admin, "Command8");
        QVERIFY(users.UserRights(12345).has(Right::TransportDelete));
        QCOMPARE(users.UserRights(1234), frame::RightFlags());
    }
};

QTEST_MAIN(TestAdmin)
#include "tst_admin.moc"
