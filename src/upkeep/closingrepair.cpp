#include "upkeep/closingrepair.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <functional>

#include "frame/core/connectdatabase.h"
#include "frame/core/localfiles.h"
#include "frame/core/session.h"
#include "platform/db/foldkey.h"
#include "platform/db/statement.h"
#include "stores/pointrebuild.h"
#include "stores/stockrecount.h"
#include "upkeep/batchwalk.h"

namespace upkeep {

namespace {

constexpr int Pharmacy = stores::SaleCounterPoint;

// A batch as the program names it to the server, which binds it without trailing blanks and
// compares it in any letter case (db::foldKey). Only for batches the program binds, or rows the
// server found by them: a stored batch read as it is may still end in a blank, which the server
// keeps, so folding it would take it for a batch it is not.
QString batchKey(const QString &code, const QString &batch, db::CaseFolding folding) {
    return db::foldKey(code, folding) + QChar(0x1f) + db::foldKey(batch, folding);
}

int sharedBatchCount(db::Connection &shared) { return shared.scalar(QStringLiteral("select count(*) from BatchExpiry")).toInt(); }

// The closing database's batches, each carrying its row as read (Code, Batch, Qty, Bon).
QList<WalkedBatch> closingBatches(db::Connection &closing) {
    QList<WalkedBatch> batches;
    db::Result r = closing.query(QStringLiteral("select Code, Batch, Qty, Bon from BatchExpiry order by Code, Batch"));
    while (r.next()) batches.append({r.value(0).toString(), r.value(1).toString(), {r.value(0), r.value(1), r.value(2), r.value(3)}});
    return batches;
}

// Shows each batch done as its group commits, against the shared database's count of batches
// taken at the start.
std::function<void(qsizetype)> progressAfterEachGroup(db::Connection &shared, const Progress &progress) {
    if (!progress) return {};
    const int total = sharedBatchCount(shared);
    return [progress, total, shown = qsizetype(0)](qsizetype done) mutable {
        while (shown < done) progress(int(++shown), total);
    };
}

// The pharmacy's batch rows of the batches, as the recount finds them.
stores::PointRowFilter pharmacyBatches(const QList<WalkedBatch> &group) {
    stores::PointRowFilter rows{.point = Pharmacy, .perBatch = true};
    for (const WalkedBatch &b : group) rows.rows.append({b.code, b.batch});
    return rows;
}

// The pharmacy's batch rows the issued batches lack, made in the order the batches came: each
// takes the next number among its item's rows there. The server says which rows there are, by
// the condition the recount then finds them with: a row stored in another letter case is the
// batch's, one stored with a blank around the batch (older data) is another batch's.
void makeMissingPharmacyBatches(const QList<WalkedBatch> &group, db::Connection &c) {
    const db::CaseFolding folding = db::caseFolding(c);
    const db::Statement rows = stores::pointRowCondition(pharmacyBatches(group), QStringLiteral("BatchExpIssued"));
    QSet<QString> present;
    db::Result r = c.query(QStringLiteral("select Code, Batch from BatchExpIssued where ") + rows.sql, rows.params);
    while (r.next()) present.insert(batchKey(r.value(0).toString(), r.value(1).toString(), folding));
    for (const WalkedBatch &b : group) {
        if (present.contains(batchKey(b.code, b.batch, folding))) continue;
        c.execute(QStringLiteral("insert into BatchExpIssued (SNO, Code, Batch, Qty, Units, OpQty, OpUnit, IssID) "
                                 "values ((select coalesce(max(SNO), 0) + 1 from BatchExpIssued where Code = ? and IssID = ?), ?, ?, 0, 0, 0, 0, ?)"),
                  {b.code, Pharmacy, b.code, b.batch, Pharmacy});
        present.insert(batchKey(b.code, b.batch, folding));
    }
}

}  // namespace

db::ConnectionSettings closingSettings(const frame::Session &session) {
    const QString server = frame::readLocalFileLine(ClosingServerFile).trimmed();
    db::ConnectionSettings settings = frame::connectionSettings(server, session.isServerInstall, session.computerName, session.systemPath);
    if (settings.backend == db::Backend::Sqlite)
        settings.sqliteFile = QFileInfo(settings.sqliteFile).absoluteDir().filePath(ClosingDatabase + QStringLiteral(".sqlite"));
    else
        settings.database = ClosingDatabase;
    settings.commandTimeoutSeconds = 12000;
    return settings;
}

namespace {
db::Connection &theClosingConnection() {
    static db::Connection connection(QStringLiteral("ClosingConnection"));
    return connection;
}
}  // namespace

db::Connection &openClosingConnection(const frame::Session &session) {
    db::Connection &connection = theClosingConnection();
    if (connection.isOpen()) connection.close();
    connection.open(closingSettings(session));
    return connection;
}

db::Connection &closingConnection(const frame::Session &session) {
    db::Connection &connection = theClosingConnection();
    if (!connection.isOpen()) connection.open(closingSettings(session));
    return connection;
}

int QtyCheck(db::Connection &shared, db::Connection &closing, const Progress &progress) {
    BatchWalk walk;
    walk.hold = [](stores::StockRows &rows, const WalkedBatch &b) { rows.batch(b.code, b.batch); };
    walk.work = [&shared](const QList<WalkedBatch> &group, const stores::StockRows &) {
        // A batch the closing database holds twice (as the shared database compares codes) keeps
        // the later one's packs, as walked.
        for (const WalkedBatch &b : group) {
            const QVariantList &r = b.values;
            shared.execute(QStringLiteral("update BatchExpiry set Qty = ?, OpQty = ?, Bon = ?, OpBon = ? where Code = ? and Batch = ?"),
                           {r.value(2), r.value(2), r.value(3), r.value(3), r.value(0), r.value(1)});
        }
    };
    walk.committed = progressAfterEachGroup(shared, progress);
    return int(walkBatches(shared, closingBatches(closing), walk));
}

int Check2(db::Connection &shared, db::Connection &closing, const Progress &progress) {
    BatchWalk walk;
    walk.hold = [](stores::StockRows &rows, const WalkedBatch &b) {
        rows.batch(b.code, b.batch);
        rows.pointBatch(Pharmacy, b.code, b.batch);
    };
    // ChkQtyIssue and ChkQtyIssueBatch at the pharmacy and UpdateBatchQtyM of each batch, a
    // statement a kind for the group.
    walk.work = [&shared](const QList<WalkedBatch> &, const stores::StockRows &rows) {
        stores::recountPoints(rows, shared);
        stores::recountMainStoreBatches(rows, shared);
    };
    walk.committed = progressAfterEachGroup(shared, progress);
    return int(walkBatches(shared, closingBatches(closing), walk));
}

int IssuedBatches(db::Connection &shared) {
    // Each batch once, in the order its first line was saved: the pharmacy's recount of the
    // batch replaces whatever a line added to its row, so a batch's lines make one recount.
    QList<WalkedBatch> batches;
    int lines = 0;
    {
        const db::CaseFolding folding = db::caseFolding(shared);
        QSet<QString> seen;
        db::Result r = shared.query(QStringLiteral("select Code, Batch from IssueDet where Code is not null and Batch is not null order by IssNo, sno"));
        while (r.next()) {
            ++lines;
            const QString code = r.value(0).toString(), batch = r.value(1).toString();
            const QString key = batchKey(code, batch, folding);
            if (seen.contains(key)) continue;
            seen.insert(key);
            batches.append({code, batch});
        }
    }
    BatchWalk walk;
    // The item's main-store row too: a point's batch row is made with its item's row held, as
    // the stock saves make theirs.
    walk.hold = [](stores::StockRows &rows, const WalkedBatch &b) {
        rows.item(b.code);
        rows.pointBatch(Pharmacy, b.code, b.batch);
    };
    walk.makePointRows = [&shared](const QList<WalkedBatch> &group) { makeMissingPharmacyBatches(group, shared); };
    walk.work = [&shared](const QList<WalkedBatch> &group, const stores::StockRows &) { stores::rebuildPointRows(pharmacyBatches(group), shared); };
    walkBatches(shared, batches, walk);
    return lines;
}

}  // namespace upkeep
