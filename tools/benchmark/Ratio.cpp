/*
 * Wraps a measurement as a benchmark of one iteration that reports its two figures, their ratio
 * and the limit as counters.
 */
#include "benchmark/Ratio.h"

namespace bench {

// The result is always true; it lets a call stand in a namespace-scope initialiser, which
// registers before main() runs.
bool measure(const char* name, double atMost, Ratio (*measurement)())
{
    const auto run = [atMost, measurement](benchmark::State& state) {
        Ratio ratio;
        while (state.KeepRunning())
            ratio = measurement();
        state.counters["work"] = ratio.work;
        state.counters["against"] = ratio.against;
        state.counters["ratio"] = ratio.work / ratio.against;
        state.counters["at_most"] = atMost;
        if (ratio.longestStall)
            state.counters["stall_ms"] = *ratio.longestStall;
        // A ratio equal to the limit passes. A miss changes the label only.
        state.SetLabel(ratio.work / ratio.against <= atMost ? "ok" : "MISSED");
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kSecond);
    return true;
}

} // namespace bench
