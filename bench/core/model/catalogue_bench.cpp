#include <algorithm>
#include <limits>

#include "core/model/catalogue.h"
#include "core/prelude.h"
#include "figures.h"
#include "large_catalogue.h"
#include "platform/headless/headless_device.h"
#include "support/temp_folder.h"

namespace quillory {
namespace {

/// Into fresh memory, as at launch. A small catalogue would otherwise reuse the pages of the run before it.
double MillisecondsToRead(const std::string& text) {
    bench::GiveBackFreedMemory();
    CataloguePtr catalogue;
    return bench::CpuMilliseconds([&] { catalogue = std::make_shared<QLMetaDataModel>(text); });
}

/// The two sizes take turns and each keeps its best time, so that a busy machine does not skew the ratio.
void ReadCatalogue(benchmark::State& state) {
    const support::TempFolder folder;
    const platform::HeadlessDevice device({.dataFolder = folder.Path()});
    const std::string tenth = bench::LargeCatalogue(bench::CATALOGUE_PACKS / 10),
                      whole = bench::LargeCatalogue();

    double tenthTime = std::numeric_limits<double>::max(), wholeTime = tenthTime;
    for ([[maybe_unused]] auto run : state) {
        tenthTime = std::min(tenthTime, MillisecondsToRead(tenth));
        wholeTime = std::min(wholeTime, MillisecondsToRead(whole));
    }
    bench::Report({"Catalogue: read 1,000 packs of 30 pictures (best CPU time)", wholeTime, "ms", 300});
    bench::Report({"Catalogue: 1,000 packs against 100", wholeTime / tenthTime, "x", 12});
}
BENCHMARK(ReadCatalogue)->Iterations(15);

}  // namespace
}  // namespace quillory
