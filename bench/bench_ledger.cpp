// The money core at ten years of data: 20,000,000 journal lines on 37 titles over ten years
// (8,000,000 of them on the cash title) and a stock of 2,000 items with one busy item of
// 40,000 movement lines, on both backends. Measured: a title's opening balance, a year of a
// title's ledger (first 1,000 lines), the trial balance, BalSheet, the posting rate with the
// daily-totals triggers against bare inserts, a ten-line ledger voucher, a bank's and an expense
// head's statement for a year of 20,000 lines, and RecalcStockQty of the busy item.
//
//   scripts/bench bench_ledger       both backends, the PostgreSQL server's data kept in build/
//   build/bench/bench_ledger         SQLite only (PostgreSQL when WELKARA_TEST_PGHOST/PORT/USER are set)
//
// The load is generated here with set-based inserts (indexes and triggers built after it)
// and kept in build/bench-data (SQLite) or in the server's database wk_bench_ledger_<lines>, so a
// later run starts measuring at once. Not part of scripts/test.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <chrono>
#include <cstdio>

#include "accounts/balsheet.h"
#include "accounts/journalsums.h"
#include "accounts/partyledgerstore.h"
#include "frame/core/session.h"
#include "frame/ledger/voucherposting.h"
#include "frame/core/modules.h"
#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "frame/ledger/recalc.h"
#include "platform/db/connection.h"
#include "platform/db/schema.h"
#include "platform/db/transaction.h"
#include "benchdb.h"
#include "support/allmodules.h"

namespace {

// 10,000,000 pairs (20,000,000 lines); WELKARA_BENCH_PAIRS sets a smaller load for a trial run.
const qint64 Pairs = qEnvironmentVariableIsSet("WELKARA_BENCH_PAIRS") ? qEnvironmentVariable("WELKARA_BENCH_PAIRS").toLongLong() : 10000000;
const int ChunkPairs = int(qMin<qint64>(1000000, Pairs));
constexpr int LoadVersion = 2;
const QDate FirstDay(2015, 1, 1);
constexpr int Days = 3652;                    // ten years
constexpr int BusyItemLines = 40000;
constexpr int OtherMovementLines = 1000000;
constexpr int Items = 2000;
constexpr int PostedPairs = 5000;             // per posting-rate measurement, deleted after
constexpr int LedgerYearLines = 20000;        // of one bank and of one expense head, in StatementYear
const QDate StatementYear(2020, 1, 1);
constexpr int StatementBank = 9001;
constexpr int StatementHead = 9002;

using bench::havePostgres;
using bench::postgres;

QString dataFolder() {
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../bench-data");
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

void say(const QString &text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
}

// The titles the load posts to: the fixed ones and sixteen more, and for every pair kind
// (0..99) its debit and credit title. 80 kinds of 100 touch cash, so 8,000,000 lines are cash lines.
void declareLoadTables(db::Connection &c) {
    db::Schema s;
    s.table("BenchLoad").column("Version", db::Type::Integer).column("Lines", db::Type::BigInt);
    s.table("BenchDays").column("N", db::Type::Integer).notNull().column("D", db::Type::Date).primaryKey({"N"});
    s.table("BenchKinds").column("K", db::Type::Integer).notNull().column("Dr", db::Type::Integer).column("Cr", db::Type::Integer).primaryKey({"K"});
    s.table("BenchSides").column("Side", db::Type::Integer);
    db::applySchema(c, s);
    db::Transaction tx(c);
    for (int i = 0; i < 16; ++i)
        c.execute("insert into AccTitles (AccTID, AccHID, account_title, account_type, isFix) values (?, ?, ?, '.', 0)",
                  {200 + i, i < 8 ? frame::RevenueHead : frame::ExpensesHead, QStringLiteral("Bench title %1").arg(200 + i)});
    for (int n = 0; n < Days; ++n) c.execute("insert into BenchDays (N, D) values (?, ?)", {n, FirstDay.addDays(n)});
    const QList<int> revenue{frame::SalesAccount, frame::LabTestsAccount, frame::DoctorFeeHead, frame::OtherChargesHead, frame::XRayAccount,
                             frame::SpecialDiagnosticsAccount, frame::MedicalServicesAccount, frame::PatientAdvanceAccount,
                             frame::ReceivableAccount, frame::RoomChargesHead, 200, 201, 202, 203, 204, 205, 206, 207};
    const QList<int> spending{frame::PurchasesAccount, frame::PayableAccount, frame::SalaryPayableAccount, frame::StaffAdvanceAccount,
                              frame::BankAccount, 208, 209, 210, 211, 212};
    const QList<QPair<int, int>> others{{frame::PurchasesAccount, frame::PayableAccount},   {frame::SalaryExpenseAccount, frame::SalaryPayableAccount},
                                        {frame::ReceivableAccount, frame::MedicalServicesAccount}, {frame::BankAccount, frame::GeneralChargesAccount},
                                        {213, frame::SurgeryChargesAccount},                 {214, frame::GyneaChargesAccount},
                                        {215, frame::TreatmentServicesAccount},              {frame::PayableAccount, frame::BankAccount}};
    for (int k = 0; k < 100; ++k) {
        QPair<int, int> pair;
        if (k < 65) pair = {frame::CashAccount, revenue[k % revenue.size()]};
        else if (k < 80) pair = {spending[k % spending.size()], frame::CashAccount};
        else pair = others[k % others.size()];
        c.execute("insert into BenchKinds (K, Dr, Cr) values (?, ?, ?)", {k, pair.first, pair.second});
    }
    c.execute("insert into BenchSides (Side) values (0)");
    c.execute("insert into BenchSides (Side) values (1)");
    tx.commit();
}

void dropTriggers(db::Connection &c) {
    for (const char *name : {"AccDayTotals_ins", "AccDayTotals_upd", "AccDayTotals_del", "AccDayTotals_truncate"})
        c.executeDirect(c.backend() == db::Backend::Sqlite ? QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(name))
                                                           : QStringLiteral("DROP TRIGGER IF EXISTS %1 ON AccTransactions").arg(QLatin1String(name)));
}

void dropJournalIndexesAndTriggers(db::Connection &c) {
    const db::Schema schema = frame::Modules::instance().schema();
    for (const db::IndexDef &i : schema.findTable("AccTransactions")->indexes)
        c.executeDirect(QStringLiteral("DROP INDEX IF EXISTS ix_AccTransactions_%1").arg(i.columns.join(u'_')));
    dropTriggers(c);
}

// The daily-totals triggers as the schema declares them, created again without their catch-up
// (the totals are right: nothing was written while they were away).
void restoreTriggers(db::Connection &c) {
    const db::Schema schema = frame::Modules::instance().schema();
    for (const db::TriggerDef &t : schema.triggerSets())
        for (const QString &sql : t.declare(c.backend()).create) c.executeDirect(sql);
    c.clearStatementCache();
}

// Pairs [first, first + count): dates in posting order over ten years, amounts 1.00 to 5,000.99.
void insertPairs(db::Connection &c, qint64 first, int count) {
    const QString sql = QStringLiteral(
        "with recursive n(i) as (select CAST(? AS BIGINT) union all select i + 1 from n where i + 1 < ?) "
        "insert into AccTransactions (Acc_pID, AccTID, RefID, PerID, RNDT, LOC, TrDate, TrTime, Description, DR, CR, RSNO, UID, PRNo, SnID, "
        "TmpRNDT, CSum, LabNo, InvNo) "
        "select 1, case when s.Side = 0 then k.Dr else k.Cr end, case when s.Side = 0 then k.Cr else k.Dr end, n.i % 5000, 'B' || n.i, "
        "k.K % 20, d.D, ?, 'bench line', "
        "case when s.Side = 0 then (100 + (n.i * 7919) % 500000) / 100.0 else 0 end, "
        "case when s.Side = 1 then (100 + (n.i * 7919) % 500000) / 100.0 else 0 end, 0, 1, '00', n.i / 500, '..', 0, 0, 0 "
        "from n inner join BenchDays d on d.N = n.i * %1 / %2 inner join BenchKinds k on k.K = (n.i * 37 + n.i / 101) % 100 "
        "cross join BenchSides s order by n.i, s.Side")
                            .arg(Days)
                            .arg(Pairs);
    db::Transaction tx(c);
    c.execute(sql, {first, first + count, QTime(12, 0)});
    tx.commit();
}

// Items I0000..I1999 with five batches each; the busy item BUSY with twenty batches and
// 40,000 movement lines; a million more lines spread over the other items.
void insertStock(db::Connection &c) {
    db::Transaction tx(c);
    c.execute("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < ?) "
              "insert into Stock (Code, Name, OpQty, OpBonus) select 'I' || n.i, 'Item', 10, 0 from n",
              {Items});
    c.execute("insert into Stock (Code, Name, OpQty, OpBonus) values ('BUSY', 'Busy item', 100, 5)");
    c.execute("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < ?) "
              "insert into BatchExpiry (SNO, Code, Batch, OpQty, OpBon) select n.i % 5 + 1, 'I' || (n.i / 5), 'B' || (n.i % 5), 2, 0 from n",
              {Items * 5});
    c.execute("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < 20) "
              "insert into BatchExpiry (SNO, Code, Batch, OpQty, OpBon) select n.i + 1, 'BUSY', 'B' || n.i, 5, 0 from n");
    // Per table: the busy item's share of its 40,000 lines, then the others' share of the million.
    struct Movement {
        const char *insert;
        int busy;
    };
    const Movement movements[] = {
        {"insert into Purchase (sno, CODE, Batch, Qty, Bon, Crd) select n.i % 50, %1, 'B' || (n.i % %2), 1 + n.i % 9, n.i % 2, n.i / 50 + %3 from n", 16000},
        {"insert into PReturn (sno, CODE, Batch, Qty, Bon, Crd) select n.i % 50, %1, 'B' || (n.i % %2), 1, 0, n.i / 50 + %3 from n", 4000},
        {"insert into IssueDet (sno, Code, Batch, Qty, IssNo) select n.i % 50, %1, 'B' || (n.i % %2), 1 + n.i % 4, n.i / 50 + %3 from n", 16000},
        {"insert into IssRetDet (sno, Code, Batch, Qty, IRNo) select n.i % 50, %1, 'B' || (n.i % %2), 1, n.i / 50 + %3 from n", 4000},
    };
    for (const Movement &m : movements) {
        const QString n = QStringLiteral("with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < ?) ");
        // The busy item's vouchers first, the others' numbered after them.
        c.execute(n + QString::fromLatin1(m.insert).arg(QStringLiteral("'BUSY'")).arg(20).arg(0), {m.busy});
        c.execute(n + QString::fromLatin1(m.insert).arg(QStringLiteral("'I' || (n.i % %1)").arg(Items)).arg(5).arg(1000000),
                  {OtherMovementLines * m.busy / BusyItemLines});
    }
    tx.commit();
}

// One bank's and one expense head's year: 20,000 lines each, among the load's other lines of
// the bank title and of the expense location.
void insertLedgerYears(db::Connection &c) {
    db::Transaction tx(c);
    c.execute("insert into Bank (BSNO, Name, AccNo, ByName, Contact) values (?, 'Bench bank', '1', '.', '.')", {StatementBank});
    c.execute("insert into ExpHead (EHD, HName) values (?, 'Bench head')", {StatementHead});
    const QString sql = QStringLiteral(
        "with recursive n(i) as (select 0 union all select i + 1 from n where i + 1 < ?) "
        "insert into AccTransactions (Acc_pID, AccTID, RefID, PerID, RNDT, LOC, TrDate, TrTime, Description, DR, CR, RSNO, UID, PRNo, SnID, "
        "TmpRNDT, CSum, LabNo, InvNo) "
        "select 1, ?, 0, ?, ? || n.i, ?, d.D, ?, 'bench ledger line', "
        "case when n.i % 3 = 0 then 0 else (100 + (n.i * 7919) % 500000) / 100.0 end, "
        "case when n.i % 3 = 0 then (100 + (n.i * 7919) % 300000) / 100.0 else 0 end, 0, 1, '00', 1, '..', 0, 0, 0 "
        "from n inner join BenchDays d on d.N = ? + n.i * 365 / ?");
    const int firstDay = int(FirstDay.daysTo(StatementYear));
    c.execute(sql, {LedgerYearLines, frame::BankAccount, StatementBank, QStringLiteral("BY"), frame::Loc::BankLedger, QTime(11, 0), firstDay,
                    LedgerYearLines});
    c.execute(sql, {LedgerYearLines, 208, StatementHead, QStringLiteral("EY"), frame::Loc::ExpensesLedger, QTime(11, 0), firstDay,
                    LedgerYearLines});
    tx.commit();
}

// The desk users whose names the listings show: the load's lines are user 1's.
void addUsers(db::Connection &c) {
    if (c.scalar("select count(*) from Users").toInt() >= 20) return;
    db::Transaction tx(c);
    for (int uid = 1; uid <= 20; ++uid)
        if (c.scalar("select count(*) from Users where UID = ?", {uid}).toInt() == 0)
            c.execute("insert into Users (UID, Name, Act) values (?, ?, 1)", {uid, QStringLiteral("Desk user %1").arg(uid)});
    tx.commit();
    c.executeDirect(QStringLiteral("ANALYZE Users"));
}

bool loaded(db::Connection &c) {
    try {
        db::Result r = c.query("select Version, Lines from BenchLoad");
        return r.next() && r.value(0).toInt() == LoadVersion && r.value(1).toLongLong() == 2 * Pairs + 2 * LedgerYearLines;
    } catch (const db::Error &) {
        return false;
    }
}

void load(db::Connection &c) {
    QElapsedTimer timer;
    timer.start();
    frame::createOrUpgradeDatabase(c);
    declareLoadTables(c);
    dropJournalIndexesAndTriggers(c);
    // More memory for the sorts that build the indexes at the end.
    c.executeDirect(c.backend() == db::Backend::Postgres ? QStringLiteral("SET maintenance_work_mem = '2GB'")
                                                         : QStringLiteral("PRAGMA cache_size = -2000000"));
    for (qint64 first = 0; first < Pairs; first += ChunkPairs) {
        insertPairs(c, first, ChunkPairs);
        say(QStringLiteral("  %1 of %2 journal lines (%3 s)").arg(2 * (first + ChunkPairs)).arg(2 * Pairs).arg(timer.elapsed() / 1000));
    }
    insertStock(c);
    insertLedgerYears(c);
    say(QStringLiteral("  stock documents (%1 s); indexes, triggers and daily totals...").arg(timer.elapsed() / 1000));
    // The schema runner puts back what was dropped: the indexes, and the triggers with their catch-up.
    frame::createOrUpgradeDatabase(c);
    c.executeDirect(c.backend() == db::Backend::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
    const qint64 lines = c.scalar("select count(*) from AccTransactions").toLongLong();
    c.execute("insert into BenchLoad (Version, Lines) values (?, ?)", {LoadVersion, lines});
    say(QStringLiteral("  loaded in %1 s").arg(timer.elapsed() / 1000));
}

// Opens the kept load of the backend, generating it when it is missing or out of date.
bool open(db::Backend backend, benchmark::State &state) {
    static db::Backend current = db::Backend::Sqlite;
    static bool isOpen = false;
    db::Connection &c = db::mainConnection();
    if (isOpen && current == backend && c.isOpen()) return true;
    if (backend == db::Backend::Postgres && !havePostgres()) {
        state.SkipWithError("no PostgreSQL server configured");
        return false;
    }
    testsupport::registerAllModules();
    c.close();
    const QString name = QStringLiteral("wk_bench_ledger_%1").arg(2 * Pairs);
    if (backend == db::Backend::Sqlite) {
        db::ConnectionSettings s;
        s.sqliteFile = dataFolder() + u'/' + name + QStringLiteral(".sqlite");
        c.open(s);
        if (!loaded(c)) {
            c.close();
            for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) QFile::remove(s.sqliteFile + suffix);
            c.open(s);
            say(QStringLiteral("Generating the SQLite load in %1").arg(s.sqliteFile));
            load(c);
        }
    } else {
        bool exists = false;
        {
            db::Connection admin(QStringLiteral("bench-admin"));
            admin.open(postgres(QStringLiteral("postgres")));
            exists = admin.scalar("select count(*) from pg_database where datname = ?", {name}).toInt() > 0;
        }
        if (exists) {
            c.open(postgres(name));
            if (!loaded(c)) {
                c.close();
                exists = false;
            }
        }
        if (!exists) {
            {
                db::Connection admin(QStringLiteral("bench-admin"));
                admin.open(postgres(QStringLiteral("postgres")));
                admin.executeDirect(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
                admin.executeDirect(QStringLiteral("CREATE DATABASE %1").arg(name));
            }
            c.open(postgres(name));
            say(QStringLiteral("Generating the PostgreSQL load in database %1").arg(name));
            load(c);
        }
    }
    frame::session().computerName = QStringLiteral("BENCH");
    frame::session().userId = 1;
    // A kept load gets the indexes and triggers of this build.
    frame::createOrUpgradeDatabase(c);
    dropTriggers(c);
    restoreTriggers(c);
    addUsers(c);
    current = backend;
    isOpen = true;
    return true;
}

db::Backend backendOf(const benchmark::State &state) { return db::Backend(state.range(0)); }

template <typename Run>
void timed(benchmark::State &state, Run run) {
    double worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        worst = std::max(worst, elapsed.count());
    }
    state.counters["worst_ms"] = worst * 1000;
}

// The cash title's balance before a day in the middle of a month, a different month each time.
void BM_CashOpeningBalance(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    int month = 0;
    timed(state, [&] {
        const QDate day = FirstDay.addMonths(month++ % 119).addDays(14);
        benchmark::DoNotOptimize(accounts::openingBalance(frame::CashAccount, day));
    });
}

// Any title, any day.
void BM_AnyTitleOpeningBalance(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    static const QList<int> titles{frame::CashAccount, frame::SalesAccount, frame::PurchasesAccount, frame::BankAccount,
                                   frame::PayableAccount, frame::LabTestsAccount, 207, 215};
    int i = 0;
    timed(state, [&] {
        const QDate day = FirstDay.addDays((i * 97) % Days);
        benchmark::DoNotOptimize(accounts::openingBalance(titles[i % titles.size()], day));
        ++i;
    });
}

// A year of the cash title's ledger, its first 1,000 lines read.
void BM_CashLedgerYear(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    int year = 0;
    timed(state, [&] {
        const QDate from(2016 + year++ % 9, 1, 1);
        db::Result r = db::mainConnection().query(accounts::titleLedger(frame::CashAccount, from, from.addYears(1).addDays(-1), 1000));
        int rows = 0;
        while (r.next()) ++rows;
        if (rows != 1000) state.SkipWithError("the ledger did not give 1,000 lines");
    });
}

// A trial balance over a year that starts and ends mid-month.
void BM_TrialBalance(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    timed(state, [&] {
        db::Result r = db::mainConnection().query(accounts::trialBalance(QDate(2019, 3, 16), QDate(2020, 2, 14)));
        int rows = 0;
        while (r.next()) ++rows;
        if (rows < 30) state.SkipWithError("the trial balance lists too few titles");
    });
}

void BM_BalSheet(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    timed(state, [] { accounts::BalSheet(); });
}

frame::TransactionPair pairNo(int i) { return bench::cashSalePair(i, u'P', QDate(2024, 12, 1), 30, 0); }

// Pairs posted into the loaded journal as desks post them, each in its own save, then deleted
// again so that the load stays as it is. Without triggers: dropped for the run, back after it.
template <typename Write>
void postingRate(benchmark::State &state, bool withTriggers, Write write) {
    if (!open(backendOf(state), state)) return;
    db::Connection &c = db::mainConnection();
    QList<frame::TransactionPair> pairs;
    for (int i = 0; i < PostedPairs; ++i) pairs.append(pairNo(i));
    for (auto _ : state) {
        if (!withTriggers) dropTriggers(c);
        c.clearStatementCache();
        const auto start = std::chrono::steady_clock::now();
        for (const frame::TransactionPair &p : pairs) {
            db::Transaction save(c);
            write(c, p);
            save.commit();
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        state.counters["pairs_per_s"] = PostedPairs / elapsed.count();
        state.PauseTiming();
        {
            db::Transaction tx(c);
            c.execute("delete from AccTransactions where RNDT like 'P%'");
            tx.commit();
        }
        if (!withTriggers) restoreTriggers(c);
        state.ResumeTiming();
    }
    c.clearStatementCache();
}

void bareInsert(db::Connection &c, const frame::TransactionPair &pair) {
    static const QString sql = QStringLiteral(
        "insert into AccTransactions (AccTID, TmpRNDT, Acc_pID, RefID, PerID, RNDT, LOC, TrDate, TrTime, Description, DR, CR, RSNO, UID, "
        "PRNo, SnID, CSum, LabNo, InvNo) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    for (const frame::TransactionParams *p : {&pair.debit, &pair.credit})
        c.execute(sql, {p->AccTD, p->TmpRND, p->AccPr, p->Ref, QVariant::fromValue<qlonglong>(p->PrD), p->RND, p->LC, p->TrD, p->TrTm, p->Dsc,
                        p->DrM.toVariant(), p->CrM.toVariant(), p->RSN, p->UD, p->PRN, p->SND, p->CSm.toVariant(), p->LbN, p->Inv});
}

void postPair(db::Connection &c, const frame::TransactionPair &p) { frame::AddTransactions(p, c); }

void BM_PostPairsWithTriggers(benchmark::State &state) { postingRate(state, true, postPair); }

// The same rows inserted bare, without the posting layer and without the triggers: the rate
// the posting with its triggers is measured against.
void BM_BareInsertsWithoutTriggers(benchmark::State &state) { postingRate(state, false, bareInsert); }

// A ten-line voucher typed on the bank ledger, posted in one save; the lines stay.
void BM_TenLineVoucher(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    frame::VoucherLines lines;
    for (int i = 0; i < 5; ++i) {
        lines.append({frame::BankAccount, {}, StatementBank, QStringLiteral("Deposit %1").arg(i), db::Money::fromCents(10000 + i), {}});
        lines.append({frame::CashAccount, {}, 0, QStringLiteral("Against deposit %1").arg(i), {}, db::Money::fromCents(10000 + i)});
    }
    timed(state, [&] { benchmark::DoNotOptimize(frame::postVoucher(lines, {.location = frame::Loc::BankLedger})); });
}

// A party's statement for a year as its tab shows and prints it: the list, its totals, the
// running balance written by QryDes and the report's read of it.
void statementYear(benchmark::State &state, const accounts::PartyLedgerStore &store, qint64 party) {
    if (!open(backendOf(state), state)) return;
    const accounts::StatementQuery query{StatementYear, StatementYear.addYears(1).addDays(-1), party, QStringLiteral("bench")};
    double listMs = 0, totalsMs = 0, qryDesMs = 0, readMs = 0;
    timed(state, [&] {
        int listed = 0, printed = 0;
        QElapsedTimer part;
        part.start();
        {
            db::Result list = db::mainConnection().query(store.statementList(query));
            while (list.next()) ++listed;
        }
        listMs += part.nsecsElapsed() / 1e6;
        part.restart();
        benchmark::DoNotOptimize(store.statementTotals(query));
        totalsMs += part.nsecsElapsed() / 1e6;
        part.restart();
        const reports::ReportRequest report = store.statementReport(query, QDate(2021, 1, 5));
        qryDesMs += part.nsecsElapsed() / 1e6;
        part.restart();
        db::Result rows = db::mainConnection().query(report.statement);
        while (rows.next()) ++printed;
        readMs += part.nsecsElapsed() / 1e6;
        if (listed != LedgerYearLines || printed != LedgerYearLines) state.SkipWithError("the statement does not hold the party's year");
    });
    // Where the time goes: the list, its totals, QryDes and the report's read.
    const double runs = double(state.iterations());
    state.counters["list_ms"] = listMs / runs;
    state.counters["totals_ms"] = totalsMs / runs;
    state.counters["qrydes_ms"] = qryDesMs / runs;
    state.counters["read_ms"] = readMs / runs;
}

void BM_BankStatementYear(benchmark::State &state) { statementYear(state, accounts::BankStore(), StatementBank); }
void BM_ExpenseStatementYear(benchmark::State &state) { statementYear(state, accounts::ExpenseHeadStore(), StatementHead); }

void BM_RecalcBusyItem(benchmark::State &state) {
    if (!open(backendOf(state), state)) return;
    timed(state, [&] {
        db::Transaction tx;
        benchmark::DoNotOptimize(frame::RecalcStockQty(QStringLiteral("BUSY")));
        // Rolled back: the load keeps its figures.
    });
}

}  // namespace

#define LEDGER_BENCH(fn, iterations) \
    BENCHMARK(fn)->Arg(int(db::Backend::Sqlite))->Arg(int(db::Backend::Postgres))->Iterations(iterations)->UseManualTime()->Unit(benchmark::kMillisecond)

LEDGER_BENCH(BM_CashOpeningBalance, 100);
LEDGER_BENCH(BM_AnyTitleOpeningBalance, 200);
LEDGER_BENCH(BM_CashLedgerYear, 20);
LEDGER_BENCH(BM_TrialBalance, 10);
LEDGER_BENCH(BM_BalSheet, 10);
LEDGER_BENCH(BM_BareInsertsWithoutTriggers, 3);
LEDGER_BENCH(BM_TenLineVoucher, 50);
LEDGER_BENCH(BM_BankStatementYear, 10);
LEDGER_BENCH(BM_ExpenseStatementYear, 10);
LEDGER_BENCH(BM_PostPairsWithTriggers, 3);
LEDGER_BENCH(BM_RecalcBusyItem, 100);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    db::mainConnection().close();
    return 0;
}
