#include "frame/data/schema_owner.h"
#include "frame/data/schemas.h"

namespace frame {

// The statement work table General: a report's rows, prepared just before it prints and
// owned by the workstation (CompN) or, for the test-details rows, by the user (UID).
void declareStatementTables(db::Schema &schema) {
    db::TableBuilder t = schema.table("General");
    t.column("SNO", db::Type::Integer).column("Dat", db::Type::Date).column("Details", db::Type::Text, 255);
    for (const char *name : {"A1", "B1", "C1", "D1", "E1", "F1", "G1", "H1"}) t.column(QString::fromLatin1(name), db::Type::Text, 255);
    // Des is unbounded text on both servers, so the long descriptions need no widening first.
    t.column("A2", db::Type::Money)
        .column("B2", db::Type::Money)
        .column("Des", db::Type::Text)
        .column("Typ", db::Type::Text, 255);
    ownedByDesk(t, {"SNO"});
    // Only the rows kept per user carry UID; a statement's thousands of desk rows stay out of it.
    t.column("UID", db::Type::Integer).partialIndex({"UID", "Typ"}, QStringLiteral("UID is not null")).retiredIndex({"UID", "Typ"});
}

}  // namespace frame
