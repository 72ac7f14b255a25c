#pragma once
// The day key the journal's kept totals use: yyyymmdd of a date, 0 for no date.
#include <QDate>

namespace frame {

inline int dayKey(const QDate &date) { return date.isValid() ? date.year() * 10000 + date.month() * 100 + date.day() : 0; }

}  // namespace frame
