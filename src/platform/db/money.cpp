#include "platform/db/money.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <optional>

namespace db {

static constexpr std::int64_t MaxCents = std::numeric_limits<std::int64_t>::max();

// Digits as a number no larger than limit; none when they pass it (an empty text is 0).
static std::optional<std::int64_t> wholeNumber(QStringView digits, std::int64_t limit) {
    std::int64_t value = 0;
    for (QChar ch : digits) {
        const int digit = ch.digitValue();
        if (digit < 0 || value > (limit - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

static std::int64_t roundHalfAway(double value) { return std::int64_t(value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5)); }

// A number as the servers write one ("-1234.5", "12.345"): a sign, ASCII digits and at most one
// dot, read in place. Reading a month's salary rows reads about a million of them, and the
// general reading below copies the text several times for each. Anything else (blanks, commas,
// an exponent, more than 15 whole digits, no digit place at all) is left to that reading, which
// gives these the same value.
static std::optional<Money> plainNumber(QStringView text) {
    if (text.isEmpty()) return std::nullopt;
    const bool negative = text.front() == u'-';
    qsizetype i = negative || text.front() == u'+' ? 1 : 0;
    std::int64_t whole = 0;
    for (int digits = 0; i < text.size() && text[i] != u'.'; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9' || ++digits > 15) return std::nullopt;
        whole = whole * 10 + (c - u'0');
    }
    std::int64_t cents = whole * 100;
    if (i < text.size()) ++i;
    for (int digits = 0; i < text.size(); ++i, ++digits) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        if (digits == 0) cents += (c - u'0') * 10;
        else if (digits == 1) cents += c - u'0';
        else if (digits == 2 && c >= u'5') cents += 1;
    }
    return Money::fromCents(negative ? -cents : cents);
}

Money Money::fromString(const QString &input, bool *ok) {
    if (const std::optional<Money> plain = plainNumber(input)) {
        if (ok) *ok = true;
        return *plain;
    }
    QString text = input.trimmed();
    text.remove(u',');
    if (ok) *ok = false;
    if (text.isEmpty()) return {};
    bool negative = false;
    if (text.startsWith(u'-')) { negative = true; text.remove(0, 1); }
    else if (text.startsWith(u'+')) text.remove(0, 1);
    const qsizetype dot = text.indexOf(u'.');
    const QString whole = dot < 0 ? text : text.left(dot);
    QString fraction = dot < 0 ? QString() : text.mid(dot + 1);
    if (text.contains(u'e', Qt::CaseInsensitive)) {
        bool good = false;
        const double d = input.toDouble(&good);
        good = good && std::fabs(d) < double(MaxCents / 100);
        if (ok) *ok = good;
        return good ? fromDouble(d) : Money();
    }
    for (QChar ch : whole + fraction)
        if (!ch.isDigit()) return {};
    // Past what the integer of cents holds the text is no amount: it never wraps round to
    // another one, nor reads as 0.
    const std::optional<std::int64_t> units = wholeNumber(whole, (MaxCents - 100) / 100);
    if (!units) return {};
    std::int64_t cents = *units * 100;
    const QString firstTwo = (fraction + QStringLiteral("00")).left(2);
    cents += firstTwo.toLongLong();
    if (fraction.size() > 2 && fraction.at(2).digitValue() >= 5) cents += 1;
    if (ok) *ok = true;
    return fromCents(negative ? -cents : cents);
}

Money Money::fromDouble(double value) { return fromCents(roundHalfAway(value * 100.0 + (value >= 0 ? 1e-9 : -1e-9))); }

Money Money::fromVariant(const QVariant &value) {
    if (value.isNull() || !value.isValid()) return {};
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
        return fromUnits(value.toLongLong());
    case QMetaType::Double: case QMetaType::Float:
        return fromDouble(value.toDouble());
    default: {
        bool ok = false;
        const Money m = fromString(value.toString(), &ok);
        return ok ? m : Money();
    }
    }
}

QVariant Money::toVariant() const {
    // A number, so that both servers compare it with a sum or an expression as a number
    // (SQLite orders any text after every number). Up to 10^13 units the nearest double
    // prints back as the exact cents; beyond that the exact text goes instead.
    constexpr std::int64_t exactAsDouble = 1'000'000'000'000'000;
    if (m_cents > -exactAsDouble && m_cents < exactAsDouble) return double(m_cents) / 100.0;
    return toString(2);
}

QString Money::toString(int decimals) const {
    if (decimals <= 0) {
        const std::int64_t units = roundedToUnits().m_cents / 100;
        return QString::number(units);
    }
    const std::int64_t a = m_cents < 0 ? -m_cents : m_cents;
    QString s = QString::number(a / 100) + u'.' + QStringLiteral("%1").arg(a % 100, 2, 10, QChar(u'0'));
    if (decimals > 2) s += QString(decimals - 2, u'0');
    else if (decimals == 1) s.chop(1);
    return m_cents < 0 ? u'-' + s : s;
}

QString Money::toPlainString() const {
    QString text = toString(2);
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text;
}

Money Money::roundedToUnits() const {
    const std::int64_t a = m_cents < 0 ? -m_cents : m_cents;
    const std::int64_t units = (a + 50) / 100;
    return fromCents((m_cents < 0 ? -units : units) * 100);
}

Money Money::percent(double rate) const { return fromCents(roundHalfAway(double(m_cents) * rate / 100.0)); }

Money Money::percent(Percent rate) const {
    const __int128 scaled = __int128(m_cents) * rate.tenThousandths();
    const __int128 magnitude = scaled < 0 ? -scaled : scaled;
    const __int128 rounded = (2 * magnitude + Percent::Whole) / (2 * Percent::Whole);
    return fromCents(std::int64_t(scaled < 0 ? -rounded : rounded));
}

Money Money::operator*(double factor) const { return fromCents(roundHalfAway(double(m_cents) * factor)); }

Percent Percent::fromString(const QString &input, bool *ok) {
    QString text = input.trimmed();
    if (ok) *ok = false;
    bool negative = false;
    if (text.startsWith(u'-')) { negative = true; text.remove(0, 1); }
    else if (text.startsWith(u'+')) text.remove(0, 1);
    const qsizetype dot = text.indexOf(u'.');
    const QString whole = dot < 0 ? text : text.left(dot);
    const QString fraction = dot < 0 ? QString() : text.mid(dot + 1);
    if (whole.isEmpty() && fraction.isEmpty()) return {};
    for (QChar ch : whole + fraction)
        if (!ch.isDigit()) return {};
    const std::optional<std::int64_t> units = wholeNumber(whole, MaxCents / 10000 - 1);
    if (!units) return {};
    std::int64_t value = *units * 10000;
    value += (fraction + QStringLiteral("0000")).left(4).toLongLong();
    if (fraction.size() > 4 && fraction.at(4).digitValue() >= 5) value += 1;
    if (ok) *ok = true;
    return fromTenThousandths(negative ? -value : value);
}

Percent Percent::fromText(const QString &text) {
    static const QRegularExpression leading(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = leading.match(text);
    return m.hasMatch() ? fromString(m.captured(0)) : Percent();
}

Percent Percent::fromDouble(double percent) { return fromTenThousandths(roundHalfAway(percent * 10000.0)); }

Percent Percent::fromVariant(const QVariant &value) {
    if (value.isNull() || !value.isValid()) return {};
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
        return fromUnits(value.toLongLong());
    case QMetaType::Double: case QMetaType::Float:
        return fromDouble(value.toDouble());
    default:
        return fromString(value.toString());
    }
}

QString Percent::toString() const {
    const std::int64_t magnitude = m_value < 0 ? -m_value : m_value;
    QString text = QString::number(magnitude / 10000);
    if (const std::int64_t fraction = magnitude % 10000) {
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QChar(u'0'));
        while (digits.endsWith(u'0')) digits.chop(1);
        text += u'.' + digits;
    }
    return m_value < 0 ? u'-' + text : text;
}

}  // namespace db
