#pragma once
// The program's version as the windows show it: major, a full stop, then minor and revision
// run together (2.8.1 reads "2.81").
#include <QString>

namespace frame {

inline QString programVersion() {
    return QStringLiteral("%1.%2%3").arg(WELKARA_VERSION_MAJOR).arg(WELKARA_VERSION_MINOR).arg(WELKARA_VERSION_PATCH);
}

// "Version : 2.81"
inline QString versionText() { return QStringLiteral("Version : ") + programVersion(); }

}  // namespace frame
