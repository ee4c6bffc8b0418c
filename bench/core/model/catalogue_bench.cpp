#include <malloc.h>

#include <algorithm>
#include <limits>

#include "core/model/catalogue.h"
#include "core/model/json.h"
#include "core/prelude.h"
#include "figures.h"
#include "platform/headless/headless_device.h"
#include "support/temp_folder.h"

namespace quillory {
namespace {

constexpr int PACKS = 1000;
constexpr int PACKS_A_CATEGORY = 50;
constexpr int PICTURES_A_PACK = 30;
constexpr int TAGS_A_PICTURE = 10;

JsonNode ArrayOf(int count, auto makeItem) {
    JsonNode array = JsonNode::Array();
    for (int index = 0; index < count; ++index) array.Add(makeItem(index));
    return array;
}

JsonNode Tag(int number) {
    return fmt::format("keyword{}", number);
}

JsonNode Picture(int number) {
    return JsonNode::Object({{"imageId", number},
                             {"originalImageId", number},
                             {"title", fmt::format("Harbour at dawn {}", number)},
                             {"caption", "Fishing boats wait for the tide."},
                             {"source", "The harbour album"},
                             {"credits", "A. Photographer, CC BY-SA 4.0"},
                             {"creditURL", "https://example.org/harbour"},
                             {"availableDate", "07/04/2024 00:00:00"},
                             {"copyRightDisplay", true},
                             {"premiumSubCatId", "pack0"},
                             {"tags", ArrayOf(TAGS_A_PICTURE, Tag)}});
}

JsonNode Pack(int number) {
    return JsonNode::Object({{"objectId", fmt::format("pack{}", number)},
                             {"subCatname", fmt::format("Harbours{}", number)},
                             {"subCatDisplayName", "Harbours of the north"},
                             {"sortOrder", number},
                             {"publishStatus", "Live"},
                             {"directoryURL", fmt::format("Packs/Harbours{}", number)},
                             {"imagesData", ArrayOf(PICTURES_A_PACK, Picture)},
                             {"tags", ArrayOf(TAGS_A_PICTURE, Tag)}});
}

JsonNode Category(int number) {
    const auto pack = [=](int index) { return Pack(number * PACKS_A_CATEGORY + index); };
    return JsonNode::Object({{"objectId", number}, {"subcategories", ArrayOf(PACKS_A_CATEGORY, pack)}});
}

std::string CatalogueText(int packs) {
    return JsonNode::Object({{"Categories", ArrayOf(packs / PACKS_A_CATEGORY, Category)}}).ToString();
}

/// Into fresh memory, as at launch. A small catalogue would otherwise reuse the pages of the run before it.
double MillisecondsToRead(const std::string& text) {
    malloc_trim(0);
    CataloguePtr catalogue;
    return bench::Milliseconds([&] { catalogue = std::make_shared<QLMetaDataModel>(text); });
}

/// The two sizes take turns and each keeps its best time, so that a busy machine does not skew the ratio.
void ReadCatalogue(benchmark::State& state) {
    const support::TempFolder folder;
    const platform::HeadlessDevice device({.dataFolder = folder.Path()});
    const std::string tenth = CatalogueText(PACKS / 10), whole = CatalogueText(PACKS);

    double tenthTime = std::numeric_limits<double>::max(), wholeTime = tenthTime;
    for ([[maybe_unused]] auto run : state) {
        tenthTime = std::min(tenthTime, MillisecondsToRead(tenth));
        wholeTime = std::min(wholeTime, MillisecondsToRead(whole));
    }
    bench::Report({"Catalogue: read 1,000 packs of 30 pictures", wholeTime, "ms", 300});
    bench::Report({"Catalogue: 1,000 packs against 100", wholeTime / tenthTime, "x", 12});
}
BENCHMARK(ReadCatalogue)->Iterations(15);

}  // namespace
}  // namespace quillory
