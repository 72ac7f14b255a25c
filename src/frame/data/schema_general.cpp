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

    // A ledger statement's running balance in whole units as a window aggregate, so that the
    // server writes a year's statement without sending its lines to the desk and back: each
    // line's balance is the previous one plus the line's amount, rounded half away from zero
    // (numeric round does so). SQLite computes it at the desk.
    schema.routines([](db::Backend backend) -> QStringList {
        if (backend != db::Backend::Postgres) return {};
        // A procedural body: the server evaluates its one expression directly, where a query
        // body would be planned and run as a query for every line.
        return {QStringLiteral("CREATE OR REPLACE FUNCTION wk_running_units_step(numeric, numeric) RETURNS numeric "
                               "LANGUAGE plpgsql IMMUTABLE STRICT AS 'begin return round($1 + $2); end'"),
                QStringLiteral("CREATE OR REPLACE AGGREGATE wk_running_units(numeric) "
                               "(SFUNC = wk_running_units_step, STYPE = numeric, INITCOND = '0')")};
    });
}

}  // namespace frame
