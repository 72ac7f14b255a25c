// The direct-SQL screen as its user works it: opened modal from "Manage Database", "Show" into
// the grid, "Execute" silently, errors in the "Error" box, a blank box doing nothing, the label
// that locks the box, the right tested again as it opens, and the import button. A text of
// several statements: "Show" says why it will not show them, "Execute" runs each in turn.
#include <QTest>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

#include "frame/core/modules.h"
#include "frame/core/session.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screen.h"
#include "frame/widgets/screenopen.h"
#include "platform/db/money.h"
#include "platform/db/schema.h"
#include "support/gridcolumn.h"
#include "support/screen.h"
#include "support/testdb.h"
#include "support/users.h"
#include "support/workstation.h"

using testsupport::child;
using testsupport::click;

namespace {

db::Connection &conn() { return db::mainConnection(); }

// Searches the application's top-level windows by object name and passes over hidden ones, so a
// screen that was made but refused counts as not found. Gives nullptr when none is shown.
QWidget *shownScreen(const QString &name) {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// Enters the text through key events, as a user would, after clearing what the box held. Line
// breaks are sent as the Return key between the lines: "a;\nb" is typed as "a;", Return, "b". An
// empty text has one empty line, so the box is merely left clear.
void typeStatement(QWidget *screen, const QString &text) {
    auto *box = child<QPlainTextEdit>(screen, "Text1");
    box->clear();
    const QStringList lines = text.split(u'\n');
    for (int k = 0; k < lines.size(); ++k) {
        if (k > 0) QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines.at(k));
    }
}

QStringList headers(frame::FlexGrid *grid) {
    // Row 0 holds the names, and the result's columns start at 1, so column 0 is left out.
    QStringList names;
    // As the server names them: PostgreSQL folds unquoted names to lower case.
    for (int c = 1; c < grid->Cols(); ++c) names << grid->TextMatrix(0, c).toLower();
    return names;
}

}  // namespace

class TestFrmManageData : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

    // Opens the screen through the menu as user 1 holding DeleteAllRecords, and gives nullptr if
    // the entry is missing or disabled. Triggering the entry has to return while the modal screen
    // is still up, since the screen is looked for only afterwards.
    QWidget *open() {
        frame::frmMD &main = m_ws->openMainWindow();
        m_ws->actAs(1, {frame::Right::DeleteAllRecords});
        QAction *entry = main.entry(QStringLiteral("mnuManageData"));
        if (!entry || !entry->isEnabled()) return nullptr;
        entry->trigger();
        return shownScreen(QStringLiteral("frmManageData"));
    }

private slots:
    // The database is renewed first, because the two users are stored in it. Their rows are what
    // most tests here read and change: user 1 should stay untouched while user 2 is updated.
    void init() {
        testdb::fresh();
        m_ws.emplace(QStringLiteral("PC1"));
        testsupport::seedUser(1, "amina", {}, "Secret1");
        testsupport::seedUser(2, "bilal", {}, "Secret2");
    }
    // QtTest calls this after a failed test too, when a modal screen may still be open and would
    // block input to the next test's windows. The screens are closed before the workstation they
    // were opened on goes away.
    void cleanup() {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<frame::Screen *>(w)) w->close();
        m_ws.reset();
    }

    void opensModalWithItsHint() {
        QWidget *screen = open();
        QVERIFY(screen);
        QVERIFY(screen->isModal());
        QCOMPARE(screen->windowTitle(), QString("Manage database"));
        QCOMPARE(child<QLabel>(screen, "Label1")->text(), QString("Direct SQL to Database"));
        // The hint is real text in the box, line break included, and not a placeholder;
        // typeStatement has to clear it before typing.
        QCOMPARE(child<QPlainTextEdit>(screen, "Text1")->toPlainText(), QString("Select Field from Table where condition order by\n"));
        for (const char *button : {"WanButton1", "WanButton2", "WanButton4", "Import"}) QVERIFY(child<QAbstractButton>(screen, button));
        QCOMPARE(child<QAbstractButton>(screen, "WanButton1")->text(), QString("Show"));
        QCOMPARE(child<QAbstractButton>(screen, "WanButton2")->text(), QString("Execute"));
        QCOMPARE(child<QAbstractButton>(screen, "WanButton4")->text(), QString("Close"));
    }

    // Whoever opens it, the screen itself wants the right.
    void noRightNoScreen() {
        m_ws->openMainWindow();
        m_ws->actAs(1, {frame::Right::BackupDatabase});
        frame::OpenOptions modal;
        modal.modal = true;
        // Opened by name, so the menu's own check plays no part. The pointer is guarded because a
        // refused screen may already have been deleted when it is looked at.
        QPointer<QWidget> screen = frame::openScreen(QStringLiteral("frmManageData"), modal);
        QCOMPARE(m_ws->ui.lastMessage(), QString("Permission not granted."));
        // Either outcome of a refusal will do: no screen left, or one that is not shown.
        QVERIFY(!screen || !screen->isVisible());
    }

    // The users' stored passwords are listed as stored: hashes, never the typed text.
    void showFillsTheGrid() {
        QWidget *screen = open();
        QVERIFY(screen);
        typeStatement(screen, "select UID, Name, PWD from Users order by UID");
        click(screen, "WanButton1");
        auto *grid = child<frame::FlexGrid>(screen, "MSFG");
        QCOMPARE(headers(grid), (QStringList{"uid", "name", "pwd"}));
        QCOMPARE(testsupport::gridColumn(grid, 1), (QStringList{"1", "2"}));
        QCOMPARE(testsupport::gridColumn(grid, 2), (QStringList{"amina", "bilal"}));
        for (const QString &stored : testsupport::gridColumn(grid, 3)) {
            QVERIFY(!stored.isEmpty());
            // Both seeded passwords contain "Secret", so this one search would find either of them
            // stored as typed.
            QVERIFY(!stored.contains("Secret"));
        }
        QVERIFY(m_ws->ui.messages.isEmpty());
    }

    void executeChangesRowsSilently() {
        QWidget *screen = open();
        QVERIFY(screen);
        typeStatement(screen, "update Users set Act = 0 where UID = 2");
        click(screen, "WanButton2");
        QCOMPARE(conn().scalar("select Act from Users where UID = 2").toInt(), 0);
        // User 1 is still active, so the statement's condition was kept.
        QCOMPARE(conn().scalar("select Act from Users where UID = 1").toInt(), 1);
        QVERIFY(m_ws->ui.messages.isEmpty());
        // One row is the heading row alone: the grid was never filled.
        QCOMPARE(child<frame::FlexGrid>(screen, "MSFG")->Rows(), 1);
        // A select run through "Execute" shows nothing either.
        typeStatement(screen, "select * from Users");
        click(screen, "WanButton2");
        QVERIFY(m_ws->ui.messages.isEmpty());
        QCOMPARE(child<frame::FlexGrid>(screen, "MSFG")->Rows(), 1);
    }

    void showRefusesSeveralStatementsSayingWhy() {
        QWidget *screen = open();
        QVERIFY(screen);
        // Fills the grid with a known result first, so that a refusal that cleared or replaced it
        // would show in the headings.
        typeStatement(screen, "select UID from Users order by UID");
        click(screen, "WanButton1");
        auto *grid = child<frame::FlexGrid>(screen, "MSFG");
        typeStatement(screen, "select Name from Users;\nupdate Users set Act = 0 where UID = 2");
        click(screen, "WanButton1");
        QCOMPARE(m_ws->ui.messages.size(), 1);
        const QString text = m_ws->ui.lastMessage();
        QCOMPARE(m_ws->ui.messages.last().title, QString("Show"));
        // Declining to show several statements is not reported as a failure: the icon is not the
        // critical one and the text does not speak of an error.
        QVERIFY(m_ws->ui.messages.last().icon != ui::Icon::Critical);
        QVERIFY2(text.contains("refused") && text.contains("2 statements") && text.contains("rows of one"), qPrintable(text));
        QVERIFY2(!text.contains("error", Qt::CaseInsensitive), qPrintable(text));
        // Nothing ran: the grid and the rows are as they were.
        QCOMPARE(headers(grid), QStringList{"uid"});
        // Act is still 1, so the update typed as the second statement was not run ahead of the
        // refusal.
        QCOMPARE(conn().scalar("select Act from Users where UID = 2").toInt(), 1);
    }

    // A semicolon ends a statement unless it is quoted or in a comment; what follows the last
    // one is no statement when it is blank or a comment.
    void severalStatementsSplitAtTheirSemicolons_data() {
        // "typed" goes through "Execute"; "shownName" and "act" are what user 2's row must hold
        // afterwards.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<int>("act");
        QTest::newRow("two, the second quoting a semicolon")
            << "update Users set Act = 0 where UID = 2;\nupdate Users set Name = 'a;b' where UID = 2" << "a;b" << 0;
        // Neither the semicolon in the block comment nor the one after the dashes ends a
        // statement, so a single update runs and the name stays "bilal".
        QTest::newRow("a comment holding a semicolon") << "update Users set Act = 0 /* ; */ where UID = 2; -- done; really" << "bilal" << 0;
        // The doubled quote stands for one apostrophe and does not end the text, so the semicolon
        // after it is still quoted and "it's;" is stored. The two semicolons in a row leave a
        // blank piece between them, which must be skipped without an error.
        QTest::newRow("a doubled quote before the semicolon")
            << "update Users set Name = 'it''s;' where UID = 2 ;; update Users set Act = 0 where UID = 2;" << "it's;" << 0;
    }
    void severalStatementsSplitAtTheirSemicolons() {
        QFETCH(QString, typed);
        QFETCH(QString, shownName);
        QFETCH(int, act);
        QWidget *screen = open();
        QVERIFY(screen);
        typeStatement(screen, typed);
        click(screen, "WanButton2");
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        // In each row the change of Act is only part of the typed text, so it also shows that the
        // splitting did not lose a statement.
        QCOMPARE(conn().scalar("select Act from Users where UID = 2").toInt(), act);
        // One statement and a trailing comment are shown as the one statement.
        typeStatement(screen, "select Name from Users where UID = 2; -- the second user");
        click(screen, "WanButton1");
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        QCOMPARE(testsupport::gridColumn(child<frame::FlexGrid>(screen, "MSFG"), 1), QStringList{shownName});
    }

    // Both buttons must report a failed statement in the same way, although "Execute" says nothing
    // when it succeeds.
    void badStatementShowsItsError_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("show") << "WanButton1";
        QTest::newRow("execute") << "WanButton2";
    }
    void badStatementShowsItsError() {
        QFETCH(QString, button);
        QWidget *screen = open();
        QVERIFY(screen);
        typeStatement(screen, "select Missing from NoSuchTable");
        click(screen, button);
        QCOMPARE(m_ws->ui.messages.size(), 1);
        QCOMPARE(m_ws->ui.messages.last().title, QString("Error"));
        QCOMPARE(m_ws->ui.messages.last().icon, ui::Icon::Critical);
        // Only the table's name is looked for, in either case, because the rest of the wording
        // differs between databases and PostgreSQL folds the name to lower case.
        QVERIFY2(m_ws->ui.lastMessage().contains("nosuchtable", Qt::CaseInsensitive), qPrintable(m_ws->ui.lastMessage()));
        // The error does not close the screen, so the statement can be corrected and run again.
        QVERIFY(screen->isVisible());
    }

    // The rows cover an empty text and one of blanks for each button; one of them also has a line
    // break, which must count as blank too.
    void blankTextDoesNothing_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("show, empty") << "WanButton1" << "";
        QTest::newRow("show, blanks and a line break") << "WanButton1" << "   \n  ";
        QTest::newRow("execute, empty") << "WanButton2" << "";
        QTest::newRow("execute, blanks") << "WanButton2" << "    ";
    }
    void blankTextDoesNothing() {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QWidget *screen = open();
        QVERIFY(screen);
        // A result is shown first: the heading and two users make 3 rows. Blank text must leave
        // them standing, neither clearing the grid nor running the earlier statement again with a
        // message.
        typeStatement(screen, "select UID from Users");
        click(screen, "WanButton1");
        auto *grid = child<frame::FlexGrid>(screen, "MSFG");
        QCOMPARE(grid->Rows(), 3);
        typeStatement(screen, text);
        click(screen, button);
        QCOMPARE(grid->Rows(), 3);
        QCOMPARE(headers(grid), QStringList{"uid"});
        QVERIFY(m_ws->ui.messages.isEmpty());
    }

    void labelDoubleClickLocksTheBox() {
        QWidget *screen = open();
        QVERIFY(screen);
        auto *label = child<QLabel>(screen, "Label1");
        auto *box = child<QPlainTextEdit>(screen, "Text1");
        QVERIFY(!box->isReadOnly());
        // Each double click turns the lock over: the first makes the box read-only, the second
        // makes it writable again.
        QTest::mouseDClick(label, Qt::LeftButton);
        QVERIFY(box->isReadOnly());
        QTest::mouseDClick(label, Qt::LeftButton);
        QVERIFY(!box->isReadOnly());
    }

    // The source named by the workstation setting (none: this workstation's "WLKDummy" file).
    void importFromTheWorkstationSource_data() {
        QTest::addColumn<bool>("present");
        QTest::newRow("new items") << false;
        QTest::newRow("an item already present") << true;
    }
    void importFromTheWorkstationSource() {
        QFETCH(bool, present);
        {
            // The block closes the source before "Import" is pressed, so the screen opens the
            // finished file on its own.
            db::Connection source(QStringLiteral("test-source"));
            db::ConnectionSettings s;
            s.sqliteFile = frame::session().systemPath + QStringLiteral("WLK/WLKDummy.sqlite");
            // SQLite creates a missing file but not a missing folder, so the folder must exist
            // before the source is opened.
            QDir().mkpath(frame::session().systemPath + QStringLiteral("WLK"));
            source.open(s);
            db::applySchema(source, frame::Modules::instance().schema());
            // The two items differ in code and PType, and only SC1 is expected to be brought over.
            source.execute("insert into Stock (Code, Name, Retail, Qty, PType) values ('SC1', 'Card item', 12.5, 40, 2)");
            source.execute("insert into Stock (Code, Name, Retail, Qty, PType) values ('OT1', 'Other item', 3, 10, 1)");
        }
        // The same code is already in stock under another name, so that the import runs into it.
        if (present) conn().execute("insert into Stock (Code, Name, PType) values ('SC1', 'Old', 1)");
        QWidget *screen = open();
        QVERIFY(screen);
        click(screen, "Import");
        if (present) {
            QCOMPARE(m_ws->ui.messages.size(), 1);
            QCOMPARE(m_ws->ui.messages.last().title, QString("Error"));
            // The item already present keeps its own name; the failed import does not overwrite
            // it.
            QCOMPARE(conn().scalar("select Name from Stock where Code = 'SC1'").toString(), QString("Old"));
        } else {
            QVERIFY(m_ws->ui.messages.isEmpty());
            // The item arrives without its stock: the 40 held at the source become 0 here.
            QCOMPARE(conn().scalar("select Qty from Stock where Code = 'SC1'").toInt(), 0);
            // Compared in whole cents, so that the way a database returns the number does not
            // matter: 12.5 is 1250 cents.
            QCOMPARE(db::Money::fromVariant(conn().scalar("select Retail from Stock where Code = 'SC1'")).cents(), 1250);
        }
        // OT1 stays out in both rows, whether the import succeeds or fails.
        QCOMPARE(conn().scalar("select count(*) from Stock where Code = 'OT1'").toInt(), 0);
    }
};

// Builds a QApplication before the tests run, which the widgets used here need.
QTEST_MAIN(TestFrmManageData)
#include "tst_frmManageData.moc"
