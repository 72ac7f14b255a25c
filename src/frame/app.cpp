/*
 * Starts the program: it fills in the shared session, shows the main window, connects to the
 * database and brings its tables up to date, then runs the event loop. The session's folder and
 * computer name come first because ConnectDatabase reads both.
 */
#include "frame/app.h"

#include <QApplication>
#include <QMainWindow>
#include <QStandardPaths>
#include <QDir>

#include "frame/connectdatabase.h"
#include "frame/modules.h"
#include "frame/session.h"
#include "platform/ui/ui.h"

namespace frame {

int Main(QApplication &app) {
    app.setApplicationName(QStringLiteral("Welkara Suite"));
    Session &s = session();
    s.systemPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/';
    QDir().mkpath(s.systemPath);
    s.computerName = QSysInfo::machineHostName();

    QMainWindow window;
    window.setObjectName(QStringLiteral("frmMD"));
    window.setWindowTitle(QStringLiteral("Welkara Suite"));
    window.resize(1024, 700);
    ui::setDialogParent(&window);
    window.show();
    // The empty name selects the embedded database file. If opening or upgrading fails, the
    // message is shown and the event loop still starts.
    if (ConnectDatabase(QString())) {
        try {
            createOrUpgradeDatabase(db::mainConnection());
        } catch (const db::Error &error) {
            ui::message(error.message(), QStringLiteral("Error"), ui::Icon::Critical);
        }
    }
    return app.exec();
}

}  // namespace frame
