#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "core/model/json.h"
#include "figures.h"

namespace quillory {
namespace {

/// In the stored form: distinct keys, as a hostile or careless server might send in one pack.
std::string ObjectOfKeys(int count) {
    std::string text = "{";
    for (int key = 0; key < count; ++key)
        text += fmt::format("{}\"key{}\":\"{}\"", key ? ", " : "", key, key);
    return text + "}";
}

/// Into fresh memory, as at launch: the smaller text would otherwise reuse the pages of the run before it.
double MillisecondsToRead(const std::string& text) {
    bench::GiveBackFreedMemory();
    JsonNode document;
    const double time = bench::CpuMilliseconds([&] { document = JsonNode::ParseDocument(text); });
    benchmark::DoNotOptimize(document);
    return time;
}

/// The two sizes take turns and each keeps its best time, so that a busy machine does not skew the ratio.
void ReadLargeObject(benchmark::State& state) {
    const std::string tenth = ObjectOfKeys(10'000), whole = ObjectOfKeys(100'000);
    double tenthTime = std::numeric_limits<double>::max(), wholeTime = tenthTime;
    for ([[maybe_unused]] auto run : state) {
        tenthTime = std::min(tenthTime, MillisecondsToRead(tenth));
        wholeTime = std::min(wholeTime, MillisecondsToRead(whole));
    }
    bench::Report({"JSON: read one object of 100,000 keys (best CPU time)", wholeTime, "ms", std::nullopt});
    bench::Report({"JSON: one object of 100,000 keys against one of 10,000", wholeTime / tenthTime, "x", 15});
}
BENCHMARK(ReadLargeObject)->Iterations(15);

}  // namespace
}  // namespace quillory
