/*
 * Reads a typed count into a whole number or a message, with packs and loose units differing only
 * in the message for a fraction.
 */
#include "stores/packcount.h"

#include <cmath>

namespace stores {

namespace {

Count read(const QString &typed, const QString &fractionMessage) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) return {};
    bool ok = false;
    const double number = text.toDouble(&ok);
    // The bound also keeps the later conversion to int in range.
    if (!ok || !std::isfinite(number) || std::abs(number) > 1e9) return {0, QStringLiteral("The quantity must be a number.")};
    if (number < 0) return {0, QStringLiteral("The quantity must not be negative.")};
    // 2.5 differs from its floor 2 and is refused, while 2.0 passes as 2.
    if (number != std::floor(number)) return {0, fractionMessage};
    return {int(number), {}};
}

}  // namespace

Count readPacks(const QString &typed) {
    return read(typed, QStringLiteral("Packs are counted whole: type the part of a pack as loose units."));
}

Count readUnits(const QString &typed) { return read(typed, QStringLiteral("Loose units are counted whole.")); }

}  // namespace stores
