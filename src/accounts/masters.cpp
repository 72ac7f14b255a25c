#include "accounts/masters.h"

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"

namespace accounts {

const frame::MasterTable &titleTable() {
    // A title is named by the journal, the patient ledger, the price lists, the test catalogue,
    // the banks, expense heads, employees and suppliers kept under it. (A pair's line names the
    // other title in RefID too, which that title's own line already names.) Its places in the
    // program's sections and the day totals of its lines are its own and go with it.
    static const frame::MasterTable master{.table = QStringLiteral("AccTitles"),
                                           .key = {"AccTID"},
                                           .nameColumn = QStringLiteral("account_title"),
                                           .references = {{QStringLiteral("AccTransactions"), {"AccTID"}, {}},
                                                          {QStringLiteral("PAccount"), {"ActNo"}, {}},
                                                          {QStringLiteral("SubAccounts"), {"AccTID"}, {}},
                                                          {QStringLiteral("GenExpenses"), {"AccTID"}, {}},
                                                          {QStringLiteral("TMain"), {"AccTID"}, {}},
                                                          {QStringLiteral("Bank"), {"AccTID"}, {}},
                                                          {QStringLiteral("ExpHead"), {"AccTID"}, {}},
                                                          {QStringLiteral("Staff"), {"AccTID"}, {}},
                                                          {QStringLiteral("Supplier"), {"ACCTID"}, {}}},
                                           .owned = {{QStringLiteral("Account_Sections"), {"ActNo"}, {}},
                                                     {QStringLiteral("AccDayTotals"), {"AccTID"}, {}},
                                                     {QStringLiteral("AccDayTotalsPending"), {"AccTID"}, {}}},
                                           // Built in: never deleted, and shown under the program's own
                                           // captions ("Account Payable").
                                           .permanent = QStringLiteral("isFix <> 0")};
    return master;
}

const frame::MasterTable &bankTable() {
    // A bank is the party of the lines on the bank title (a salary paid from it) and of its
    // ledger's bank lines, whatever title the bank section held when they were posted; other
    // lines name none.
    static const frame::MasterTable master{.table = QStringLiteral("Bank"),
                                           .key = {"BSNO"},
                                           .nameColumn = QStringLiteral("Name"),
                                           .references = {{QStringLiteral("AccTransactions"), {"PerID"},
                                                           QStringLiteral("AccTID = %1 or LOC = %2").arg(frame::BankAccount).arg(frame::Loc::BankLedger)}}};
    return master;
}

const frame::MasterTable &expenseHeadTable() {
    // The party of its ledger's expense lines, whatever title the expense section held then.
    static const frame::MasterTable master{.table = QStringLiteral("ExpHead"),
                                           .key = {"EHD"},
                                           .nameColumn = QStringLiteral("HName"),
                                           .references = {{QStringLiteral("AccTransactions"), {"PerID"}, QStringLiteral("LOC = %1").arg(frame::Loc::ExpensesLedger)}}};
    return master;
}

// Both price lists number their items across their titles: a charge line finds its item by the
// number alone.
const frame::MasterTable &subAccountTable() {
    static const frame::MasterTable master{
        .table = QStringLiteral("SubAccounts"), .key = {"AccTID", "SNO"}, .nameColumn = QStringLiteral("ExpName"), .references = {}, .numberedAcross = true};
    return master;
}

const frame::MasterTable &generalChargeTable() {
    static const frame::MasterTable master{
        .table = QStringLiteral("GenExpenses"), .key = {"AccTID", "SNO"}, .nameColumn = QStringLiteral("ExpName"), .references = {}, .numberedAcross = true};
    return master;
}

QList<const frame::MasterTable *> masterTables() { return {&titleTable(), &bankTable(), &expenseHeadTable(), &subAccountTable(), &generalChargeTable()}; }

}  // namespace accounts
