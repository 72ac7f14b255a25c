#include "upkeep/upkeeptimer.h"

#include "platform/db/backup.h"
#include "platform/db/error.h"
#include "upkeep/backupjob.h"

namespace upkeep {

TickOutcome UpkeepTicks::Timer1_Timer(db::Connection &connection, const QDateTime &now, bool serverInstall, const RepairContext &context) {
    TickOutcome outcome;
    if (!serverInstall) return outcome;
    if (++m_counter >= TicksPerRepair) {
        m_counter = 0;
        mnuPosting_Click(connection, context);
        outcome.repaired = true;
    }
    // Any tick from 13:30 on may make the day's backup, so that a desk signed in only later
    // still makes it; the claim lets one desk, once.
    if (now.time() < DailyBackupTime || m_backupSettled == now.date()) return outcome;
    const bool claimed = claimDailyBackup(connection, now.date());
    m_backupSettled = now.date();
    if (!claimed) return outcome;
    outcome.backedUp = true;
    try {
        db::shrinkDatabase(connection);
        const BackupResult written = backupNow(connection, now);
        outcome.backupFile = written.file;
    } catch (const db::Error &error) {
        if (error.isConnectionLost()) throw;
        outcome.failure = error.message();
    }
    return outcome;
}

}  // namespace upkeep
