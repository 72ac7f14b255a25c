/*
 * Builds SQL that walks from one period to the next, and the half-open date pairs for a chosen
 * month or year. The walk starts at the earliest dated row, then startOfNext turns each date found
 * into the bound of the next search.
 */
#include "laboratory/chartperiods.h"

#include <QDate>

#include "laboratory/schema.h"

namespace laboratory {

namespace {

namespace dialect = db::dialect;

// Going to the start before adding matters: 2024-01-31 becomes 2024-01-01, then 2024-02-01, where
// a month added first would overshoot February.
QString startOfNext(db::Backend backend, const QString &day, Span span) {
    const QString unit = span == Span::Month ? QStringLiteral("month") : QStringLiteral("year");
    if (backend == db::Backend::Sqlite) return QStringLiteral("date(%1, 'start of %2', '+1 %2')").arg(day, unit);
    return QStringLiteral("CAST(date_trunc('%2', CAST(%1 AS TIMESTAMP)) + interval '1 %2' AS DATE)").arg(day, unit);
}

QVariantList range(const QDate &first, const QDate &next) {
    // An unreadable month such as "2024-13" ends here as two typed nulls.
    if (!first.isValid()) return {QVariant(QMetaType::fromType<QDate>()), QVariant(QMetaType::fromType<QDate>())};
    return {first, next};
}

}  // namespace

QString periodsWithRows(db::Backend backend, const DatedRows &rows, Span span) {
    // "order by ... limit 1" rather than min(): both servers then walk the date index and stop
    // at the first row that holds the condition, which min() does not promise under a subquery.
    const auto firstRow = [&](const QString &bound) {
        return QStringLiteral("(select %1 from %2 where %1 %3%4 order by %1 limit 1)").arg(rows.date, rows.from, bound, rows.condition);
    };
    const QString label = span == Span::Month ? monthText(backend, QStringLiteral("d")) + QStringLiteral(" as MNT")
                                              : dialect::yearOf(backend, QStringLiteral("d")) + QStringLiteral(" as Yr");
    // A search that finds nothing yields null, which stops the recursion and is dropped from the
    // list. The alias in rows.from must not be w, or w.d would name the wrong table.
    return QStringLiteral("with recursive w(d) as (select %1 union all select %2 from w where d is not null) "
                          "select %3 from w where d is not null order by 1")
        .arg(firstRow(QStringLiteral("is not null")), firstRow(QStringLiteral(">= ") + startOfNext(backend, QStringLiteral("w.d"), span)), label);
}

QVariantList monthRange(const QString &month) {
    const QDate first = QDate::fromString(month.trimmed() + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    return range(first, first.addMonths(1));
}

QVariantList yearRange(int year) {
    const QDate first(year, 1, 1);
    return range(first, first.addYears(1));
}

}  // namespace laboratory
