#pragma once
// What a statement returns as text, a row a string with its cells joined by "|": two searches
// compared row for row and in order.
#include <QStringList>

#include "platform/db/connection.h"

namespace testsupport {

inline QStringList textRows(const db::Statement &s) {
    QStringList out;
    db::Result r = db::mainConnection().query(s);
    while (r.next()) {
        QStringList cells;
        for (int i = 0; i < r.columnCount(); ++i) cells << r.value(i).toString();
        out << cells.join(u'|');
    }
    return out;
}

// The same of rows already read.
inline QStringList textRows(const db::Rows &rows) {
    QStringList out;
    for (const QVariantList &row : rows.rows) {
        QStringList cells;
        for (const QVariant &v : row) cells << v.toString();
        out << cells.join(u'|');
    }
    return out;
}

}  // namespace testsupport
