#pragma once
// The months and years the laboratory's monthly and yearly charts offer, and the dates a chosen
// one covers. The chart views group the whole history by a month's text, so neither their lists
// nor a month's rows can be read through a date index; these read the same rows by date.
//
//   db::Statement months{periodsWithRows(b, {"Lab l", "l.dat", ""}, Span::Month), {}};
//   db::Statement chart{"... where dat >= ? and dat < ?", monthRange("2024-03")};
#include <QString>
#include <QVariantList>

#include "platform/db/dialect.h"

namespace laboratory {

// A chart's rows: `from` names the table under an alias, `date` its indexed date column and
// `condition` (" and ...", or empty) what else a row must hold to be counted.
struct DatedRows {
    QString from, date, condition;
};

enum class Span { Month, Year };

// The months ("2024-03", as MNT) or the years (as Yr) that hold at least one of the rows, in
// time order. Each step looks for the first row on or after the next period's first day, so a
// list of ten years reads about one index entry per month, not every row of them.
QString periodsWithRows(db::Backend backend, const DatedRows &rows, Span span);

// The first day of a month ("2024-03") or year and the first day after it, for
// "date >= ? and date < ?"; two nulls, which no row matches, for a text naming no month.
QVariantList monthRange(const QString &month);
QVariantList yearRange(int year);

}  // namespace laboratory
