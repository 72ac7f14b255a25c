/*
 * Splits a typed text into statements and runs them one after another on the connection the caller
 * gives. executeTypedSql passes the pieces from typedStatements in order to runTypedSql, which
 * sends one unprepared and gathers its columns and rows. The splitter makes one pass from left to
 * right and steps over quoted text, comments and $$ blocks whole, so a semicolon ends a statement
 * when it stands outside them.
 */
#include "upkeep/typedsql.h"

#include "platform/db/connection.h"

namespace upkeep {

TypedSqlResult runTypedSql(db::Connection &connection, const QString &sql) {
    TypedSqlResult result;
    if (sql.trimmed().isEmpty())
        return result;
    db::Result rows = connection.queryUnprepared(sql);
    for (int column = 0; column < rows.columnCount(); ++column)
        result.columns << rows.columnName(column);
    // Rows are fetched after a column was found; a statement without columns leaves both lists
    // empty.
    if (!result.columns.isEmpty())
        result.rows = rows.rows();
    return result;
}

QStringList typedStatements(const QString &sql) {
    QStringList statements;
    QString piece;
    bool substance = false;  // the piece holds more than blanks and comments
    auto close = [&] {
        if (substance) statements << piece;
        piece.clear();
        substance = false;
    };
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql.at(i);
        qsizetype end = i + 1;
        bool comment = false;
        if (c == u'\'' || c == u'"') {
            // To the closing quote; a doubled quote stays inside.
            while (end < n) {
                if (sql.at(end) != c) {
                    ++end;
                } else if (end + 1 < n && sql.at(end + 1) == c) {
                    // In 'it''s' the scan skips both middle quotes and closes at the last one.
                    end += 2;
                } else {
                    ++end;
                    break;
                }
            }
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            end = sql.indexOf(u'\n', i);
            // The line break is left for the next turn, so it stays in the piece as a blank; a
            // comment on the last line runs to the end of the text.
            end = end < 0 ? n : end;
            comment = true;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            end = sql.indexOf(QStringLiteral("*/"), i + 2);
            end = end < 0 ? n : end + 2;
            comment = true;
        } else if (c == u'$' && i + 1 < n && sql.at(i + 1) == u'$') {
            end = sql.indexOf(QStringLiteral("$$"), i + 2);
            end = end < 0 ? n : end + 2;
        } else if (c == u';') {
            close();
            i = end;
            continue;
        }
        // Quoted text and $$ blocks count as substance: "select 1; -- done" gives one statement,
        // as its second piece is a blank and a comment.
        if (!comment && !c.isSpace()) substance = true;
        piece += sql.mid(i, end - i);
        i = end;
    }
    close();
    return statements;
}

void executeTypedSql(db::Connection &connection, const QString &sql) {
    for (const QString &statement : typedStatements(sql)) runTypedSql(connection, statement);
}

}  // namespace upkeep
