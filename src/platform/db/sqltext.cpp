/*
 * Copies SQL piece by piece, taking quoted text and line comments whole so that question marks
 * inside them stay as they are.
 */
#include "platform/db/sqltext.h"

namespace db {

qsizetype skipQuoted(const QString &sql, qsizetype i) {
    const QChar quote = sql.at(i);
    for (++i; i < sql.size(); ++i) {
        if (sql.at(i) != quote) continue;
        // A doubled quote belongs to the text: from 0, 'it''s' gives 7. An unclosed quote gives
        // the size of the statement.
        if (i + 1 < sql.size() && sql.at(i + 1) == quote) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return i;
}

QString numberedPlaceholders(const QString &sql) {
    QString out;
    out.reserve(sql.size() + 16);
    int marks = 0;
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql.at(i);
        qsizetype end = i + 1;
        if (c == u'\'' || c == u'"') {
            end = skipQuoted(sql, i);
        } else if (c == u'-' && i + 1 < sql.size() && sql.at(i + 1) == u'-') {
            end = sql.indexOf(u'\n', i);
            if (end < 0) end = sql.size();
        } else if (c == u'?') {
            // Numbers follow the order of the marks, matching the order of the bound values: "a =
            // ? and b = ?" becomes "a = $1 and b = $2".
            out += u'$' + QString::number(++marks);
            i = end;
            continue;
        }
        out += QStringView(sql).sliced(i, end - i);
        i = end;
    }
    return out;
}

}  // namespace db
