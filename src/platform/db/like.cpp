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

QString likeContains(const QString &text) { return u'%' + escaped(text) + u'%'; }

QString likePrefix(const QString &text) { return escaped(text) + u'%'; }

}  // namespace db
