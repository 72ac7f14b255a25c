/*
 * Builds a journal of debit and credit pairs in a SQLite file or a PostgreSQL database, keeps it
 * for later runs, and counts its lines by supplier, expense head or title. openJournal reuses a
 * kept journal when its recorded version and pair count match; otherwise it starts from an empty
 * database and calls build. The load first fills small tables of days, kinds and sides, then joins
 * them to a run of numbers, so each number becomes one pair with no random source and the same
 * pair count gives the same lines. journalLoad runs the same steps on a database that realdata
 * keeps. The counting functions read the main connection, so a database must be open on it first.
 */
#include "realdata_journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTime>
#include <cmath>
#include <cstdio>

#include "frame/core/modules.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "support/allmodules.h"
#include "support/testdb.h"

namespace benchdata {

namespace {

// Raised whenever the shape of the generated journal changes: an older kept journal is built anew.
constexpr int ShapeVersion = 1;
// Both the number of slots made in declareLoadTables and the join in insertPairs divide by this,
// so the two stay in step.
constexpr int PairsPerSlot = 100;
// Pairs written per transaction. With 2,500,000 pairs the loops run chunks of 1,000,000, 1,000,000
// and 500,000.
constexpr qint64 ChunkPairs = 1000000;

void say(const QString &text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
}

// Taken from the program's own folder, not the working directory, so a kept SQLite journal is
// found again wherever the run is started from.
QString dataFolder() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../bench-data");
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

// Whole-statement inserts of many rows at once: `rows` of `columns` values each.
void insertRows(db::Connection &c, const QString &table, const QStringList &columns, const QList<QVariantList> &rows) {
    // Bounds the bound values in one statement: 400 rows of six columns are 2,400 parameters, and
    // both databases limit how many a statement may carry. An empty list runs no statement at all.
    constexpr int PerStatement = 400;
    const QString one = u'(' + QStringList(columns.size(), QStringLiteral("?")).join(u',') + u')';
    for (int first = 0; first < rows.size(); first += PerStatement) {
        const int count = int(qMin<qsizetype>(PerStatement, rows.size() - first));
        QVariantList values;
        for (int r = first; r < first + count; ++r) values += rows[r];
        c.execute(QStringLiteral("insert into %1 (%2) values %3").arg(table, columns.join(u','), QStringList(count, one).join(u',')), values);
    }
}

// The kinds of pair, one per mille of the journal: 8% purchases on credit and payments to
// suppliers (the payable title), 5% expense vouchers, 2% bank deposits, the rest cash
// takings on the revenue titles and other spending. Party: 0 a patient, 1 the supplier, 2 the
// expense head (on the debit line), 3 the bank (on the debit line).
struct Kind {
    // Debit title, credit title, location code, and the party rule described above. The narration
    // is the start of a text; insertPairs appends the pair's number to it.
    int dr, cr, loc, party;
    const char *narration;
};

// Takes k from 0 to 999 and tests the ranges in rising order, so each bound counts only what the
// earlier ones left over. Within a range the remainder of k picks the title: k = 205 is a cash
// taking, 205 % 13 = 10, which credits title 201 at the general voucher location.
Kind kindOf(int k) {
    using namespace frame;
    static const int revenue[] = {SalesAccount, LabTestsAccount, DoctorFeeHead, OtherChargesHead, XRayAccount, SpecialDiagnosticsAccount,
                                  MedicalServicesAccount, PatientAdvanceAccount, RoomChargesHead, 200, 201, 202, 203};
    // Runs parallel to the revenue list: the same k % 13 indexes both, so an entry added to one
    // needs its partner here and a new divisor below.
    static const int revenueLoc[] = {Loc::Sale, Loc::OpdLaboratory, Loc::OpdConsultation, Loc::OpdOtherCharges, Loc::OpdSpecialDiagnostics,
                                     Loc::OpdSpecialDiagnostics, Loc::Admission, Loc::Admission, Loc::Admission, Loc::GeneralVoucher,
                                     Loc::GeneralVoucher, Loc::GeneralVoucher, Loc::GeneralVoucher};
    if (k < 60) return {PurchasesAccount, PayableAccount, Loc::Purchase, 1, "Acc Payable Credited for purchase of goods Crd # "};
    if (k < 80) return {PayableAccount, CashAccount, Loc::SupplierVoucher, 1, "Paid to supplier against bills, voucher "};
    if (k < 130) return {208 + k % 5, CashAccount, Loc::ExpensesLedger, 2, "Expense paid in cash, voucher "};
    if (k < 150) return {BankAccount, CashAccount, Loc::BankLedger, 3, "Cash deposited in bank, slip "};
    if (k < 800) return {CashAccount, revenue[k % 13], revenueLoc[k % 13], 0, "Cash Debited for services to patient, receipt "};
    if (k < 900) {
        static const int spending[] = {SalaryPayableAccount, StaffAdvanceAccount, 209, 210};
        static const int loc[] = {Loc::SalaryPayment, Loc::AdvancePaid, Loc::GeneralVoucher, Loc::GeneralVoucher};
        return {spending[k % 4], CashAccount, loc[k % 4], 0, "Cash paid, voucher "};
    }
    // The last hundred kinds move no cash. Each of the five pairs gets twenty kinds, so salary
    // accruals are 20 per mille of the journal and charges to the receivable title 80.
    static const QPair<int, int> others[] = {{SalaryExpenseAccount, SalaryPayableAccount}, {ReceivableAccount, MedicalServicesAccount},
                                             {ReceivableAccount, SurgeryChargesAccount},   {ReceivableAccount, GyneaChargesAccount},
                                             {ReceivableAccount, TreatmentServicesAccount}};
    const auto &[dr, cr] = others[k % 5];
    return {dr, cr, dr == SalaryExpenseAccount ? Loc::SalaryAccrual : Loc::Admission, 0, "Charged to patient account, bill "};
}

// Fills what insertPairs joins to and the master rows its lines name. It has to run before the
// first chunk with the same pair count: the joins are inner, so a number without its slot or kind
// would drop out of the journal silently.
void declareLoadTables(db::Connection &c, qint64 pairs) {
    db::Schema s;
    s.table("BenchJournalLoad").column("Version", db::Type::Integer).column("Pairs", db::Type::BigInt).column("Lines", db::Type::BigInt);
    s.table("BenchSlots").column("S", db::Type::Integer).notNull().column("D", db::Type::Date).primaryKey({"S"});
    s.table("BenchKinds")
        .column("K", db::Type::Integer).notNull()
        .column("Dr", db::Type::Integer).column("Cr", db::Type::Integer).column("LOC", db::Type::Integer).column("Party", db::Type::Integer)
        .column("Narr", db::Type::Text, 100)
        .primaryKey({"K"});
    // Holds just the rows 0 (debit) and 1 (credit); the cross join with it turns one number into
    // two lines.
    s.table("BenchSides").column("Side", db::Type::Integer);
    db::applySchema(c, s);

    // The master rows and the helper rows commit together, so a failure part way leaves none of
    // them behind. The table declarations above are outside this transaction.
    db::Transaction tx(c);
    QList<QVariantList> rows;
    for (int i = 0; i < 8; ++i)
        rows.append({200 + i, frame::RevenueHead, QStringLiteral("Revenue title %1").arg(200 + i), QStringLiteral("."), 0});
    // Titles 208 to 215 come under the expense head. kindOf debits 208 to 212 for expense vouchers
    // and 209 and 210 for other spending, so these numbers must agree with it.
    for (int i = 8; i < 16; ++i)
        rows.append({200 + i, frame::ExpensesHead, QStringLiteral("Expense title %1").arg(200 + i), QStringLiteral("."), 0});
    insertRows(c, QStringLiteral("AccTitles"), {"AccTID", "AccHID", "account_title", "account_type", "isFix"}, rows);

    rows.clear();
    // Users may already hold some of these numbers, so only the missing ones are added.
    // insertPairs draws UID from 1 to DeskUsers.
    for (int uid = 1; uid <= DeskUsers; ++uid)
        if (c.scalar("select count(*) from Users where UID = ?", {uid}).toInt() == 0) rows.append({uid, QStringLiteral("Desk user %1").arg(uid), 1});
    insertRows(c, QStringLiteral("Users"), {"UID", "Name", "Act"}, rows);

    rows.clear();
    for (int sid = 1; sid <= Suppliers; ++sid)
        rows.append({sid, QStringLiteral("Supplier %1 Pharma").arg(sid, 3, 10, QChar(u'0')), QStringLiteral("Market road"), QStringLiteral("0300"),
                     0, frame::PayableAccount});
    insertRows(c, QStringLiteral("Supplier"), {"SID", "Name", "Address", "Contact", "Balance", "ACCTID"}, rows);

    rows.clear();
    for (int ehd = 1; ehd <= ExpenseHeads; ++ehd) rows.append({ehd, 208, QStringLiteral("Expense head %1").arg(ehd)});
    insertRows(c, QStringLiteral("ExpHead"), {"EHD", "AccTID", "HName"}, rows);

    rows.clear();
    for (int b = 1; b <= Banks; ++b)
        rows.append({b, QStringLiteral("Bank %1").arg(b), QString::number(100000 + b), QStringLiteral("Hospital"), QStringLiteral("0300"),
                     frame::BankAccount});
    insertRows(c, QStringLiteral("Bank"), {"BSNO", "Name", "AccNo", "ByName", "Contact", "AccTID"}, rows);

    // Each slot of 100 pairs falls on one day; the pairs per day grow by a fifth over the ten
    // years, as a hospital's work does.
    rows.clear();
    // Rounded up so that a last, partly filled slot still has a day: 250 pairs need three slots, 0
    // to 2.
    const qint64 slotCount = (pairs + PairsPerSlot - 1) / PairsPerSlot;
    for (qint64 slot = 0; slot < slotCount; ++slot) {
        // The middle of the slot as a share of the whole journal, so t stays above 0 and below 1.
        const double t = (double(slot) + 0.5) / double(slotCount);
        // Inverts the running share of pairs to find the share of days gone by. At t = 0.5 the
        // root is about 1.1045 and x about 0.523: the first half of the pairs takes a little over
        // half of the days, because the early days are thinner.
        const double x = (-1.0 + std::sqrt(1.0 + 0.44 * t)) / 0.2;   // F(x) = (x + x^2/10) / 1.1 = t
        rows.append({slot, JournalFirstDay.addDays(qMin(JournalDays - 1, int(x * JournalDays)))});
    }
    insertRows(c, QStringLiteral("BenchSlots"), {"S", "D"}, rows);

    rows.clear();
    // All thousand remainders need a row, since insertPairs looks a kind up by a number modulo
    // 1000.
    for (int k = 0; k < 1000; ++k) {
        const Kind kind = kindOf(k);
        rows.append({k, kind.dr, kind.cr, kind.loc, kind.party, QString::fromLatin1(kind.narration)});
    }
    insertRows(c, QStringLiteral("BenchKinds"), {"K", "Dr", "Cr", "LOC", "Party", "Narr"}, rows);
    insertRows(c, QStringLiteral("BenchSides"), {"Side"}, {{0}, {1}});
    tx.commit();
}

// Every trigger on the journal, by the names the schema declares: dropped for the load and
// made again (with the totals they keep rebuilt from the lines) by the schema run after it.
void dropJournalIndexesAndTriggers(db::Connection &c) {
    // The names come from the registered modules' schema, so the modules must be registered before
    // this runs. Without the drop, every inserted line would also pay for index upkeep and trigger
    // work.
    const db::Schema schema = frame::Modules::instance().schema();
    // An index declared without a name is dropped under one built from its columns: columns A and
    // B give ix_AccTransactions_A_B. The pattern has to match the one the schema run uses, or the
    // index stays in place during the load.
    for (const db::IndexDef &i : schema.findTable("AccTransactions")->indexes)
        c.executeDirect(QStringLiteral("DROP INDEX IF EXISTS %1")
                            .arg(i.name.isEmpty() ? QStringLiteral("ix_AccTransactions_") + i.columns.join(u'_') : i.name));
    for (const db::TriggerDef &t : schema.triggerSets()) {
        if (t.table.compare(QStringLiteral("AccTransactions"), Qt::CaseInsensitive) != 0) continue;
        // One trigger set can declare several triggers, and their names are asked for per backend.
        // PostgreSQL also needs the table in the drop, because trigger names there belong to a
        // table.
        for (const QString &name : t.declare(c.backend()).names)
            c.executeDirect(c.backend() == db::Backend::Sqlite ? QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name)
                                                               : QStringLiteral("DROP TRIGGER IF EXISTS %1 ON AccTransactions").arg(name));
    }
}

// Pairs [first, first + count), a debit and a credit line each, in posting order. The kind of
// pair cycles through all thousand kinds in every thousand pairs (7919 is prime to 1000), so a
// supplier's, head's or title's lines are spread over the ten years; which supplier, head or
// bank a pair names is drawn from the thousand-block and the kind.
void insertPairs(db::Connection &c, qint64 first, qint64 count) {
    const bool pg = c.backend() == db::Backend::Postgres;
    const QString numbers = pg ? QStringLiteral("generate_series(CAST(? AS BIGINT), CAST(? AS BIGINT) - 1) as n(i)")
                               : QStringLiteral("n");
    // The recursive form yields its first number before testing the limit, so count must be at
    // least 1; the callers' loops never pass less.
    const QString with = pg ? QString() : QStringLiteral("with recursive n(i) as (select CAST(? AS BIGINT) union all select i + 1 from n where i + 1 < ?) ");
    const QString block = QStringLiteral("(n.i / 1000)");
    // The first branch gives the busiest supplier one supplier pair in sixteen: of the 80 supplier
    // kinds in a block of a thousand, 5 match, which makes 50,000 pairs in 10,000,000. The rest
    // spread over suppliers 2 to Suppliers. The space after each modulo sign keeps arg() from
    // reading it as a place marker.
    const QString supplier = QStringLiteral("case when (%1 * 31 + k.K) % 16 = 0 then %2 else 2 + (%1 * 131 + k.K * 7) % %3 end")
                                 .arg(block).arg(BusiestSupplier).arg(Suppliers - 1);
    // Same pattern as the supplier, with about a third of the expense pairs going to the busiest
    // head.
    const QString head = QStringLiteral("case when (%1 * 7 + k.K) % 3 = 0 then %2 else 2 + (%1 + k.K) % %3 end").arg(block).arg(BusiestHead).arg(ExpenseHeads - 1);
    // Half of the deposits go to the busiest bank; the others rotate with the block over banks 2
    // to Banks.
    const QString bank = QStringLiteral("case when (%1 + k.K) % 2 = 0 then %2 else 2 + %1 % %3 end").arg(block).arg(BusiestBank).arg(Banks - 1);
    // A supplier stands on both lines of its pair, while a head or bank stands on the debit line
    // and the credit line carries 0. Patient numbers run from 10 to 50009.
    const QString party = QStringLiteral("case k.Party when 1 then %1 when 2 then case when s.Side = 0 then %2 else 0 end "
                                         "when 3 then case when s.Side = 0 then %3 else 0 end else n.i % 50000 + 10 end")
                              .arg(supplier, head, bank);
    // From 1.00 to 5000.99, computed from the pair's number alone, so both lines get the same
    // amount and every pair balances. The numbers are cast to BIGINT because n.i * 7919 outgrows
    // 32 bits long before the last pair.
    const QString amount = QStringLiteral("(100 + (n.i * 7919) % 500000) / 100.0");
    // Pair 1 as an example: 7919 % 1000 gives kind 919, a receivable debit against treatment
    // services, on the day of slot 0, with party 11 and amount 80.19. Its two lines share RNDT
    // 'J1', and RefID on each holds the other line's title.
    const QString sql = with + QStringLiteral(
        "insert into AccTransactions (Acc_pID, AccTID, RefID, PerID, RNDT, LOC, TrDate, TrTime, Description, DR, CR, RSNO, UID, PRNo, SnID, "
        "TmpRNDT, CSum, LabNo, InvNo) "
        "select 1, case when s.Side = 0 then k.Dr else k.Cr end, case when s.Side = 0 then k.Cr else k.Dr end, %1, 'J' || n.i, k.LOC, d.D, ?, "
        "k.Narr || n.i, case when s.Side = 0 then %2 else 0 end, case when s.Side = 1 then %2 else 0 end, 0, 1 + n.i % %3, '00', n.i / 500, "
        "'..', 0, 0, 0 "
        "from %4 inner join BenchSlots d on d.S = n.i / %5 inner join BenchKinds k on k.K = (n.i * 7919) % 1000 "
        "cross join BenchSides s order by n.i, s.Side")
                            .arg(party, amount)
                            .arg(DeskUsers)
                            .arg(numbers)
                            .arg(PairsPerSlot);
    // Each chunk commits by itself, so a load that stops midway keeps its earlier chunks. The kept
    // journal is therefore marked only after the last step of build.
    db::Transaction tx(c);
    // The numbers come after the time on the server (in FROM), before it on SQLite (in WITH).
    c.execute(sql, pg ? QVariantList{QTime(12, 0), first, first + count} : QVariantList{first, first + count, QTime(12, 0)});
    tx.commit();
}

// Any difference in version or pair count makes the journal stale. A new or half-built database
// lacks the table or its row, and a database error here means "not built" instead of ending the
// run.
bool built(db::Connection &c) {
    try {
        db::Result r = c.query("select Version, Pairs from BenchJournalLoad");
        return r.next() && r.value(0).toInt() == ShapeVersion && r.value(1).toLongLong() == journalPairs();
    } catch (const db::Error &) {
        return false;
    }
}

// Expects an empty database. The order matters: the schema must exist before its triggers can be
// dropped, the helper tables before the pairs, and the second schema run must follow the last
// chunk.
void build(db::Connection &c) {
    QElapsedTimer timer;
    timer.start();
    frame::createOrUpgradeDatabase(c);
    declareLoadTables(c, journalPairs());
    dropJournalIndexesAndTriggers(c);
    // Gives this connection about 2 GB for making the indexes; a negative cache_size counts in
    // KiB, not pages.
    c.executeDirect(c.backend() == db::Backend::Postgres ? QStringLiteral("SET maintenance_work_mem = '2GB'")
                                                         : QStringLiteral("PRAGMA cache_size = -2000000"));
    const qint64 pairs = journalPairs();
    for (qint64 first = 0; first < pairs; first += ChunkPairs) {
        insertPairs(c, first, qMin(ChunkPairs, pairs - first));
        say(QStringLiteral("  %1 of %2 journal lines (%3 s)").arg(2 * qMin(pairs, first + ChunkPairs)).arg(2 * pairs).arg(timer.elapsed() / 1000));
    }
    say(QStringLiteral("  indexes, triggers and kept totals (%1 s)...").arg(timer.elapsed() / 1000));
    // The schema run puts back what was dropped: the indexes, the triggers and, through their
    // catch-up, the totals they keep.
    frame::createOrUpgradeDatabase(c);
    // Gives the query planner statistics of the loaded tables, so that measured queries are
    // planned for their real size. On PostgreSQL the vacuum also marks pages as all-visible, which
    // index-only scans rely on.
    c.executeDirect(c.backend() == db::Backend::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
    const qint64 lines = c.scalar("select count(*) from AccTransactions").toLongLong();
    // Written last, as the sign that all steps finished; built() looks for this row.
    c.execute("insert into BenchJournalLoad (Version, Pairs, Lines) values (?, ?, ?)", {ShapeVersion, pairs, lines});
    say(QStringLiteral("  built in %1 s").arg(timer.elapsed() / 1000));
}

// Asked through the server's postgres database, since a connection to a database that does not
// exist would fail.
bool databaseExists(const QString &name) {
    db::Connection admin(QStringLiteral("bench-admin"));
    admin.open(testdb::serverSettings(QStringLiteral("postgres")));
    return admin.scalar("select count(*) from pg_database where datname = ?", {name}).toInt() > 0;
}

// Deletes the named database with everything in it. FORCE ends other sessions still connected to
// it, which would otherwise block the drop. The name goes in unquoted, so it must stay a plain
// lower-case identifier to be found again by databaseExists.
void recreateDatabase(const QString &name) {
    db::Connection admin(QStringLiteral("bench-admin"));
    admin.open(testdb::serverSettings(QStringLiteral("postgres")));
    admin.executeDirect(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    admin.executeDirect(QStringLiteral("CREATE DATABASE %1").arg(name));
}

// Both days belong to the year, so the queries compare with >= and <=.
QPair<QDate, QDate> yearRange(int year) { return {QDate(year, 1, 1), QDate(year, 12, 31)}; }

}  // namespace

// The count is part of the mark, so another size counts as another load. The pair count is
// captured by value because the builder runs later, and the Size it is handed is ignored. Indexes
// and triggers are left dropped here for the schema run that follows the load.
realdata::Load journalLoad(qint64 pairs) {
    return {QStringLiteral("journal %1").arg(pairs), ShapeVersion, [pairs](db::Connection &c, const realdata::Size &) {
                declareLoadTables(c, pairs);
                dropJournalIndexesAndTriggers(c);
                for (qint64 first = 0; first < pairs; first += ChunkPairs) insertPairs(c, first, qMin(ChunkPairs, pairs - first));
            }};
}

// An unset, unreadable, zero or negative setting gives 10,000,000 pairs, which is 20,000,000
// lines.
qint64 journalPairs() {
    const qint64 pairs = qEnvironmentVariable("WELKARA_BENCH_PAIRS").toLongLong();
    return pairs > 0 ? pairs : 10000000;
}

// Carries the number of lines, so journals of different sizes are kept side by side.
QString journalName() { return QStringLiteral("wk_realdata_journal_%1").arg(2 * journalPairs()); }

// Leaves the main connection open on a finished journal and returns true, or returns false when no
// PostgreSQL server is configured. In that case the connection stays closed.
bool openJournal(db::Backend backend) {
    testsupport::registerAllModules();
    db::Connection &c = db::mainConnection();
    c.close();
    const QString name = journalName();
    if (backend == db::Backend::Sqlite) {
        db::ConnectionSettings s;
        s.sqliteFile = dataFolder() + u'/' + name + QStringLiteral(".sqlite");
        c.open(s);
        // Opening a missing SQLite file creates an empty one, so a first run and a stale journal
        // both arrive here.
        if (!built(c)) {
            c.close();
            // The connection is closed before the files go. The -wal and -shm files must go too,
            // as a leftover log does not belong to the new database file.
            for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) QFile::remove(s.sqliteFile + suffix);
            c.open(s);
            say(QStringLiteral("Building the SQLite journal in %1").arg(s.sqliteFile));
            build(c);
        }
    } else {
        if (qEnvironmentVariable("WELKARA_TEST_PGHOST").isEmpty()) {
            std::printf("PostgreSQL skipped: WELKARA_TEST_PGHOST/WELKARA_TEST_PGPORT are not set.\n");
            return false;
        }
        bool ready = false;
        if (databaseExists(name)) {
            c.open(testdb::serverSettings(name));
            ready = built(c);
            // The session has to leave the database before recreateDatabase drops it.
            if (!ready) c.close();
        }
        if (!ready) {
            recreateDatabase(name);
            c.open(testdb::serverSettings(name));
            say(QStringLiteral("Building the PostgreSQL journal in database %1").arg(name));
            build(c);
        }
    }
    // A kept journal gets the indexes, triggers and kept totals of this build.
    frame::createOrUpgradeDatabase(c);
    return true;
}

// Year 0 counts the supplier's lines over all years. A purchase has its payable line on the credit
// side and a payment on the debit side, so each supplier pair adds one line.
qint64 payableLines(qint64 supplier, int year) {
    if (year == 0)
        return db::mainConnection().scalar("select count(*) from AccTransactions where AccTID = ? and PerID = ?", {frame::PayableAccount, supplier}).toLongLong();
    const auto [from, to] = yearRange(year);
    return db::mainConnection()
        .scalar("select count(*) from AccTransactions where AccTID = ? and PerID = ? and TrDate >= ? and TrDate <= ?", {frame::PayableAccount, supplier, from, to})
        .toLongLong();
}

// Only the debit line of an expense voucher names the head, its credit line having party 0, so the
// result is also the number of vouchers.
qint64 headLines(qint64 head, int year) {
    const auto [from, to] = yearRange(year);
    return db::mainConnection()
        .scalar("select count(*) from AccTransactions where LOC = ? and PerID = ? and TrDate >= ? and TrDate <= ?", {frame::Loc::ExpensesLedger, head, from, to})
        .toLongLong();
}

// Counts debit and credit lines of the title alike, whatever the party.
qint64 titleLines(int title, int year) {
    const auto [from, to] = yearRange(year);
    return db::mainConnection().scalar("select count(*) from AccTransactions where AccTID = ? and TrDate >= ? and TrDate <= ?", {title, from, to}).toLongLong();
}

}  // namespace benchdata
