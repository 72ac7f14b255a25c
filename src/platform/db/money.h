#pragma once
// Money as whole hundredths in an integer: every amount the program computes is exact.
// Columns are NUMERIC(18,2); read them with Money::fromVariant, bind them with toVariant().
// Sums and comparisons of money inside SQL go through dialect::moneySum and dialect::moneyRounded.
// Percent is a rate as typed, exact to four places (the columns' scale): discounts of a
// purchase or a sale line.
//
//   const db::Percent disc = db::Percent::fromText(txtDisc->text());      // "12.5" -> 12.5 %
//   const db::Money off = price.percent(disc);                            // to the cent
#include <QString>
#include <QVariant>
#include <cstdint>

namespace db {

class Percent;

class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromCents(std::int64_t cents) { Money m; m.m_cents = cents; return m; }
    static Money fromUnits(std::int64_t units) { return fromCents(units * 100); }
    // Parses "1234.5", "-0.25", "1,234.50"; rounds half away from zero to the cent. A number
    // past what the cents hold is no amount (ok false), never another amount. What a person
    // typed in a box is read by the box's kind (frame/widgets/boxkinds.h), more strictly.
    static Money fromString(const QString &text, bool *ok = nullptr);
    static Money fromDouble(double value);
    // A database value: Null and text that is not a number give 0.
    static Money fromVariant(const QVariant &value);

    // The largest amount every backend stores to the cent: a money column is NUMERIC(18,2), but
    // the embedded engine keeps it as a binary real, exact to the cent below 10^13 (thirteen
    // whole digits).
    static constexpr Money storedMaximum() { return fromCents(999'999'999'999'999); }

    constexpr std::int64_t cents() const { return m_cents; }
    double toDouble() const { return double(m_cents) / 100.0; }
    QVariant toVariant() const;          // a number, bound into NUMERIC columns and compared as one
    QString toString(int decimals = 2) const;  // "1234.50"; with 0 decimals rounded half away from zero
    // Plain number text, without the cents' trailing zeros: "12.5", "100", "-0.05".
    QString toPlainString() const;
    // Rounded to whole currency units, half away from zero (document totals).
    Money roundedToUnits() const;
    // Percentage of this amount (e.g. 12.5 %), rounded half away from zero to the cent.
    Money percent(double rate) const;
    Money percent(Percent rate) const;

    constexpr Money operator+(Money o) const { return fromCents(m_cents + o.m_cents); }
    constexpr Money operator-(Money o) const { return fromCents(m_cents - o.m_cents); }
    constexpr Money operator-() const { return fromCents(-m_cents); }
    Money operator*(double factor) const;
    Money &operator+=(Money o) { m_cents += o.m_cents; return *this; }
    Money &operator-=(Money o) { m_cents -= o.m_cents; return *this; }
    constexpr auto operator<=>(const Money &) const = default;
    constexpr bool isZero() const { return m_cents == 0; }

private:
    std::int64_t m_cents = 0;
};

// A percentage in ten-thousandths of a percent: 12.5 % is 125000.
class Percent {
public:
    static constexpr std::int64_t Whole = 100 * 10000;  // 100 %

    constexpr Percent() = default;
    static constexpr Percent fromTenThousandths(std::int64_t value) { Percent p; p.m_value = value; return p; }
    static constexpr Percent fromUnits(std::int64_t percent) { return fromTenThousandths(percent * 10000); }
    // Parses "12.5", "-0.0125", "7"; past four places rounds half away from zero; a number too
    // large to hold is none.
    static Percent fromString(const QString &text, bool *ok = nullptr);
    // The leading number of a typed box, as the boxes read numbers ("12.5%" -> 12.5; none -> 0).
    static Percent fromText(const QString &text);
    static Percent fromDouble(double percent);
    // A database value: Null and text that is not a number give 0.
    static Percent fromVariant(const QVariant &value);

    constexpr std::int64_t tenThousandths() const { return m_value; }
    double toDouble() const { return double(m_value) / 10000.0; }
    QVariant toVariant() const { return toDouble(); }  // a number, bound into a four-place column
    // Shortest exact form: "10", "12.5", "0.0125".
    QString toString() const;
    constexpr bool isZero() const { return m_value == 0; }
    constexpr auto operator<=>(const Percent &) const = default;

private:
    std::int64_t m_value = 0;
};

}  // namespace db
