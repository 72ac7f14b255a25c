#pragma once
// The program's version as the windows show it: major, a full stop, then minor and revision
// run together (2.9.0 reads "2.90", 3.0.0 "3.00").
#include <QString>

namespace frame {

// The minor number is written as one digit with the revision right behind it, by the windows and
// in the older row of the newest version (read back as one digit of minor, and compared as a
// decimal number by older programs): a minor of 10 would read "2.100", older than 2.9's "2.90".
// After minor 9 the major number goes up.
static_assert(WELKARA_VERSION_MINOR >= 0 && WELKARA_VERSION_MINOR <= 9, "the minor version is written as one digit");

inline QString programVersion() {
    return QStringLiteral("%1.%2%3").arg(WELKARA_VERSION_MAJOR).arg(WELKARA_VERSION_MINOR).arg(WELKARA_VERSION_PATCH);
}

// "Version : 2.81"
inline QString versionText() { return QStringLiteral("Version : ") + programVersion(); }

}  // namespace frame
