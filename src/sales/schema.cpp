#include "sales/schema.h"

namespace sales {

namespace {

using db::Type;

// Widths shared by the sales tables. A PR number is twelve characters up to serial
// 99999 of a month and thirteen beyond it; fifteen leaves room.
constexpr int CodeLength = 20;
constexpr int NameLength = 100;
constexpr int BatchLength = 30;
constexpr int TokenLength = 20;
constexpr int ComputerLength = 50;
constexpr int PrNumberLength = 15;
constexpr int RemarksLength = 100;

// Prices and amounts are money; percentages, pack counts and loose units keep their
// typed fractions; the cost per pack and an unrounded discount keep four places.
constexpr int PercentPrecision = 9, PercentScale = 3;
constexpr int QuantityPrecision = 18, QuantityScale = 3;
constexpr int ExactPrecision = 18, ExactScale = 4;

// A sale invoice or sale return header: the number comes from the database, the token
// ties it to its lines, its ledger row and its journal lines. The time of the document
// is a time of day in both, so that both read back the same way.
void documentHeader(db::TableBuilder t) {
    t.identity("InvNo")
        .column("RNDT", Type::Text, TokenLength).notNull()
        .column("dat", Type::Date)
        .column("InvTime", Type::Time)
        .column("PID", Type::Integer)
        .column("PRNO", Type::Text, PrNumberLength)
        .column("RefNO", Type::Text, RemarksLength)
        .column("DiscType", Type::Integer)
        .column("Disc", Type::Numeric, QuantityPrecision, QuantityScale)
        .column("DiscAmount", Type::Numeric, ExactPrecision, ExactScale)
        .column("Net", Type::Money)
        .column("CompN", Type::Text, ComputerLength)
        .column("UID", Type::Integer)
        .uniqueIndex({"RNDT"})
        .index({"dat"})
        .index({"PID"})
        .index({"PRNO"});
}

// The saved lines of an invoice or a return.
void documentLines(db::TableBuilder t) {
    t.column("SNO", Type::Integer)
        .column("RNDT", Type::Text, TokenLength)
        .column("Code", Type::Text, CodeLength)
        .column("Name", Type::Text, NameLength)
        .column("Batch", Type::Text, BatchLength)
        .column("STP", Type::Money)
        .column("Qty", Type::Numeric, QuantityPrecision, QuantityScale)
        .column("Units", Type::Numeric, QuantityPrecision, QuantityScale)
        .column("Stax", Type::Money)
        .column("Disc", Type::Numeric, PercentPrecision, PercentScale)
        .column("Net", Type::Money)
        .column("Pack", Type::Integer)
        .column("InvNo", Type::Integer)
        .column("Cost", Type::Numeric, ExactPrecision, ExactScale)
        .column("TP", Type::Money)
        .column("Profit", Type::Money)
        .index({"InvNo"})
        .index({"RNDT"})
        .index({"Code", "Batch"});
}

// The lines of an invoice or return still being typed, one set per user and workstation,
// kept only so that an interrupted document can be restored.
void workLines(db::TableBuilder t) {
    t.column("sno", Type::Integer)
        .column("code", Type::Text, CodeLength)
        .column("Name", Type::Text, NameLength)
        .column("Batch", Type::Text, BatchLength)
        .column("STP", Type::Money)
        .column("TP", Type::Money)
        .column("Qty", Type::Numeric, QuantityPrecision, QuantityScale)
        .column("Units", Type::Numeric, QuantityPrecision, QuantityScale)
        .column("Pack", Type::Integer)
        .column("Disc", Type::Numeric, PercentPrecision, PercentScale)
        .column("Stax", Type::Money)
        .column("Net", Type::Money)
        .column("Cost", Type::Numeric, ExactPrecision, ExactScale)
        .column("Profit", Type::Money)
        .column("UID", Type::Integer)
        .column("compN", Type::Text, ComputerLength)
        .column("PID", Type::Integer)
        .index({"UID", "compN", "sno"});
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
        .column("Total", Type::Money);
    documentLines(schema.table("Invoice"));

    // Sale returns: one header per saved return and its lines.
    documentHeader(schema.table("InvR"));
    documentLines(schema.table("InvoiceR"));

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
        .column("name", Type::Text, NameLength)
        .column("Address", Type::Text, 200)
        .primaryKey({"CID"});
}

}  // namespace sales
