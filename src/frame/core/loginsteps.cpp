/*
 * Holds the work that other code plugs into the login: a list of daily jobs and single replaceable
 * steps for the database update, posting repair, views, upkeep and program end. The run functions
 * do nothing when their step is empty. Daily jobs run at most once per successful day across the
 * desks sharing a database, because a row of the Info table records the day and the desk that
 * changes it first does the work.
 */
#include "frame/core/loginsteps.h"

#include <QDate>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/db/error.h"

namespace frame {

namespace {

struct Registered {
    QString name;
    int order;
    bool serverInstallOnly;
    DailyJob job;
};

// The registries are function-local statics, built on first use, so jobs can be added even while
// other static objects are still being initialised.
QList<Registered> &jobs() {
    static QList<Registered> list;
    return list;
}

LoginStep &databaseUpdate() {
    static LoginStep step;
    return step;
}

LoginStep &postingRepair() {
    static LoginStep step;
    return step;
}

LoginStep &viewsUpdate() {
    static LoginStep step;
    return step;
}

UpkeepTick &upkeepTick() {
    static UpkeepTick tick;
    return tick;
}

ProgramEnd &programEnd() {
    // Unless replaced, the program ends through std::_Exit, which runs no destructors and no
    // atexit handlers.
    static ProgramEnd end = [] { std::_Exit(EXIT_FAILURE); };
    return end;
}

constexpr int DailyRunRow = 16;

}  // namespace

void addDailyJob(const QString &name, int order, bool serverInstallOnly, DailyJob job) {
    // Adding a job under a name already present replaces the earlier one instead of running both.
    jobs().removeIf([&](const Registered &r) { return r.name == name; });
    jobs().append({name, order, serverInstallOnly, std::move(job)});
    // The stable sort keeps jobs with equal order in the sequence they were added.
    std::stable_sort(jobs().begin(), jobs().end(), [](const Registered &a, const Registered &b) { return a.order < b.order; });
}

void clearDailyJobs() { jobs().clear(); }

bool claimInfoDay(db::Connection &connection, int infoRow, const QDate &today, const QString &description) {
    const QString day = today.toString(Qt::ISODate);
    // Test and write are one statement, so two desks cannot both win. With "2024-05-01" stored,
    // the first desk on 2 May changes one row and gets true; the second finds the new day there,
    // changes none and goes on to the count below.
    if (connection.execute(QStringLiteral("update Info set Valu = ? where SNO = ? and (Valu is null or Valu <> ?)"), {day, infoRow, day}) > 0)
        return true;
    // No such row at all: the first desk to add it claims the day (the key refuses a second).
    if (connection.scalar(QStringLiteral("select count(*) from Info where SNO = ?"), {infoRow}).toInt() > 0) return false;
    try {
        connection.execute(QStringLiteral("insert into Info (SNO, Valu, DES) values (?, ?, ?)"),
                           {infoRow, day, description.isEmpty() ? QVariant() : QVariant(description)});
        return true;
    } catch (const db::Error &error) {
        // A unique violation means another desk inserted the row between the count and this
        // insert, so the day is taken. Other errors go to the caller.
        if (error.isUniqueViolation()) return false;
        throw;
    }
}

bool claimDailyRun(db::Connection &connection, const QDate &today) { return claimInfoDay(connection, DailyRunRow, today); }

bool runDailyJobsIfDue(db::Connection &connection, const QDate &today, bool serverInstall) {
    // The old value has to be read before the claim overwrites it, as it is needed to undo the
    // claim if a job fails.
    const QVariant before = connection.scalar(QStringLiteral("select Valu from Info where SNO = ?"), {DailyRunRow});
    if (!claimDailyRun(connection, today)) return false;
    try {
        for (const Registered &r : jobs())
            if (serverInstall || !r.serverInstallOnly) r.job(connection);
    } catch (...) {
        try {
            const QVariant previous = before.isValid() ? before : QVariant();
            // Giving the day back lets a later login try again, and jobs that had already finished
            // then run a second time. The last condition leaves the row alone if it no longer
            // holds today's date. If there was no row before, Valu becomes null, which the claim
            // treats as due.
            connection.execute(QStringLiteral("update Info set Valu = ? where SNO = ? and Valu = ?"),
                               {previous, DailyRunRow, today.toString(Qt::ISODate)});
        } catch (const db::Error &) {
            // The job's own failure is the one worth reporting.
        }
        // The original exception goes on to the caller even when restoring the row failed.
        throw;
    }
    return true;
}

// Each setter returns the step it replaces, so a caller can put the former one back afterwards.
LoginStep setDatabaseUpdate(LoginStep step) { return std::exchange(databaseUpdate(), std::move(step)); }
void runDatabaseUpdate(db::Connection &connection) {
    if (databaseUpdate()) databaseUpdate()(connection);
}

LoginStep setPostingRepair(LoginStep step) { return std::exchange(postingRepair(), std::move(step)); }
void runPostingRepair(db::Connection &connection) {
    if (postingRepair()) postingRepair()(connection);
}

LoginStep setViewsUpdate(LoginStep step) { return std::exchange(viewsUpdate(), std::move(step)); }
void runViewsUpdate(db::Connection &connection) {
    if (viewsUpdate()) viewsUpdate()(connection);
}

UpkeepTick setUpkeepTick(UpkeepTick tick) { return std::exchange(upkeepTick(), std::move(tick)); }
void runUpkeepTick() {
    if (upkeepTick()) upkeepTick()();
}

ProgramEnd setProgramEnd(ProgramEnd end) { return std::exchange(programEnd(), std::move(end)); }
void endProgram() {
    if (programEnd()) programEnd()();
}

}  // namespace frame
