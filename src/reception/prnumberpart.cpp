#include "reception/prnumberpart.h"

#include <QDate>
#include <QRegularExpression>
#include <set>

#include "platform/db/statement.h"
#include "reception/visitnumbers.h"

namespace reception {

namespace {

// More serials than this are read faster by walking the visits newest first: each serial is a
// visit of every month.
constexpr int MostSerials = 64;
constexpr int MostMonths = 24;
// Free digits past which the serials are not worth counting out.
constexpr qint64 MostCandidates = 200000;

constexpr int PaddedWidth = 5;

qint64 power10(int n) {
    qint64 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

QString monthsIn(const QStringList &months, QVariantList &params) {
    for (const QString &m : months) params << m;
    return QStringLiteral("Mont in (%1)").arg(db::placeholders(months.size()));
}

QString serialsIn(const QList<qint64> &serials, QVariantList &params) {
    for (qint64 s : serials) params << s;
    return QStringLiteral("MSNO in (%1)").arg(db::placeholders(serials.size()));
}

// The visits as a set of numbers read from the indexes: a condition on the walked table's own
// columns would let SQLite walk every visit newest first, testing each.
QString visitsWhere(const QString &visits, const QStringList &alternatives) {
    QStringList selects;
    for (const QString &where : alternatives) selects << QStringLiteral("select SNO from PHistory where ") + where;
    return QStringLiteral("%1.SNO in (%2)").arg(visits, selects.join(QStringLiteral(" union all ")));
}

}  // namespace

std::optional<QList<qint64>> serialsHolding(const QString &digits, qint64 highest, bool atStart, int most) {
    std::set<qint64> found;
    const int length = int(digits.size());
    const int widest = qMax(PaddedWidth, int(QString::number(qMax<qint64>(highest, 1)).size()));
    for (int width = PaddedWidth; width <= widest; ++width) {
        if (length > width) continue;
        // Five-digit serials are written with leading zeros; longer ones as they are.
        const qint64 lowest = width == PaddedWidth ? 1 : power10(width - 1);
        const qint64 top = qMin(highest, power10(width) - 1);
        if (lowest > top) continue;
        const int free = width - length;
        const int positions = atStart ? 1 : free + 1;
        if (power10(free) * positions > MostCandidates) return std::nullopt;
        for (int at = 0; at < positions; ++at)
            for (qint64 k = 0; k < power10(free); ++k) {
                const QString rest = free == 0 ? QString() : QStringLiteral("%1").arg(k, free, 10, QChar(u'0'));
                const QString text = rest.left(at) + digits + rest.mid(at);
                if (width > PaddedWidth && text.startsWith(u'0')) continue;
                const qint64 serial = text.toLongLong();
                if (serial < lowest || serial > top) continue;
                found.insert(serial);
                if (int(found.size()) > most) return std::nullopt;
            }
    }
    return QList<qint64>(found.begin(), found.end());
}

std::optional<QStringList> monthsHolding(const QString &digits, bool atEnd, int most) {
    QStringList found;
    for (int year = 1900; year < 2200; ++year)
        for (int month = 1; month <= 12; ++month) {
            const QString written = QStringLiteral("%1%2").arg(year).arg(month, 2, 10, QChar(u'0'));
            if (!(atEnd ? written.endsWith(digits) : written.contains(digits))) continue;
            found << monthKey(QDate(year, month, 1));
            if (found.size() > most) return std::nullopt;
        }
    return found;
}

db::Statement prNumberPartCondition(db::Connection &c, const QString &visits, const QString &text) {
    static const QRegularExpression shape(QStringLiteral("^([0-9]*)(-?)([0-9]*)$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch() || text.isEmpty()) return {};
    const QString before = m.captured(1), after = m.captured(3);
    const bool hyphen = !m.captured(2).isEmpty();
    const auto highestSerial = [&] { return c.scalar(QStringLiteral("select max(MSNO) from PHistory")).toLongLong(); };
    db::Statement s;
    if (!hyphen) {
        // The digits stand in the month or in the serial: both sets must be few.
        const std::optional<QStringList> months = monthsHolding(before, false, MostMonths);
        if (!months) return {};
        const std::optional<QList<qint64>> serials = serialsHolding(before, highestSerial(), false, MostSerials);
        if (!serials) return {};
        QStringList either;
        if (!months->isEmpty()) either << monthsIn(*months, s.params);
        if (!serials->isEmpty()) either << serialsIn(*serials, s.params);
        s.sql = either.isEmpty() ? QStringLiteral("1 = 0") : visitsWhere(visits, either);
        return s;
    }
    // Across the hyphen: the month ends with what stands before it, the serial starts with what
    // follows; either set, when few, narrows.
    QStringList both;
    if (!before.isEmpty()) {
        if (const std::optional<QStringList> months = monthsHolding(before, true, MostMonths)) {
            if (months->isEmpty()) return {QStringLiteral("1 = 0"), {}};
            both << monthsIn(*months, s.params);
        }
    }
    if (!after.isEmpty()) {
        if (const std::optional<QList<qint64>> serials = serialsHolding(after, highestSerial(), true, MostSerials)) {
            if (serials->isEmpty()) return {QStringLiteral("1 = 0"), {}};
            both << serialsIn(*serials, s.params);
        }
    }
    if (!both.isEmpty()) s.sql = visitsWhere(visits, {both.join(QStringLiteral(" and "))});
    return s;
}

}  // namespace reception
