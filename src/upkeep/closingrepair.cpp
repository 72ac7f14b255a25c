#include "upkeep/closingrepair.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

#include "frame/core/connectdatabase.h"
#include "frame/core/localfiles.h"
#include "frame/core/session.h"
#include "platform/db/transaction.h"
#include "stores/quantityprocs.h"

namespace upkeep {

namespace {

constexpr int Pharmacy = 1;

int sharedBatchCount(db::Connection &shared) { return shared.scalar(QStringLiteral("select count(*) from BatchExpiry")).toInt(); }

QList<QVariantList> closingBatches(db::Connection &closing) {
    return closing.query(QStringLiteral("select Code, Batch, Qty, Bon from BatchExpiry order by Code, Batch")).rows();
}

// Runs the work for each batch of the closing database, on the shared database in one
// transaction; the progress counts the batches done against the shared database's batches.
int eachClosingBatch(db::Connection &shared, db::Connection &closing, const Progress &progress,
                     const std::function<void(const QVariantList &batch)> &work) {
    const QList<QVariantList> rows = closingBatches(closing);
    db::Transaction tx(shared);
    const int total = sharedBatchCount(shared);
    int n = 0;
    for (const QVariantList &r : rows) {
        work(r);
        ++n;
        if (progress) progress(n, total);
    }
    tx.commit();
    return n;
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
    return eachClosingBatch(shared, closing, progress, [&](const QVariantList &r) {
        shared.execute(QStringLiteral("update BatchExpiry set Qty = ?, OpQty = ?, Bon = ?, OpBon = ? where Code = ? and Batch = ?"),
                       {r.value(2), r.value(2), r.value(3), r.value(3), r.value(0), r.value(1)});
    });
}

int Check2(db::Connection &shared, db::Connection &closing, const Progress &progress) {
    return eachClosingBatch(shared, closing, progress, [&](const QVariantList &r) {
        const QString code = r.value(0).toString(), batch = r.value(1).toString();
        stores::ChkQtyIssue({.ITC = code, .Isid = Pharmacy}, shared);
        stores::ChkQtyIssueBatch({.ITC = code, .Isid = Pharmacy, .BTC = batch}, shared);
        stores::UpdateBatchQtyM({.ITC = code, .BTC = batch}, shared);
    });
}

int IssuedBatches(db::Connection &shared) {
    db::Transaction tx(shared);
    const QList<QVariantList> lines = shared.query(QStringLiteral("select Code, Batch, Qty from IssueDet where Code is not null and Batch is not null")).rows();
    for (const QVariantList &line : lines) {
        const QString code = line.value(0).toString(), batch = line.value(1).toString();
        const QVariant qty = line.value(2).isNull() ? QVariant(0) : line.value(2);
        const int added = shared.execute(QStringLiteral("update BatchExpIssued set Qty = coalesce(Qty, 0) + ? where Code = ? and Batch = ? and IssID = ?"),
                                         {qty, code, batch, Pharmacy});
        if (added == 0)
            shared.execute(QStringLiteral("insert into BatchExpIssued (SNO, Code, Batch, Qty, Units, OpQty, OpUnit, IssID) "
                                          "values ((select coalesce(max(SNO), 0) + 1 from BatchExpIssued where Code = ? and IssID = ?), ?, ?, ?, 0, 0, 0, ?)"),
                           {code, Pharmacy, code, batch, qty, Pharmacy});
        stores::ChkQtyIssueBatch({.ITC = code, .Isid = Pharmacy, .BTC = batch}, shared);
    }
    tx.commit();
    return int(lines.size());
}

}  // namespace upkeep
