#include "sales/schema.h"

#include "frame/data/columnwidths.h"
#include "frame/data/schema_owner.h"

namespace sales {

namespace {

using db::Type;
namespace width = frame::width;

constexpr int RemarksLength = 100;

// Prices and amounts are money; percentages (width::Percent*) keep their typed fractions; packs
// and loose units are whole numbers; the cost per pack and an unrounded discount keep four places.
constexpr int QuantityPrecision = 18, QuantityScale = 3;
constexpr int ExactPrecision = 18, ExactScale = 4;

// A sale invoice or sale return header: the number comes from the database, the token
// ties it to its lines, its ledger row and its journal lines. The time of the document
// is a time of day in both, so that both read back the same way.
void documentHeader(db::TableBuilder t) {
    t.identity("InvNo")
        .column("RNDT", Type::Text, width::Token).notNull()
        .column("dat", Type::Date)
        .column("InvTime", Type::Time)
        .column("PID", Type::Integer)
        .column("PRNO", Type::Text, width::PrNumber)
        .column("RefNO", Type::Text, RemarksLength)
        .column("DiscType", Type::Integer)
        .column("Disc", Type::Numeric, QuantityPrecision, QuantityScale)
        .column("DiscAmount", Type::Numeric, ExactPrecision, ExactScale)
        .column("Net", Type::Money)
        .column("CompN", Type::Text, width::ComputerName)
        .column("UID", Type::Integer)
        .uniqueIndex({"RNDT"})
        .index({"dat"})
        .index({"PID"})
        .index({"PRNO"});
}

// The saved lines of an invoice or a return.
void documentLines(db::TableBuilder t) {
    t.column("SNO", Type::Integer)
        .column("RNDT", Type::Text, width::Token)
        .column("Code", Type::Text, width::ItemCode)
        .column("Name", Type::Text, width::Name)
        .column("Batch", Type::Text, width::Batch)
        .column("STP", Type::Money)
        .column("Qty", Type::Integer)
        .column("Units", Type::Integer)
        .column("Stax", Type::Money)
        .column("Disc", Type::Numeric, width::PercentPrecision, width::PercentScale)
        .column("Net", Type::Money)
        .column("Pack", Type::Integer)
        .column("InvNo", Type::Integer)
        .column("Cost", Type::Numeric, ExactPrecision, ExactScale)
        .column("TP", Type::Money)
        .column("Profit", Type::Money)
        .index({"InvNo"})
        .index({"RNDT"})
        // Covers the pharmacy's recount of an item or batch, which sums these lines at every sale.
        .index({"Code", "Batch", "Qty", "Units"});
}

// The lines of an invoice or return still being typed, one set per user and workstation,
// kept only so that an interrupted document can be restored.
void workLines(db::TableBuilder t) {
    frame::ownedByUserAndDesk(t.column("sno", Type::Integer)
        .column("code", Type::Text, width::ItemCode)
        .column("Name", Type::Text, width::Name)
        .column("Batch", Type::Text, width::Batch)
        .column("STP", Type::Money)
        .column("TP", Type::Money)
        .column("Qty", Type::Integer)
        .column("Units", Type::Integer)
        .column("Pack", Type::Integer)
        .column("Disc", Type::Numeric, width::PercentPrecision, width::PercentScale)
        .column("Stax", Type::Money)
        .column("Net", Type::Money)
        .column("Cost", Type::Numeric, ExactPrecision, ExactScale)
        .column("Profit", Type::Money)
        .column("PID", Type::Integer)
        .column("SaleInvNo", Type::Integer)   // a return loaded from a sale: the sale
        .column("SaleSNO", Type::Integer),    // and the sale's line
        {"sno"});
}

}  // namespace

// The tables this subsystem owns, with their fixed rows.
void declareTables(db::Schema &schema) {
    // Sale invoices: one header per saved invoice (with what was received and given
    // back, and the consultant who made the bill free) and its lines.
    documentHeader(schema.table("InvM"));
    schema.table("InvM")
        .column("Rec", Type::Money)
        .column("Returned", Type::Money)
        .column("FreeID", Type::Integer)
        .column("Total", Type::Money)
        // An older return, saved before returns named their sale, that may have taken back
        // part of this sale but could not be told apart from another sale's: its number. What
        // is left of such a sale is not known, so it is not returned against it.
        .column("UnlinkedReturn", Type::Integer);
    documentLines(schema.table("Invoice"));

    // Sale returns: one header per saved return (with its lines' total, as the sale keeps
    // its own) and its lines.
    documentHeader(schema.table("InvR"));
    // A return loaded from a sale names that sale, and each of its lines the sale's line it
    // takes back, so that no sale is taken back twice.
    schema.table("InvR")
        .column("Total", Type::Money)
        .column("SaleInvNo", Type::Integer)
        // The returns of a sale; and, with no sale and no total, the returns an older program
        // saved, which the login's update looks for at every login: none in the index's range.
        .index({"SaleInvNo", "Total"})
        .retiredIndex({"SaleInvNo"});
    documentLines(schema.table("InvoiceR"));
    schema.table("InvoiceR").column("SaleSNO", Type::Integer);

    // Work lines of the sale invoice and of the sale return being typed.
    workLines(schema.table("TempInv"));
    workLines(schema.table("TempInvR"));

    // Generic names and product formulas that items are grouped under.
    schema.table("GenericNames")
        .column("GID", Type::Integer).notNull()
        .column("GName", Type::Text, 200)
        .primaryKey({"GID"})
        .index({"GName"});

    // Customers the invoice viewers may look a number up in; nothing writes them yet.
    schema.table("Customer")
        .column("CID", Type::Integer).notNull()
        .column("name", Type::Text, width::Name)
        .column("Address", Type::Text, 200)
        .primaryKey({"CID"});
}

}  // namespace sales
