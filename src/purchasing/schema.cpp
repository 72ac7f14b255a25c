#include "purchasing/schema.h"

#include "frame/data/columnwidths.h"
#include "frame/data/schema_owner.h"

namespace purchasing {

namespace {

using db::Type;
namespace width = frame::width;

// A supplier's bill or reference number.
constexpr int ReferenceLength = 50;

// Prices and amounts are money; percentages (width::Percent*) keep their typed fractions; packs
// are whole (a fraction of a pack is typed as loose units), so that an item's packs always equal
// the sum of its batches'; the unit cost keeps four places because it spreads a price over
// bought and bonus packs.
constexpr int CostPrecision = 18, CostScale = 4;

// A card or return header: the number comes from the database, the token ties the
// header to its lines and its journal lines.
void documentHeader(db::TableBuilder t) {
    t.identity("Crd")
        .column("RNDT", Type::Text, width::Token).notNull()
        .column("dat", Type::Date)
        .column("SID", Type::Integer)
        .column("RefNO", Type::Text, ReferenceLength)
        .column("CompN", Type::Text, width::ComputerName)
        .column("UID", Type::Integer)
        .uniqueIndex({"RNDT"})
        .index({"dat"})
        .index({"SID"});
}

// The saved lines of a card or a return.
void documentLines(db::TableBuilder t) {
    t.column("sno", Type::Integer)
        .column("RNDT", Type::Text, width::Token)
        .column("CODE", Type::Text, width::ItemCode)
        .column("name", Type::Text, width::Name)
        .column("Batch", Type::Text, width::Batch)
        .column("Expiry", Type::Date)
        .column("Retail", Type::Money)
        .column("CDisc", Type::Numeric, width::PercentPrecision, width::PercentScale)
        .column("TP", Type::Money)
        .column("Disc", Type::Numeric, width::PercentPrecision, width::PercentScale)
        .column("Stax", Type::Money)
        .column("Cost", Type::Numeric, CostPrecision, CostScale)
        .column("Qty", Type::Integer)
        .column("Bon", Type::Integer)
        .column("Net", Type::Money)
        .column("Crd", Type::Integer)
        .index({"Crd"})
        .index({"RNDT"})
        // Carries the counts, so an item's or batch's recount reads the index alone.
        .index({"CODE", "Batch", "Qty", "Bon"});
}

// The lines of a card or return still being typed, one set per user and workstation,
// kept only so that an interrupted document can be restored.
void workLines(db::TableBuilder t) {
    frame::ownedByUserAndDesk(t.column("sno", Type::Integer)
        .column("code", Type::Text, width::ItemCode)
        .column("Name", Type::Text, width::Name)
        .column("Batch", Type::Text, width::Batch)
        .column("ExpDate", Type::Date)
        .column("Retail", Type::Money)
        .column("Cdisc", Type::Numeric, width::PercentPrecision, width::PercentScale)
        .column("Qty", Type::Integer)
        .column("Bon", Type::Integer)
        .column("TP", Type::Money)
        .column("Disc", Type::Numeric, width::PercentPrecision, width::PercentScale)
        .column("Stax", Type::Money)
        .column("Net", Type::Money)
        .column("Cost", Type::Numeric, CostPrecision, CostScale)
        .column("PCost", Type::Numeric, CostPrecision, CostScale)
        .column("Pqty", Type::Integer)
        .column("SID", Type::Integer)
        .column("CRD", Type::Integer)
        .column("BLT", Type::Integer)
        .column("PRCH", Type::Text, ReferenceLength)
        .column("TRP", Type::Text, 10)
        .column("dat", Type::Date),
        {"sno"});
}

}  // namespace

// The tables this subsystem owns, with their fixed rows.
void declareTables(db::Schema &schema) {
    // Suppliers; code 0 is the default supplier every fresh database starts with (the
    // particulars screen may change or delete it, and ensures it again on its own command).
    schema.table("Supplier")
        .column("SID", Type::Integer).notNull()
        .column("Name", Type::Text, width::Name)
        .column("Address", Type::Text, 200)
        .column("Contact", Type::Text, 50)
        .column("Balance", Type::Money).defaultValue(0)
        .column("ACCTID", Type::Integer).defaultValue(104)
        .primaryKey({"SID"})
        .index({"Name"});
    schema.seed("Supplier", {"SID"},
                {{"SID", 0}, {"Name", QStringLiteral("General")}, {"Address", QStringLiteral("Local")},
                 {"Contact", QStringLiteral("000")}, {"Balance", 0}, {"ACCTID", 104}},
                db::Seed::WithNewTable);

    // Purchase cards: one header per saved card and its lines.
    documentHeader(schema.table("PurchM"));
    documentLines(schema.table("Purchase"));

    // Purchase returns: one header per saved return and its lines; the return viewer
    // also shows a sale price per line.
    documentHeader(schema.table("PRetM"));
    documentLines(schema.table("PReturn"));
    schema.table("PReturn").column("STP", Type::Money);

    // Work lines of the purchase card and of the purchase return being typed.
    workLines(schema.table("TempPurch"));
    workLines(schema.table("TempPR"));

    // A copy of each saved card's work lines, taken at the save; the data clearing empties it.
    schema.table("PurchaseTemp")
        .column("SNO", Type::Integer)
        .column("Crd", Type::Integer)
        .column("RNDT", Type::Text, width::Token)
        .column("Code", Type::Text, width::ItemCode)
        .column("Name", Type::Text, width::Name)
        .column("Batch", Type::Text, width::Batch)
        .column("TP", Type::Money)
        .column("Disc", Type::Numeric, width::PercentPrecision, width::PercentScale)
        .column("Stax", Type::Money)
        .column("Cost", Type::Numeric, CostPrecision, CostScale)
        .column("Qty", Type::Integer)
        .column("Bon", Type::Integer)
        .column("Net", Type::Money)
        .column("Expiry", Type::Date)
        .column("CDisc", Type::Numeric, width::PercentPrecision, width::PercentScale)
        .column("Retail", Type::Money)
        .index({"Crd"});
}

}  // namespace purchasing
