#pragma once
// One workstation for a screen test, made in one line and put back as it was when it goes:
// a fresh workstation folder with an empty session on it, the scripted ui, a fixed clock,
// scripted printers (none installed) writing PDF files into the folder, the login's hooks
// (the connection opens the test database, the install kind is the test's, the program's
// exit is counted), and on demand the main window with the login window in it. Everything
// process-wide it changed is restored on destruction: the session, the clock, the ui
// service, the printers, the login's hooks, the database update, the program's exit and the
// main window's hooks.
//
//   std::optional<testsupport::Workstation> ws;
//   void init()    { testdb::fresh(); ws.emplace(QStringLiteral("DESK-A")); }
//   void cleanup() { ws.reset(); }
//   void loginWorks() {
//       testsupport::seedUser(1, "amina", {frame::Right::AccountsView}, "pw");
//       ws->start();
//       ws->signIn("1", "amina", "pw");
//       QVERIFY(ws->main()->isMenuEnabled("mnuAccounts"));
//   }
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "frame/core/loginsteps.h"
#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "support/scriptedprinters.h"
#include "support/scriptedui.h"

namespace frame {
class frmLogin2;
class frmMD;
}  // namespace frame

namespace testsupport {

class Workstation {
public:
    // The moment the clock is fixed at unless a test says otherwise.
    static QDateTime defaultMoment() { return QDateTime(QDate(2024, 3, 5), QTime(9, 30, 15)); }

    explicit Workstation(const QDateTime &now = defaultMoment());
    // A workstation whose computer is called `desk`: the session's computer name, which its
    // work rows and saved documents carry (a login through the window reads the machine's own).
    explicit Workstation(const QString &desk, const QDateTime &now = defaultMoment());
    ~Workstation();
    Workstation(const Workstation &) = delete;
    Workstation &operator=(const Workstation &) = delete;

    ScriptedUi ui;
    ScriptedPrinters printers;
    bool serverInstall = true;  // what the login's install-kind probe answers
    int exits = 0;              // times the program was told to end

    // The workstation folder, ending with "/" (the session's systemPath).
    QString folder() const { return m_folder.path() + u'/'; }

    // The main window, made and loaded as at start-up (once; later calls give the same).
    frame::frmMD &openMainWindow();
    frame::frmMD *main() const { return m_main.get(); }
    void closeMainWindow();
    // Start-up: the main window, then the login window in it.
    frame::frmLogin2 *start();
    frame::frmLogin2 *login() const;
    // Types the id, name and password into the login window and presses Enter.
    void signIn(const QString &id, const QString &name, const QString &password);
    // The user signed in without the login window: the session's user and rights, and the
    // main window's menus switched by them.
    void actAs(int userId, const QList<frame::Right> &rights);

    // The database update the login runs (restored when the workstation goes).
    void setDatabaseUpdate(frame::LoginStep step);

private:
    QTemporaryDir m_folder;
    frame::Session m_savedSession;
    QDateTime m_savedClock;
    frame::LoginStep m_savedDatabaseUpdate;
    bool m_databaseUpdateReplaced = false;
    std::unique_ptr<frame::frmMD> m_main;
};

}  // namespace testsupport
