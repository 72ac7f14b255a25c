/*
 * Trims typed keys and compares them under the connection's own case folding, so the answer can
 * differ between servers.
 */
#include "stores/storedkey.h"

#include "platform/db/foldkey.h"

namespace stores {

QString storedKey(const QString &typed) { return typed.trimmed(); }

QString inCapitals(const QString &typed) {
    QString text = typed;
    for (QChar &ch : text)
        if (ch >= u'a' && ch <= u'z') ch = QChar(ch.unicode() - 32);
    return text;
}

// A Null column makes the condition Null, so a where clause leaves that row out.
QString nameableSql(const QString &column) { return QStringLiteral("length(%1) = length(trim(%1))").arg(column); }

bool sameStoredKey(const QString &a, const QString &b, db::Connection &connection) {
    const db::CaseFolding folding = db::caseFolding(connection);
    return db::foldKey(storedKey(a), folding) == db::foldKey(storedKey(b), folding);
}

}  // namespace stores
