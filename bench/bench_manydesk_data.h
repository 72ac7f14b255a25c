#pragma once
// The data the many-desk run works on, kept between runs like the other realistic loads: the
// realistic base (bench/realdata.h) at a tenth (100,000 patients, 300,000 visits, 1,000 items),
// the realistic journal at 1,000,000 lines, and the stock the desks move: four main-store
// batches of every item, the sale counter's rows of every item and batch with plenty to sell,
// and an open reception session. Every stored stock figure equals its recount when built.
//
//   if (!manydesk::openData(db::Backend::Postgres, &why)) ...   // the coordinator, once
//   manydesk::StockCheck check = manydesk::checkStock();         // every figure against its recount
#include <QHash>
#include <QList>
#include <QString>

#include "platform/db/connection.h"

namespace manydesk {

inline constexpr qint64 JournalPairs = 500000;   // 1,000,000 journal lines
inline constexpr int Batches = 4;                 // B0..B3 of every item
inline constexpr int IssuePoint = 2;              // the store's other point besides the sale counter
inline constexpr int CounterPack = 10;            // units to a pack of every item at the sale counter

// Opens the kept data on the main connection, building what is missing (minutes, once). Sets
// the scale of the realistic base to a tenth unless WELKARA_BENCH_SCALE says otherwise.
bool openData(db::Backend backend, QString *why);

// A visit the pharmacy sells to: its patient and PR number.
struct Visit {
    qint64 pid = 0;
    QString prNo;
};
// The newest visits (at most `count`), for the counters to sell to.
QList<Visit> recentVisits(int count, db::Connection &c);
// Item codes, busiest first (the first fifth make most of the sales).
QStringList itemCodes(db::Connection &c);
// A master's names by key as its lists show them, from a statement reading the key and the name
// ("select Code, Name from Stock"): what a desk's screen shows beside the code it names.
QHash<QString, QString> namesByKey(const QString &sql, db::Connection &c);
// The open reception session (one is opened when none is).
int receptionSession(db::Connection &c);

// Stored stock figures that differ from their recount: main-store items and batches, and the
// items and batches of every point.
struct StockCheck {
    qint64 figures = 0;          // figures compared
    QStringList differing;       // "table code[/batch][@point]: stored x, recount y"
};
StockCheck checkStock(db::Connection &c);

}  // namespace manydesk
