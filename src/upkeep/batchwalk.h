#pragma once
// A repair's walk over many stock batches in short transactions: the batches are taken a few at
// a time, each group in a transaction of its own that holds the group's rows in the stores' lock
// order (stores/stocklocks.h: items, then batches, by folded code) while it works. A desk's save
// of one of those batches waits for one group at most, never for the whole walk, and never meets
// the walk's locks in another order than its own. On the embedded database, where one writer
// works at a time, the desks get their turn between two groups.
//
// A walk stopped part-way (a failure, the program ended) keeps the groups it finished and
// nothing of the one it was in. Each group's work ends the same whether it runs once or again,
// so the walk run again ends as one whole walk would have.
//
//   upkeep::BatchWalk walk;
//   walk.hold = [](stores::StockRows &rows, const upkeep::WalkedBatch &b) { rows.batch(b.code, b.batch); };
//   walk.work = [&](const QList<upkeep::WalkedBatch> &group, const stores::StockRows &rows) { ... };
//   upkeep::walkBatches(connection, batches, walk);
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>

#include "platform/db/connection.h"
#include "stores/stocklocks.h"

namespace upkeep {

struct WalkedBatch {
    QString code;
    QString batch;
    QVariantList values{};  // what the walk carries for the batch, as read
};

struct BatchWalk {
    // The rows the group of a batch holds.
    std::function<void(stores::StockRows &rows, const WalkedBatch &batch)> hold;
    // Runs with the group's main-store rows held and before its point rows are locked: where a
    // point row the group needs is made (none when empty).
    std::function<void(const QList<WalkedBatch> &group)> makePointRows{};
    // The group's work, with its rows held.
    std::function<void(const QList<WalkedBatch> &group, const stores::StockRows &rows)> work;
    // After a group's commit: the batches done so far.
    std::function<void(qsizetype done)> committed{};
};

// The batches one transaction takes at most.
inline constexpr qsizetype BatchesPerGroup = 32;

// Walks the batches item by item, in the order the locks compare codes (db::foldKey), each
// item's batches in the order given, BatchesPerGroup at a time. Gives the batches walked.
qsizetype walkBatches(db::Connection &connection, QList<WalkedBatch> batches, const BatchWalk &walk);

}  // namespace upkeep
