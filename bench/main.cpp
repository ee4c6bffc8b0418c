/// Runs the benchmarks and prints their figures. The exit status is 1 when a target is missed.
#include <cstdlib>
#include <string_view>

#include "figures.h"
#include "platform/log.h"
#include "platform/window_bench.h"

namespace {

/// Keeps standard output for the table: progress and failures go to standard error.
class ProgressReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            fmt::print(stderr, "{}: {}\n", run.benchmark_name(),
                       run.error_occurred ? run.error_message : "done");
            anyFailed |= run.error_occurred;
        }
    }

    bool anyFailed = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == bench::WINDOWED_GAME_OPTION)
        return bench::RunWindowedGame(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    platform::RedirectLog([](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Error) fmt::print(stderr, "{}\n", line);
    });

    ProgressReporter progress;
    benchmark::RunSpecifiedBenchmarks(&progress);
    benchmark::Shutdown();
    return bench::PrintFigures() && !progress.anyFailed ? EXIT_SUCCESS : EXIT_FAILURE;
}
