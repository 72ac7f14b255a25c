#include "frame/data/recordkey.h"

#include "platform/db/identifier.h"

namespace frame {

QString RecordKey::condition() const {
    QStringList parts;
    for (const QString &column : columns) parts << db::checkedIdentifier(column) + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" and "));
}

}  // namespace frame
