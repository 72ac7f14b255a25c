#pragma once
// A part of a PR number typed into a search, turned into conditions an index serves: a PR
// number is the visit month's year and month, a hyphen and the month's serial (Mont and MSNO
// say the same), so digits typed can only stand in the month or in the serial, and the few
// months and serials that can hold them are found without reading a visit.
//
//   const db::Statement narrowed = prNumberPartCondition(c, "h", "00012");
//   // "h.MSNO in (?)" with 12: visit 12 of every month, and the like on h.PRNO decides
//
// The condition only narrows; the caller keeps its like on the PR number.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace reception {

// The serials up to `highest` whose written form (zero-padded to five digits) holds `digits`
// (or starts with them); nothing when more than `most` do.
std::optional<QList<qint64>> serialsHolding(const QString &digits, qint64 highest, bool atStart, int most);
// The month keys ("Dec-2000") of the years 1900-2199 whose year and month ("200012") hold
// `digits` (or end with them); nothing when more than `most` do.
std::optional<QStringList> monthsHolding(const QString &digits, bool atEnd, int most);

// A condition on the visits of table alias `visits` that every visit whose PR number holds
// `text` meets, read through the month and serial indexes; empty when the text is too common
// or not of digits and at most one hyphen (the like alone then decides).
db::Statement prNumberPartCondition(db::Connection &c, const QString &visits, const QString &text);

}  // namespace reception
