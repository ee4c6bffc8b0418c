/*
 * Times the store's search and its recommendation list against an invented catalogue of 1,000
 * packs. StockTheDirector is handed to the player as its launch step and fills the director's
 * catalogue and user; both timed calls then work on that data. The keyword index is timed once
 * before the loop, while each run adds one search and one priority list to separate totals. The
 * reports give the means, and an empty result marks the benchmark as failed.
 */
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/json.h"
#include "core/model/user.h"
#include "figures.h"
#include "store/discovery/keyword_index.h"
#include "store/discovery/related_packs.h"
#include "store/discovery/search_controller.h"
#include "support/player.h"

namespace quillory {
namespace {

constexpr int PACKS = 1000;
constexpr int PICTURES_A_PACK = 30;
constexpr int TAGS = 10;
constexpr int OWNED_PACKS = 50;
constexpr int VOCABULARY = 8000;

/// As in real tags, a few words are everywhere and most are rare. All begin with "s", the worst query there
/// is.
std::string AnyWord() {
    // Each draw sets the upper bound of the next, so low ranks come up far more often than high
    // ones. The added 1 keeps a bound above zero when the inner draw is 0.
    const int rank = RandomRange(0, 1 + RandomRange(0, 1 + RandomRange(0, VOCABULARY)));
    return fmt::format("s{}word", rank);
}

JsonNode ArrayOf(int count, auto makeItem) {
    JsonNode array = JsonNode::Array();
    for (int index = 0; index < count; ++index) array.Add(makeItem(index));
    return array;
}

JsonNode Tags() {
    return ArrayOf(TAGS, [](int) { return AnyWord(); });
}

// The number becomes the objectId, so the packs run from 0 to 999.
JsonNode Pack(int number) {
    const std::string name = AnyWord() + " " + AnyWord();
    const auto picture = [](int) { return JsonNode::Object({{"tags", Tags()}}); };
    return JsonNode::Object({{"objectId", number},
                             {"subCatname", name},
                             {"subCatDisplayName", name},
                             {"publishStatus", "Live"},
                             {"tags", Tags()},
                             {"imagesData", ArrayOf(PICTURES_A_PACK, picture)}});
}

void StockTheDirector() {
    auto& director = CreateObject("GameDirector").Add<GameDirector>();
    const auto category = [](int) { return JsonNode::Object({{"subcategories", ArrayOf(PACKS, Pack)}}); };
    // The catalogue is built from its JSON text, with a single category that holds every pack.
    director.MetaDataModel = std::make_shared<QLMetaDataModel>(
        JsonNode::Object({{"Categories", ArrayOf(1, category)}}).ToString());
    director.UserModel = std::make_shared<QLUserModel>();
    // Marks packs 0 to 49 as owned, using the same numbers that Pack writes as objectId.
    for (int pack = 0; pack < OWNED_PACKS; ++pack)
        director.UserModel->userStateModel.AddSubcategoryToState(std::to_string(pack));
}

void Discovery(benchmark::State& state) {
    const support::Player player({.launch = StockTheDirector, .resultsAtOnce = true});
    const CataloguePtr catalogue = Director().MetaDataModel;
    const double preparing = bench::Milliseconds([&] { KeywordIndex::Of(catalogue); });
    const auto search = [&] {
        // Turning the result into a pack list is inside the timed part as well.
        const PackList found =
            QLSearchController::SearchAllSubcategories(Utility::GetSearchArray("s")).Packs(*catalogue);
        if (found.empty()) state.SkipWithError("The search found nothing");
    };
    const auto prioritise = [&] {
        if (Utility::GetSubcategoriesForRecommendedForYou().empty())
            state.SkipWithError("No pack has priority");
    };

    double searching = 0, prioritising = 0;
    for ([[maybe_unused]] auto run : state) {
        searching += bench::Milliseconds(search);
        prioritising += bench::Milliseconds(prioritise);
    }
    // Each total is divided by the number of runs: 50 ms of searching over 10 runs is reported as
    // 5 ms.
    const auto runs = static_cast<double>(state.iterations());
    // The sizes in these labels are plain text and must follow the constants by hand. A pack has
    // 10 tags of its own and 30 pictures with 10 each, so 1,000 packs make 310,000.
    bench::Report({"Search: index 1,000 packs, once at start-up", preparing, "ms"});
    bench::Report({"Search: one word that begins all 310,000 tags", searching / runs, "ms", 16});
    bench::Report({"Recommendations: priority list for 50 owned packs", prioritising / runs, "ms", 250});
}
BENCHMARK(Discovery)->Iterations(10);

}  // namespace
}  // namespace quillory
