#pragma once
// The journal of a hospital at ten years (2017-2026), shaped as a real one is rather than one
// block per party: 20,000,000 lines in 10,000,000 pairs whose number grows a fifth from the
// first year to the last; 300 suppliers on the payable title (about 87,000 payable lines in
// the busiest year, the busiest supplier with 50,000 lines spread over the ten years), forty
// expense heads (the busiest with about 18,000 lines in its busiest year, spread through it),
// five banks, and patients, revenue and cash lines for the rest. Built once per backend with
// set-based inserts (indexes, triggers and kept totals made after the lines) and kept: an
// SQLite file in build/bench-data, or the server's database of the same name.
//
//   if (!benchdata::openJournal(db::Backend::Postgres)) return;   // no server named
//   const qint64 lines = benchdata::headLines(benchdata::BusiestHead, benchdata::BusiestYear);
//
// WELKARA_BENCH_PAIRS builds a smaller journal of the same shape for a trial run.
#include <QDate>
#include <QString>

#include "platform/db/connection.h"
#include "realdata.h"

namespace benchdata {

inline const QDate JournalFirstDay(2017, 1, 1);
inline constexpr int JournalDays = 3652;   // 2017-01-01 to 2026-12-31
inline constexpr int BusiestYear = 2026;
inline constexpr int Suppliers = 300;      // SID 1..300
inline constexpr int BusiestSupplier = 1;
inline constexpr int ExpenseHeads = 40;    // EHD 1..40
inline constexpr int BusiestHead = 1;
inline constexpr int Banks = 5;            // BSNO 1..5
inline constexpr int BusiestBank = 1;
inline constexpr int DeskUsers = 20;       // UID 1..20 post the lines

// Pairs in the journal (10,000,000 unless WELKARA_BENCH_PAIRS says otherwise).
qint64 journalPairs();
// The kept database's name: an SQLite file name without its suffix, or the server's database.
QString journalName();
// Opens db::mainConnection() on the kept journal of the backend, building it when it is
// missing or of an older shape, with this build's schema applied. False (and a line saying
// why) when the backend is PostgreSQL and no server is named.
bool openJournal(db::Backend backend);

// The same journal, `pairs` pairs of it, as a further load of the realistic database
// (realdata::open), for a benchmark that needs the patients and the journal together.
realdata::Load journalLoad(qint64 pairs);

// Counts in the open journal, for the benchmarks' checks (not timed).
qint64 payableLines(qint64 supplier, int year = 0);     // year 0: all ten
qint64 headLines(qint64 head, int year);                 // the expenses ledger's lines naming the head
qint64 titleLines(int title, int year);

}  // namespace benchdata
