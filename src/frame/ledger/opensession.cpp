#include "frame/ledger/opensession.h"

namespace frame {

int openSession(CashDesk desk, db::Connection &connection) {
    // Should a desk ever show two open rows, the newest one is the session in use.
    const QVariant id = connection.scalar(
        QStringLiteral("select SnID from AccSessions where SecID = ? and Act = 1 order by SnID desc"), {int(desk)});
    return id.isValid() && !id.isNull() ? id.toInt() : 0;
}

}  // namespace frame
