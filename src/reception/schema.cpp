#include "reception/schema.h"

#include "frame/data/columnwidths.h"
#include "frame/data/schema_owner.h"
#include "reception/patienttext.h"
#include "reception/visitpatienttext.h"

namespace reception {

namespace {

using db::Type;
namespace width = frame::width;

constexpr int NoteLength = 4000;     // clinical notes and report texts

void declarePatients(db::Schema &s) {
    // The patient master: one row for every registration or admission.
    s.table("Patients")
        .identity("PID")
        .column("RDate", Type::Date)
        .column("PName", Type::Text, width::Name)
        .column("Gender", Type::Text, 10)
        .column("Address", Type::Text, 200)
        .column("PContactNo", Type::Text, 50)
        .column("BloodGroup", Type::Text, 10)
        .column("Remarks", Type::Text, 500)
        .column("CNIC", Type::Text, 20)
        // The name with the number: a search by name start finds the patients' numbers, and so
        // their visits, from the index alone.
        .index({"PName", "PID"})
        .retiredIndex({"PName"})
        // The same from an index PostgreSQL compares without folding each entry: a common name
        // start is many thousands of patients.
        .foldedPrefixIndex("PName", {"PID"})
        .index({"RDate"})
        .containsSearchIndex("PContactNo")
        .containsSearchIndex("Address")
        // The patient search finds a part of a name anywhere in it.
        .containsSearchIndex("PName");
    declarePatientText(s);

    // One row per out-patient visit or admission, known everywhere by its PR number.
    // The reception writes the visit columns; the admission desk the in-patient, package,
    // case and discharge columns; the consultant's page the clinical notes; the laboratory
    // the special-diagnostic report texts.
    s.table("PHistory")
        .identity("SNO")
        .column("Mont", Type::Text, 8)
        .column("MSNO", Type::Integer)
        .column("PRNO", Type::Text, width::PrNumber)
        .column("PID", Type::Integer)
        .column("RgDate", Type::Date)
        .column("RTime", Type::Time)
        .column("EID", Type::Integer)
        .column("DepID", Type::Integer)
        .column("Refby", Type::Text, width::Name)
        .column("BP", Type::Text, 20)
        .column("PWeight", Type::Text, 20)
        .column("Age", Type::Text, 20)
        .column("Remarks", Type::Text, 500)
        .column("AttendantName", Type::Text, width::Name)
        .column("AttRelation", Type::Text, 50)
        .column("AttGender", Type::Text, 10)
        .column("AttAge", Type::Text, 20)
        .column("AttContactNo", Type::Text, 50)
        .column("OPDEmerg", Type::Integer).defaultValue(0)
        .column("admitted", Type::Integer).defaultValue(0)
        .column("admType", Type::Integer).defaultValue(0)
        // Older databases gain the package and case columns with these values in every row.
        .column("TrtSNo", Type::Integer).defaultValue(-1)
        .column("TrtName", Type::Text, 100).defaultValue(QStringLiteral("..."))
        .column("TrtAmount", Type::Numeric, 18, 0).defaultValue(0)
        .column("VisitID", Type::Numeric, 18, 0).defaultValue(0)
        .column("CaseAmt", Type::Numeric, 18, 0).defaultValue(0)
        .column("DedP", Type::Real).defaultValue(0)
        .column("NetCaseAmt", Type::Numeric, 18, 0).defaultValue(0)
        .column("History", Type::Text, NoteLength)
        .column("Medicine", Type::Text, NoteLength)
        .column("Advice", Type::Text, NoteLength)
        .column("Tests", Type::Text, NoteLength)
        .column("Ultrasound", Type::Text, NoteLength)
        .column("XRAY", Type::Text, NoteLength)
        .column("ECG", Type::Text, NoteLength)
        .column("CTScan", Type::Text, NoteLength)
        .column("MRI", Type::Text, NoteLength)
        .column("DischargeDate", Type::Date)
        .column("DischRem", Type::Text, 500)
        .column("Discharged", Type::Integer)
        .column("Leval1", Type::Integer)
        .column("Leval2", Type::Integer)
        .uniqueIndex({"PRNO"})
        // Every desk and report finds a visit by its PR number, a month's laboratory orders
        // thousands at a time.
        .keyLookupIndex("PRNO")
        .uniqueIndex({"Mont", "MSNO"})
        // A patient's visits, carrying what the patient search asks of a visit besides its
        // patient (its state and day): the search picks its page's visit numbers from here and
        // reads only those visits' rows.
        .coveringIndex({"PID"}, {"SNO", "admitted", "RgDate"})
        .retiredIndex({"PID"})
        .index({"RgDate"})
        .index({"EID"})
        // A typed serial ("00012") finds its visit of every month.
        .index({"MSNO"})
        // The admission desk's counts and lists of who lies in a bed or left today, and the
        // search by the external visit number.
        .index({"admitted", "admType"})
        // The admitted-patient summary joins a period's ledger to the admitted and discharged
        // visits only: one visit in thirty, read from this index and not from the table.
        .partialIndex({"PRNO", "admitted"}, QStringLiteral("admitted <> 0"))
        .index({"admType", "DischargeDate"})
        // The Sehat Card lists walk the cases of their kind newest first; a typed search asks
        // each case's PR number and patient number, carried here so the walk reads no visit row.
        .coveringIndex({"admType", "SNO"}, {"PRNO", "PID"})
        .retiredIndex({"admType", "SNO"})
        .index({"VisitID"});
    declareVisitPatientText(s);
}

void declareLedger(db::Schema &s) {
    // The patient ledger: every charge made to a PR number and every amount received.
    s.table("PAccount")
        .identity("SNO")
        .column("PRNO", Type::Text, width::PrNumber)
        .column("LOC", Type::Integer)
        .column("ActNo", Type::Integer)
        .column("Details", Type::Text, 200)
        .column("dat", Type::Date)
        .column("Amount", Type::Money).defaultValue(0)
        .column("Disc", Type::Money).defaultValue(0)
        .column("AmountIn", Type::Money).defaultValue(0)
        .column("AmtRec", Type::Money).defaultValue(0)
        .column("RNDT", Type::Text, width::Token)
        .column("TmpRNDT", Type::Text, width::Token)
        .column("CODE", Type::Text, 50)
        .column("SNO2", Type::Integer)
        .column("RefNO", Type::Integer)
        .column("EID", Type::Integer)
        .column("LabNO", Type::Integer)
        .column("Prints", Type::Integer).defaultValue(0)
        .column("ChmT", Type::Integer)
        .column("CompN", Type::Text, width::ComputerName)
        .column("UID", Type::Integer)
        .column("SnID", Type::Integer)
        .index({"PRNO"})
        .index({"RNDT"})
        .index({"TmpRNDT"})
        .index({"LabNO"})
        // A period's lines in date order. The kind and what the laboratory's month charts sum or
        // count ride along, so a chart of one kind reads the month's index entries alone, and a
        // charge still writes no more index entries than before.
        .coveringIndex({"dat", "LOC"}, {"EID", "AmountIn", "Details"})
        .retiredIndex({"dat"})
        .index({"SnID"})
        .index({"CODE", "LOC", "ChmT"});
}

void declareWorkTables(db::Schema &s) {
    // The consultation lines of the visit on a workstation's reception screen.
    frame::ownedByDesk(s.table("TempAcc")
        .column("PRNO", Type::Text, width::PrNumber)
        .column("ACTNo", Type::Integer)
        .column("AccTitle", Type::Text, width::Name)
        .column("SecID", Type::Integer)
        .column("Price", Type::Money)
        .column("Disc", Type::Money)
        .column("Net", Type::Money)
        .column("Details", Type::Text, width::Name)
        .column("AccTID", Type::Integer)
        .column("SnID", Type::Integer)
        .column("SNO", Type::Integer));  // the line's place: saved lines in ledger order, new ones after

    // The laboratory lines of one order being edited at a reception or admission desk.
    frame::ownedByDesk(s.table("TempLabAcc")
        .column("SNO", Type::Integer)
        .column("PRNO", Type::Text, width::PrNumber)
        .column("ActNO", Type::Integer)
        .column("Code", Type::Text, 20)
        .column("AccTitle", Type::Text, width::Name)
        .column("SecID", Type::Integer)
        .column("Price", Type::Money)
        .column("Disc", Type::Money)
        .column("Net", Type::Money)
        .column("TSNO", Type::Integer)
        .column("SnID", Type::Integer)
        .column("Prints", Type::Integer).defaultValue(0)
        .column("TmpRNDT", Type::Text, width::Token)
        .column("Btch", Type::Integer)
        .column("InvNo", Type::Integer)
        .column("Desk", Type::Integer).defaultValue(1), {"PRNO"});  // 1 reception, 2 admission: one workstation runs both

    // The special-diagnostic lines of the visit or admission on a workstation.
    frame::ownedByDesk(s.table("TempExtraLabAcc")
        .column("SNO", Type::Integer)
        .column("SvSNO", Type::Integer)
        .column("PRNO", Type::Text, width::PrNumber)
        .column("ID", Type::Integer)
        .column("TmpRNDT", Type::Text, width::Token)
        .column("ACTNo", Type::Integer)
        .column("AccTitle", Type::Text, width::Name)
        .column("Details", Type::Text, width::Name)
        .column("Price", Type::Money)
        .column("Disc", Type::Money)
        .column("Net", Type::Money)
        .column("SnID", Type::Integer)
        .column("Prints", Type::Integer).defaultValue(0)
        .column("Desk", Type::Integer).defaultValue(1), {"PRNO"});  // 1 reception, 2 admission

    // The other out-patient charge lines of the visit on a workstation.
    frame::ownedByDesk(s.table("TempOPDExp")
        .column("SNO", Type::Integer)
        .column("Dat", Type::Date)
        .column("PRNO", Type::Text, width::PrNumber)
        .column("ACTNo", Type::Integer)
        .column("AccTitle", Type::Text, width::Name)
        .column("Code", Type::Integer)
        .column("SecID", Type::Integer)
        .column("Amount", Type::Money)
        .column("Disc", Type::Money)
        .column("Net", Type::Money)
        .column("OPRNDT", Type::Text, width::Token)
        .column("SnID", Type::Integer)
        .column("Prints", Type::Integer).defaultValue(0), {"PRNO"});
}

void declareMasters(db::Schema &s) {
    // The clinics a visit is registered to and consultants belong to.
    s.table("Departments")
        .column("DepID", Type::Integer).notNull()
        .column("DepName", Type::Text, width::Name)
        .primaryKey({"DepID"});

    // The particulars of a death certificate, one per PR number, kept as typed.
    s.table("DeathInfo")
        .column("PRNO", Type::Text, width::PrNumber).notNull()
        .column("PName", Type::Text, width::Name)
        .column("FHName", Type::Text, width::Name)
        .column("Religion", Type::Text, 50)
        .column("CNIC", Type::Text, 20)
        .column("DOB", Type::Text, 50)
        .column("DOD", Type::Text, 50)
        .column("TOD", Type::Text, 50)
        .column("POD", Type::Text, 200)
        .column("COD", Type::Text, 500)
        .column("SPeriod", Type::Text, 100)
        .column("HospStay", Type::Text, 100)
        .primaryKey({"PRNO"});
}

void declareLaboratoryOrders(db::Schema &s) {
    // Laboratory order headers, numbered by the server.
    s.table("Lab")
        .identity("InvNo")
        .column("PRNO", Type::Text, width::PrNumber)
        .column("Specimen", Type::Text, 50)
        .column("dat", Type::Date)
        .column("EID", Type::Integer)
        .column("DelDat", Type::Date)
        .column("BillT", Type::Money)
        .column("Disc", Type::Money)
        .column("Rec", Type::Money)
        .column("Bal", Type::Money)
        .column("CompN", Type::Text, width::ComputerName)
        .column("EDT", Type::Bit).defaultValue(0)
        .column("UID", Type::Integer)
        .column("isDnr", Type::Bit).defaultValue(0)
        .column("DispName", Type::Text, width::Name)
        .index({"PRNO"})
        .index({"dat"});

    // One row per result line of every test of an order.
    s.table("LabTest")
        .column("RnSNO", Type::Integer)
        .column("SNO", Type::Integer)
        .column("InvNo", Type::Integer)
        .column("TSNO", Type::Integer)
        .column("Code", Type::Text, 20)
        .column("HSNO", Type::Integer)
        .column("DSNO", Type::Integer)
        .column("Result", Type::Text, NoteLength)
        .column("Remarks", Type::Text, 500)
        .column("Prints", Type::Integer).defaultValue(0)
        .column("PRT", Type::Text, 1)
        .column("TmpRNDT", Type::Text, width::Token)
        .column("TrackR", Type::Integer)
        // A period's reports group an order's lines into its tests from the index alone: one
        // index read per order, not one table read per line. The one price is that printing a
        // card (which counts its lines' prints) rewrites the index entries too.
        .coveringIndex({"InvNo", "SNO"}, {"Code", "Prints"})
        .retiredIndex({"InvNo", "SNO"})
        .index({"Code"})
        .index({"TmpRNDT"});

    // Tests added to an order after its first save, announced to the laboratory.
    s.table("TestAlert")
        .column("InvNo", Type::Integer)
        .column("PRNO", Type::Text, width::PrNumber)
        .column("Code", Type::Text, 20)
        .column("SNO", Type::Integer)
        .column("TestName", Type::Text, width::Name)
        .column("Sav", Type::Bit).defaultValue(0)
        // the alert's own key, which the desk's line that wrote it holds: its save releases that
        // alert alone, never one a line abandoned before (a closed or stopped desk) left pending
        .column("AlertKey", Type::Text, 32)
        .index({"InvNo", "SNO"})
        .index({"AlertKey"})
        // the laboratory's result screens count the announced tests every few seconds
        .index({"Sav"});
}

void declarePrescriptionLists(db::Schema &s) {
    // The phrase lists of the consultant's page, each row found by its code.
    s.table("Medicines")
        .column("SNO", Type::Integer).notNull()
        .column("CODE", Type::Text, 20).notNull()
        .column("ItemName", Type::Text, 200)
        .primaryKey({"SNO"})
        .uniqueIndex({"CODE"});
    s.table("PrescTiming")
        .column("SNO", Type::Integer).notNull()
        .column("CODE", Type::Text, 20).notNull()
        .column("Timings", Type::Text, 500)
        .primaryKey({"SNO"})
        .uniqueIndex({"CODE"});
    s.table("Preventions")
        .column("SNO", Type::Integer).notNull()
        .column("CODE", Type::Text, 20).notNull()
        .column("Prevention", Type::Text, 500)
        .primaryKey({"SNO"})
        .uniqueIndex({"CODE"});
    s.table("Advices")
        .column("SNO", Type::Integer).notNull()
        .column("CODE", Type::Text, 20).notNull()
        .column("Advice", Type::Text, 500)
        .primaryKey({"SNO"})
        .uniqueIndex({"CODE"});

    // Short codes for phrases of clinical history; a code may be given twice on purpose.
    s.table("HistoryCode")
        .column("CHID", Type::Integer).notNull()
        .column("CODE", Type::Text, 20)
        .column("Description", Type::Text, 1000)
        .primaryKey({"CHID"})
        .index({"CODE"});
}

}  // namespace

void declareTables(db::Schema &schema) {
    declarePatients(schema);
    declareLedger(schema);
    declareWorkTables(schema);
    declareMasters(schema);
    declareLaboratoryOrders(schema);
    declarePrescriptionLists(schema);
    declareOrderViews(schema);
    declareAccountViews(schema);
}

}  // namespace reception
