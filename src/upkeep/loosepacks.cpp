#include "upkeep/loosepacks.h"

#include "platform/db/transaction.h"
#include "stores/pointrebuild.h"
#include "stores/stockvalue.h"

namespace upkeep {

int carryLoosePacks(db::Connection &connection) {
    // The pack of a batch row is its point item's; a batch without one counts 1, as the recount
    // counts it. Each statement reads the row it writes, so a save recounting the row meanwhile
    // leaves it below the pack and it is not written again.
    const QString itemPack = stores::effectivePackSql(QStringLiteral("Pack"));
    const QString batchPack = QStringLiteral("coalesce((select %1 from StockIssued s where s.IssID = BatchExpIssued.IssID and s.Code = BatchExpIssued.Code), 1)")
                                  .arg(stores::effectivePackSql(QStringLiteral("s.Pack")));
    db::Transaction tx(connection);
    int carried = 0;
    for (const auto &[table, pack] : {std::pair{QStringLiteral("StockIssued"), itemPack}, std::pair{QStringLiteral("BatchExpIssued"), batchPack}}) {
        const QString whole = stores::wholePacksSql(QStringLiteral("Units"), pack);
        carried += connection.execute(QStringLiteral("update %1 set Qty = coalesce(Qty, 0) + %2, Units = Units - %2 * %3 where Units > 0 and Units >= %3")
                                          .arg(table, whole, pack));
    }
    tx.commit();
    return carried;
}

}  // namespace upkeep
