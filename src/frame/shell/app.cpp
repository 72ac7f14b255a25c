#include "frame/shell/app.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>

#include "frame/shell/frmMD.h"
#include "frame/core/session.h"
#include "platform/ui/ui.h"

namespace frame {

int Main(QApplication &app) {
    app.setApplicationName(QStringLiteral("Welkara Suite"));
    Session &s = session();
    s.systemPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/';
    QDir().mkpath(s.systemPath);
    s.computerName = QSysInfo::machineHostName();

    // The login window is a child of the main window, so the main window comes first.
    frmMD window;
    window.MDIForm_Load();
    window.resize(1100, 760);
    ui::setDialogParent(&window);
    window.showMaximized();
    window.showLogin();
    const int code = app.exec();
    ui::setDialogParent(nullptr);
    return code;
}

}  // namespace frame
