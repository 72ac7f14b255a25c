#pragma once
// PostgreSQL's plan of a statement as run, for the plan tests: the plan made for its values (as
// the server plans a statement it runs once) and the one plan made without them, which the
// server may keep for every value of a statement it holds prepared. Row counts are the actual
// ones (explain analyze), costs and timings left out.
//
//   QVERIFY(!plans::customPlan(page).contains("Sort"));
#include <QString>
#include <QStringList>

#include "platform/db/connection.h"

namespace plans {

// A value written into a statement: numbers as they are, anything else quoted.
inline QString literal(const QVariant &v) {
    if (v.isNull()) return QStringLiteral("null");
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool: return v.toString();
    default: return u'\'' + v.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
    }
}

// The statement with its values written in (neither server prepares "explain").
inline QString withValues(const db::Statement &s) {
    QString sql = s.sql;
    for (const QVariant &v : s.params) sql.replace(sql.indexOf(u'?'), 1, literal(v));
    return sql;
}

// The plan's text, a line per row, from the column that holds it.
inline QString planText(db::Result r) {
    QString text;
    while (r.next()) text += r.value(r.columnCount() - 1).toString() + u'\n';
    return text;
}

// The plan either backend chooses for the statement with its values ("explain" on PostgreSQL,
// "explain query plan" on SQLite).
inline QString queryPlan(db::Connection &c, const db::Statement &s) {
    const bool pg = c.backend() == db::Backend::Postgres;
    return planText(c.queryUnprepared((pg ? QStringLiteral("explain ") : QStringLiteral("explain query plan ")) + withValues(s)));
}

inline const QString Explain = QStringLiteral("explain (analyze, costs off, timing off, summary off) ");

inline QString customPlan(const db::Statement &s) { return planText(db::mainConnection().queryUnprepared(Explain + withValues(s))); }

inline QString genericPlan(const db::Statement &s) {
    db::Connection &c = db::mainConnection();
    QString sql = s.sql;
    for (int n = 1; sql.contains(u'?'); ++n) sql.replace(sql.indexOf(u'?'), 1, u'$' + QString::number(n));
    QStringList values;
    for (const QVariant &v : s.params) values << literal(v);
    c.executeDirect("set plan_cache_mode = force_generic_plan");
    c.executeDirect("prepare firstPage as " + sql);
    const QString text = planText(c.queryUnprepared(Explain + "execute firstPage(" + values.join(u',') + u')'));
    c.executeDirect("deallocate firstPage");
    c.executeDirect("reset plan_cache_mode");
    return text;
}

}  // namespace plans
