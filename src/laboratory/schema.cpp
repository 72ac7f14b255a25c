#include "laboratory/schema.h"

#include "frame/data/columnwidths.h"
#include "frame/data/schema_owner.h"

namespace laboratory {

namespace {

using db::Type;
namespace width = frame::width;

constexpr int kTestCode = 20;
constexpr int kRemarks = 200;

void declareCatalogue(db::Schema &s) {
    // Report groups of the catalogue; a new group takes the lowest free number.
    s.table("TestRepHeading")
        .column("HID", Type::Integer).notNull()
        .column("HeadName", Type::Text, width::Name)
        .primaryKey({"HID"});

    // One row per test. SNO is the listing order, swapped when tests are reordered, so it
    // cannot carry a unique index; the code names the test.
    s.table("TMain")
        .column("SNO", Type::Integer)
        .column("CODE", Type::Text, kTestCode).notNull()
        .column("NAME", Type::Text, width::Name)
        .column("HID", Type::Integer)
        .column("POP", Type::Text, 1)
        .column("Price", Type::Money).defaultValue(0)
        .column("AccTID", Type::Integer)
        .primaryKey({"CODE"})
        .index({"SNO"})
        .index({"HID"})
        .index({"NAME"})
        .prefixSearchIndex("NAME");  // the reception's test search by the start of a name

    // Headings of a test's result sheet.
    s.table("THeading")
        .column("Code", Type::Text, kTestCode).notNull()
        .column("HSNO", Type::Integer).notNull()
        .column("Heading", Type::Text, width::Name)
        .column("HPNO", Type::Integer)
        .primaryKey({"Code", "HSNO"});

    // Result lines under a heading, with unit, default result and normal range.
    s.table("TDes")
        .column("CODE", Type::Text, kTestCode).notNull()
        .column("HSNO", Type::Integer).notNull()
        .column("DSNO", Type::Integer).notNull()
        .column("DES", Type::Text, width::Name)
        .column("UNIT", Type::Text, 50)
        .column("RESULT", Type::Text, 1000)
        .column("Range", Type::Text, 2000)
        .column("DPNO", Type::Integer)
        .primaryKey({"CODE", "HSNO", "DSNO"});

    // Phrases offered while results are typed (GRP 1) and the words read as positive (2)
    // or negative (3); a phrase stands once in its group.
    s.table("Dictionary")
        .identity("ID")
        .column("GRP", Type::Integer)
        .column("Phrase", Type::Text, 500)
        .uniqueIndex({"GRP", "Phrase"});
}

void declareSamplesAndImages(db::Schema &s) {
    // Samples taken at the collection point for a laboratory order.
    s.table("LabSample")
        .column("ID", Type::Integer).notNull()
        .column("PRNO", Type::Text, width::PrNumber)
        .column("LabNO", Type::Integer)
        .column("Sdate", Type::Date)
        .column("STime", Type::Time)
        .column("Sample", Type::Text, width::Name)
        .column("TubeNo", Type::Text, 30)
        .column("Remarks", Type::Text, kRemarks)
        .primaryKey({"ID"})
        .index({"PRNO"})
        .index({"LabNO"})
        .index({"Sdate"});

    // Pictures of test sheets, numbered per patient and PR number.
    s.table("TestImages")
        .column("SNO", Type::Integer).notNull()
        .column("PRNO", Type::Text, width::PrNumber).notNull()
        .column("PID", Type::Integer).notNull()
        .column("Description", Type::Text, kRemarks)
        .column("FileLength", Type::Integer)
        .column("TImage", Type::Blob)
        .primaryKey({"PID", "PRNO", "SNO"})
        .index({"PRNO"});

    // Scratch rows of the account summary, per user and workstation; a run replaces its owner's
    // rows.
    frame::ownedByUserAndDesk(s.table("TempAAAA")
        .column("Dat", Type::Date)
        .column("Loc", Type::Integer)
        .column("PRNO", Type::Text, width::PrNumber)
        .column("Details", Type::Text, kRemarks)
        .column("Amount", Type::Money)
        .column("Disc", Type::Money)
        .column("AmountIn", Type::Money)
        .column("Code", Type::Text, 50)  // as wide as the ledger's code
        .column("LabNo", Type::Integer)
        .column("GCode", Type::Integer)
        .column("GName", Type::Text, width::Name)
        .column("RoomID", Type::Integer)
        .column("RoomName", Type::Text, width::Name)
        .retiredIndex({"UID"}),
        {"GCode"});
}

void declareConsumption(db::Schema &s) {
    // How much of each chemical one test uses; a test's rows are replaced on save.
    s.table("TestChemicals")
        .column("sno", Type::Integer).notNull()
        .column("CODE", Type::Text, kTestCode).notNull()
        .column("PCode", Type::Text, width::ItemCode)
        .column("QtyPU", Type::Numeric, 18, 4)
        .column("PerTest", Type::Numeric, 18, 4)
        .column("UNT", Type::Text, 20)
        .column("PerDay", Type::Integer)
        .primaryKey({"CODE", "sno"})
        .index({"PCode"});

    // Consumption voucher header; the number is assigned by the server, one sequence for
    // all points.
    s.table("ConsM")
        .identity("CSNo")
        .column("CsDate", Type::Date)
        .column("IssID", Type::Integer)
        .column("CompN", Type::Text, width::ComputerName)
        .column("UID", Type::Integer)
        .index({"CsDate"})
        .index({"IssID"});

    // Consumption voucher lines, in this column order: the daily job writes them so.
    s.table("ConsumeDet")
        .column("sno", Type::Integer).notNull()
        .column("CSNo", Type::Integer).notNull()
        .column("Code", Type::Text, width::ItemCode)
        .column("name", Type::Text, width::Name)
        .column("Batch", Type::Text, width::Batch)
        .column("Qty", Type::Integer)
        .column("Units", Type::Integer)
        .primaryKey({"CSNo", "sno"})
        .index({"Code", "Batch"});

    // Lines of the consumption voucher being typed, per user and workstation.
    frame::ownedByUserAndDesk(s.table("TempCons")
        .column("sno", Type::Integer)
        .column("code", Type::Text, width::ItemCode)
        .column("Name", Type::Text, width::Name)
        .column("Batch", Type::Text, width::Batch)
        .column("Qty", Type::Integer)
        .column("Units", Type::Integer)
        .column("IssID", Type::Integer)
        .column("CSNo", Type::Integer),
        {"sno"});
}

}  // namespace

// The tables this subsystem owns, with their fixed rows.
void declareTables(db::Schema &schema) {
    declareCatalogue(schema);
    declareSamplesAndImages(schema);
    declareConsumption(schema);
}

}  // namespace laboratory
