#pragma once
// What each tick of the main window's upkeep timer Timer1 (every 10 seconds) does on a server
// install: the posting repair on every twelfth tick, and from 13:30 the day's shrink and backup,
// claimed by one desk. A client install's ticks do nothing.
//
//   static upkeep::UpkeepTicks ticks;
//   ticks.Timer1_Timer(conn, ui::Clock::now(), session().isServerInstall, {.accountPeriod = p});
#include <QDateTime>

#include "platform/db/connection.h"
#include "upkeep/postingrepair.h"

namespace upkeep {

inline constexpr int TicksPerRepair = 12;
inline const QTime DailyBackupTime{13, 30};

struct TickOutcome {
    bool repaired = false;
    bool backedUp = false;  // this tick made the day's backup (or tried to, see failure)
    QString backupFile;
    QString failure;        // the day's backup failed with this text (reported once)
};

class UpkeepTicks {
public:
    TickOutcome Timer1_Timer(db::Connection &connection, const QDateTime &now, bool serverInstall, const RepairContext &context);
private:
    int m_counter = 0;
    // The day whose backup claim this desk has already won or lost: the claim is a write, and
    // is not repeated every tick for the rest of that day.
    QDate m_backupSettled;
};

}  // namespace upkeep
