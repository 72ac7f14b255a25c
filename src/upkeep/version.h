#pragma once
// The program's version as the database update compares it: major, minor and revision as whole
// numbers, so that 1.2.34 comes after 1.2.5.
#include <QString>
#include <compare>
#include <optional>

namespace upkeep {

struct Version {
    int major = 0;
    int minor = 0;
    int revision = 0;

    auto operator<=>(const Version &) const = default;

    // "1.2.34": what the newest-version row keeps.
    QString full() const;
    // "1.234": the form the older row 2 keeps and the windows show.
    QString legacyText() const;

    // Reads "1.2.34"; nullopt for anything else.
    static std::optional<Version> parse(const QString &text);
    // Reads the older "1.234" as major 1, minor 2, revision 34 (one digit of minor, as every
    // version written in that form had); nullopt when it is not that shape.
    static std::optional<Version> parseLegacy(const QString &text);
    // The version this program was built as.
    static Version running();
};

}  // namespace upkeep
