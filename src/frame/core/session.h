#pragma once
// The session state that start-up, login and the launcher set and every screen reads.
#include <QString>

#include "frame/core/globalsettings.h"
#include "frame/core/rights.h"

namespace frame {

struct Session {
    // Workstation (start-up)
    QString systemPath;        // per-workstation folder, ends with "/"
    bool isServerInstall = true;
    QString computerName;

    // Signed-in user (login)
    int userId = 0;
    QString userName;
    // The signed-in user's 12 x 19 rights, rebuilt from nothing at each login. Neither the
    // user's nor the administrator's password is kept here: checks verify typed text against
    // the stored hash.
    RightFlags rightFlags;
    bool has(Right right) const { return rightFlags.has(right); }

    // Global settings (launcher)
    GlobalSettings settings;
    QString prescriptionSource;  // Info 24, set at login
};

Session &session();

}  // namespace frame
