/*
 * Writes and reads versions in two text forms and gives the version set at build time. The older
 * form puts minor and revision together after one point, so it reads back unchanged while minor is
 * a single digit.
 */
#include "upkeep/version.h"

#include <QRegularExpression>

namespace upkeep {

QString Version::full() const { return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision); }

QString Version::legacyText() const { return QStringLiteral("%1.%2%3").arg(major).arg(minor).arg(revision); }

std::optional<Version> Version::parse(const QString &text) {
    // Six digits at most keep toInt within range for each part.
    static const QRegularExpression shape(QStringLiteral("^\\s*(\\d{1,6})\\.(\\d{1,6})\\.(\\d{1,6})\\s*$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch()) return std::nullopt;
    return Version{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
}

std::optional<Version> Version::parseLegacy(const QString &text) {
    // "1.234" captures 1, 2 and 34; "1" alone leaves the other two empty, which toInt reads as 0.
    static const QRegularExpression shape(QStringLiteral("^\\s*(\\d{1,6})(?:\\.(\\d)(\\d{0,6}))?\\s*$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch()) return std::nullopt;
    return Version{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
}

Version Version::running() { return {WELKARA_VERSION_MAJOR, WELKARA_VERSION_MINOR, WELKARA_VERSION_PATCH}; }

}  // namespace upkeep
