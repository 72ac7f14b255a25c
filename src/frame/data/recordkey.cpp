/*
 * Builds the bound SQL condition for a key and compares keys value by value, in column order.
 */
#include "frame/data/recordkey.h"

#include "platform/db/identifier.h"

namespace frame {

QString RecordKey::condition() const {
    QStringList parts;
    for (const QString &column : columns) parts << db::checkedIdentifier(column) + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" and "));
}

bool sameKey(const QVariantList &a, const QVariantList &b, db::CaseFolding folding) {
    // Keys of different lengths never match, and the loop below can index both lists.
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (db::foldKey(a[i].toString(), folding) != db::foldKey(b[i].toString(), folding)) return false;
    return true;
}

}  // namespace frame
