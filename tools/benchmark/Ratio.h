#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

namespace bench {

/// Adds up the time that the work handed to it takes.
class Stopwatch {
public:
    void time(auto&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        _total += std::chrono::steady_clock::now() - start;
        ++_laps;
    }

    [[nodiscard]] double milliseconds() const { return _total.count(); }
    [[nodiscard]] double millisecondsALap() const { return milliseconds() / _laps; }

private:
    std::chrono::duration<double, std::milli> _total{};
    int _laps = 0;
};

/// Two figures from the same run, so that the speed of the machine cancels out.
struct Ratio {
    double work = 0;
    double against = 0;
    std::optional<double> longestStall; ///< Of the event loop during the work, where it counts.
};

/// Registers a measurement, which is made once. Its figures are milliseconds or megabytes.
bool measure(const char* name, double atMost, Ratio (*measurement)());

} // namespace bench
