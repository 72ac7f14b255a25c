#include "upkeep/dataclearing.h"

#include "frame/data/tokens.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/payabletotals.h"
#include "frame/ledger/posting.h"
#include "frame/ledger/recalc.h"
#include "frame/ledger/supplierhold.h"
#include "platform/db/dialect.h"
#include "platform/db/identifier.h"
#include "platform/db/money.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"
#include "platform/ui/clock.h"
#include "stores/movementtotals.h"
#include "stores/pointrebuild.h"
#include "stores/stockrecount.h"

namespace upkeep {

namespace {

// One step of a block. Table names come from this file only.
enum class Op {
    Delete,               // every row of the table
    Renumber,             // the table's numbering starts again at 1 if the run empties it
    Statement,            // a fixed statement of its own
    DeleteUnfixedTitles,  // the titles that are not fixed (those with journal lines kept with the journal)
    ResetPeriod,          // period 1 alone, current from today to the year's end
    ReadSupplierBalances, // the suppliers whose balance is carried over
    PostOpeningBalances,  // one opening-balance line per supplier read
    RecountStock,         // every quantity counted again from its opening and the lines left
};

struct Step {
    Op op;
    const char *table = nullptr;  // Delete, Renumber
    const char *sql = nullptr;    // Statement
};

struct Block {
    int box;  // 0: runs whatever is ticked
    QList<Step> steps;
};

Step del(const char *table) { return {Op::Delete, table}; }
Step renumber(const char *table) { return {Op::Renumber, table}; }
Step sql(const char *text) { return {Op::Statement, nullptr, text}; }
Step op(Op o) { return {o}; }

QList<Step> deleteAll(std::initializer_list<const char *> tables) {
    QList<Step> steps;
    for (const char *t : tables) steps << del(t);
    return steps;
}
QList<Step> renumberAll(std::initializer_list<const char *> tables) {
    QList<Step> steps;
    for (const char *t : tables) steps << renumber(t);
    return steps;
}
QList<Step> operator+(QList<Step> a, const QList<Step> &b) {
    a += b;
    return a;
}

// The documents and registers numbered from the item master on.
QList<Step> renumberDocuments() {
    return renumberAll({"Stock", "StockIssued", "InvM", "InvR", "IssRM", "IssueM", "PurchM", "PRetM", "Lab", "Patients"});
}

// The blocks in the order they run.
const QList<Block> &blocks() {
    using namespace box;
    static const QList<Block> all = {
        {KeepPresentQuantity,
         {sql("update Stock set OpQty = Qty, OpBonus = Bonus"), sql("update StockIssued set OpQty = Qty, OpUnit = Units"),
          sql("update BatchExpiry set OpQty = Qty, OpBon = Bon"), sql("update BatchExpIssued set OpQty = Qty, OpUnit = Units")}},
        {StockItems, deleteAll({"Stock"}) + renumberDocuments()},
        // A document's lines go with its header: a line left behind would still move the stock.
        {PurchaseSaleIssue, deleteAll({"Purchase", "PReturn", "IssueDet", "IssRetDet", "ConsumeDet", "Invoice", "InvoiceR"}) +
                                deleteAll({"InvM", "InvR", "IssRM", "IssueM", "PurchM", "PRetM", "ConsM"}) +
                                renumberAll({"InvM", "InvR", "IssRM", "IssueM", "PurchM", "PRetM"}) + QList<Step>{op(Op::RecountStock)}},
        {PatientData, deleteAll({"Patients"}) + renumberAll({"Patients", "PHistory", "PAccount", "Admissions", "LabSample"})},
        {ReceptionAndAdmission, deleteAll({"PHistory", "PAccount"}) + renumberAll({"PHistory", "PAccount", "Admissions", "LabSample"})},
        {Employee, deleteAll({"Staff"}) + renumberAll({"Staff", "StaffSecurity"})},
        {SalaryAndAttendance, deleteAll({"MonthCrt", "Advance", "PayRoll", "StaffSecurity", "StaffAttendance"}) + renumberAll({"StaffSecurity"})},
        {Accounts, QList<Step>{op(Op::DeleteUnfixedTitles)} + renumberAll({"AccTransactions", "PAccount", "PHistory", "LabSample"})},
        {PatientAccountsAndJournal, QList<Step>{del("AccTransactions"), op(Op::ResetPeriod)} +
                                        deleteAll({"incomestmt", "balancesheet", "GenExpenses", "Bank", "ExpHead"}) +
                                        renumberAll({"AccTransactions"})},
        {LabTests, deleteAll({"TMain", "Lab"})},
        {PatientTestRecord, deleteAll({"Lab"})},
        {MasterData, QList<Step>{del("Company"), del("Departments"), del("StaffCateg"), del("Designations"), op(Op::DeleteUnfixedTitles),
                                 del("AccTransactions"), del("Lab"), del("TMain"), del("RoomTypes"), del("Stock")} +
                         renumberAll({"AccTransactions", "PAccount", "PHistory", "StaffSecurity", "LabSample", "Admissions"}) +
                         renumberDocuments()},
        {WardsRooms, deleteAll({"RoomTypes"}) + renumberAll({"Admissions"})},
        {Departments, deleteAll({"Departments"}) + renumberAll({"Staff", "PHistory", "PAccount", "Admissions", "StaffSecurity", "LabSample"})},
        {StaffTypes, deleteAll({"StaffCateg"}) + renumberAll({"Staff", "PHistory", "PAccount", "Admissions", "StaffSecurity", "LabSample"})},
        {0, {sql("delete from Supplier where Name = 'NIL'"), op(Op::ReadSupplierBalances)}},
        {SuppliersMainData, deleteAll({"Supplier"})},
        {Transport, deleteAll({"Vehicles"})},
        {Companies, deleteAll({"Company"}) + renumberDocuments()},
        {AssetsStore, deleteAll({"EQAssets", "EQSections"})},
        {0, deleteAll({"TempAcc", "TempAdminAcc", "TempCons", "TempExtraLabAcc", "TempInv", "TempInvR", "TempIssRet", "TempIssue",
                       "TempLabAcc", "TempLabTest", "TempPR", "TempPurch", "TempSupp", "TempTestAcc", "PurchaseTemp", "IssueDetTemp"}) +
                QList<Step>{sql("delete from Stock where Name = 'NIL' or Code = 'NIL'"), sql("delete from Company where Name = 'NIL'")}},
        {0, {op(Op::PostOpeningBalances)}},
    };
    return all;
}

bool runs(const Block &block, const QSet<int> &ticked) {
    // The present quantity becomes the opening only as the documents that brought it go: kept
    // beside them, it would be counted twice.
    if (block.box == box::KeepPresentQuantity) return ticked.contains(block.box) && ticked.contains(box::PurchaseSaleIssue);
    return block.box == 0 || ticked.contains(block.box);
}

// The stored quantities of the main store and of every point follow the documents that are left
// (none), on top of the openings: kept as the present quantity, or as they were.
void recountStock(db::Connection &c) {
    stores::refillMovementTotals(c);
    stores::recountAllMainStore(c);
    QList<int> points;
    db::Result r = c.query(QStringLiteral("select distinct IssID from StockIssued where IssID is not null order by IssID"));
    while (r.next()) points << r.value(0).toInt();
    for (int point : points) {
        stores::rebuildPointRows(stores::PointRowFilter{.point = point}, c);
        stores::rebuildPointRows(stores::PointRowFilter{.point = point, .perBatch = true}, c);
    }
}

bool hasRows(db::Connection &c, const QString &table) {
    db::Result r = c.query(QStringLiteral("select 1 from %1 limit 1").arg(table));
    return r.next();
}

struct SupplierBalance {
    int sid;
    db::Money balance;
};

// Each table that the run left empty starts its numbering at 1 again; the tables restarted.
QStringList restartNumbering(db::Connection &c, const QStringList &tables) {
    QStringList restarted;
    for (const QString &table : tables) {
        if (hasRows(c, table)) continue;
        db::restartNumbering(c, table);
        restarted << table;
    }
    return restarted;
}

// The supplier's balance as the first line of his new payable account.
void postOpeningBalance(const SupplierBalance &s, const QDate &today, int userId, db::Connection &c) {
    frame::TransactionParams line;
    line.AccPr = 1;
    line.AccTD = frame::PayableAccount;
    line.Ref = 0;
    line.PrD = s.sid;
    line.RND = frame::MakeRndt(c, 20, QStringLiteral("AccTransactions"), QStringLiteral("PurchM"));
    line.LC = frame::Loc::SupplierVoucher;
    line.TrD = today;
    line.TrTm = ui::Clock::now().time();
    line.Dsc = QStringLiteral("Opening Balance");
    line.DrM = db::Money();
    line.CrM = s.balance;
    line.RSN = s.sid;
    line.UD = userId;
    line.PRN = QStringLiteral("00");
    line.SND = 0;
    line.TmpRND = QStringLiteral("..");
    line.CSm = db::Money();
    line.LbN = 0;
    line.Inv = 0;
    frame::AddOpeningBalance(line, c);
}

}  // namespace

const QList<BoxLink> &boxLinks() {
    using namespace box;
    static const QList<BoxLink> links = {
        {StockItems, {PurchaseSaleIssue}, {KeepPresentQuantity}},
        {SuppliersMainData, {}, {KeepSupplierBalances}},
        {PatientData, {ReceptionAndAdmission}, {}},
        {Employee, {SalaryAndAttendance}, {}},
        {Accounts, {PatientAccountsAndJournal}, {}},
        {LabTests, {PatientTestRecord}, {}},
        {MasterData, {WardsRooms, Departments, StaffTypes, SuppliersMainData, Transport, Companies}, {}},
    };
    return links;
}

QStringList DataClearing::numberedTables(const QSet<int> &ticked) {
    QStringList tables;
    for (const Block &block : blocks()) {
        if (!runs(block, ticked)) continue;
        for (const Step &step : block.steps)
            if (step.op == Op::Renumber && !tables.contains(QLatin1String(step.table))) tables << QLatin1String(step.table);
    }
    return tables;
}

ClearingOutcome DataClearing::run(const QSet<int> &ticked, int userId) {
    ClearingOutcome outcome;
    // The run has the database to itself: the desks' saves wait for it as a whole while it runs
    // (and go on while it waits for what runs). Begun beside them, it would hold stock rows it
    // updated while restarting the numbering of a table a sale had read for its token, as that
    // sale waits for one of those rows.
    db::runAlone(m_db, [&] { outcome = clearAlone(ticked, userId); });
    return outcome;
}

ClearingOutcome DataClearing::clearAlone(const QSet<int> &ticked, int userId) {
    ClearingOutcome outcome;
    // A title that keeps journal lines must keep its name: the statements join lines to titles,
    // and a line without its title would drop out of them.
    const bool journalGoes = ticked.contains(box::PatientAccountsAndJournal) || ticked.contains(box::MasterData);
    const QDate today = ui::Clock::today();
    QList<SupplierBalance> balances;

    // The run writes suppliers' payables (their journal lines go, opening lines come) and their
    // balances: it takes their rows first, as every save writing a supplier's payable does, so a
    // desk saving for one of them meanwhile waits for the run instead of holding what it needs.
    {
        QList<qint64> suppliers;
        db::Result r = m_db.query(QStringLiteral("select SID from Supplier"));
        while (r.next()) suppliers << r.value(0).toLongLong();
        frame::holdSuppliers(suppliers, m_db);
    }
    for (const Block &block : blocks()) {
        if (!runs(block, ticked)) continue;
        for (const Step &step : block.steps) {
            switch (step.op) {
            case Op::Delete:
                m_db.execute(QStringLiteral("delete from %1").arg(db::checkedIdentifier(QLatin1String(step.table))));
                break;
            case Op::Renumber:
                break;  // all at the end, once every block has run
            case Op::Statement:
                m_db.execute(QLatin1String(step.sql));
                break;
            case Op::DeleteUnfixedTitles:
                m_db.execute(journalGoes ? QStringLiteral("delete from AccTitles where isFix = 0")
                                         : QStringLiteral("delete from AccTitles where isFix = 0 and not exists "
                                                          "(select 1 from AccTransactions t where t.AccTID = AccTitles.AccTID)"));
                break;
            case Op::ResetPeriod:
                m_db.execute(QStringLiteral("delete from AccPeriod where ACC_PID <> 1"));
                m_db.execute(QStringLiteral("update AccPeriod set Stat = 1, PFrom = ?, Pto = ?"), {today, QDate(today.year(), 12, 31)});
                break;
            case Op::ReadSupplierBalances: {
                db::Result r = m_db.query(QStringLiteral("select SID, Balance from Supplier where %1 <> 0 order by SID")
                                              .arg(db::dialect::moneyRounded(m_db.backend(), QStringLiteral("Balance"))));
                while (r.next()) balances.append({r.value(0).toInt(), db::Money::fromVariant(r.value(1))});
                break;
            }
            case Op::RecountStock:
                recountStock(m_db);
                break;
            case Op::PostOpeningBalances:
                // The new journal's first lines: restart the numbering before them.
                outcome.restartedTables = restartNumbering(m_db, numberedTables(ticked));
                if (ticked.contains(box::KeepSupplierBalances))
                    for (const SupplierBalance &s : balances) {
                        // Lines of his that the run kept still carry his balance: a second
                        // line would double what he is owed.
                        if (frame::hasPayableLines(s.sid, m_db)) continue;
                        postOpeningBalance(s, today, userId, m_db);
                        ++outcome.openingBalancesPosted;
                    }
                // The balance a supplier's desk shows follows his lines as the run left them.
                for (const SupplierBalance &s : balances) frame::RecalcSupplierBalance(s.sid, m_db);
                break;
            }
        }
    }
    return outcome;
}

}  // namespace upkeep
