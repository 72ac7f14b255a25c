#include "accounts/schemas.h"

#include "accounts/daytotals.h"
#include "accounts/payabletotals.h"

#include "frame/data/columnwidths.h"
#include "frame/ledger/accountids.h"

namespace accounts {

namespace {

using db::Type;
namespace width = frame::width;

constexpr int HeadNameLength = 50;
constexpr int TitleLength = 100;
constexpr int NarrationLength = 255;

struct FixedTitle {
    int id;
    int head;
    const char *name;
};

// Every title the program posts to by number, under the head its role implies.
constexpr FixedTitle fixedTitles[] = {
    {frame::MedicalServicesAccount, frame::RevenueHead, "Medical Services"},
    {frame::PayableAccount, frame::LiabilitiesHead, "Accounts Payable"},
    {frame::ReceivableAccount, frame::AssetsHead, "ACC Rec"},
    {frame::CashAccount, frame::AssetsHead, "Cash"},
    {frame::SalesAccount, frame::RevenueHead, "Sales"},
    {frame::DoctorFeeHead, frame::RevenueHead, "Doctor Fee"},
    {frame::SurgeryChargesAccount, frame::RevenueHead, "Surgery Charges"},
    {frame::OtherChargesHead, frame::RevenueHead, "OPD Charges"},
    {frame::LabTestsAccount, frame::RevenueHead, "Lab Tests"},
    {frame::XRayAccount, frame::RevenueHead, "X-RAY"},
    {frame::SpecialDiagnosticsAccount, frame::RevenueHead, "Special Diagnostics"},
    {frame::GeneralChargesAccount, frame::RevenueHead, "Genereal Charges"},
    {frame::GyneaChargesAccount, frame::RevenueHead, "Gynea/Delivery"},
    {frame::BankAccount, frame::AssetsHead, "Bank"},
    {frame::RoomChargesHead, frame::RevenueHead, "Room Charges"},
    {frame::PatientAdvanceAccount, frame::LiabilitiesHead, "Patient Advance"},
    {frame::PurchasesAccount, frame::ExpensesHead, "Purchases"},
    {frame::SalaryPayableAccount, frame::LiabilitiesHead, "Salary Payable"},
    {frame::SalaryExpenseAccount, frame::ExpensesHead, "Salary Expense"},
    {frame::StaffAdvanceAccount, frame::AssetsHead, "Staff Advances"},
    {frame::TreatmentServicesAccount, frame::RevenueHead, "Treatment Services"},
};

void declareChart(db::Schema &s) {
    s.table("AccHeads")
        .column("AccHID", Type::Integer).notNull()
        .column("HeadName", Type::Text, HeadNameLength)
        .primaryKey({"AccHID"});
    const QPair<int, const char *> heads[] = {{frame::AssetsHead, "Assets"},
                                              {frame::LiabilitiesHead, "Liabilities"},
                                              {frame::CapitalHead, "Capital"},
                                              {frame::RevenueHead, "Revenue"},
                                              {frame::ExpensesHead, "Expenses"}};
    for (const auto &[id, name] : heads) s.seed("AccHeads", {"AccHID"}, {{"AccHID", id}, {"HeadName", QString::fromLatin1(name)}});

    s.table("AccTitles")
        .column("AccTID", Type::Integer).notNull()
        .column("AccHID", Type::Integer)
        .column("account_title", Type::Text, TitleLength)
        .column("account_type", Type::Text, TitleLength)
        .column("isFix", Type::Bit).defaultValue(0)
        .column("opening_bal", Type::Money).defaultValue(0)
        .column("dr", Type::Money).defaultValue(0)
        .column("cr", Type::Money).defaultValue(0)
        .column("DefVal", Type::Money).defaultValue(0)
        .primaryKey({"AccTID"})
        .index({"AccHID"});
    for (const FixedTitle &t : fixedTitles)
        s.seed("AccTitles", {"AccTID"},
               {{"AccTID", t.id}, {"AccHID", t.head}, {"account_title", QString::fromLatin1(t.name)}, {"account_type", QStringLiteral(".")},
                {"isFix", 1}, {"opening_bal", 0}, {"dr", 0}, {"cr", 0}, {"DefVal", 0}});

    s.table("Sections")
        .column("SecID", Type::Integer).notNull()
        .column("SectionName", Type::Text, HeadNameLength)
        .primaryKey({"SecID"});
    const QPair<int, const char *> sections[] = {{frame::StandardChargesSection, "Reception Standard Charges"},
                                                 {frame::ChargeTitlesSection, "Tests and Charges"},
                                                 {frame::BankLedgerSection, "Bank Ledger"},
                                                 {frame::ExpensesLedgerSection, "Expenses Ledger"},
                                                 {frame::SpecialDiagnosticsSection, "Special Diagnostics"}};
    for (const auto &[id, name] : sections) s.seed("Sections", {"SecID"}, {{"SecID", id}, {"SectionName", QString::fromLatin1(name)}});

    // A title is attached to a section at most once.
    s.table("Account_Sections")
        .column("SecID", Type::Integer).notNull()
        .column("ActNo", Type::Integer).notNull()
        .uniqueIndex({"SecID", "ActNo"})
        .index({"ActNo"});
    const QPair<int, int> attachments[] = {{frame::ChargeTitlesSection, frame::LabTestsAccount},
                                           {frame::ChargeTitlesSection, frame::XRayAccount},
                                           {frame::ChargeTitlesSection, frame::SpecialDiagnosticsAccount},
                                           {frame::SpecialDiagnosticsSection, frame::XRayAccount},
                                           {frame::SpecialDiagnosticsSection, frame::SpecialDiagnosticsAccount}};
    // The chart screen attaches and detaches titles: a new database starts with these, and a
    // detached one stays detached.
    for (const auto &[section, title] : attachments)
        s.seed("Account_Sections", {"SecID", "ActNo"}, {{"SecID", section}, {"ActNo", title}}, db::Seed::WithNewTable);

    s.view("QAccTitles",
           "select h.AccHID, h.HeadName, t.AccTID, t.account_title, t.account_type, t.DefVal as Defval, t.isFix "
           "from AccTitles t inner join AccHeads h on h.AccHID = t.AccHID");
    s.view("QAcc_Sections",
           "select t.AccTID, t.account_title as Account_Title, a.SecID, s.SectionName "
           "from Account_Sections a inner join AccTitles t on t.AccTID = a.ActNo "
           "inner join Sections s on s.SecID = a.SecID");
}

void declareJournal(db::Schema &s) {
    // One row per journal line. The indexes serve the readers: balances per title and party
    // and a party's lines of a period on a title (a bank's or supplier's statement),
    // a title's lines in a date range in ledger order with their amounts (the part-months of
    // the balances read nothing else), the lines of a voucher or a charge line, a visit's
    // lines, date ranges, session totals, documents.
    s.table("AccTransactions")
        .identity("TrID")
        .column("Acc_pID", Type::Integer)
        .column("AccTID", Type::Integer).notNull()
        .column("RefID", Type::Integer).defaultValue(0)
        .column("PerID", Type::BigInt).defaultValue(0)
        .column("RNDT", Type::Text, width::Token)
        .column("LOC", Type::Integer)
        .column("TrDate", Type::Date)
        .column("TrTime", Type::Time)
        .column("Description", Type::Text, NarrationLength)
        .column("DR", Type::Money).defaultValue(0)
        .column("CR", Type::Money).defaultValue(0)
        .column("RSNO", Type::Integer).defaultValue(0)
        .column("UID", Type::Integer)
        .column("PRNo", Type::Text, width::PrNumber)
        .column("SnID", Type::Integer).defaultValue(0)
        .column("TmpRNDT", Type::Text, width::Token)
        .column("CSum", Type::Money).defaultValue(0)
        .column("LabNo", Type::Integer).defaultValue(0)
        .column("InvNo", Type::Integer).defaultValue(0)
        // A party's lines on a title in TrID order, the period and the amounts checked in the
        // index: the first screenful of a supplier's ten years is read without sorting them
        // all, his running balance is rewritten from a given line on, and a party's sums or a
        // period of them need no table page.
        .index({"AccTID", "PerID", "TrID", "TrDate", "DR", "CR"})
        .retiredIndex({"AccTID", "PerID", "TrDate", "DR", "CR"})
        .retiredIndex({"AccTID", "PerID", "DR", "CR"})
        // A title's lines of a range in ledger order, with all the ledger shows: a busy title's
        // year is read from this index alone instead of from tens of thousands of table pages.
        .coveringIndex({"AccTID", "TrDate", "TrID"}, {"DR", "CR", "TrTime", "Description", "UID"})
        .retiredIndex({"AccTID", "TrDate", "TrID", "DR", "CR"})
        .index({"RNDT"})
        .index({"TmpRNDT", "AccTID"})
        .index({"PRNo", "LOC"})
        .index({"TrDate"})
        .index({"LOC", "TrDate"})
        // An expense head's (or any ledger's party's) lines of a period with all its statement
        // shows and prints: a busy head's year is read from this index alone, then put in
        // TrID order.
        .coveringIndex({"LOC", "PerID", "TrDate", "TrID"}, {"DR", "CR", "Description", "UID"})
        .retiredIndex({"LOC", "PerID", "TrDate", "DR", "CR"})
        .index({"SnID", "LOC"})
        .index({"InvNo", "LOC"})
        // A supplier's running balance (CSum) is rewritten over his lines written since the
        // last look at his ledger; the room keeps those rewrites on their pages and out of the
        // indexes.
        .fillFactor(90);

    s.view("QTransactionDetails",
           "select a.TrID, t.AccHID, h.HeadName, a.AccTID, t.account_title, t.account_type, a.RefID, a.PerID, a.LOC, "
           "a.TrDate, a.TrTime, a.Description, a.DR, a.CR, a.UID, u.Name, a.Acc_pID, a.RNDT, a.RSNO, a.PRNo, a.SnID, "
           "a.TmpRNDT, a.InvNo, a.LabNo, a.CSum "
           "from AccTransactions a left join AccTitles t on t.AccTID = a.AccTID "
           "left join AccHeads h on h.AccHID = t.AccHID "
           "left join Users u on u.UID = a.UID");

    declareDayTotals(s);
    declarePayableTotals(s);
}

void declareStatements(db::Schema &s) {
    // Refilled from the journal by BalSheet just before a statement is shown.
    s.table("incomestmt")
        .column("Account_Title", Type::Text, TitleLength)
        .column("AccHID", Type::Integer)
        .column("drcr", Type::Money);
    s.table("BalanceSheet")
        .column("account_title", Type::Text, TitleLength)
        .column("AccHID", Type::Integer)
        .column("dr", Type::Money)
        .column("cr", Type::Money);
}

}  // namespace

// Chart of accounts, sections, the journal and the statement tables.
void declareJournalTables(db::Schema &schema) {
    declareChart(schema);
    declareJournal(schema);
    declareStatements(schema);
}

}  // namespace accounts
