#pragma once
// What the benchmarks share: the PostgreSQL server scripts/bench (or scripts/test) hands over in
// WELKARA_TEST_PGHOST, WELKARA_TEST_PGPORT and WELKARA_TEST_PGUSER, and the journal pair a
// cash desk posts for a sale.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QTime>
#include <map>
#include <string>
#include <vector>

#include "frame/ledger/accountids.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/posting.h"
#include "platform/db/connection.h"
#include "support/testdb.h"

namespace bench {

inline bool havePostgres() { return !qEnvironmentVariable("WELKARA_TEST_PGHOST").isEmpty(); }

inline db::ConnectionSettings postgres(const QString &database) { return testdb::serverSettings(database); }

// The i-th pair of a desk's takings: a cash sale with the values a desk would pass, dated
// over `days` days from `firstDay`, `perSession` pairs to a cash session (0: all in session 1).
inline frame::TransactionPair cashSalePair(int i, QChar tokenPrefix, const QDate &firstDay, int days, int perSession) {
    frame::TransactionParams p;
    p.AccPr = 1;
    p.PrD = 1000 + i % 5000;
    p.RND = tokenPrefix + QStringLiteral("%1").arg(i, 19, 10, QChar(u'0'));
    p.LC = frame::Loc::Sale;
    p.TrD = firstDay.addDays(i % days);
    p.TrTm = QTime(8, 0).addSecs(i % 36000);
    p.Dsc = QStringLiteral("Cash Debited for Sale of goods Inv # %1").arg(i);
    p.RSN = int(p.PrD);
    p.UD = 1;
    p.SND = perSession > 0 ? 1 + i / perSession : 1;
    p.Inv = i + 1;
    p.PRN = firstDay.toString(QStringLiteral("yyyyMM")) + QStringLiteral("-%1").arg(i % 100000, 5, 10, QChar(u'0'));
    return frame::makePair(p, frame::CashAccount, frame::SalesAccount, db::Money::fromCents(100 + i % 900000));
}

// The console's report, keeping each run's time per iteration in milliseconds for a summary
// against the targets.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            if (!run.error_occurred) ms[run.benchmark_name()] = run.GetAdjustedRealTime() * 1000.0 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace bench
