#include "upkeep/databaseupdate.h"

#include "frame/core/loginsteps.h"
#include "frame/core/modules.h"
#include "frame/data/settingsstore.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "platform/ui/ui.h"
#include "stores/quantityprocs.h"
#include "stores/stocklocks.h"
#include "upkeep/inforows.h"
#include "upkeep/loosepacks.h"
#include "upkeep/olderreturns.h"
#include "upkeep/storedbalances.h"

namespace upkeep {

namespace {

bool hasInfoTable(db::Connection &c) {
    for (const QString &name : db::existingTables(c))
        if (name.compare(QStringLiteral("Info"), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The title of account 127 as the visit columns' step left it, once: the marker says it is done.
void applySchemaMarker(db::Connection &c) {
    frame::SettingsStore info(c);
    const QVariant marker = info.info(inforow::SchemaMarker, "Valu2");
    const bool rowMissing = !marker.isValid();
    if (!rowMissing && (marker.isNull() || marker.toString().trimmed().isEmpty())) return;  // an empty marker skips the step
    if (!rowMissing && marker.toString().trimmed() == QLatin1StringView(inforow::SchemaMarkerDone)) return;
    db::Transaction tx(c);
    c.execute(QStringLiteral("update AccTitles set account_title = ? where AccTID = 127"), {QStringLiteral("Genereal Charges")});
    info.setInfo(inforow::SchemaMarker, "Valu2", QString::fromLatin1(inforow::SchemaMarkerDone));
    tx.commit();
}

struct FixedTitle {
    int id;
    const char *name;
};

void addFixedTitles(db::Connection &c) {
    for (const FixedTitle &t : {FixedTitle{100, "Medical Services"}, FixedTitle{150, "Treatment Services"}}) {
        if (c.scalar(QStringLiteral("select count(*) from AccTitles where AccTID = ?"), {t.id}).toLongLong() > 0) continue;
        try {
            c.execute(QStringLiteral("insert into AccTitles (AccTID, AccHID, account_title, account_type, isFix, opening_bal, dr, cr, DefVal) "
                                     "values (?, 4, ?, '.', 1, 0, 0, 0, 0)"),
                      {t.id, QString::fromLatin1(t.name)});
        } catch (const db::Error &error) {
            if (!error.isUniqueViolation()) throw;  // another desk's login added it a moment ago
        }
    }
}

// A client install makes no schema: only a server install brings the database up to what this
// release keeps. Until one has, a save would fail on a table, column or trigger it adds.
bool schemaNotYetUpdated(db::Connection &c, const UpdateOptions &options, const std::optional<Version> &stored) {
    if (options.serverInstall || (stored && options.running <= *stored)) return false;
    return !db::missingFromSchema(c, frame::Modules::instance().schema()).isEmpty();
}

// The program ends at once after the message, with nothing written.
bool refuse(const QString &text, const QString &title) {
    ui::message(text, title, ui::Icon::Critical);
    frame::endProgram();
    return false;
}

}  // namespace

std::optional<Version> storedVersion(db::Connection &connection) {
    if (!hasInfoTable(connection)) return std::nullopt;
    frame::SettingsStore info(connection);
    if (auto v = Version::parse(info.infoText(inforow::NewestVersion, "Valu"))) return v;
    return Version::parseLegacy(info.infoText(inforow::LegacyVersion, "Valu2"));
}

bool versionRefused(db::Connection &connection, const Version &running) {
    const std::optional<Version> stored = storedVersion(connection);
    return stored && running < *stored;
}

void recordVersion(db::Connection &connection, const Version &running) {
    db::Transaction tx(connection);
    const std::optional<Version> stored = storedVersion(connection);
    if (!stored || *stored <= running) {
        frame::SettingsStore info(connection);
        info.keepInfo(inforow::NewestVersion, running.full(), QStringLiteral("Newest program version"));
        info.setInfo(inforow::LegacyVersion, "Valu2", running.legacyText());
    }
    tx.commit();
}

QStringList recountMainStore(db::Connection &connection) {
    // Items without a batch row are not joined, so never recounted here.
    const QList<QVariantList> rows =
        connection
            .query(QStringLiteral("select s.Code from Stock s inner join "
                                  "(select Code, sum(coalesce(Qty, 0)) + sum(coalesce(Bon, 0)) as Packs from BatchExpiry group by Code) b "
                                  "on b.Code = s.Code where coalesce(s.Qty, 0) + coalesce(s.Bonus, 0) <> b.Packs order by s.Code"))
            .rows();
    QStringList codes;
    for (const QVariantList &row : rows) {
        const QString code = row.value(0).toString();
        db::Transaction tx(connection);
        stores::StockRows held(connection);
        held.item(code);
        stores::lockStockRows(held, connection);
        stores::UpdateQty({.ITC = code}, connection);
        tx.commit();
        codes << code;
    }
    return codes;
}

void updateSchema(db::Connection &connection, bool recreateViews) {
    db::SchemaOptions options;
    // An empty fingerprint matches none: the views are made again.
    if (!recreateViews && hasInfoTable(connection)) options.knownViewFingerprint = frame::SettingsStore(connection).infoText(inforow::ViewFingerprint, "Valu");
    const db::SchemaReport report = db::applySchema(connection, frame::Modules::instance().schema(), options);
    if (!report.viewsRecreated) return;
    frame::SettingsStore(connection).keepInfo(inforow::ViewFingerprint, report.viewFingerprint, QStringLiteral("Views made last"));
}

bool mnuDataupdate_Click(db::Connection &connection, const UpdateOptions &options) {
    // The guard reads before anything is written: a refused program changes nothing.
    const std::optional<Version> stored = storedVersion(connection);
    if (stored && options.running < *stored)
        return refuse(QStringLiteral("You are running a previous version of the software. This vesrion cannot be run anymore. "
                                     "Please instal updated version : ") +
                          stored->full(),
                      QStringLiteral("Old Version !!"));
    if (schemaNotYetUpdated(connection, options, stored))
        return refuse(QStringLiteral("The database has not been updated for this version of the software yet. Log in once at the "
                                     "server install of this version to update it, then log in here again."),
                      QStringLiteral("Database Update"));
    if (options.serverInstall) {
        updateSchema(connection, options.recreateViews);
        applySchemaMarker(connection);
    }
    recountMainStore(connection);
    linkOlderSaleReturns(connection);
    // Stored balances and loose units an older release left are brought into line by the first
    // login of a newer one: from then on every save keeps them so, and reading every supplier's
    // totals and every point's rows would cost each later login of every desk. The version is
    // recorded after them, so a login that fails on the way leaves them to the next one.
    if (!stored || *stored < options.running) {
        recountSupplierBalances(connection);
        carryLoosePacks(connection);
    }
    recordVersion(connection, options.running);
    addFixedTitles(connection);
    return true;
}

void QryUpdate(db::Connection &connection, bool serverInstall) {
    if (serverInstall) updateSchema(connection, true);
}

}  // namespace upkeep
