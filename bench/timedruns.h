#pragma once
// The figures the plain benchmarks print: the best and the mean of a number of runs.
//
//   const bench::RunTimes t = bench::timeRuns(50, [&] { return recountMs(store); });   // a run times itself
//   const double best = bench::bestMs(15, [&] { store.close(...); });                   // a run timed whole
#include <QElapsedTimer>
#include <algorithm>

namespace bench {

struct RunTimes {
    double best = 0;
    double mean = 0;
};

// `runs` runs of `timedMs`, which gives the milliseconds of its own run.
template <typename F>
RunTimes timeRuns(int runs, F &&timedMs) {
    double best = 1e300, total = 0;
    for (int i = 0; i < runs; ++i) {
        const double ms = timedMs();
        best = std::min(best, ms);
        total += ms;
    }
    return {best, runs > 0 ? total / runs : 0};
}

// The best of `runs` runs of `work`, each timed whole, in milliseconds.
template <typename F>
double bestMs(int runs, F &&work) {
    return timeRuns(runs, [&] {
               QElapsedTimer t;
               t.start();
               work();
               return t.nsecsElapsed() / 1e6;
           })
        .best;
}

}  // namespace bench
