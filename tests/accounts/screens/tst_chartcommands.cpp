// The chart and price-list screens open from the menu, toolbar and launcher entries that
// name them, behind the rights those entries test.
#include <QTest>

#include <QAction>

#include "frame/shell/frmMD.h"
#include "frame/shell/mainwindowcommands.h"
#include "support/allmodules.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Right;

// Triggers the menu and toolbar entries as a user with given rights and looks for the child screen
// they open. The modules are registered once for the run; the database and the workstation are
// made anew for every test.
class TestChartCommands : public QObject {
    Q_OBJECT

    std::optional<testsupport::Workstation> m_ws;

private Q_SLOTS:
    void initTestCase() { testsupport::registerAllModules(); }
    void init() {
        testdb::fresh();
        m_ws.emplace();
    }
    // Ends the workstation before the next init calls testdb::fresh, which would otherwise replace
    // the database under it.
    void cleanup() { m_ws.reset(); }

    void menuEntriesOpenTheScreens_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("screen");
        QTest::newRow("Chart of Accounts") << "mnuChartofAcc" << "frmAccHead";
        QTest::newRow("Sub Accounts") << "mnuSubAcc" << "frmSubAcc";
        QTest::newRow("Manage General Charges") << "mnuGenExp" << "frmGenExp";
    }
    void menuEntriesOpenTheScreens() {
        QFETCH(QString, entry);
        QFETCH(QString, screen);
        m_ws->actAs(7, {Right::AccountsView});
        m_ws->main()->entry(entry)->trigger();
        QWidget *opened = m_ws->main()->childScreen(screen);
        // Checked besides the messages: an entry that silently opened nothing would leave the
        // message list empty too.
        QVERIFY(opened);
        QVERIFY(m_ws->ui.messages.isEmpty());
    }

    void toolbarNeedsTheSaveRight() {
        // The view right, enough for the menu entry of this same screen, is not enough here.
        m_ws->actAs(7, {Right::AccountsView});
        frame::toolbarAction(QStringLiteral("M10"))->trigger();
        QVERIFY(!m_ws->main()->childScreen(QStringLiteral("frmAccHead")));
        QCOMPARE(m_ws->ui.lastMessage(), QStringLiteral("Permission not granted."));
        // The check above proved that no such screen was open yet, so the one found below comes
        // from the second trigger.
        m_ws->actAs(7, {Right::AccountsView, Right::AccountsSave});
        frame::toolbarAction(QStringLiteral("M10"))->trigger();
        QVERIFY(m_ws->main()->childScreen(QStringLiteral("frmAccHead")));
    }
};

QTEST_MAIN(TestChartCommands)
#include "tst_chartcommands.moc"
