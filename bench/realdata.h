#pragma once
// A hospital's ten years (2017-2026) as the desks meet it, one generator for both backends:
// 1,000,000 patients with common names (one in twenty starts with "Ali"), 3,000,000 visits,
// 6,000,000 patient-ledger lines, 10,000 items of which a fifth make most of the 5,000,000 sale
// lines (the busiest 40,000), 1,000,000 sale invoices. WELKARA_BENCH_SCALE (for instance 0.1)
// builds a fraction of every count for a trial.
//
//   if (!realdata::open(db::Backend::Postgres, state)) return;   // the main connection, loaded
//
// The load is built once with set-based inserts (indexes and triggers made after it) and kept:
// the SQLite file in build/bench-data, the PostgreSQL database on the server scripts/bench keeps
// in build/bench-data/pg. A later run opens it at once. Other generators add their own tables'
// rows to the same database through extra loads (realdata::Load), each kept under its own mark.
#include <QDate>
#include <QString>
#include <functional>

#include "platform/db/connection.h"

namespace benchmark {
class State;
}

namespace realdata {

struct Size {
    qint64 patients = 1000000;
    qint64 visits = 3000000;       // a multiple of 120: the same number every month
    qint64 invoices = 1000000;
    qint64 saleLines = 5000000;    // five lines an invoice
    int items = 10000;
    int busyItemLines = 40000;     // of the busiest item, the first one (code M00000)
    // The counts times WELKARA_BENCH_SCALE (1 when unset).
    static Size fromEnvironment();
    QString tag() const;           // names the kept database: its patients
};

inline const QDate FirstDay{2017, 1, 1};
inline constexpr int Days = 3652;     // 2017-01-01 .. 2026-12-31
inline constexpr int Months = 120;
inline constexpr int FirstNames = 20;  // the first name of patient n is name n % 20; 0 is "Ali"

// The patient number of the busiest item's code, a common name start, and other facts the
// benchmarks look things up by.
QString busyItemCode();
inline const QString CommonNameStart = QStringLiteral("Ali");

// A further load kept in the same database: `build` runs once on a database holding the base
// load (indexes of the tables it fills may be dropped and are made again by the schema run after
// it), recorded under `mark` and `version`.
struct Load {
    QString mark;
    int version = 1;
    std::function<void(db::Connection &, const Size &)> build;
};

// Opens the kept load of the backend as the main connection, building what is missing or
// stale: the base load and then each extra load. False (the benchmark skipped with the reason)
// when the backend is not available.
bool open(db::Backend backend, benchmark::State &state, const QList<Load> &extra = {});
bool open(db::Backend backend, QString *why, const QList<Load> &extra = {});

// Helpers for generators. The numbers 0..count-1 as rows of column n (bind count).
QString series(db::Backend backend);
// The decimal text of an integer expression, padded with zeros to `width` digits.
QString padded(db::Backend backend, const QString &expression, int width);
// Drops the secondary indexes of the tables (the schema run makes them again) and, on the
// journal, its triggers are left to the caller.
void dropIndexes(db::Connection &c, const QStringList &tables);
// Lines on stderr while a load is built.
void say(const QString &text);
// One statement of a load in its own transaction, said with its time.
void step(db::Connection &c, const QString &what, const QString &sql, const QVariantList &params = {});

}  // namespace realdata
