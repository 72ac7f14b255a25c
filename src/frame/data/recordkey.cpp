#include "frame/data/recordkey.h"

#include "platform/db/identifier.h"

namespace frame {

QString RecordKey::condition() const {
    QStringList parts;
    for (const QString &column : columns) parts << db::checkedIdentifier(column) + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" and "));
}

bool sameKey(const QVariantList &a, const QVariantList &b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].toString().trimmed().compare(b[i].toString().trimmed(), Qt::CaseInsensitive) != 0) return false;
    return true;
}

}  // namespace frame
