// The administrator's road through the windows, step by step: the entry on the login window,
// unlocking, the administrator password, users, their rights, and the refusals on the way.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "frame/core/connectdatabase.h"
#include "frame/widgets/flexgrid.h"
#include "frame/admin/frmAdmin.h"
#include "frame/shell/frmLogin2.h"
#include "frame/shell/frmMD.h"
#include "frame/core/loginsteps.h"
#include "frame/core/modules.h"
#include "frame/core/passwords.h"
#include "frame/data/masteronscreen.h"
#include "frame/data/masters.h"
#include "frame/data/schemas.h"
#include "frame/core/session.h"
#include "frame/data/settingsstore.h"
#include "frame/data/userstore.h"
#include "platform/db/schema.h"
#include "support/meanwhile.h"
#include "support/numberboxcases.h"
#include "support/otherdesk.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/textrows.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::seedUser;
using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

// The tables whose rows tie a user to his records, reduced to the one column the check reads.
// Every table whose rows name a user, as his delete counts them.
QStringList tablesNamingUsers() {
    QStringList tables;
    for (const frame::Reference &reference : frame::userTable().references) tables << reference.table;
    return tables;
}
const QStringList OwnedTables = tablesNamingUsers();

}  // namespace

class TestAdmin : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;
    testsupport::ScriptedUi *m_ui = nullptr;

    frame::frmMD *main() const { return m_ws->main(); }
    frame::frmLogin2 *start() { return m_ws->start(); }

    frame::frmAdmin *openAdministrator() {
        click(m_ws->login(), "Command888");
        return qobject_cast<frame::frmAdmin *>(main()->childScreen("frmAdmin"));
    }

    // Opens the screen and unlocks it with the password given (that of a new database by default).
    frame::frmAdmin *openUnlocked(const QString &password = QStringLiteral("Tesna")) {
        frame::frmAdmin *admin = openAdministrator();
        if (!admin) return nullptr;
        type(admin, "Text1", password);
        click(admin, "Command1");
        if (child<QTabWidget>(admin, "SST")->isHidden()) return nullptr;
        if (!m_ui->messages.isEmpty()) qWarning("opening said: %s", qPrintable(m_ui->lastMessage()));
        m_ui->clear();
        return admin;
    }

    void closeAdministrator(frame::frmAdmin *admin) {
        click(admin, "Command2");
        QTRY_VERIFY(!main()->childScreen("frmAdmin"));
    }

    static void showSection(frame::frmAdmin *admin, int section) {
        child<QTabWidget>(admin, "SST")->setCurrentIndex(2);
        child<QTabWidget>(admin, "SST2")->setCurrentIndex(section - 1);
    }

    // The users tab of the unlocked screen on a fresh database.
    frame::frmAdmin *usersShown() {
        testdb::fresh();
        start();
        frame::frmAdmin *admin = openUnlocked();
        if (admin) child<QTabWidget>(admin, "SST")->setCurrentIndex(0);
        return admin;
    }

    // The users tab as the number-box cases drive it, on the users up to `held`; `offerBySave`:
    // the id offered is the one a Save of a blank box fills in.
    testsupport::NumberBoxDesk usersDesk(frame::frmAdmin *admin, const QString &held, bool offerBySave = false) {
        testsupport::NumberBoxDesk desk{
            .screen = admin,
            .box = "Text2",
            .ui = m_ui,
            .held = held,
            .load = [admin](const QString &id) {
                auto *grid = child<frame::FlexGrid>(admin, "GRD");
                for (int row = 1; row < grid->Rows(); ++row)
                    if (grid->TextMatrix(row, 1) == id) grid->setRow(row);
                admin->GRD_DblClick();
            },
            .remove = [admin] { click(admin, "Command5"); },
            .save = [admin](const QString &name) {
                type(admin, "Text3", name);
                click(admin, "Command3");
            },
            .elsewhere = [](const QString &id, const QString &name) {
                testsupport::atOtherDesk([&](db::Connection &desk) { QVERIFY(frame::UserStore(desk).saveUser({.userId = id.toInt(), .name = name}).isSaved()); });
            },
            .deleteElsewhere = [](const QString &id) {
                testsupport::atOtherDesk([&](db::Connection &desk) { QVERIFY(frame::UserStore(desk).deleteUser(id.toInt(), frame::Shown::typedAlone()).removed); });
            },
            .stored = [] { return testsupport::textRows({"select UID, Name from Users order by UID", {}}); },
            .question = QStringLiteral("Are you sure to delete this user?"),
            .keptSays = frame::notSavedText("user")};
        if (offerBySave)
            desk.clear = [this, admin, held] {
                testsupport::paste(admin, "Text2", "");
                click(admin, "Command3");
                QCOMPARE(m_ui->lastMessage(), QStringLiteral("Enter User Name please."));
                QCOMPARE(child<QLineEdit>(admin, "Text2")->text(), held);
            };
        return desk;
    }

    // On a fresh database, the rights of one user holding the accounts view alone, shown on the
    // unlocked screen's tab of the section given.
    frame::frmAdmin *rightsShown(int userId, const QString &name, int section) {
        testdb::fresh();
        seedUser(userId, name, {Right::AccountsView});
        start();
        frame::frmAdmin *admin = openUnlocked();
        if (admin) showSection(admin, section);
        return admin;
    }

    // The rights the walk gives the first user on the screen: reception view and save, the
    // "other" section with recovery confirmation at level 2, all patients.
    void giveRightsOnTheScreen(frame::frmAdmin *admin) {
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
    }

    // Only the users' tables and stand-ins for the tables that record a user's work.
    void userTablesOnly(const QStringList &owned) {
        testdb::fresh(testdb::Empty);
        db::Schema s;
        frame::declareUserTables(s);
        frame::declarePrinterTables(s);  // a user's printer queue goes with him
        for (const QString &table : owned) s.table(table).column("UID", db::Type::Integer);
        s.table("Staff").column("EID", db::Type::Integer).column("EmpName", db::Type::Text, 50).column("Act", db::Type::Bit).column("isConsultant", db::Type::Bit);
        db::applySchema(db::mainConnection(), s);
        m_ws->setDatabaseUpdate([](db::Connection &) {});  // keep the database as made here
    }

private slots:
    void init() {
        m_ws.emplace();
        m_ui = &m_ws->ui;
        m_ws->setDatabaseUpdate([](db::Connection &c) { frame::createOrUpgradeDatabase(c); });
    }

    void cleanup() {
        m_ui = nullptr;
        m_ws.reset();
    }

    // The administrator's walk, step by step: the entry on a brand-new database, unlocking,
    // the administrator password, users, their rights, and the new user's login.
    void entryBuildsABrandNewDatabase() {
        testdb::fresh(testdb::Empty);
        start();
        frame::frmAdmin *admin = openAdministrator();
        QVERIFY2(admin, qPrintable(m_ui->lastMessage()));
        QVERIFY(m_ui->messages.isEmpty());
        QCOMPARE(admin->windowTitle(), QStringLiteral("Administrator"));
        QVERIFY(child<QTabWidget>(admin, "SST")->isHidden());
        QCOMPARE(db::mainConnection().scalar("select count(*) from Info where SNO = 1").toInt(), 1);
        const QString stored = db::mainConnection().scalar("select Valu1 from Info where SNO = 1").toString();
        QVERIFY2(stored.startsWith("$argon2id$"), qPrintable(stored));  // the default, hashed
        QVERIFY(!stored.contains("Tesna"));
        QVERIFY(!main()->isMenuEnabled("mnuMain"));
    }

    void unlockingTakesTheAdministratorPassword() {
        testdb::fresh(testdb::Empty);
        start();
        frame::frmAdmin *admin = openAdministrator();
        QVERIFY(admin);
        QTabWidget *sst = child<QTabWidget>(admin, "SST");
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
    }

    void administratorPasswordIsChanged() {
        testdb::fresh();
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        child<QTabWidget>(admin, "SST")->setCurrentIndex(1);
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

        // The new administrator password opens the screen; the old one no longer does.
        closeAdministrator(admin);
        m_ui->clear();
        admin = openAdministrator();
        type(admin, "Text1", "Tesna");
        click(admin, "Command1");
        QCOMPARE(m_ui->lastMessage(), QStringLiteral("Password Invalid. Can not login"));
        type(admin, "Text1", "N3w pass");
        click(admin, "Command1");
        QVERIFY(!child<QTabWidget>(admin, "SST")->isHidden());
        closeAdministrator(admin);
    }

    void usersAreAddedAndEditedFromTheGrid() {
        frame::frmAdmin *admin = usersShown();
        QVERIFY(admin);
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
    }

    // A user saved as the form proposes him is active and may log in; only an unticked box
    // saves an inactive one. The rights list offers active users only.
    void newUserIsActiveUnlessUnticked_data() {
        QTest::addColumn<bool>("untick");
        QTest::addColumn<bool>("afterClear");
        QTest::newRow("as the form opens") << false << false;
        QTest::newRow("after Clear") << false << true;
        QTest::newRow("box unticked") << true << false;
    }
    void newUserIsActiveUnlessUnticked() {
        QFETCH(bool, untick);
        QFETCH(bool, afterClear);
        frame::frmAdmin *admin = usersShown();
        QVERIFY(admin);
        QCheckBox *active = child<QCheckBox>(admin, "Check1");
        if (afterClear) {
            active->setChecked(false);
            click(admin, "Command4");
        }
        QVERIFY(active->isChecked());
        QCOMPARE(active->text(), QStringLiteral("Is Active? (Yes)"));
        if (untick) active->setChecked(false);
        type(admin, "Text3", "amina");
        type(admin, "Text6", "pw1");
        click(admin, "Command3");
        QCOMPARE(db::mainConnection().scalar("select Act from Users where UID = 1").toInt(), untick ? 0 : 1);
        child<QTabWidget>(admin, "SST")->setCurrentIndex(2);
        QCOMPARE(child<QComboBox>(admin, "Combo1")->findText("amina", Qt::MatchEndsWith) >= 0, !untick);
    }

    // Every section of the rights editor can be read and chosen whole at the screen's size.
    void everyRightsSectionCaptionReadsWhole() {
        testdb::fresh();
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        child<QTabWidget>(admin, "SST")->setCurrentIndex(2);
        auto *sections = child<QListWidget>(admin, "lstSections");
        QTabWidget *tabs = child<QTabWidget>(admin, "SST2");
        QCOMPARE(sections->count(), 12);
        QCOMPARE(sections->item(10)->text(), QStringLiteral("11-Master Records"));
        QCOMPARE(sections->item(11)->text(), QStringLiteral("12-Other"));
        const QFontMetrics metrics(sections->font());
        for (int row = 0; row < sections->count(); ++row) {
            const QRect shown = sections->visualItemRect(sections->item(row));
            QVERIFY2(sections->viewport()->rect().contains(shown), qPrintable(sections->item(row)->text()));
            QVERIFY2(metrics.horizontalAdvance(sections->item(row)->text()) <= shown.width(), qPrintable(sections->item(row)->text()));
            QCOMPARE(sections->item(row)->text(), tabs->tabText(row));
        }
        sections->setCurrentRow(10);
        QCOMPARE(tabs->currentIndex(), 10);
        tabs->setCurrentIndex(3);
        QCOMPARE(sections->currentRow(), 3);
    }

    void rightsAreSavedAndShownPerUser() {
        testdb::fresh();
        seedUser(1, "amina", {}, "pw1");
        seedUser(2, "bilal");
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        child<QTabWidget>(admin, "SST")->setCurrentIndex(2);
        QComboBox *users = child<QComboBox>(admin, "Combo1");
        QCOMPARE(users->count(), 2);
        QCOMPARE(users->itemText(0), QStringLiteral("1      amina"));
        QCOMPARE(child<QLabel>(admin, "Label7")->text(), QStringLiteral("1"));
        QTabWidget *sections = child<QTabWidget>(admin, "SST2");
        QCOMPARE(sections->count(), 12);
        QCOMPARE(sections->tabText(1), QStringLiteral("2-Receiption"));
        QCOMPARE(sections->tabText(10), QStringLiteral("11-Master Records"));
        giveRightsOnTheScreen(admin);
        if (QTest::currentTestFailed()) return;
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
        QGroupBox *levels = child<QGroupBox>(admin, "Frame16");
        QComboBox *seePatient = child<QComboBox>(admin, "Combo2");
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
    }

    void newUserSignsInWithTheRightsGiven() {
        testdb::fresh();
        seedUser(1, "amina", {}, "pw1");
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        giveRightsOnTheScreen(admin);
        if (QTest::currentTestFailed()) return;
        closeAdministrator(admin);

        m_ui->clear();
        m_ws->signIn("1", "amina", "pw1");
        QVERIFY2(m_ui->messages.isEmpty(), qPrintable(m_ui->lastMessage()));
        QCOMPARE(frame::session().userId, 1);
        QCOMPARE(frame::session().rightFlags, frame::UserStore().UserRights(1));
        QVERIFY(frame::session().has(Right::RecoveryLevel2));
        QVERIFY(main()->isMenuEnabled("mnuPatient"));
        QVERIFY(main()->isMenuEnabled("mnuReports"));
        QVERIFY(!main()->isMenuEnabled("mnuAccounts"));
    }

    // The newcomer's first road on the workstation's own database file: the administrator's
    // entry makes the database, a user is added, and that user signs in.
    void firstRoadOnTheEmbeddedDatabase() {
        if (testdb::backend() != db::Backend::Sqlite) QSKIP("the embedded database is the same file on either run");
        frame::frmLogin2::setConnector([](const QString &server) { return frame::ConnectDatabase(server); });  // the program's own
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY2(admin, qPrintable(m_ui->lastMessage()));
        QVERIFY(QFile::exists(frame::embeddedDatabaseFile(frame::session().systemPath)));
        type(admin, "Text3", "amina");
        type(admin, "Text6", "pw");
        child<QCheckBox>(admin, "Check1")->setChecked(true);
        click(admin, "Command3");
        click(admin, "Command2");
        m_ws->signIn("1", "amina", "pw");
        QVERIFY2(m_ui->messages.isEmpty(), qPrintable(m_ui->lastMessage()));
        QCOMPARE(frame::session().userId, 1);
        QVERIFY(main()->childScreen("frmMain"));
        m_ws->closeMainWindow();
        db::mainConnection().close();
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
        seedUser(1, "amina", {}, "a");
        seedUser(2, "idle", {}, "b", false);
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
        QTest::newRow("purchase return") << "PRetM" << "The User has some records attached. Cannot delete it.";
        QTest::newRow("laboratory order") << "Lab" << "The User has some records attached. Cannot delete it.";
        QTest::newRow("Sehat Card payment") << "SehatCard" << "The User has some records attached. Cannot delete it.";
        QTest::newRow("last table searched") << "ConsM" << "The User has some records attached. Cannot delete it.";
        QTest::newRow("no records") << "" << "";
    }
    void deleteIsRefusedWhileTheUserOwnsRecords() {
        QFETCH(QString, table);
        QFETCH(QString, refusal);
        userTablesOnly(OwnedTables);
        seedUser(4, "leaver");
        seedUser(5, "stayer");
        if (!table.isEmpty()) db::mainConnection().execute(QStringLiteral("insert into %1 (UID) values (4)").arg(table));
        db::mainConnection().execute("insert into InvM (UID) values (5)");  // another user's records change nothing
        db::mainConnection().execute("insert into DefaultPrinter (SNO, PrinterName, Def, UID) values (1, 'Desk printer', 1, 4), (1, 'Desk printer', 1, 5)");
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        type(admin, "Text2", "4");
        click(admin, "Command5");
        const int left = db::mainConnection().scalar("select count(*) from Users where UID = 4").toInt();
        if (!refusal.isEmpty()) {
            QCOMPARE(m_ui->lastMessage(), refusal);
            QCOMPARE(m_ui->messages.last().title, QStringLiteral("Delete"));
            QVERIFY(m_ui->questions.isEmpty());
            QCOMPARE(left, 1);
            QCOMPARE(db::mainConnection().scalar("select count(*) from DefaultPrinter where UID = 4").toInt(), 1);
            return;
        }
        QCOMPARE(m_ui->questions.size(), 1);
        QCOMPARE(m_ui->questions.last().text, QStringLiteral("Are you sure to delete this user?"));
        QCOMPARE(left, 0);
        QCOMPARE(db::mainConnection().scalar("select count(*) from UsrRight where UID = 4").toInt(), 0);
        QCOMPARE(db::mainConnection().scalar("select count(*) from UsrRight where UID = 5").toInt(), 12);
        // His printer queue goes with him: a user later given his id starts without it.
        QCOMPARE(db::mainConnection().scalar("select count(*) from DefaultPrinter where UID = 4").toInt(), 0);
        QCOMPARE(db::mainConnection().scalar("select count(*) from DefaultPrinter where UID = 5").toInt(), 1);
        QCOMPARE(child<QLineEdit>(admin, "Text2")->text(), QStringLiteral("4"));  // the boxes keep their text
    }

    // User 4 shown as "leaver"; meanwhile another desk renamed him, or deleted him and made
    // another user under id 4. The rename is still the user shown: he goes. The one made anew is
    // refused naming both, and stays with his rights.
    void aUserMadeAnewUnderHisIdIsNotDeleted_data() {
        QTest::addColumn<QStringList>("meanwhile");  // the other desk's statements
        QTest::addColumn<QString>("refusal");        // empty: deleted
        QTest::newRow("renamed") << QStringList{"update Users set Name = 'Leaver Khan' where UID = 4"} << "";
        QTest::newRow("made anew") << QStringList{"delete from Users where UID = 4", "insert into Users (UID, Name, Act) values (4, 'newcomer', 1)"}
                                   << "User 4 leaver was deleted at another desk; 4 is now newcomer. Nothing was deleted.";
    }
    void aUserMadeAnewUnderHisIdIsNotDeleted() {
        QFETCH(QStringList, meanwhile);
        QFETCH(QString, refusal);
        testdb::fresh();
        seedUser(4, "leaver");
        testsupport::atOtherDesk([&](db::Connection &desk) {
            for (const QString &sql : meanwhile) desk.execute(sql);
        });
        const frame::MasterRemoval removal = frame::UserStore().deleteUser(4, frame::Shown::as("leaver"));
        const int left = db::mainConnection().scalar("select count(*) from Users where UID = 4").toInt();
        if (refusal.isEmpty()) {
            QVERIFY2(!removal.refusal, qPrintable(removal.refusal ? removal.refusal->text : QString()));
            QCOMPARE(left, 0);
            return;
        }
        QVERIFY(removal.refusal);
        QCOMPARE(removal.refusal->text, refusal);
        QCOMPARE(left, 1);
        QCOMPARE(db::mainConnection().scalar("select count(*) from UsrRight where UID = 4").toInt(), 12);
    }

    void deleteAnsweredNoKeepsTheUser() {
        userTablesOnly(OwnedTables);
        seedUser(4, "leaver");
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        type(admin, "Text2", "4");
        m_ui->answers << ui::Answer::No;
        click(admin, "Command5");
        QCOMPARE(m_ui->questions.size(), 1);
        QCOMPARE(db::mainConnection().scalar("select count(*) from Users where UID = 4").toInt(), 1);
    }

    void deleteCheckThatCannotRunBlocksTheDelete() {
        QStringList partial = OwnedTables;
        partial.removeAll("PurchM");  // a table this database does not have
        userTablesOnly(partial);
        seedUser(4, "leaver");
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        type(admin, "Text2", "4");
        click(admin, "Command5");
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.last().title, QStringLiteral("Error"));
        QVERIFY(m_ui->questions.isEmpty());
        QCOMPARE(db::mainConnection().scalar("select count(*) from Users where UID = 4").toInt(), 1);
    }

    // User 4 loaded from the grid, his address typed over; meanwhile another desk changed his
    // telephone or deleted him. The save refuses, naming what changed, and shows him as stored
    // (or clears the form): the telephone is not undone, the deleted user is not made again.
    void aUserChangedOrDeletedMeanwhileIsNotWrittenOver_data() {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("shownContact");
        QTest::newRow("telephone changed") << false
                                           << "User 4 leaver was changed at another desk since it was shown (Ph. No:). It is shown as stored now: repeat the changes."
                                           << "0300-1";
        QTest::newRow("deleted") << true << "User 4 leaver was deleted at another desk since it was shown. Nothing was saved." << "";
    }
    void aUserChangedOrDeletedMeanwhileIsNotWrittenOver() {
        QFETCH(bool, deleted);
        QFETCH(QString, refusal);
        QFETCH(QString, shownContact);
        testdb::fresh();
        seedUser(4, "leaver");
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        child<frame::FlexGrid>(admin, "GRD")->setRow(1);
        admin->GRD_DblClick();
        QCOMPARE(child<QLineEdit>(admin, "Text2")->text(), QStringLiteral("4"));
        type(admin, "Text4", "Mall Road");
        testsupport::atOtherDesk([&](db::Connection &desk) {
            frame::UserStore elsewhere(desk);
            if (deleted) QVERIFY(elsewhere.deleteUser(4, frame::Shown::typedAlone()).removed);
            else QVERIFY(elsewhere.saveUser({.userId = 4, .name = "leaver", .contact = "0300-1"}).isSaved());
        });
        click(admin, "Command3");
        QCOMPARE(m_ui->lastMessage(), refusal);
        QCOMPARE(m_ui->messages.last().icon, ui::Icon::Critical);
        db::Result r = db::mainConnection().query("select Address, Contact from Users where UID = 4");
        QCOMPARE(r.next(), !deleted);
        if (!deleted) QCOMPARE(r.value(0).toString() + u'|' + r.value(1).toString(), QStringLiteral("ABC|0300-1"));
        QCOMPARE(db::mainConnection().scalar("select count(*) from UsrRight where UID = 4").toInt(), deleted ? 0 : 12);
        QCOMPARE(child<QLineEdit>(admin, "Text5")->text(), shownContact);
    }

    // User 90 loaded from the grid and deleted on this screen: Save with the boxes as they stand
    // makes him anew, as a Save makes any user whose id none has; the delete was this desk's
    // own, not another desk's.
    void aUserDeletedHereIsMadeAnewBySave() {
        testdb::fresh();
        seedUser(90, "Farah");
        db::mainConnection().execute("update Users set Address = 'Mall Road', Contact = '0300' where UID = 90");
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        child<frame::FlexGrid>(admin, "GRD")->setRow(1);
        admin->GRD_DblClick();
        QCOMPARE(child<QLineEdit>(admin, "Text2")->text(), QStringLiteral("90"));
        m_ui->answers << ui::Answer::Yes;
        click(admin, "Command5");
        QCOMPARE(db::mainConnection().scalar("select count(*) from Users where UID = 90").toInt(), 0);

        m_ui->clear();
        click(admin, "Command3");
        QVERIFY2(m_ui->messages.isEmpty(), qPrintable(m_ui->lastMessage()));
        const frame::UserRow made = frame::UserStore().user(90).value_or(frame::UserRow{});
        QCOMPARE(QStringList({made.name, made.address, made.contact}), QStringList({"Farah", "Mall Road", "0300"}));
        QCOMPARE(db::mainConnection().scalar("select count(*) from UsrRight where UID = 90").toInt(), 12);
        QCOMPARE(child<QLineEdit>(admin, "Text2")->text(), QStringLiteral("90"));
    }

    // The id box holds a number, and another desk then saves a user under it. Typed by the user
    // (even the id the screen offered), it names him; offered by the screen as it opens, filled in
    // by a Save of a blank box, or freed by this screen's own delete of a user typed or loaded, it
    // names nobody until the user types it again: Delete says so before any question and removes
    // nothing, Save makes a new user under the next id.
    // Each row signs in on a new database, so the ways typed again after a delete are left to the
    // rows that type the number again after a Delete that removed nothing.
    void theIdBoxNamesAUserOnlyWhenTyped_data() {
        using testsupport::BoxHeld;
        testsupport::addNumberBoxRows({{.ways = {BoxHeld::TypedAsOffered, BoxHeld::Offered, BoxHeld::FreedAfterTyped, BoxHeld::FreedAfterLoaded}},
                                       {.name = "filled in by a Save of a blank box", .ways = {BoxHeld::Offered}}});
    }
    void theIdBoxNamesAUserOnlyWhenTyped() {
        QFETCH(int, screen);
        QFETCH(testsupport::BoxHeld, held);
        testdb::fresh();
        seedUser(5, "Zara");
        if (testsupport::startsStored(held)) seedUser(6, "Yusuf");
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        testsupport::checkNumberBox(usersDesk(admin, "6", screen == 1));
    }

    // User 5 loaded from the grid, deleted at another desk before Delete is pressed: the screen
    // says so by his name before any question. His id typed: deleted while the question waits, said
    // so by his name; made anew under the id meanwhile, the other user is kept and named; deleted
    // before Delete, the id names nobody, said before any question.
    void aUserDeletedElsewhereIsSaidToBe_data() {
        testsupport::addGoneRows({{.typedSays = "User 5 Zara was deleted at another desk meanwhile, so nothing was deleted.",
                                   .loadedSays = "User 5 Zara was deleted at another desk meanwhile, so nothing was deleted.",
                                   .when = {testsupport::GoneWhen::BeforeDelete},
                                   .typedNoneSays = frame::notSavedText("user"),
                                   .typedMadeAnewSays = "User 5 Zara was deleted at another desk; 5 is now Theirs. Nothing was deleted."}});
    }
    void aUserDeletedElsewhereIsSaidToBe() {
        testdb::fresh();
        seedUser(5, "Zara");
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        testsupport::checkGone(usersDesk(admin, "5"));
        QCOMPARE(m_ui->messages.last().title, QStringLiteral("Delete"));
    }

    // "89 Zara" on the rights tab; another desk deleted her and saved user 89 "Bilal". The two
    // rights ticked for Zara are refused as hers, naming both, and nothing is written; the list
    // then shows who is under the id.
    void rightsOfAUserMadeAnewUnderHisIdAreNotSaved() {
        frame::frmAdmin *admin = rightsShown(89, "Zara", 1);
        QVERIFY(admin);
        QCOMPARE(child<QLabel>(admin, "Label7")->text(), QStringLiteral("89"));
        click(admin, "Ch1(0)");
        click(admin, "Ch1(1)");
        testsupport::atOtherDesk([](db::Connection &desk) {
            frame::UserStore elsewhere(desk);
            QVERIFY(elsewhere.deleteUser(89, frame::Shown::as("Zara")).removed);
            QCOMPARE(*elsewhere.saveUser({.userId = 89, .name = "Bilal"}).saved(), 89);
        });

        click(admin, "Command8");
        QCOMPARE(m_ui->lastMessage(), QStringLiteral("User 89 Zara was deleted at another desk; 89 is now Bilal. Nothing was saved."));
        QCOMPARE(frame::UserStore().UserRights(89), frame::RightFlags());
        QCOMPARE(child<QComboBox>(admin, "Combo1")->currentText().simplified(), QStringLiteral("89 Bilal"));
        QVERIFY(!child<QCheckBox>(admin, "Ch1(0)")->isChecked());
    }

    // The rights of user 4 on the screen while another desk gave him the reception: saving the
    // accounts right typed here refuses, names the section another desk changed, and shows the
    // rights as stored; saved again from there, both rights are kept.
    void rightsChangedMeanwhileAreNotWrittenOver() {
        frame::frmAdmin *admin = rightsShown(4, "leaver", 1);
        QVERIFY(admin);
        QCOMPARE(child<QLabel>(admin, "Label7")->text(), QStringLiteral("4"));
        click(admin, "Ch1(0)");
        testsupport::atOtherDesk([](db::Connection &desk) {
            frame::UserStore elsewhere(desk);
            frame::RightFlags given = elsewhere.UserRights(4);
            given.set(Right::ReceptionView, true);
            QVERIFY(!elsewhere.saveRights(4, given, "0      All"));
        });

        click(admin, "Command8");
        QCOMPARE(m_ui->lastMessage(), QStringLiteral("Section 2-Receiption of the rights of User 4 leaver was changed at another desk since it was "
                                                     "shown (Allow to Receiption). It is shown as stored now: repeat the changes."));
        frame::UserStore users;
        QVERIFY(users.UserRights(4).has(Right::ReceptionView));
        QVERIFY(!users.UserRights(4).has(Right::AccountsSave));
        QVERIFY(child<QCheckBox>(admin, "ChS2")->isChecked());
        QVERIFY(!child<QCheckBox>(admin, "Ch1(0)")->isChecked());
        click(admin, "Ch1(0)");
        click(admin, "Command8");
        QCOMPARE(m_ui->lastMessage(), QStringLiteral("User Right saved."));
        QVERIFY(users.UserRights(4).has(Right::ReceptionView) && users.UserRights(4).has(Right::AccountsSave));
    }

    // The consultant picked under "See Patient of " deleted at another desk meanwhile: the
    // rights are not saved and the refusal names him.
    void aConsultantDeletedMeanwhileIsRefused() {
        testdb::fresh();
        db::mainConnection().execute("insert into Staff (EID, EmpName, isConsultant, Act) values (12, 'Dr Saleem', 1, 1)");
        seedUser(4, "leaver", {Right::AccountsView});
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        showSection(admin, 4);
        QComboBox *seePatient = child<QComboBox>(admin, "Combo2");
        seePatient->setCurrentIndex(seePatient->findText("12      Dr Saleem"));
        QVERIFY(seePatient->currentIndex() >= 0);
        testsupport::atOtherDesk([](db::Connection &desk) { desk.execute("delete from Staff where EID = 12"); });
        click(admin, "Command8");
        QCOMPARE(m_ui->lastMessage(), QStringLiteral("Consultant 12 Dr Saleem does not exist: another desk deleted it. Nothing was saved."));
        QCOMPARE(frame::UserStore().seePat(4), QStringLiteral("0      All"));
    }

    // Delete confirmed after the user saved a record at another desk: his records are counted
    // with his row held, and he stays.
    void aUserWhoSavedRecordsWhileAskedIsKept() {
        userTablesOnly(OwnedTables);
        seedUser(4, "leaver");
        start();
        frame::frmAdmin *admin = openUnlocked();
        QVERIFY(admin);
        type(admin, "Text2", "4");
        testsupport::WhileAsked asked(*m_ui, [] {
            testsupport::atOtherDesk([](db::Connection &desk) { desk.execute("insert into InvM (UID) values (4)"); });
        });
        m_ui->answers << ui::Answer::Yes;
        click(admin, "Command5");
        QCOMPARE(m_ui->questions.last().text, QStringLiteral("Are you sure to delete this user?"));
        QCOMPARE(m_ui->lastMessage(), QStringLiteral("The User has some records attached. Cannot delete it."));
        QCOMPARE(db::mainConnection().scalar("select count(*) from Users where UID = 4").toInt(), 1);
        QCOMPARE(db::mainConnection().scalar("select count(*) from UsrRight where UID = 4").toInt(), 12);
    }

    void userPickedByFullIdHasOwnRights() {
        userTablesOnly(OwnedTables);
        frame::UserStore users;
        seedUser(12345, "five digits", {Right::TransportView});
        seedUser(1234, "four digits");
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
