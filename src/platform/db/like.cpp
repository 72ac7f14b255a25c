#include "platform/db/like.h"

#include "platform/db/dialect.h"

namespace db {

namespace {

QString escaped(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_') out += u'\\';
        out += c;
    }
    return out;
}

}  // namespace

QString likeCondition(const QString &column) { return column + QStringLiteral(" like ? escape '\\'"); }

QString likePrefixCondition(Backend backend, const QString &column) {
    if (backend == Backend::Postgres) return QStringLiteral("lower(%1::text) like lower(?) escape '\\'").arg(column);
    return likeCondition(column);
}

// The same case-insensitive like: the pattern and the index that serves it make the difference.
QString likeContainsCondition(Backend backend, const QString &column) { return likePrefixCondition(backend, column); }

QString likeContains(const QString &text) { return u'%' + escaped(text) + u'%'; }

QString likePrefix(const QString &text) { return escaped(text) + u'%'; }

QString prefixRangeCondition(const QString &column) { return QStringLiteral("(%1 >= ? and %1 < ?)").arg(column); }

QVariantList prefixRange(const QString &text) {
    // Both servers compare these columns in lower case (SQLite only ASCII letters), so the bound
    // is the text with its ASCII letters lowered and its last character raised by one ("AZ":
    // "a{", not "A[").
    if (text.isEmpty()) return {text, QString(QChar(0xFFFF))};
    QString end = text;
    for (QChar &c : end)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    end[end.size() - 1] = QChar(end.at(end.size() - 1).unicode() + 1);
    return {text, end};
}

QString foldedPrefixCondition(Backend backend, const QString &column) {
    if (backend != Backend::Postgres) return prefixRangeCondition(column);
    // Every text starting with the lowered text T lies in [T, T followed by the last code point).
    const QString folded = dialect::foldedText(backend, column);
    return QStringLiteral("(%1 >= lower(?) and %1 < lower(?) || chr(1114111))").arg(folded);
}

QVariantList foldedPrefix(Backend backend, const QString &text) {
    if (backend != Backend::Postgres) return prefixRange(text);
    return {text, text};
}

QString likeAsciiCondition(Backend backend, const QString &column) {
    if (backend != Backend::Postgres) return likeCondition(column);
    return QStringLiteral("lower(%1::text collate \"C\") like lower(? collate \"C\") escape '\\'").arg(column);
}

}  // namespace db
