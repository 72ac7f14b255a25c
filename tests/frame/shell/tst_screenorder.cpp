// Which screen the user sees, on both backends, once signed in through the login window: every
// screen a menu entry or launcher button opens comes up in front and active, over the screen
// that was active; closing a screen gives the front to the screen under it, or the launcher;
// the login window stays out of sight until log off brings it back.
#include <QTest>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "frame/core/loginsteps.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmLogin2.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/screenopen.h"
#include "platform/report/preview.h"
#include "support/allmodules.h"
#include "support/everyright.h"
#include "support/testdb.h"
#include "support/workstation.h"

using frame::Command;
using frame::Place;

namespace {

// The screen a command brings up: the one it names, or the one its action opens. A fresh
// database has no department yet: the staff registration, and the employees' screen itself,
// open the departments over it.
QString screenOf(const Command &c) {
    if (c.screen == QLatin1String("frmEmp")) return QStringLiteral("frmDepartment");
    if (c.action == frame::Action::OpenScreen) return c.screen;
    if (c.actionName == QLatin1String("RecoveryConfirmation")) return QStringLiteral("frmFinance");
    if (c.actionName == QLatin1String("StaffRegistration")) return QStringLiteral("frmDepartment");
    return {};
}

QMdiSubWindow *windowOf(QWidget *screen) { return screen ? qobject_cast<QMdiSubWindow *>(screen->parentWidget()) : nullptr; }

}  // namespace

class TestScreenOrder : public QObject {
    Q_OBJECT
    std::optional<testsupport::Workstation> m_ws;

    frame::frmMD *main() { return m_ws->main(); }
    QWidget *screen(const QString &name) { return main()->childScreen(name); }

    QString active() {
        QWidget *child = main()->activeChild();
        return child ? child->objectName() : QStringLiteral("none");
    }

    // The active child is that screen, shown, and the main window is the active window. A
    // statement is a preview window of its own, shown as the active window.
    void checkInSight(const QString &name) {
        if (report::PreviewWindow *preview = report::previewWindow(name)) {
            QVERIFY(preview->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(preview));
            return;
        }
        QCOMPARE(active(), name);
        QMdiSubWindow *sub = windowOf(screen(name));
        QVERIFY(sub && sub->isVisible() && screen(name)->isVisible());
        QCOMPARE(QApplication::activeWindow(), main());
    }

    void checkLoginOutOfSight() {
        QWidget *login = screen(QStringLiteral("frmLogin2"));
        QVERIFY(login);
        QVERIFY(!login->isVisible());
        QVERIFY(!windowOf(login)->isVisible());
    }

    void run(const QString &command) {
        const Command *c = frame::findCommand(command);
        QVERIFY2(c, qPrintable(command));
        frame::runCommand(*c);
    }

    // The rows that only open one entry's screen share one signed-in workstation (a new one
    // each, with its database, cost more than all they check): each row starts from it with
    // every screen closed, the launcher alone in front, as after signing in.
    static bool sharesTheWorkstation() { return QTest::currentTestFunction() == QLatin1String("everyEntryOpensInFront"); }

    void closeEveryScreen() {
        for (QMdiSubWindow *sub : main()->mdiArea()->subWindowList()) {
            const QString name = sub->widget() ? sub->widget()->objectName() : QString();
            if (name != QLatin1String("frmMain") && name != QLatin1String("frmLogin2")) sub->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_ws->ui.clear();
        // A statement's preview, hidden, leaves no window active: the user is back at the frame.
        main()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main()));
        checkInSight(QStringLiteral("frmMain"));
        checkLoginOutOfSight();
    }

    void closeScreen(const QString &name) {
        QMdiSubWindow *sub = windowOf(screen(name));
        QVERIFY2(sub, qPrintable(name));
        sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!screen(name), qPrintable(name));
    }

private slots:
    void initTestCase() { testsupport::registerAllModules(); }

    void init() {
        if (m_ws && sharesTheWorkstation()) {
            closeEveryScreen();
            return;
        }
        m_ws.reset();
        frame::clearDailyJobs();
        testdb::fresh();
        m_ws.emplace();
        testsupport::signInHoldingEveryRight(*m_ws);
        QVERIFY2(m_ws->ui.messages.isEmpty(), qPrintable(m_ws->ui.lastMessage()));
        m_ws->ui.clear();
    }

    void cleanup() {
        for (const char *statement : {"rpt_incomestmt", "rpt_balancesheet"}) report::hidePreview(QLatin1String(statement));
        if (sharesTheWorkstation() && !QTest::currentTestFailed()) return;
        m_ws.reset();
        frame::clearDailyJobs();
    }

    void cleanupTestCase() {
        m_ws.reset();
        frame::clearDailyJobs();
    }

    void signedInShowsTheLauncherAlone() {
        checkInSight(QStringLiteral("frmMain"));
        QVERIFY(windowOf(screen(QStringLiteral("frmMain")))->isMaximized());
        checkLoginOutOfSight();
    }

    void everyEntryOpensInFront_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("shown");
        for (const Command &c : frame::commandTable()) {
            if (c.place != Place::MenuEntry && c.place != Place::LauncherButton) continue;
            const QString shown = screenOf(c);
            if (shown.isEmpty() || c.open.modal) continue;
            QTest::newRow(qPrintable(c.name)) << c.name << shown;
        }
    }
    void everyEntryOpensInFront() {
        QFETCH(QString, command);
        QFETCH(QString, shown);
        // Another screen is active when the entry is chosen.
        const QString other = shown == QLatin1String("frmPatient") ? QStringLiteral("mnuAdmission") : QStringLiteral("mnuReceiption");
        run(other);
        QVERIFY(active() != QLatin1String("frmMain"));

        run(command);
        checkInSight(shown);
        checkLoginOutOfSight();
    }

    // An entry whose screen is already open, chosen again, leaves it where it stands when its
    // row says the screen is not brought to the front.
    void screenOpenAlreadyIsNotMoved_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("broughtToFront");
        QTest::newRow("salary reports stay behind") << "mnuSalReport" << "frmSalaryRep" << false;
        QTest::newRow("x-ray stays behind") << "mnuXRay" << "frmLabExtra" << false;
        QTest::newRow("sessions come to the front") << "mnuITSec" << "frmSession" << true;
    }
    void screenOpenAlreadyIsNotMoved() {
        QFETCH(QString, command);
        QFETCH(QString, shown);
        QFETCH(bool, broughtToFront);
        run(command);
        checkInSight(shown);
        run(QStringLiteral("mnuReceiption"));
        checkInSight(QStringLiteral("frmPatient"));
        run(command);
        QCOMPARE(active(), broughtToFront ? shown : QStringLiteral("frmPatient"));
        checkLoginOutOfSight();
    }

    void closingGivesTheFrontToTheScreenUnder_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QList<int>>("closeOrder");  // positions in commands
        const QStringList three{"mnuReceiption", "mnuGenSal", "mnuITSec"};
        QTest::newRow("last opened first") << three << QList<int>{2, 1, 0};
        QTest::newRow("first opened first") << three << QList<int>{0, 1, 2};
        QTest::newRow("middle first") << three << QList<int>{1, 2, 0};
        QTest::newRow("salary generations alone") << QStringList{"mnuGenSal"} << QList<int>{0};
        QTest::newRow("history and its death certificate") << QStringList{"mnuPHistory", "frmDeathCert"} << QList<int>{1, 0};
    }
    void closingGivesTheFrontToTheScreenUnder() {
        QFETCH(QStringList, commands);
        QFETCH(QList<int>, closeOrder);
        QStringList open;  // screens in the order they were opened
        for (const QString &command : commands) {
            // A name that is no command is a screen another screen opens by name.
            if (frame::findCommand(command)) run(command);
            else frame::openScreen(command);
            const QString shown = frame::findCommand(command) ? screenOf(*frame::findCommand(command)) : command;
            checkInSight(shown);
            open << shown;
        }
        const QStringList opened = open;
        for (int i : closeOrder) {
            const QString closing = opened.value(i);
            const bool wasActive = active() == closing;
            const QString before = active();
            closeScreen(closing);
            open.removeAll(closing);
            QString expected = open.isEmpty() ? QStringLiteral("frmMain") : open.last();
            if (!wasActive) expected = before;
            checkInSight(expected);
            checkLoginOutOfSight();
        }
        // Everything closed: the launcher fills the frame, and what opens next comes up over it.
        QVERIFY(windowOf(screen(QStringLiteral("frmMain")))->isMaximized());
        run(QStringLiteral("mnuSalReport"));
        checkInSight(QStringLiteral("frmSalaryRep"));
        checkLoginOutOfSight();
    }

    void logOffBringsTheLoginBackAndTheNextLoginPutsItAway() {
        run(QStringLiteral("mnuReceiption"));
        main()->entry(QStringLiteral("mnuLogoff"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        checkInSight(QStringLiteral("frmLogin2"));
        QCOMPARE(windowOf(screen(QStringLiteral("frmLogin2")))->geometry(), main()->mdiArea()->viewport()->rect());

        m_ws->signIn(QStringLiteral("1"), QStringLiteral("amina"), QStringLiteral("a"));
        checkInSight(QStringLiteral("frmMain"));
        checkLoginOutOfSight();
        closeScreen(QStringLiteral("frmMain"));
        checkLoginOutOfSight();
        run(QStringLiteral("mnuAdmission"));
        checkInSight(QStringLiteral("frmPatAdmission"));
    }
};

QTEST_MAIN(TestScreenOrder)
#include "tst_screenorder.moc"
