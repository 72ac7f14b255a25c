#include "frame/data/schema_owner.h"
#include "frame/data/schemas.h"
#include "platform/ui/clock.h"

namespace frame {

using db::Type;

// Cash-desk sessions and the frame's other tables.
void declareFrameTables(db::Schema &schema) {
    // Cash sessions of the two desks (1 reception and pharmacy counter, 2 admission);
    // each desk has exactly one open session, whose number is stamped on what it takes.
    schema.table("AccSessions")
        .column("SnID", Type::Integer).notNull()
        .column("SecID", Type::Integer).notNull()
        .column("SecName", Type::Text, 50)
        .column("StDate", Type::Date)
        .column("StTime", Type::Time)
        .column("ClDate", Type::Date)
        .column("ClTime", Type::Time)
        .column("DepName", Type::Text, 100)
        .column("RecName", Type::Text, 100)
        .column("Cash", Type::Money)
        .column("CashRec", Type::Money)
        .column("UID", Type::Integer)
        .column("Act", Type::Bit).defaultValue(0)
        .primaryKey({"SecID", "SnID"});

    // Every desk starts with its first session open, so that the first charge of a new
    // database already has a session to count towards. A desk that has any session keeps it.
    const QDateTime now = ui::Clock::now();
    const QTime openedAt = QTime(now.time().hour(), now.time().minute(), now.time().second());
    const struct {
        int desk;
        const char *name;
    } desks[] = {{1, "Receiption"}, {2, "Patient Admission"}};
    for (const auto &desk : desks)
        schema.seed("AccSessions", {"SecID"},
                    {{"SnID", 1},
                     {"SecID", desk.desk},
                     {"SecName", QString::fromLatin1(desk.name)},
                     {"StDate", now.date()},
                     {"StTime", openedAt},
                     {"Act", 1}});

    // Work tables that only the data clearing touches (it empties them); they carry the
    // per-workstation key of every work table.
    for (const char *table : {"TempLabTest", "TempSupp", "TempTestAcc"}) ownedByUserAndDesk(schema.table(QLatin1String(table)));

    // Rows of grouped reports prepared by one user at one workstation; a report kind (FlagID)
    // owns its rows, so one user's two desks never mix two runs.
    ownedByUserAndDesk(schema.table("GenSummary")
                           .column("ID", Type::Integer)
                           .column("Dat", Type::Date)
                           .column("A1", Type::Text, 50)
                           .column("Details", Type::Text, 200)
                           .column("Nbr", Type::Integer)
                           .column("Amount", Type::Money)
                           .column("A2", Type::Numeric, 18, 2)
                           .column("B2", Type::Numeric, 18, 2)
                           .column("C2", Type::Numeric, 18, 2)
                           .column("D2", Type::Numeric, 18, 2)
                           .column("FlagID", Type::Integer),
                       {"FlagID"});
}

}  // namespace frame
