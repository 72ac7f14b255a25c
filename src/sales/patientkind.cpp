#include "sales/patientkind.h"

namespace sales {

std::optional<Visit> visitOf(const QString &prNo, db::Connection &connection) {
    db::Result r = connection.query(QStringLiteral("select PID, admType from PHistory where PRNO = ?"), {prNo.trimmed()});
    if (!r.next()) return std::nullopt;
    return Visit{r.value(0).toLongLong(), r.value(1).isNull() ? 0 : r.value(1).toInt()};
}

}  // namespace sales
