/*
 * Checks names meant for SQL text by their characters or against a list, and throws rather than
 * quoting or repairing them.
 */
#include "platform/db/identifier.h"

#include "platform/db/error.h"

namespace db {

static bool isAsciiLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

QString checkedIdentifier(const QString &name) {
    // Emptiness is tested here because the loop below would let an empty name pass.
    bool plain = !name.isEmpty() && !name.front().isDigit();
    for (const QChar c : name) plain = plain && (isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_');
    if (!plain) throw Error(ErrorKind::Statement, QStringLiteral("\"%1\" is not a plain table or column name.").arg(name));
    return name;
}

QString checkedIdentifier(const QString &name, const QStringList &known) {
    // The first match wins; an empty list refuses every name.
    for (const QString &k : known)
        if (k.compare(name, Qt::CaseInsensitive) == 0) return k;
    throw Error(ErrorKind::Statement, QStringLiteral("\"%1\" is not one of the names %2.").arg(name, known.join(QStringLiteral(", "))));
}

}  // namespace db
