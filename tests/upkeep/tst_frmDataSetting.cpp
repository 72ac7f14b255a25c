// "Data Settings and Backup" as the administrator uses it, opened from "Data Backup" of the
// Database menu: the folder, the backup and its messages, the statement box, and the repair
// tools revealed one after another over the closing database.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "frame/core/localfiles.h"
#include "frame/core/loginsteps.h"
#include "platform/ui/clock.h"
#include "frame/core/session.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmMD.h"
#include "support/allmodules.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/workstation.h"
#include "upkeep/backupjob.h"
#include "upkeep/closingrepair.h"
#include "upkeep/screens/frmDataSetting.h"

using testsupport::child;
using testsupport::click;
using testsupport::type;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// Hidden files are listed too, so a leftover under a hidden name would be counted. Folders are
// not, and failingBackupShowsNoSuccess relies on that.
QStringList filesIn(const QString &folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

// The opening figures start at 0, so a value found there later can only have come from a repair
// tool. SNO is 1 on every row; Code and Batch tell the rows apart.
void stockBatch(db::Connection &c, const QString &code, const QString &batch, int qty, int bon) {
    c.execute("insert into BatchExpiry (SNO, Code, Batch, Qty, Bon, OpQty, OpBon) values (1, ?, ?, ?, ?, 0, 0)", {code, batch, qty, bon});
}

}  // namespace

// QtTest calls init and cleanup around each test function and around each row of its data, so no
// test finds the database or workstation of the one before it.
class TestFrmDataSetting : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // Gives nullptr when the menu entry is missing or disabled, which is how a refused right shows
    // itself; callers test the pointer before using the screen. User 1 holds exactly the rights
    // passed in.
    QWidget *openFromMenu(const QList<frame::Right> &rights = {frame::Right::BackupDatabase}) {
        frame::frmMD &main = m_ws->openMainWindow();
        m_ws->actAs(1, rights);
        QAction *entry = main.entry(QStringLiteral("mnuDataback"));
        if (!entry || !entry->isEnabled()) return nullptr;
        entry->trigger();
        return main.childScreen(QStringLiteral("frmDataSetting"));
    }

private slots:
    // Runs once, ahead of the first init, so the modules are already registered when testdb::fresh
    // and the main window are first used.
    void initTestCase() { testsupport::registerAllModules(); }
    void init() {
        testdb::fresh();
        // The clock stands at 14 December 2026, 09:05. The backup's file name is built from it, so
        // the tests can compare the name letter for letter.
        m_ws.emplace(QStringLiteral("PC1"), QDateTime(QDate(2026, 12, 14), QTime(9, 5)));
    }
    void cleanup() { m_ws.reset(); }

    // The main window's Timer1 hands each 10 seconds of the clock to the upkeep's tick, while
    // somebody is signed in.
    void mainWindowTimerTicksEveryTenSeconds() {
        int ticks = 0;
        // A counter takes the place of the current tick; the call hands back the one it replaces,
        // and the last line of the test puts that back.
        frame::UpkeepTick previous = frame::setUpkeepTick([&ticks] { ++ticks; });
        m_ws->openMainWindow();
        // Half a minute would be three ticks if the timer counted with nobody signed in.
        ui::Clock::advance(30000);
        QCOMPARE(ticks, 0);
        m_ws->actAs(1, {});
        // Nine seconds fall short of a tick, and the one second after them completes the ten.
        ui::Clock::advance(9000);
        QCOMPARE(ticks, 0);
        ui::Clock::advance(1000);
        QCOMPARE(ticks, 1);
        // Eleven separate steps of ten seconds add eleven ticks to the first, making 12.
        for (int i = 0; i < 11; ++i) ui::Clock::advance(10000);
        QCOMPARE(ticks, 12);
        m_ws->main()->LogOff();
        // With the user logged off, a full minute leaves the count at 12; signed in, it would have
        // reached 18.
        ui::Clock::advance(60000);
        QCOMPARE(ticks, 12);
        frame::setUpkeepTick(previous);
    }

    void folderChosenAndCancelled() {
        QWidget *screen = openFromMenu();
        QVERIFY(screen);
        // With no folder stored yet, the label holds a single blank, not an empty text.
        QCOMPARE(child<QLabel>(screen, "Label2")->text(), QStringLiteral(" "));
        click(screen, "Command8");  // cancelled: nothing changes
        QVERIFY(upkeep::backupFolder(conn()).isEmpty());
        QTemporaryDir folder;
        // Queued as the folder dialog's answer, without a closing slash. The setting and the label
        // must both gain one.
        m_ws->ui.fileNames << folder.path();
        click(screen, "Command8");
        QCOMPARE(upkeep::backupFolder(conn()), folder.path() + u'/');
        QCOMPARE(child<QLabel>(screen, "Label2")->text(), folder.path() + u'/');
        QCOMPARE(conn().scalar("select DES from Info where SNO = 20").toString(), QStringLiteral("Data Bakup Location"));
    }

    // "files" counts what lies in the temporary folder, even in the "folder missing" row where the
    // setting points elsewhere. Answering No must leave no message at all, hence the empty text.
    void backupMessages_data() {
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<QString>("lastMessage");
        QTest::addColumn<int>("files");
        QTest::newRow("written") << true << true << "Data Backup completed successfully." << 1;
        QTest::newRow("answered No") << true << false << "" << 0;
        QTest::newRow("folder missing") << false << true << "Distination Folder does not exist." << 0;
    }
    void backupMessages() {
        QFETCH(bool, folderExists);
        QFETCH(bool, answerYes);
        QFETCH(QString, lastMessage);
        QFETCH(int, files);
        QTemporaryDir folder;
        // The setting is written directly, with the closing slash that choosing a folder would
        // have stored.
        upkeep::setBackupFolder(conn(), folderExists ? folder.path() + u'/' : QStringLiteral("/no/such/folder/"));
        QWidget *screen = openFromMenu();
        QVERIFY(screen);
        // The answer has to be queued before the click, because the question is asked while the
        // click is handled.
        m_ws->ui.answers << (answerYes ? ui::Answer::Yes : ui::Answer::No);
        click(screen, "CmdBackup");
        QCOMPARE(m_ws->ui.lastMessage(), lastMessage);
        QCOMPARE(filesIn(folder.path()).size(), files);
        if (files == 1) {
            // Hour and minute carry no leading zeros: 09:05 becomes 9_5.
            QCOMPARE(filesIn(folder.path()).first(), QStringLiteral("WLK_Backup (14_Dec_2026)9_5.bak"));
            QCOMPARE(m_ws->ui.openedUrls.size(), 1);  // "Open Backup Location" is ticked
        }
    }

    // A backup that fails shows its error and never the success message.
    void failingBackupShowsNoSuccess() {
        QTemporaryDir folder;
        upkeep::setBackupFolder(conn(), folder.path() + u'/');
        QWidget *screen = openFromMenu();
        QVERIFY(screen);
        // A folder where the file should go: the copy is made, but cannot take its name.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("WLK_Backup (14_Dec_2026)9_5.bak")));
        click(screen, "CmdBackup");
        // One message in all: a success text shown before or after the error would make it two.
        QCOMPARE(m_ws->ui.messages.size(), 1);
        QCOMPARE(m_ws->ui.messages.first().title, QStringLiteral("Error"));
        // The blocking folder is not listed, so an empty list means the failed backup left no copy
        // behind under any name.
        QVERIFY(filesIn(folder.path()).isEmpty());
    }

    void statementBox() {
        QWidget *screen = openFromMenu();
        QVERIFY(screen);
        type(screen, "Text2", "   ");
        click(screen, "Command4");
        // Blanks alone are not run, so not even "Updated" appears.
        QVERIFY(m_ws->ui.messages.isEmpty());
        type(screen, "Text2", "update Info set Valu = 'typed' where SNO = 3");
        click(screen, "Command4");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Updated"));
        QCOMPARE(conn().scalar("select Valu from Info where SNO = 3").toString(), QStringLiteral("typed"));
        type(screen, "Text2", "update NoSuchTable set x = 1");
        click(screen, "Command4");
        QVERIFY(m_ws->ui.lastMessage() != QStringLiteral("Updated"));
        QVERIFY(!m_ws->ui.lastMessage().isEmpty());
        // Two statements run in turn, on either database.
        type(screen, "Text2", "update Info set Valu = 'one;' where SNO = 3; update Info set Valu = Valu || 'two' where SNO = 3;");
        click(screen, "Command4");
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Updated"));
        // The semicolon inside the quotes must not split the text. The first statement stores
        // "one;" and the second appends to what it finds, so "one;two" shows that both ran, in
        // order.
        QCOMPARE(conn().scalar("select Valu from Info where SNO = 3").toString(), QStringLiteral("one;two"));
    }

    void screenNeedsItsRight() {
        QVERIFY(!openFromMenu({frame::Right::AccountsView}));
        // Emptied so that the count below covers only what the constructor itself reports.
        m_ws->ui.clear();
        // Opened by name, past the menu, it still refuses.
        auto *screen = new upkeep::frmDataSetting;
        QVERIFY(!screen->isEnabled());
        QCOMPARE(m_ws->ui.messages.size(), 1);
        QCOMPARE(m_ws->ui.messages.first().icon, ui::Icon::Critical);
        // The screen was made without a parent, so the test has to delete it.
        delete screen;
    }

    // The closing database here is the embedded file the workstation setting points to when it
    // names no server; the tools write the shared database on either backend.
    void repairToolsRevealedInTurn() {
        // The session outlives this test, so its flag is kept here and put back at the end.
        const bool wasServer = frame::session().isServerInstall;
        frame::session().isServerInstall = true;
        {
            // The block closes this connection before the screen's tools open the closing database
            // themselves.
            db::Connection closing(QStringLiteral("closingSeed"));
            db::ConnectionSettings s = upkeep::closingSettings(frame::session());
            s.backend = db::Backend::Sqlite;
            closing.open(s);
            closing.executeDirect("create table if not exists BatchExpiry (Code text, Batch text, Qty integer, Bon integer)");
            // The table may already exist with rows from an earlier run; emptied, it holds only
            // the B1 row added next.
            closing.execute("delete from BatchExpiry");
            closing.execute("insert into BatchExpiry (Code, Batch, Qty, Bon) values ('A', 'B1', 7, 2)");
        }
        frame::writeLocalFile(upkeep::ClosingServerFile, {QString()});
        stockBatch(conn(), "A", "B1", 1, 0);
        stockBatch(conn(), "A", "B2", 3, 0);
        QWidget *screen = openFromMenu();
        QVERIFY(screen);
        // isVisibleTo tells whether a button would show once the screen does, so the result does
        // not depend on the screen being shown.
        for (const char *hidden : {"Command2", "Command3", "Command5"}) QVERIFY(!child<QPushButton>(screen, hidden)->isVisibleTo(screen));
        static_cast<upkeep::frmDataSetting *>(screen)->Label4_Click();
        QVERIFY(child<QPushButton>(screen, "Command2")->isVisibleTo(screen));
        click(screen, "Command2");
        // Two batches are in the shared database, but only B1 has a row in the closing one: 1 of
        // 2.
        QCOMPARE(child<QLabel>(screen, "Label5")->text(), QStringLiteral("1 / 2"));
        // The closing figures replace the stock and are not added to it: Qty goes from 1 to 7, not
        // 8, and Bon from 0 to 2. The opening figures take the same values.
        QCOMPARE(conn().query("select Qty, OpQty, Bon, OpBon from BatchExpiry where Code = 'A' and Batch = 'B1'").rows().value(0),
                 (QVariantList{7, 7, 2, 2}));
        QVERIFY(child<QPushButton>(screen, "Command3")->isVisibleTo(screen));
        click(screen, "Command3");
        // After its run the second tool stays in view but cannot be pressed again, while the third
        // comes into view.
        QVERIFY(!child<QPushButton>(screen, "Command3")->isEnabled());
        QVERIFY(child<QPushButton>(screen, "Command5")->isVisibleTo(screen));
        frame::session().isServerInstall = wasServer;
        QVERIFY(m_ws->ui.messages.isEmpty());
    }
};

QTEST_MAIN(TestFrmDataSetting)
#include "tst_frmDataSetting.moc"
