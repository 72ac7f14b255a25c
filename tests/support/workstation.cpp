/*
 * Takes over the process-wide session, clock, PDF folder and login hooks for a screen test, and
 * lets go of them in the destructor, which closes the main window first. start() makes the main
 * window on demand and shows the login in it, which signIn() needs open; actAs() writes the
 * session directly instead.
 */
#include "support/workstation.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include "frame/core/passwords.h"
#include "frame/shell/commands.h"
#include "frame/shell/frmLogin2.h"
#include "frame/shell/frmMD.h"
#include "frame/widgets/mainwindowhooks.h"
#include "platform/print/printers.h"
#include "platform/ui/clock.h"
#include "support/allmodules.h"
#include "support/testdb.h"

namespace testsupport {

// An invalid QDateTime records that the clock was not fixed; the destructor hands it back to
// Clock::fix.
Workstation::Workstation(const QDateTime &now)
    : m_savedSession(frame::session()), m_savedClock(ui::Clock::isFixed() ? ui::Clock::now() : QDateTime()) {
    // A workstation runs the whole program: every schema, screen and command is there.
    registerAllModules();
    frame::testing::useLeastPasswordCost();  // as testdb::fresh(), for a workstation on its own database file
    ui::Clock::fix(now);
    frame::session() = frame::Session{};
    frame::session().systemPath = folder();
    print::setPdfFolder(folder() + QStringLiteral("PDF"));
    frame::frmLogin2::setConnector([](const QString &) {
        db::mainConnection().close();
        db::mainConnection().open(testdb::current());
        return true;
    });
    // This hook and the exit hook capture this, so a test may change serverInstall later, and the
    // destructor must replace both.
    frame::frmLogin2::setInstallKindProbe([this] { return serverInstall; });
    frame::setProgramExit([this] { ++exits; });
}

// The name is set after delegating, since the other constructor starts the session empty.
Workstation::Workstation(const QString &desk, const QDateTime &now) : Workstation(now) { frame::session().computerName = desk; }

Workstation::~Workstation() {
    closeMainWindow();
    frame::mainWindowHooks() = {};
    frame::setProgramExit(nullptr);
    frame::frmLogin2::setConnector(nullptr);
    frame::frmLogin2::setInstallKindProbe(nullptr);
    if (m_databaseUpdateReplaced) frame::setDatabaseUpdate(std::move(m_savedDatabaseUpdate));
    print::setPdfFolder({});
    frame::session() = m_savedSession;
    ui::Clock::fix(m_savedClock);
}

frame::frmMD &Workstation::openMainWindow() {
    if (!m_main) {
        m_main = std::make_unique<frame::frmMD>();
        m_main->MDIForm_Load();
        m_main->resize(1100, 760);
        m_main->show();
    }
    return *m_main;
}

void Workstation::closeMainWindow() {
    m_main.reset();
    // Screens closed on the way are deleted later; they go before the globals they read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

frame::frmLogin2 *Workstation::start() { return qobject_cast<frame::frmLogin2 *>(openMainWindow().showLogin()); }

frame::frmLogin2 *Workstation::login() const {
    return m_main ? qobject_cast<frame::frmLogin2 *>(m_main->childScreen(QStringLiteral("frmLogin2"))) : nullptr;
}

void Workstation::signIn(const QString &id, const QString &name, const QString &password) {
    frame::frmLogin2 *w = login();
    // A failed check returns from signIn only; the calling test runs on.
    QVERIFY2(w, "no login window");
    w->findChild<QLineEdit *>(QStringLiteral("Text4"))->setText(id);
    w->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(name);
    QLineEdit *box = w->findChild<QLineEdit *>(QStringLiteral("Text3"));
    box->clear();
    QTest::keyClicks(box, password);
    QTest::keyClick(box, Qt::Key_Return);
}

void Workstation::actAs(int userId, const QList<frame::Right> &rights) {
    frame::Session &s = frame::session();
    s.userId = userId;
    // Cleared first, so a second actAs keeps none of the earlier user's rights.
    s.rightFlags.clear();
    for (frame::Right r : rights) s.rightFlags.set(r, true);
    openMainWindow().EnableMenusByRights();
}

void Workstation::setDatabaseUpdate(frame::LoginStep step) {
    frame::LoginStep replaced = frame::setDatabaseUpdate(std::move(step));
    // Only the first call saves what it replaced. After setting A and then B, the second call gets
    // A back and drops it, so the destructor restores the step from before A.
    if (!m_databaseUpdateReplaced) {
        m_savedDatabaseUpdate = std::move(replaced);
        m_databaseUpdateReplaced = true;
    }
}

}  // namespace testsupport
