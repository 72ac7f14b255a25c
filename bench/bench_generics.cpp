// The generics screen's item search on a pharmacy's 100,000 items: each keystroke of a name
// typed into the search lists at most 500 items whose name holds it (target at most 50 ms a
// keystroke), on the embedded database and, when WELKARA_TEST_PGHOST/PGPORT are set, on
// PostgreSQL. The typed words run from common ("t", thousands of matches) to rare (one item).
//
//   bench_generics                          SQLite only
//   . /tmp/wkpg/env.sh; bench_generics      also PostgreSQL
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "benchdb.h"
#include "platform/db/connection.h"
#include "platform/db/transaction.h"
#include "sales/genericnamestore.h"
#include "support/allmodules.h"
#include "support/testdb.h"

namespace {

constexpr int Items = 100000;
constexpr int Generics = 2000;

db::Connection &conn() { return db::mainConnection(); }

const char *const Words[] = {"Paracetamol", "Amoxicillin", "Ibuprofen", "Omeprazole", "Metformin", "Cetirizine", "Azithromycin",
                             "Diclofenac", "Ciprofloxacin", "Losartan", "Atorvastatin", "Salbutamol", "Ranitidine", "Insulin"};
const char *const Forms[] = {"Tablet", "Syrup", "Capsule", "Injection", "Drops", "Cream"};

// Items named as a pharmacy names them ("Paracetamol 500 Tablet 1234"), a fifth without a
// generic name, the rest spread over the generic names.
void generate(db::Backend backend) {
    testdb::fresh(backend);
    db::Transaction tx(conn());
    for (int g = 1; g <= Generics; ++g)
        conn().execute(QStringLiteral("insert into GenericNames (GID, GName) values (?, ?)"), {g, QStringLiteral("Generic %1").arg(g)});
    conn().execute(QStringLiteral("insert into Company (ID, Name) values (1, 'Bench Pharma')"));
    for (int i = 0; i < Items; ++i) {
        const QString name = QStringLiteral("%1 %2 %3 %4")
                                 .arg(QLatin1String(Words[i % std::size(Words)]))
                                 .arg(50 * (1 + i % 20))
                                 .arg(QLatin1String(Forms[(i / 7) % std::size(Forms)]))
                                 .arg(i);
        const QVariant gid = i % 5 == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(1 + i % Generics);
        conn().execute(QStringLiteral("insert into Stock (Code, Name, GID, cmp) values (?, ?, ?, 1)"),
                       {QStringLiteral("I%1").arg(i), name, gid});
    }
    tx.commit();
    if (backend == db::Backend::Postgres) conn().executeDirect(QStringLiteral("analyze"));
}

// One keystroke: the statement the screen runs, every row read as the grid reads them.
void keystrokes(benchmark::State &state, db::Backend backend, QStringList typed) {
    static std::optional<db::Backend> generated;
    if (generated != backend) {
        generate(backend);
        generated = backend;
    }
    qint64 rows = 0, strokes = 0;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        for (const QString &text : typed) {
            db::Result r = conn().query(sales::GenericNameStore::itemsOutside(7, sales::ItemSearchBy::Name, text));
            while (r.next()) {
                benchmark::DoNotOptimize(r.value(1));
                ++rows;
            }
            ++strokes;
        }
    }
    state.counters["ms/keystroke"] = strokes ? double(clock.nsecsElapsed()) / 1e6 / double(strokes) : 0;
    state.counters["rows/keystroke"] = strokes ? double(rows) / double(strokes) : 0;
}

void registerFor(db::Backend backend, const char *label) {
    const QList<QPair<const char *, QStringList>> searches{
        {"common", {"t", "ta", "tab", "tabl", "table", "tablet"}},
        {"word", {"o", "om", "ome", "omep", "omepr", "omepra", "omepraz", "omeprazo", "omeprazol", "omeprazole"}},
        {"rare", {"9", "99", "999", "9999", "99999"}},
        {"none", {"x", "xy", "xyz", "xyzw"}},
    };
    for (const auto &[name, typed] : searches)
        benchmark::RegisterBenchmark(QStringLiteral("ItemSearch/%1/%2").arg(QLatin1String(label), QLatin1String(name)).toUtf8().constData(),
                                     [backend, typed](benchmark::State &s) { keystrokes(s, backend, typed); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    testsupport::registerAllModules();
    registerFor(db::Backend::Sqlite, "sqlite");
    if (bench::havePostgres()) registerFor(db::Backend::Postgres, "postgres");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
