#pragma once
// The work the login hands to other parts of the program: the once-a-day jobs, the database
// update and, on a server install, the posting repair. Each part registers its own piece at
// start; the login runs whatever is registered.
//
//   frame::addDailyJob("chemical consumption", 10, false, [](db::Connection &c) { ... });
//   frame::addDailyJob("shrink", 90, true, [](db::Connection &c) { ... });
#include <QString>
#include <functional>

#include "platform/db/connection.h"

namespace frame {

using DailyJob = std::function<void(db::Connection &)>;

// Jobs run in ascending order; serverInstallOnly jobs are skipped when the claiming login is on
// a client install. Registering a name again replaces the job.
void addDailyJob(const QString &name, int order, bool serverInstallOnly, DailyJob job);
void clearDailyJobs();

// Claims today for this desk through an Info row that keeps the day last claimed: one update
// of the row from another date, or Null, to today (ISO form). Only the desk whose update
// changed the row gets true, however many workstations try at the same moment. A missing row
// is added by the first desk, with the description when one is given.
bool claimInfoDay(db::Connection &connection, int infoRow, const QDate &today, const QString &description = {});
// Today's run of the daily jobs, claimed through Info row 16.
bool claimDailyRun(db::Connection &connection, const QDate &today);

// Runs the registered jobs when this login claims the day; true when they ran. When a job
// fails, the claim is given back (so that the next login tries again) and the failure thrown.
bool runDailyJobsIfDue(db::Connection &connection, const QDate &today, bool serverInstall);

// The database update the login runs once the user is accepted (also the administrator's
// entry); none until the upkeep installs it (upkeep::install()).
// Setting a step gives back the one it replaced (a test puts it back when done).
using LoginStep = std::function<void(db::Connection &)>;
LoginStep setDatabaseUpdate(LoginStep step);
void runDatabaseUpdate(db::Connection &connection);

// The posting repair a server-install login runs after the launcher is shown; none by default.
LoginStep setPostingRepair(LoginStep step);
void runPostingRepair(db::Connection &connection);

// The Database menu's "SQL Views Update"; none by default.
LoginStep setViewsUpdate(LoginStep step);
void runViewsUpdate(db::Connection &connection);

// One tick of the main window's upkeep timer (every 10 seconds from the moment it shows);
// none by default. The step itself decides what a tick does while nobody is signed in.
using UpkeepTick = std::function<void()>;
UpkeepTick setUpkeepTick(UpkeepTick tick);
void runUpkeepTick();

// Ends the program at once, with nothing saved or closed on the way (an outdated program
// refused by the database update). By default the process exits; a test puts a recorder.
using ProgramEnd = std::function<void()>;
ProgramEnd setProgramEnd(ProgramEnd end);
void endProgram();

}  // namespace frame
