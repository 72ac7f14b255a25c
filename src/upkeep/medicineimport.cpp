/*
 * Copies the kind-2 rows of two stock tables from a second database into the working one, row by
 * row, with every quantity written as zero. The source's server name lives in a workstation ini
 * file; importSourceSettings turns it into connection settings, and the settings overload of the
 * import opens that source and hands it to the connection overload. That one runs both copies
 * inside a single transaction on the target, while the source is only read.
 */
#include "upkeep/medicineimport.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "frame/core/connectdatabase.h"
#include "frame/core/session.h"
#include "platform/db/error.h"
#include "platform/db/money.h"
#include "platform/db/transaction.h"

namespace upkeep {

namespace {

// The path is joined without a separator, so systemPath must end in one: "C:/App/" gives
// "C:/App/WLK/ImportSource.ini", while "C:/App" would give "C:/AppWLK/ImportSource.ini".
QString settingsFile(const QString &systemPath) { return systemPath + QStringLiteral("WLK/ImportSource.ini"); }

// A text column as the copy writes it: a missing text is an empty one.
QVariant text(const QVariant &value) { return value.isNull() ? QString() : value.toString(); }
// Amounts pass through db::Money, so that an amount read from a binary real arrives to the cent.
QVariant money(const QVariant &value) { return value.isNull() ? QVariant() : db::Money::fromVariant(value).toVariant(); }

// Serves both as the filter on the source rows and as the PType written to the target, so the two
// cannot drift apart.
constexpr int ImportedKind = 2;

int copyItems(db::Connection &source, db::Connection &target) {
    // Columns are read back by position (Code is 0, Packing 11), so a change to this list must be
    // matched in the insert's values. SNO only sets the order of the inserts and is not copied.
    db::Result rows = source.query(QStringLiteral("select Code, Name, Retail, CDisc, TP, Disc, Cost, Stax, cmp, MinQty, CmpSNO, Packing "
                                                  "from Stock where PType = ? order by SNO"),
                                   {ImportedKind});
    int copied = 0;
    while (rows.next()) {
        // The quantities start at zero; ReqQty 1, GID 0 and the kind follow the item's columns.
        target.execute(QStringLiteral("insert into Stock (Code, Name, Retail, CDisc, TP, Disc, Cost, Stax, OpQty, OpBonus, Qty, Bonus, "
                                      "cmp, MinQty, CmpSNO, Packing, ReqQty, GID, PType) "
                                      "values (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?, ?, ?, 1, 0, ?)"),
                       {text(rows.value(0)), text(rows.value(1)), money(rows.value(2)), rows.value(3), money(rows.value(4)), rows.value(5),
                        money(rows.value(6)), money(rows.value(7)), rows.value(8), rows.value(9), rows.value(10), text(rows.value(11)),
                        ImportedKind});
        ++copied;
    }
    return copied;
}

int copyPointItems(db::Connection &source, db::Connection &target) {
    db::Result rows = source.query(QStringLiteral("select IssID, Code, Name, Retail, CDisc, TP, Disc, Cost, Stax, MinQty, Packing, Location, Pack "
                                                  "from StockIssued where PType = ? order by SNO"),
                                   {ImportedKind});
    int copied = 0;
    while (rows.next()) {
        // IssID comes first here, so each position is one higher than in copyItems up to Stax (8
        // here, 7 there). IssID is written as the source has it, with no mapping to the target's
        // own numbers.
        target.execute(QStringLiteral("insert into StockIssued (IssID, Code, Name, Retail, CDisc, TP, Disc, Cost, Stax, OpQty, OpUnit, Qty, "
                                      "Units, MinQty, Packing, ReqQty, Location, Pack, GID, PType) "
                                      "values (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?, 1, ?, ?, 0, ?)"),
                       {rows.value(0), text(rows.value(1)), text(rows.value(2)), money(rows.value(3)), rows.value(4), money(rows.value(5)),
                        rows.value(6), money(rows.value(7)), money(rows.value(8)), rows.value(9), text(rows.value(10)), text(rows.value(11)),
                        rows.value(12), ImportedKind});
        ++copied;
    }
    return copied;
}

}  // namespace

QString importSourceServer(const QString &systemPath) {
    // A missing file or key gives an empty name, which selects the embedded source.
    QSettings settings(settingsFile(systemPath), QSettings::IniFormat);
    return settings.value(QStringLiteral("source/server")).toString();
}

void saveImportSourceServer(const QString &systemPath, const QString &serverName) {
    // QSettings gets its folder made beforehand; mkpath also creates missing parents and accepts a
    // folder that is already there.
    QDir().mkpath(systemPath + QStringLiteral("WLK"));
    QSettings settings(settingsFile(systemPath), QSettings::IniFormat);
    settings.setValue(QStringLiteral("source/server"), serverName);
}

db::ConnectionSettings importSourceSettings(const frame::Session &session) {
    db::ConnectionSettings settings = frame::connectionSettings(importSourceServer(session.systemPath), session.isServerInstall,
                                                                session.computerName, session.systemPath);
    // The server name and kind of install decide the backend above; only the database is replaced
    // here, so that the import reads the source and not the working data.
    if (settings.backend == db::Backend::Sqlite)
        settings.sqliteFile = session.systemPath + QStringLiteral("WLK/") + ImportSourceDatabase + QStringLiteral(".sqlite");
    else
        settings.database = ImportSourceDatabase;
    return settings;
}

ImportCounts importMedicineMaster(db::Connection &source, db::Connection &target) {
    ImportCounts counts;
    // Covers the target alone. If either copy throws, commit is not reached and the Stock rows
    // already inserted go too, so items never arrive without their point rows.
    db::Transaction tx(target);
    counts.items = copyItems(source, target);
    counts.pointItems = copyPointItems(source, target);
    tx.commit();
    return counts;
}

ImportCounts importMedicineMaster(const db::ConnectionSettings &settings, db::Connection &target) {
    // Opening a missing file would make an empty one and fail later on its missing tables.
    if (settings.backend == db::Backend::Sqlite && !QFileInfo::exists(settings.sqliteFile))
        throw db::Error(db::ErrorKind::ConnectionLost, QStringLiteral("Data Server : %1 does not exist.").arg(settings.sqliteFile));
    db::Connection source(QStringLiteral("ImportSource"));
    source.open(settings);
    // The argument types pick the connection overload, so this is no recursion; source stays open
    // until that call has committed or thrown.
    return importMedicineMaster(source, target);
}

}  // namespace upkeep
