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
    static ProgramEnd end = [] { std::_Exit(EXIT_FAILURE); };
    return end;
}

const QString DailyRunSql = QStringLiteral("update Info set Valu = ? where SNO = 16 and (Valu is null or Valu <> ?)");

}  // namespace

void addDailyJob(const QString &name, int order, bool serverInstallOnly, DailyJob job) {
    jobs().removeIf([&](const Registered &r) { return r.name == name; });
    jobs().append({name, order, serverInstallOnly, std::move(job)});
    std::stable_sort(jobs().begin(), jobs().end(), [](const Registered &a, const Registered &b) { return a.order < b.order; });
}

void clearDailyJobs() { jobs().clear(); }

bool claimDailyRun(db::Connection &connection, const QDate &today) {
    const QString day = today.toString(Qt::ISODate);
    if (connection.execute(DailyRunSql, {day, day}) > 0) return true;
    // No row 16 at all: the first login to add it claims the day (the key refuses a second).
    if (connection.scalar(QStringLiteral("select count(*) from Info where SNO = 16")).toInt() > 0) return false;
    try {
        connection.execute(QStringLiteral("insert into Info (SNO, Valu) values (16, ?)"), {day});
        return true;
    } catch (const db::Error &error) {
        if (error.kind() == db::ErrorKind::UniqueViolation) return false;
        throw;
    }
}

bool runDailyJobsIfDue(db::Connection &connection, const QDate &today, bool serverInstall) {
    const QVariant before = connection.scalar(QStringLiteral("select Valu from Info where SNO = 16"));
    if (!claimDailyRun(connection, today)) return false;
    try {
        for (const Registered &r : jobs())
            if (serverInstall || !r.serverInstallOnly) r.job(connection);
    } catch (...) {
        try {
            const QVariant previous = before.isValid() ? before : QVariant();
            connection.execute(QStringLiteral("update Info set Valu = ? where SNO = 16 and Valu = ?"),
                               {previous, today.toString(Qt::ISODate)});
        } catch (const db::Error &) {
            // The job's own failure is the one worth reporting.
        }
        throw;
    }
    return true;
}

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
