/*
 * Connects the upkeep work to the frame. install declares the schemas, then hands over the
 * callbacks for the database update, the views, the posting repair and the timer tick, and adds
 * two daily jobs. Callbacks that depend on the session read it when they run, not when they are
 * installed, so they work with whoever is signed in by then.
 */
#include "upkeep/upkeep.h"

#include "frame/core/connectdatabase.h"
#include "frame/core/loginsteps.h"
#include "frame/core/modules.h"
#include "frame/core/session.h"
#include "frame/ledger/savecontext.h"
#include "laboratory/dailychemicals.h"
#include "platform/db/backup.h"
#include "platform/db/error.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "upkeep/databaseupdate.h"
#include "upkeep/inforows.h"
#include "upkeep/postingrepair.h"
#include "upkeep/schemalist.h"
#include "upkeep/upkeeptimer.h"

namespace upkeep {

namespace {

// The rows the upkeep keeps in Info, present in every database (a row missing is made again).
void declareUpkeepRows(db::Schema &schema) {
    using Values = QList<QPair<QString, QVariant>>;
    const QVariant null;
    schema.seed("Info", {"SNO"}, Values{{"SNO", inforow::NewestVersion}, {"Valu", null}, {"DES", "Newest program version"}});
    schema.seed("Info", {"SNO"}, Values{{"SNO", inforow::ViewFingerprint}, {"Valu", null}, {"DES", "Views made last"}});
    schema.seed("Info", {"SNO"}, Values{{"SNO", inforow::DailyBackup}, {"Valu", null}, {"DES", "Daily backup last claimed"}});
}

// Built anew for each repair, so that the accounting period is the session's current one.
RepairContext repairContext() { return {.accountPeriod = frame::TransactionParams::fromSession().AccPr}; }

// Made at the first call and kept until the program ends: the tick counter and the day already
// settled for the backup have to last from one tick to the next.
UpkeepTicks &ticks() {
    static UpkeepTicks t;
    return t;
}

// A tick runs outside any handler's guard: a lost connection is reopened quietly, any other
// failure shown once as the "Error" box, and the timer goes on.
void upkeepTick() {
    const frame::Session &s = frame::session();
    db::Connection &c = db::mainConnection();
    if (s.userId == 0 || !c.isOpen()) return;  // nobody signed in: nothing to work on
    try {
        // A failed shrink or backup comes back as text in outcome.failure, with the day already
        // settled, so later ticks that day do not try again. A failed repair or claim, and a
        // connection lost at any step, is thrown to the handler below.
        const TickOutcome outcome = ticks().Timer1_Timer(c, ui::Clock::now(), s.isServerInstall, repairContext());
        if (!outcome.failure.isEmpty())
            ui::message(QStringLiteral("The daily backup could not be written.\n") + outcome.failure, QStringLiteral("Backup"), ui::Icon::Critical);
    } catch (const db::Error &error) {
        if (error.isConnectionLost()) frame::ReopenMainConnection();
        else ui::message(error.message(), QStringLiteral("Error"), ui::Icon::Critical);
    }
}

}  // namespace

void registerSchemas() {
    registerEachSchema();
    frame::Modules::instance().addSchema(QStringLiteral("upkeep"), declareUpkeepRows);
}

void install() {
    registerSchemas();
    frame::setDatabaseUpdate([](db::Connection &connection) {
        mnuDataupdate_Click(connection, {.serverInstall = frame::session().isServerInstall});
    });
    frame::setViewsUpdate([](db::Connection &connection) { QryUpdate(connection, frame::session().isServerInstall); });
    frame::setPostingRepair([](db::Connection &connection) { mnuPosting_Click(connection, repairContext()); });
    frame::setUpkeepTick(upkeepTick);
    frame::addDailyJob(QStringLiteral("chemical consumption"), 10, false, [](db::Connection &connection) {
        laboratory::PostDailyChemicalConsumption(frame::SaveContext::fromSession(), connection);
    });
    frame::addDailyJob(QStringLiteral("shrink"), 90, true, [](db::Connection &connection) { db::shrinkDatabase(connection); });
}

}  // namespace upkeep
