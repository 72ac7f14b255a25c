#include "platform/db/like.h"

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

QString likeContains(const QString &text) { return u'%' + escaped(text) + u'%'; }

QString likePrefix(const QString &text) { return escaped(text) + u'%'; }

}  // namespace db
