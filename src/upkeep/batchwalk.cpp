#include "upkeep/batchwalk.h"

#include <QElapsedTimer>
#include <algorithm>

#include "platform/db/foldkey.h"
#include "platform/db/transaction.h"
#include "platform/db/writerturn.h"

namespace upkeep {

qsizetype walkBatches(db::Connection &connection, QList<WalkedBatch> batches, const BatchWalk &walk) {
    const db::CaseFolding folding = db::caseFolding(connection);
    // An item's batches together, so that a group holds few item rows; the order within an item
    // is the caller's (a batch row's number follows it).
    std::stable_sort(batches.begin(), batches.end(), [folding](const WalkedBatch &a, const WalkedBatch &b) {
        return db::foldedBefore(db::foldKey(a.code, folding), db::foldKey(b.code, folding));
    });
    for (qsizetype from = 0; from < batches.size(); from += BatchesPerGroup) {
        const QList<WalkedBatch> group = batches.mid(from, BatchesPerGroup);
        QElapsedTimer held;
        held.start();
        {
            db::Transaction tx(connection);
            stores::StockRows rows(connection);
            for (const WalkedBatch &batch : group) walk.hold(rows, batch);
            stores::lockStockRows(rows, connection,
                                  walk.makePointRows ? std::function<void()>([&] { walk.makePointRows(group); }) : std::function<void()>());
            walk.work(group, rows);
            tx.commit();
        }
        db::letWaitingWritersIn(connection, held.elapsed());
        if (walk.committed) walk.committed(from + group.size());
    }
    return batches.size();
}

}  // namespace upkeep
