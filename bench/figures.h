/// What a benchmark reports: named figures beside their targets, which are printed as one table.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <string>

namespace bench {

struct Figure {
    std::string name;
    double value = 0;
    /// Such as "ms", "MB" or "x".
    std::string unit;
    /// The target; none for a figure that is only for information.
    std::optional<double> atMost;
};

/// A later figure of the same name replaces the earlier one, since a benchmark may be run several times.
void Report(Figure figure);

/// Prints the table, and answers whether every target was met.
bool PrintFigures();

/// The real time that `work` takes.
template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The processor time that `work` takes, on all threads together.
template <class Work>
double CpuMilliseconds(Work&& work) {
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// Comes before a benchmark of memory, so that what earlier ones have freed does not count as resident.
void GiveBackFreedMemory();
double ResidentMebibytes();
/// What the heap has handed out and not got back.
double AllocatedMebibytes();

/// Runs `work` as often as the benchmark wants, and answers the mean real time of one run.
template <class Work>
double MeanMilliseconds(benchmark::State& state, Work&& work) {
    const double total = Milliseconds([&] {
        for ([[maybe_unused]] auto run : state) work();
    });
    return total / static_cast<double>(state.iterations());
}

}  // namespace bench
