// Start-up and login through the windows: the workstation files, the login checks, the
// rights of the signed-in user, the once-a-day jobs and the change of password.
#include <QTest>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QToolBar>

#include "frame/admin/frmChangePW.h"
#include "frame/shell/frmLogin2.h"
#include "frame/shell/frmMD.h"
#include "frame/core/localfiles.h"
#include "frame/widgets/savepicture.h"
#include "frame/core/loginsteps.h"
#include "frame/core/passwords.h"
#include "frame/core/session.h"
#include "frame/data/userstore.h"
#include "frame/shell/commands.h"
#include "platform/ui/clock.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using frame::Right;
using testsupport::child;
using testsupport::seedUser;

namespace {

// Reads without text mode, so the CRLF line ends can be compared byte for byte. A missing file and
// an empty one both give an empty array; a test that cares about the difference has to ask for
// existence itself.
QByteArray fileBytes(const QString &relative) {
    QFile f(frame::localFilePath(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Qt Test calls init() and cleanup() around each test function and around each data row, so a row
// starts with its own database and workstation and can't lean on what an earlier row left behind.
class TestLogin : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // start() brings the program up and gives the login window. Tests that need the window after a
    // sign-in or a log-off ask for it again through login() instead of holding on to this pointer.
    frame::frmLogin2 *start() { return m_ws->start(); }
    frame::frmLogin2 *login() { return m_ws->login(); }
    frame::frmMD *main() { return m_ws->main(); }
    void signIn(const QString &id, const QString &name, const QString &password) { m_ws->signIn(id, name, password); }

private slots:
    // The database is renewed before the workstation is built, so nothing in the workstation can
    // meet the rows of the previous test.
    void init() {
        testdb::fresh();
        m_ws.emplace();
        m_ws->setDatabaseUpdate([](db::Connection &) {});  // the schema is in place; the update has its own test
    }

    // Runs even when a test stops at a failed check. The job list outlives a test, and the jobs
    // hold references to the test's local counters, so a job left in it would write to dead
    // variables at the next login.
    void cleanup() {
        m_ws.reset();
        frame::clearDailyJobs();
    }

    void firstStartWritesTheWorkstationFiles_data() {
        QTest::addColumn<bool>("serverInstall");
        QTest::newRow("server install") << true;
        QTest::newRow("client install") << false;
    }
    void firstStartWritesTheWorkstationFiles() {
        QFETCH(bool, serverInstall);
        // Has to be set before start(), because the label and the button checked below already
        // depend on it when the window opens.
        m_ws->serverInstall = serverInstall;
        frame::frmLogin2 *w = start();
        QVERIFY(w);
        const QString computer = QSysInfo::machineHostName();
        QCOMPARE(fileBytes("WLK/Pnt.sys"), computer.toUtf8() + "\r\n");
        QCOMPARE(fileBytes("WLK/DServr.sys"), computer.toUtf8() + "\r\n");
        QCOMPARE(fileBytes("WLK/PSUser.SYS"), QByteArray("0\r\nadmin\r\n"));
        // Expected in the client row too: the file begins as "Server", and it is the login that
        // turns it into "Client", as hospitalFileTakesTheDatabaseNames checks.
        QCOMPARE(fileBytes("WLKMono/PP.txt"), QByteArray("Server\r\n"));
        QCOMPARE(fileBytes("WLKMono/HSPName.txt"), QByteArray("WELKARA SUITE\r\n(..)\r\n"));
        // With no logo file the picture label further down must be both empty and hidden.
        QVERIFY(!QFile::exists(frame::localFilePath("Mono/WLKMono.jpg")));

        QCOMPARE(w->windowTitle(), "Login (" + computer + " )");
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), computer);
        QVERIFY(child<QLineEdit>(w, "Text1")->isReadOnly());
        // Id and name are the two lines just checked in PSUser.SYS; the password box stays empty.
        QCOMPARE(child<QLineEdit>(w, "Text4")->text(), QStringLiteral("0"));
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QStringLiteral("admin"));
        QCOMPARE(child<QLineEdit>(w, "Text3")->text(), QString());
        QCOMPARE(child<QLineEdit>(w, "Text3")->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QLineEdit>(w, "Text4")->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QLineEdit>(w, "Text4")->maxLength(), 5);
        QCOMPARE(child<QLabel>(w, "Label9")->text(), QStringLiteral("Version : 3.01"));
        QCOMPARE(child<QLabel>(w, "Label10")->text(), QStringLiteral("09:30:15"));
        QCOMPARE(child<QLabel>(w, "Label7")->text(), serverInstall ? QStringLiteral("Server") : QStringLiteral("Client"));
        // isVisibleTo asks whether the button would show if its window did, so the result does not
        // depend on the window being on screen.
        QCOMPARE(child<QPushButton>(w, "Command888")->isVisibleTo(w), serverInstall);
        QCOMPARE(child<QCheckBox>(w, "Check1")->text(), QStringLiteral("Remember my Name"));
        QVERIFY(child<QLabel>(w, "Pic1")->pixmap().isNull());
        QVERIFY(child<QLabel>(w, "Pic1")->isHidden());
        QCOMPARE(child<QLabel>(w, "Label4")->text(), QStringLiteral("WELKARA SUITE"));

        // Before a login every working menu and the toolbar are off; the maker's menu is not.
        for (const QString &menu : frame::workingTopMenus()) QVERIFY2(!main()->isMenuEnabled(menu), qPrintable(menu));
        QVERIFY(main()->isMenuEnabled("mnuZandrel"));
        QVERIFY(!main()->toolBar()->isEnabled());
        // (a maximized child adds its own caption behind the frame's, as " - [Login (...)]")
        QCOMPARE(main()->windowTitle().section(" - [", 0, 0), QStringLiteral("Welkara Suite"));
    }

    void keysMoveThroughTheBoxes() {
        frame::frmLogin2 *w = start();
        // Qt reports a focus widget only for an active window, so without this wait the focus
        // checks below could see null.
        QApplication::setActiveWindow(main());
        QVERIFY(QTest::qWaitForWindowActive(main()));
        QLineEdit *server = child<QLineEdit>(w, "Text1");
        QLineEdit *id = child<QLineEdit>(w, "Text4");
        QLineEdit *name = child<QLineEdit>(w, "Text2");
        QLineEdit *password = child<QLineEdit>(w, "Text3");
        // Id and name are already filled in at start-up, so the cursor begins in the one box left
        // to type in.
        QCOMPARE(QApplication::focusWidget(), password);
        id->setFocus();
        id->clear();
        QTest::keyClicks(id, "4a2");  // digits only
        QCOMPARE(id->text(), QStringLiteral("42"));
        // The box that has the focus turns yellow and goes back to white when it is left, which is
        // checked after Return.
        QCOMPARE(id->palette().color(QPalette::Base), QColor(255, 255, 128));
        QTest::keyClick(id, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), name);
        QCOMPARE(id->palette().color(QPalette::Base), QColor(Qt::white));
        // Moving in with Return selects the whole text, so typing replaces the old name instead of
        // adding to it.
        QCOMPARE(name->selectedText(), QStringLiteral("admin"));
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), password);

        // The data-server box is locked until double-clicked, and locked again when left.
        server->setFocus();
        QTest::keyClicks(server, "x");
        QCOMPARE(server->text(), QSysInfo::machineHostName());
        QTest::mouseDClick(server, Qt::LeftButton);
        QVERIFY(!server->isReadOnly());
        // The box still holds the machine name; without selecting it the typed text would be
        // inserted into that name.
        server->selectAll();
        QTest::keyClicks(server, "dbhost");
        QCOMPARE(server->text(), QStringLiteral("dbhost"));
        QTest::keyClick(server, Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != server);
        QVERIFY(server->isReadOnly());
    }

    // Timer1 runs on the clock service: a test steps it, the machine's own time does not.
    void cornerClockTicksWithTheClock() {
        QLabel *clock = child<QLabel>(start(), "Label10");
        QCOMPARE(clock->text(), QStringLiteral("09:30:15"));
        // Longer than one tick, so a timer running on real time would have moved the label by now.
        QTest::qWait(1100);
        QCOMPARE(clock->text(), QStringLiteral("09:30:15"));
        // 999 ms must change nothing and 1 ms more completes the second, which pins the tick to
        // exactly 1000 ms.
        ui::Clock::advance(999);
        QCOMPARE(clock->text(), QStringLiteral("09:30:15"));
        ui::Clock::advance(1);
        QCOMPARE(clock->text(), QStringLiteral("09:30:16"));
        // From 09:30:16, 44 seconds on is 09:31:00, so this also covers the carry into the
        // minutes.
        ui::Clock::advance(44 * 1000);
        QCOMPARE(clock->text(), QStringLiteral("09:31:00"));
    }

    // The first start creates the files, the test then overwrites three of them, and the second
    // start must show those values instead of the first-start ones.
    void secondStartReadsWhatTheFilesHold() {
        start();
        m_ws->closeMainWindow();
        // Each list item becomes one line of the file: id first, then name. The apostrophe must
        // come through unchanged.
        frame::writeLocalFile(frame::localfile::LastUser, {"12", "O'Brien"});
        frame::writeLocalFile(frame::localfile::HospitalName, {"City Hospital", "Mall Road"});
        frame::writeLocalFile(frame::localfile::DataServer, {"dbhost:5433"});
        frame::frmLogin2 *w = start();
        QCOMPARE(child<QLineEdit>(w, "Text4")->text(), QStringLiteral("12"));
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QStringLiteral("O'Brien"));
        QCOMPARE(child<QLineEdit>(w, "Text1")->text(), QStringLiteral("dbhost:5433"));
        QCOMPARE(child<QLabel>(w, "Label4")->text(), QStringLiteral("City Hospital"));
        QCOMPARE(child<QLabel>(w, "Label5")->text(), QStringLiteral("Mall Road"));
        // Start-up writes the machine name only where no file exists; a server chosen earlier must
        // survive the next start.
        QCOMPARE(fileBytes("WLK/DServr.sys"), QByteArray("dbhost:5433\r\n"));
    }

    void logoTravelsFromTheDatabaseToTheWindow() {
        // A tiny real picture encoded in memory, so that the label at the end has something it can
        // decode.
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");

        frame::SavePicture();  // no stored logo: no file
        QVERIFY(!frame::localFileExists(frame::localfile::Logo));
        // The bytes and their length are set together. The same row holds the first hospital line
        // in its Valu column, which this update leaves alone.
        db::mainConnection().execute("update Info set Picture = ?, FileLength = ? where SNO = 1", {png, int(png.size())});
        frame::SavePicture();
        // The name ends in .jpg but the content is still the PNG: the stored bytes are copied
        // exactly, with no conversion.
        QCOMPARE(fileBytes("Mono/WLKMono.jpg"), png);
        db::mainConnection().execute("update Info set Picture = null where SNO = 1");
        frame::SavePicture();  // the file stays when the database has none
        QCOMPARE(fileBytes("Mono/WLKMono.jpg"), png);

        // The database has no picture any more at this point, so the logo shown by the window can
        // only come from the file.
        frame::frmLogin2 *w = start();
        QLabel *pic = child<QLabel>(w, "Pic1");
        QVERIFY(!pic->isHidden());
        QCOMPARE(pic->pixmap().isNull(), false);
    }

    void loginChecksIdNameAndPassword_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("signedIn");  // user id, 0 when refused
        QTest::newRow("right one") << "1" << "amina" << "Secret1" << 1;
        // The blanks around the name are part of the case: both they and the letter case are
        // ignored for names, while the next row shows that letter case counts in passwords.
        QTest::newRow("name in other letter case") << "1" << " AMINA " << "Secret1" << 1;
        QTest::newRow("wrong password") << "1" << "amina" << "secret1" << 0;
        QTest::newRow("wrong name") << "1" << "amin" << "Secret1" << 0;
        // Name and password are right for user 1, but all three values must belong to the same
        // user.
        QTest::newRow("another user's id") << "2" << "amina" << "Secret1" << 0;
        // The password given is the right one, so the refusal comes from the user being inactive.
        QTest::newRow("inactive user") << "3" << "idle" << "idle" << 0;
        QTest::newRow("name with an apostrophe") << "2" << "O'Brien" << "it's me" << 2;
        // The quote must be taken as part of a name that no user has, not as a piece of the SQL
        // statement.
        QTest::newRow("injected name") << "1" << "x' or 1=1 --" << "" << 0;
        QTest::newRow("injected password") << "1" << "amina" << "' or '1'='1" << 0;
        QTest::newRow("empty id") << "" << "amina" << "Secret1" << 0;
    }
    void loginChecksIdNameAndPassword() {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(int, signedIn);
        // Each of the two active users has one right the other lacks, so the session and the menus
        // show who was really signed in.
        seedUser(1, "amina", {Right::AccountsView}, "Secret1");
        seedUser(2, "O'Brien", {Right::ReceptionView}, "it's me");
        seedUser(3, "idle", {}, "idle", false);
        start();
        signIn(id, name, password);

        const frame::Session &s = frame::session();
        // A refusal gives exactly one message and leaves no trace: no name or rights in the
        // session, no menus, no main screen, and the last-user file still as first written.
        if (signedIn == 0) {
            QCOMPARE(m_ws->ui.messages.size(), 1);
            QCOMPARE(m_ws->ui.messages.last().text, QStringLiteral("User Name or Password is incorrect. can not login."));
            QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Login"));
            QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
            QCOMPARE(s.userName, QString());
            QCOMPARE(s.rightFlags, frame::RightFlags());
            QVERIFY(!main()->isMenuEnabled("mnuMain"));
            QVERIFY(!main()->childScreen("frmMain"));
            QCOMPARE(fileBytes("WLK/PSUser.SYS"), QByteArray("0\r\nadmin\r\n"));
            return;
        }
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(s.userId, signedIn);
        // The session takes the spelling stored in the database, while the file checked below
        // keeps the name as typed. For " AMINA " the session has "amina" and the file has " AMINA
        // " with its blanks.
        QCOMPARE(s.userName, signedIn == 1 ? QStringLiteral("amina") : QStringLiteral("O'Brien"));
        QCOMPARE(s.has(Right::AccountsView), signedIn == 1);
        QCOMPARE(s.has(Right::ReceptionView), signedIn == 2);
        QCOMPARE(fileBytes("WLK/PSUser.SYS"), (id + "\r\n" + name + "\r\n").toUtf8());
        QCOMPARE(fileBytes("WLKMono/PP.txt"), QByteArray("Server\r\n"));
        QVERIFY(main()->isMenuEnabled("mnuMain"));
        // mnuMain opens for whoever signs in; these two follow a right, AccountsView for the
        // accounts menu and ReceptionView for the patient menu.
        QCOMPARE(main()->isMenuEnabled("mnuAccounts"), signedIn == 1);
        QCOMPARE(main()->isMenuEnabled("mnuPatient"), signedIn == 2);
        QVERIFY(main()->toolBar()->isEnabled());
        QVERIFY(main()->childScreen("frmMain"));
        QCOMPARE(frame::session().prescriptionSource, QStringLiteral("2"));
        QCOMPARE(db::mainConnection().scalar("select Valu from Info where SNO = 24").toString(), QStringLiteral("2"));
    }

    void olderPasswordFormIsReplacedAtLogin() {
        seedUser(4, "legacy", {}, "unused");
        // Overwrites the hash that seedUser stored with the older Base64 form, so the password
        // "unused" no longer matters.
        db::mainConnection().execute("update Users set PWD = ? where UID = 4", {frame::Base64Encode("Old-1")});
        start();
        signIn("4", "legacy", "old-1");  // the older form compared letter case too
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("User Name or Password is incorrect. can not login."));
        // A refused login must leave the stored form as it was; the replacement waits for a
        // password that matches.
        QCOMPARE(db::mainConnection().scalar("select PWD from Users where UID = 4").toString(), frame::Base64Encode("Old-1"));
        // Messages pile up across logins, so the earlier refusal has to go before the check that
        // there are none.
        m_ws->ui.clear();
        signIn("4", "legacy", "Old-1");
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        const QString stored = db::mainConnection().scalar("select PWD from Users where UID = 4").toString();
        // The login that succeeds stores an Argon2id hash of the same password, so the user keeps
        // the password and notices nothing.
        QVERIFY(stored.startsWith("$argon2id$"));
        QVERIFY(frame::VerifyPassword("Old-1", stored));
    }

    void failedConnectionStopsTheLogin() {
        seedUser(1, "amina", {}, "Secret1");
        start();
        // Put in place after start(), so the start-up itself does not meet the refused connection,
        // only the login does.
        frame::frmLogin2::setConnector([](const QString &) { return false; });
        child<QLineEdit>(login(), "Text1")->setText("nowhere");
        signIn("1", "amina", "Secret1");  // the workstation puts its own connector back when it goes
        QCOMPARE(frame::session().userId, 0);
        QVERIFY(!main()->isMenuEnabled("mnuMain"));
        QCOMPARE(fileBytes("WLK/DServr.sys"), QByteArray("nowhere\r\n"));  // written whether or not the login succeeds
    }

    void userWithoutRightsRowsHasNoRights() {
        // Inserted directly so that the user has a row in Users and nothing else. Missing rights
        // must count as no rights, not as a failed login.
        db::mainConnection().execute("insert into Users (UID, Name, PWD, Act) values (6, 'bare', ?, 1)", {frame::HashPassword("pw")});
        start();
        signIn("6", "bare", "pw");
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(frame::session().userId, 6);
        QCOMPARE(frame::session().rightFlags, frame::RightFlags());
        QVERIFY(main()->isMenuEnabled("mnuMain"));
        for (const char *menu : {"mnuPatient", "mnuStaff", "mnuAccounts", "mnuLaboratory", "mnuPharmacy", "mnuReports"})
            QVERIFY2(!main()->isMenuEnabled(menu), menu);
    }

    void logOffThenAnotherUserHasOnlyTheirRights() {
        // The two sets of rights have nothing in common, so any right carried over from the first
        // user would show up in the second session.
        seedUser(1, "amina", {Right::AccountsView, Right::StaffView, Right::RecoveryConfirmation, Right::PharmacyDiscount}, "a");
        seedUser(2, "bilal", {Right::ReceptionView, Right::LaboratoryXRay}, "b");
        start();
        signIn("1", "amina", "a");
        QVERIFY(frame::session().has(Right::AccountsView));
        main()->LogOff();
        frame::frmLogin2 *w = login();
        // The id box is emptied as well, so the next user starts from a blank form and not from
        // the previous user's details.
        QCOMPARE(child<QLineEdit>(w, "Text4")->text(), QString());
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QString());
        QCOMPARE(child<QLineEdit>(w, "Text3")->text(), QString());
        QVERIFY(!child<QCheckBox>(w, "Check1")->isChecked());
        QVERIFY(!main()->isMenuEnabled("mnuMain"));
        QVERIFY(!main()->toolBar()->isEnabled());

        signIn("2", "bilal", "b");
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(frame::session().userId, 2);
        // Compares the complete set with the store, which also catches a leftover right that the
        // single checks below don't name.
        QCOMPARE(frame::session().rightFlags, frame::UserStore().UserRights(2));
        QVERIFY(!frame::session().has(Right::AccountsView));
        QVERIFY(!frame::session().has(Right::PharmacyDiscount));
        QVERIFY(frame::session().has(Right::LaboratoryXRay));
        QVERIFY(!main()->isMenuEnabled("mnuAccounts"));
        QVERIFY(!main()->isMenuEnabled("mnuStaff"));
        QVERIFY(main()->isMenuEnabled("mnuPatient"));
    }

    void rememberMyNameFollowsTheSetting_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("nameLeft");
        QTest::newRow("remembered") << "1" << "amina";
        QTest::newRow("not remembered") << "0" << "";
    }
    void rememberMyNameFollowsTheSetting() {
        QFETCH(QString, setting);
        QFETCH(QString, nameLeft);
        seedUser(1, "amina", {}, "a");
        // Row 21 of Info holds the setting: "1" ticks the box and leaves the name in place after
        // login, "0" does neither.
        db::mainConnection().execute("update Info set Valu = ? where SNO = 21", {setting});
        start();
        signIn("1", "amina", "a");
        QCOMPARE(child<QCheckBox>(login(), "Check1")->isChecked(), setting == "1");
        QCOMPARE(child<QLineEdit>(login(), "Text2")->text(), nameLeft);
        // The same in both rows: the setting governs what the window shows, not what is written to
        // the last-user file.
        QCOMPARE(fileBytes("WLK/PSUser.SYS"), QByteArray("1\r\namina\r\n"));
    }

    void hospitalFileTakesTheDatabaseNames_data() {
        QTest::addColumn<bool>("serverInstall");
        QTest::addColumn<bool>("fileHeldDefault");
        QTest::addColumn<QByteArray>("expected");
        // A server install takes the database names only while the file still holds its
        // first-start text; once someone has put in other names, they stay. A client install
        // replaces the file in either case.
        QTest::newRow("server, first-start file") << true << true << QByteArray("City Hospital\r\nMall Road\r\n");
        QTest::newRow("server, own file kept") << true << false << QByteArray("Own Name\r\nOwn Road\r\n");
        QTest::newRow("client always copies") << false << false << QByteArray("City Hospital\r\nMall Road\r\n");
    }
    void hospitalFileTakesTheDatabaseNames() {
        QFETCH(bool, serverInstall);
        QFETCH(bool, fileHeldDefault);
        QFETCH(QByteArray, expected);
        m_ws->serverInstall = serverInstall;
        seedUser(1, "amina", {}, "a");
        db::mainConnection().execute("update Info set Valu = 'City Hospital' where SNO = 1");
        db::mainConnection().execute("update Info set Valu = 'Mall Road' where SNO = 2");
        // Written before start(), so start-up finds a file and does not put its default there.
        if (!fileHeldDefault) frame::writeLocalFile(frame::localfile::HospitalName, {"Own Name", "Own Road"});
        start();
        signIn("1", "amina", "a");
        QCOMPARE(fileBytes("WLKMono/HSPName.txt"), expected);
        QCOMPARE(fileBytes("WLKMono/PP.txt"), serverInstall ? QByteArray("Server\r\n") : QByteArray("Client\r\n"));
        QCOMPARE(main()->isMenuVisible("mnudatabase"), serverInstall);
    }

    void dailyJobsRunOnceADay() {
        int chemical = 0, shrink = 0;
        QStringList order;
        // The number sets the order, lower first, and the flag limits a job to server installs.
        // The jobs are added in the wrong order on purpose, so the order checked later can't come
        // from the order of adding.
        frame::addDailyJob("shrink", 90, true, [&](db::Connection &) { ++shrink; order << "shrink"; });
        frame::addDailyJob("chemical consumption", 10, false, [&](db::Connection &) { ++chemical; order << "chemical"; });
        // A second connection to the same database plays another desk. The day is marked in the
        // database, so a run through one connection must be seen by the other.
        db::Connection second("second desk");
        testdb::open(second);

        // Null row 16: never ran. The first desk of the day on a client install: no shrink.
        QVERIFY(frame::runDailyJobsIfDue(second, ui::Clock::today(), false));
        // Now a server install asks, but the day is already taken. The shrink is therefore skipped
        // for this whole day and not made up later.
        QVERIFY(!frame::runDailyJobsIfDue(db::mainConnection(), ui::Clock::today(), true));
        QVERIFY(!frame::runDailyJobsIfDue(second, ui::Clock::today(), true));
        QCOMPARE(chemical, 1);
        QCOMPARE(shrink, 0);
        QCOMPARE(db::mainConnection().scalar("select Valu from Info where SNO = 16").toString(), QStringLiteral("2024-03-05"));

        // The next day, first on a server install: both, consumption first.
        order.clear();
        QVERIFY(frame::runDailyJobsIfDue(db::mainConnection(), QDate(2024, 3, 6), true));
        QVERIFY(!frame::runDailyJobsIfDue(second, QDate(2024, 3, 6), true));
        QCOMPARE(order, QStringList({"chemical", "shrink"}));
        // One run on each of the two days; the second desk's calls added none.
        QCOMPARE(chemical, 2);
    }

    // The date in row 16 marks the day as taken. If a job throws, the old date has to be back, or
    // the jobs would count as done and not run again until tomorrow.
    void failedDailyJobGivesTheDayBack() {
        int runs = 0;
        bool fail = true;
        frame::addDailyJob("flaky", 10, false, [&](db::Connection &) {
            ++runs;
            if (fail) throw db::Error(db::ErrorKind::Statement, "consumption failed");
        });
        db::mainConnection().execute("update Info set Valu = '2024-03-04' where SNO = 16");
        // The error also reaches the caller, which is what lets a login report it.
        QVERIFY_THROWS_EXCEPTION(db::Error, frame::runDailyJobsIfDue(db::mainConnection(), ui::Clock::today(), true));
        QCOMPARE(db::mainConnection().scalar("select Valu from Info where SNO = 16").toString(), QStringLiteral("2024-03-04"));
        fail = false;
        QVERIFY(frame::runDailyJobsIfDue(db::mainConnection(), ui::Clock::today(), true));
        // The counter goes up before the throw, so the failed run and the repeated one give 2.
        QCOMPARE(runs, 2);
    }

    void missingDailyRowIsAddedByTheFirstLogin() {
        int runs = 0;
        frame::addDailyJob("count", 10, false, [&](db::Connection &) { ++runs; });
        // No row at all, unlike the null value in dailyJobsRunOnceADay. The first call must create
        // the row and run the jobs, and the second desk must then find the day taken.
        db::mainConnection().execute("delete from Info where SNO = 16");
        db::Connection second("second desk");
        testdb::open(second);
        QVERIFY(frame::runDailyJobsIfDue(db::mainConnection(), ui::Clock::today(), true));
        QVERIFY(!frame::runDailyJobsIfDue(second, ui::Clock::today(), true));
        QCOMPARE(runs, 1);
    }

    // The same once-a-day rule taken through the login window, which shows that signIn really
    // reaches the jobs and that a log-off does not reset the day.
    void twoFirstLoginsOfADayRunTheJobsOnce() {
        int runs = 0;
        frame::addDailyJob("count", 10, false, [&](db::Connection &) { ++runs; });
        seedUser(1, "amina", {}, "a");
        seedUser(2, "bilal", {}, "b");
        start();
        signIn("1", "amina", "a");
        main()->LogOff();
        signIn("2", "bilal", "b");
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(runs, 1);
    }

    void failingDailyJobIsALoginError() {
        frame::addDailyJob("broken", 10, false, [](db::Connection &) { throw db::Error(db::ErrorKind::Statement, "no chemicals"); });
        seedUser(1, "amina", {}, "a");
        start();
        signIn("1", "amina", "a");
        QCOMPARE(m_ws->ui.messages.size(), 1);
        // The title sets this apart from a refused password, which is titled "Login". The password
        // was right here, yet the main screen stays closed.
        QCOMPARE(m_ws->ui.messages.last().title, QStringLiteral("Login Error"));
        QVERIFY(m_ws->ui.lastMessage().contains("no chemicals"));
        QVERIFY(!main()->childScreen("frmMain"));
    }

    void changePasswordTwiceInARow() {
        seedUser(1, "amina", {}, "first");
        start();
        signIn("1", "amina", "first");
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        main()->entry("mnuLogin")->trigger();
        auto *w = qobject_cast<frame::frmChangePW *>(main()->childScreen("frmChangePW"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Change Password"));
        QCOMPARE(child<QLabel>(w, "Label8")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLabel>(w, "Label6")->text(), QStringLiteral("amina"));
        // Clears the old messages first, so the result belongs to this click alone. Without a
        // message it returns an empty Shown, and the comparison then fails instead of reading from
        // an empty list.
        auto fill = [&](const QString &previous, const QString &fresh, const QString &confirm) {
            m_ws->ui.clear();
            child<QLineEdit>(w, "Text3")->setText(previous);
            child<QLineEdit>(w, "Text1")->setText(fresh);
            child<QLineEdit>(w, "Text2")->setText(confirm);
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
            return m_ws->ui.messages.isEmpty() ? testsupport::Shown{} : m_ws->ui.messages.last();
        };
        // Differs from the real password in letter case only, which must be enough to refuse it.
        testsupport::Shown shown = fill("FIRST", "second", "second");
        QCOMPARE(shown.text, QStringLiteral("Previous Password Invalid. Retype it again please."));
        QCOMPARE(shown.title, QStringLiteral("Password"));
        shown = fill("first", "second", "secnod");
        QCOMPARE(shown.text, QStringLiteral("New password did not confirme. Correct it please."));
        // Neither refused attempt may have touched the stored password.
        QVERIFY(frame::UserStore().verifyPassword(1, "first"));

        shown = fill("first", "second", "second");
        QCOMPARE(shown.text, QStringLiteral("Password changed successfully."));
        QCOMPARE(shown.icon, ui::Icon::Information);
        shown = fill("first", "third", "third");  // the first change already took effect
        QCOMPARE(shown.text, QStringLiteral("Previous Password Invalid. Retype it again please."));
        // Done in the same open window: the previous password is checked against the one now
        // stored, not against the one used at sign-in.
        shown = fill("second", "third", "third");
        QCOMPARE(shown.text, QStringLiteral("Password changed successfully."));

        main()->LogOff();
        m_ws->ui.clear();
        // "second" was valid between the two changes, so this shows that the later change replaced
        // it; only "third" may sign in now.
        signIn("1", "amina", "second");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("User Name or Password is incorrect. can not login."));
        m_ws->ui.clear();
        signIn("1", "amina", "third");
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(frame::session().userId, 1);
    }
};

// Supplies main() with the QApplication that the windows need. The .moc include has to follow
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestLogin)
#include "tst_login.moc"
