#pragma once
// Totals the journal's triggers keep (per title and day, per supplier and day), set against the
// same sums added up here line by line: a key ("107/20260310") -> whole cents and line count.
#include <QDate>
#include <QMap>
#include <QStringList>

#include "accounts/daytotals.h"
#include "platform/db/connection.h"
#include "platform/db/money.h"

namespace keptsums {

struct Sums {
    qint64 dr = 0, cr = 0, lines = 0;
    bool operator==(const Sums &) const = default;
};

using ByDay = QMap<QString, Sums>;

inline QString show(const ByDay &m) {
    QStringList out;
    for (auto it = m.begin(); it != m.end(); ++it) out << QStringLiteral("%1: %2/%3/%4").arg(it.key()).arg(it->dr).arg(it->cr).arg(it->lines);
    return out.join(QStringLiteral("; "));
}

// The lines a statement returns as (key, TrDate, DR, CR), added up per key and day.
inline ByDay linesByDay(const QString &sql, const QVariantList &params = {}) {
    ByDay m;
    db::Result r = db::mainConnection().query(sql, params);
    while (r.next()) {
        const QDate d = db::toDate(r.value(1));
        Sums &s = m[QStringLiteral("%1/%2").arg(r.value(0).toLongLong()).arg(d.isValid() ? accounts::dayKey(d) : 0)];
        s.dr += db::Money::fromVariant(r.value(2)).cents();
        s.cr += db::Money::fromVariant(r.value(3)).cents();
        ++s.lines;
    }
    return m;
}

// The kept rows a statement returns as (key, day, debit cents, credit cents, lines).
inline ByDay keptByDay(const QString &sql) {
    ByDay m;
    db::Result r = db::mainConnection().query(sql);
    while (r.next())
        m[QStringLiteral("%1/%2").arg(r.value(0).toLongLong()).arg(r.value(1).toInt())] = {r.value(2).toLongLong(), r.value(3).toLongLong(),
                                                                                          r.value(4).toLongLong()};
    return m;
}

}  // namespace keptsums
