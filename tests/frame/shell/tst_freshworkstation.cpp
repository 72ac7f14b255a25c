// The first login on a new workstation, on its embedded database, before anyone has used
// the administrator's entry: the login's checks meet real tables and refuse an unknown user
// with the login's own message.
#include <QTest>

#include <QLineEdit>
#include <QTemporaryDir>

#include "frame/core/connectdatabase.h"
#include "frame/core/session.h"
#include "frame/shell/frmLogin2.h"
#include "frame/shell/frmMD.h"
#include "platform/db/schema.h"
#include "platform/ui/clock.h"
#include "support/allmodules.h"
#include "support/screen.h"
#include "support/scriptedui.h"

using testsupport::child;

class TestFreshWorkstation : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<testsupport::ScriptedUi> m_ui;

    QString databaseFile() const { return frame::embeddedDatabaseFile(frame::session().systemPath); }

private slots:
    void initTestCase() { testsupport::registerAllModules(); }

    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        frame::session() = frame::Session();
        frame::session().systemPath = m_folder->path() + '/';
        m_ui = std::make_unique<testsupport::ScriptedUi>();
        ui::Clock::fix(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    }

    void cleanup() {
        db::mainConnection().close();
        m_ui.reset();
        ui::Clock::fix(QDateTime());
    }

    void unknownUserIsRefused_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("empty folder") << "nothing";
        QTest::newRow("file left without tables by a failed start") << "opened";
        QTest::newRow("file of no bytes") << "zero bytes";
    }
    void unknownUserIsRefused() {
        QFETCH(QString, before);
        if (before != "nothing") {
            QDir().mkpath(m_folder->filePath("WLK"));
            if (before == "opened") {
                db::Connection earlier("earlier-start");
                db::ConnectionSettings settings;
                settings.sqliteFile = databaseFile();
                earlier.open(settings);
            } else {
                QFile file(databaseFile());
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
            QVERIFY(QFile::exists(databaseFile()));
        }

        frame::frmMD main;
        main.MDIForm_Load();
        main.show();
        auto *login = qobject_cast<frame::frmLogin2 *>(main.showLogin());
        QVERIFY(login);
        // The data-server box holds this workstation's name: the embedded database.
        QVERIFY(frame::isEmbeddedServer(child<QLineEdit>(login, "Text1")->text(), frame::session().computerName));
        child<QLineEdit>(login, "Text4")->setText("3");
        child<QLineEdit>(login, "Text2")->setText("nobody");
        QTest::keyClicks(child<QLineEdit>(login, "Text3"), "guess");
        QTest::keyClick(child<QLineEdit>(login, "Text3"), Qt::Key_Return);

        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages[0].text, QStringLiteral("User Name or Password is incorrect. can not login."));
        QCOMPARE(m_ui->messages[0].title, QStringLiteral("Login"));
        QCOMPARE(m_ui->messages[0].icon, ui::Icon::Critical);
        QCOMPARE(frame::session().userId, 0);
        // The program runs on with the login window in place, and the users' tables exist.
        QCOMPARE(main.childScreen("frmLogin2"), login);
        QVERIFY(!main.childScreen("frmMain"));
        const QStringList tables = db::existingTables(db::mainConnection());
        QVERIFY(tables.contains("Users", Qt::CaseInsensitive));
        QVERIFY(tables.contains("UsrRight", Qt::CaseInsensitive));
        QCOMPARE(db::mainConnection().settings().sqliteFile, databaseFile());
    }
};

QTEST_MAIN(TestFreshWorkstation)
#include "tst_freshworkstation.moc"
