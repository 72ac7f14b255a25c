#include "stores/schema.h"

#include "frame/data/columnwidths.h"
#include "frame/data/schema_owner.h"

namespace stores {

namespace {

using db::Type;
namespace width = frame::width;

void declareItems(db::Schema &s) {
    // The main-store item master. Quantities are written only by the rebuild procedures;
    // the code is what every document line refers to.
    s.table("Stock")
        .identity("SNO")
        .column("Code", Type::Text, width::ItemCode).notNull()
        .column("Name", Type::Text, width::Name)
        .column("Retail", Type::Money)
        .column("CDisc", Type::Numeric, width::PercentPrecision, width::PercentScale)
        .column("TP", Type::Money)
        .column("Disc", Type::Numeric, width::PercentPrecision, width::PercentScale)
        .column("Cost", Type::Money)
        .column("Stax", Type::Money)
        .column("OpQty", Type::Integer).defaultValue(0)
        .column("OpBonus", Type::Integer).defaultValue(0)
        .column("Qty", Type::Integer).defaultValue(0)
        .column("Bonus", Type::Integer).defaultValue(0)
        .column("cmp", Type::Integer)
        .column("MinQty", Type::Integer).defaultValue(0)
        .column("CmpSNO", Type::Integer)
        .column("Packing", Type::Text, 50)
        .column("ReqQty", Type::Integer)
        .column("GID", Type::Integer)
        .column("PType", Type::Integer)
        .column("UnID", Type::Integer)
        .column("NameKey", Type::Text, width::Name).codePointOrder()  // lower(Name), kept by itemnamekey.cpp's triggers
        .uniqueIndex({"Code"})
        .index({"Name"})
        .index({"NameKey", "Code"})  // the item search's name range, in the order it lists it
        .prefixSearchIndex("Name")  // the entry screens' look-up on every keystroke
        .containsSearchIndex("Name")  // the generic names' item search, a part of the name anywhere
        .index({"cmp"})
        .index({"GID"});

    // Main-store stock per batch of an item, with its expiry and prices.
    s.table("BatchExpiry")
        .column("SNO", Type::Integer)
        .column("Code", Type::Text, width::ItemCode).notNull()
        .column("Batch", Type::Text, width::Batch).notNull()
        .column("ExpDate", Type::Date)
        .column("Qty", Type::Integer).defaultValue(0)
        .column("Bon", Type::Integer).defaultValue(0)
        .column("OpQty", Type::Integer).defaultValue(0)
        .column("OpBon", Type::Integer).defaultValue(0)
        .column("Retail", Type::Money)
        .column("TP", Type::Money)
        .column("Cost", Type::Money)
        .primaryKey({"Code", "Batch"})
        .index({"ExpDate"});

    // An item held at an issue point: packs and loose units, Pack units to a pack.
    s.table("StockIssued")
        .identity("SNO")
        .column("IssID", Type::Integer).notNull()
        .column("Code", Type::Text, width::ItemCode).notNull()
        .column("Name", Type::Text, width::Name)
        .column("Retail", Type::Money)
        .column("CDisc", Type::Numeric, width::PercentPrecision, width::PercentScale)
        .column("TP", Type::Money)
        .column("Disc", Type::Numeric, width::PercentPrecision, width::PercentScale)
        .column("Cost", Type::Money)
        .column("Stax", Type::Money)
        .column("OpQty", Type::Integer).defaultValue(0)
        .column("OpUnit", Type::Integer).defaultValue(0)
        .column("Qty", Type::Integer).defaultValue(0)
        .column("Units", Type::Integer).defaultValue(0)
        .column("MinQty", Type::Integer).defaultValue(0)
        .column("Packing", Type::Text, 50)
        .column("ReqQty", Type::Integer)
        .column("Location", Type::Text, 50).defaultValue(QStringLiteral("ABC"))
        .column("Pack", Type::Integer).defaultValue(1)
        .column("GID", Type::Integer)
        .column("PType", Type::Integer)
        // Read by the sale screens: STP and Batch with the item's row, UnID its stock unit,
        // ISNA 0 for the items the generic-group list offers.
        .column("STP", Type::Money)
        .column("Batch", Type::Text, width::Batch)
        .column("ISNA", Type::Integer).defaultValue(0)
        .column("UnID", Type::Integer)
        .column("NameKey", Type::Text, width::Name).codePointOrder()
        .uniqueIndex({"IssID", "Code"})
        .index({"IssID", "NameKey", "Code"})
        .index({"Code"})
        .index({"Name"})
        .prefixSearchIndex("Name")
        .index({"GID"});

    // Batch stock at an issue point.
    s.table("BatchExpIssued")
        .column("SNO", Type::Integer)
        .column("IssID", Type::Integer).notNull()
        .column("Code", Type::Text, width::ItemCode).notNull()
        .column("Batch", Type::Text, width::Batch).notNull()
        .column("Qty", Type::Integer).defaultValue(0)
        .column("Units", Type::Integer).defaultValue(0)
        .column("OpQty", Type::Integer).defaultValue(0)
        .column("OpUnit", Type::Integer).defaultValue(0)
        .primaryKey({"IssID", "Code", "Batch"})
        .index({"Code", "Batch"});
}

void declareMasters(db::Schema &s) {
    // Makers of the items.
    s.table("Company")
        .column("ID", Type::Integer).notNull()
        .column("Name", Type::Text, width::Name)
        .column("Address", Type::Text, 200)
        .column("Contact", Type::Text, 50)
        .column("ShtName", Type::Text, 20)
        .primaryKey({"ID"})
        .index({"Name"});

    // Points stock is issued to; the program relies on the first three. The particulars screen
    // edits and deletes points, so a new database starts with them and nothing re-adds them.
    s.table("IssuePoints")
        .column("IssID", Type::Integer).notNull()
        .column("IssName", Type::Text, width::Name)
        .column("Remarks", Type::Text, 200)
        .primaryKey({"IssID"});
    s.seed("IssuePoints", {"IssID"}, {{"IssID", 1}, {"IssName", QStringLiteral("Pharmacy")}}, db::Seed::WithNewTable);
    s.seed("IssuePoints", {"IssID"}, {{"IssID", 2}, {"IssName", QStringLiteral("Laboratory")}}, db::Seed::WithNewTable);
    s.seed("IssuePoints", {"IssID"}, {{"IssID", 3}, {"IssName", QStringLiteral("Lab Collection")}}, db::Seed::WithNewTable);

    // Names of stock units.
    s.table("StockUnits")
        .column("UnID", Type::Integer).notNull()
        .column("UnitName", Type::Text, 50)
        .primaryKey({"UnID"});
}

// An issue to a point, or a return from it: a header numbered by the server, its saved lines,
// and the lines being typed per user and workstation. The two kinds differ only in names.
struct PointVoucher {
    const char *header, *number, *date, *lines, *workLines;
};

void declarePointVoucher(db::Schema &s, const PointVoucher &v) {
    s.table(v.header)
        .identity(v.number)
        .column(v.date, Type::Date)
        .column("IssID", Type::Integer)
        .column("CompN", Type::Text, width::ComputerName)
        .column("UID", Type::Integer)
        .index({v.date})
        .index({"IssID"})
        .index({"UID"});

    s.table(v.lines)
        .column("sno", Type::Integer).notNull()
        .column("Code", Type::Text, width::ItemCode)
        .column("name", Type::Text, width::Name)
        .column("Batch", Type::Text, width::Batch)
        .column("Qty", Type::Integer)
        .column(v.number, Type::Integer).notNull()
        .primaryKey({v.number, "sno"})
        // Carries the count, so an item's or batch's recount reads the index alone.
        .index({"Code", "Batch", "Qty"});

    frame::ownedByUserAndDesk(s.table(v.workLines)
        .column("sno", Type::Integer).notNull()
        .column("code", Type::Text, width::ItemCode)
        .column("Name", Type::Text, width::Name)
        .column("Batch", Type::Text, width::Batch)
        .column("Qty", Type::Integer)
        .column("IssID", Type::Integer)
        .column(v.number, Type::Integer),
        {"sno"}, frame::OwnerKey::PrimaryKey);
}

void declareIssues(db::Schema &s) {
    declarePointVoucher(s, {"IssueM", "IssNo", "IssDate", "IssueDet", "TempIssue"});

    // Copy of the typed lines of a saved issue.
    s.table("IssueDetTemp")
        .column("SNO", Type::Integer)
        .column("IssNo", Type::Integer)
        .column("Code", Type::Text, width::ItemCode)
        .column("Name", Type::Text, width::Name)
        .column("Batch", Type::Text, width::Batch)
        .column("Qty", Type::Integer)
        .index({"IssNo"});
}

void declareIssueReturns(db::Schema &s) {
    declarePointVoucher(s, {"IssRM", "IRNo", "IRDate", "IssRetDet", "TempIssRet"});
}

// An issue, withdrawal or return of equipment to or from a section: lines of one voucher.
void sectionMovement(db::Schema &s, const QString &table, const QString &dateColumn, const QString &voucherColumn) {
    s.table(table)
        .column("sno", Type::Integer).notNull()
        .column("FID", Type::Integer)
        .column("ScID", Type::Integer)
        .column("Qty", Type::Integer)
        .column(dateColumn, Type::Date)
        .column(voucherColumn, Type::Integer).notNull()
        .uniqueIndex({voucherColumn, "sno"})
        .index({"FID"})
        .index({"ScID"})
        .index({dateColumn});
}

void declareEquipment(db::Schema &s) {
    // Sections equipment is issued to.
    s.table("EQSections")
        .column("ScID", Type::Integer).notNull()
        .column("SectionName", Type::Text, width::Name)
        .primaryKey({"ScID"});

    // Equipment items with the quantity present in the equipment store.
    s.table("EQAssets")
        .column("FID", Type::Integer).notNull()
        .column("FAName", Type::Text, width::Name)
        .column("FDesc", Type::Text, 200)
        .column("Qty", Type::Integer).defaultValue(0)
        .primaryKey({"FID"});

    // The four movement vouchers have no header: each line carries its voucher number,
    // taken as the highest plus one, so (voucher, line) is what keeps two desks apart.
    s.table("EQPurchase")
        .column("sno", Type::Integer).notNull()
        .column("FID", Type::Integer)
        .column("Qty", Type::Integer)
        .column("PDate", Type::Date)
        .column("PurchID", Type::Integer).notNull()
        .uniqueIndex({"PurchID", "sno"})
        .index({"FID"})
        .index({"PDate"});

    sectionMovement(s, "EQIssued", "IssDate", "IssID");
    sectionMovement(s, "EQOut", "ODate", "OtID");
    sectionMovement(s, "EQReturn", "RDate", "RID");
}

}  // namespace

// The tables this subsystem owns, with their fixed rows.
void declareTables(db::Schema &schema) {
    declareItems(schema);
    declareMasters(schema);
    declareIssues(schema);
    declareIssueReturns(schema);
    declareEquipment(schema);
}

}  // namespace stores
