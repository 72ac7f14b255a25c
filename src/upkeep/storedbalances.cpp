#include "upkeep/storedbalances.h"

#include "frame/ledger/payabletotals.h"
#include "frame/ledger/recalc.h"
#include "platform/db/money.h"

namespace upkeep {

QList<qint64> recountSupplierBalances(db::Connection &connection) {
    struct Stored {
        qint64 supplier;
        db::Money balance;
    };
    QList<Stored> suppliers;
    {
        db::Result r = connection.query(QStringLiteral("select SID, Balance from Supplier order by SID"));
        while (r.next()) suppliers.append({r.value(0).toLongLong(), db::Money::fromVariant(r.value(1))});
    }
    QList<qint64> recounted;
    for (const Stored &s : suppliers) {
        // The stored balance is kept in whole units, as the desks give it. One found out of line
        // is worked out again with his row held first, as every save writing his payable holds it.
        if (frame::payableBalance(s.supplier, connection).roundedToUnits() == s.balance) continue;
        frame::RecalcSupplierBalance(int(s.supplier), connection);
        recounted << s.supplier;
    }
    return recounted;
}

}  // namespace upkeep
