#include <malloc.h>

#include <ctime>
#include <fstream>
#include <numeric>

#include "core/utility.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "figures.h"
#include "large_catalogue.h"
#include "platform/files.h"
#include "store/shop_row.h"
#include "store/shop_subcategory.h"
#include "store/shop_view_controller.h"
#include "support/menu_steps.h"
#include "support/store_steps.h"

namespace quillory {
namespace {

using support::Player;
using support::Store;

/// A brisk fling, in units a frame.
constexpr float SCROLL_SPEED = 60;

double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Leaves the device as a visit to a large store would, and starts the game afresh.
void StockTheCaches(Player& player) {
    support::ReachHome(player);
    Utility::SaveMetaDataLocally(bench::LargeCatalogue());
    const std::string cover = platform::ReadFile(Utility::FullPath("Blossom/cover.jpg")).value();
    for (int pack = 0; pack < bench::CATALOGUE_PACKS; ++pack) {
        platform::ReplaceFile(Utility::FullPath("Shop/" + bench::PackFolder(pack) + ".jpg"), cover,
                              platform::Durability::Cached);
    }
    player.Kill();
    malloc_trim(0);
    player.Launch();
    support::ReachHome(player);
}

/// The frames of a scroll, up to but not including their painting.
struct Frames {
    std::vector<double> milliseconds;

    void Run(Player& player) {
        const double start = CpuMilliseconds();
        player->Frame();
        player->app.GetRenderer().Compose();
        milliseconds.push_back(CpuMilliseconds() - start);
    }

    void ScrollTo(Player& player, ScrollView& view, float length, float end) {
        const float start = view.NormalizedPosition();
        const float frames = std::ceil(std::abs(end - start) * length / SCROLL_SPEED);
        for (float frame = 1; frame <= frames; ++frame) {
            view.SetNormalizedPosition(Lerp(start, end, frame / frames));
            Run(player);
        }
    }
};

/// Every frame from the tap on SHOP until the store has slid in with its first rows.
double OpenTheStore(Player& player) {
    const Vec2 shop = support::CentreOf(player.WaitFor("Button - Shop"));
    player->app.Draw();
    const double start = CpuMilliseconds();
    player->Tap(shop);
    for (Frames frames; IsTweening(Store().Owner());) frames.Run(player);
    const double opening = CpuMilliseconds() - start;
    player.TapText("OK");
    support::AwaitStore(player);
    return opening;
}

void ScrollThroughEveryRow(Player& player, Frames& frames) {
    // The first screenful is there before the scrolling begins.
    player->app.Draw();
    ScrollView& column = *Store().verticalScrollView;
    const float hidden = column.Content().Size().y - column.Owner().Size().y;
    for (const ShopRow* row : column.Content().GetAllInChildren<ShopRow>()) {
        frames.ScrollTo(player, column, hidden, Clamp01(1 + row->Owner().LocalPosition().y / hidden));
        frames.ScrollTo(player, row->Owner().Require<ScrollView>(), row->content->Size().x, 1);
    }
    frames.ScrollTo(player, column, hidden, 1);
}

void LargeStore(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        Player player;
        StockTheCaches(player);
        bench::Report(
            {"Store: slide in with the first rows of 1,000 packs", OpenTheStore(player), "ms", 100});
        Frames frames;
        ScrollThroughEveryRow(player, frames);
        const auto tiles = Store().Owner().GetAllInChildren<ShopSubcategory>();
        if (tiles.empty() || !tiles.back()->image->GetTexture())
            state.SkipWithError("The tiles show no pictures");
        std::vector<double>& times = frames.milliseconds;
        std::ranges::sort(times);
        const double mean =
            std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
        bench::Report({"Store: a scrolling frame before painting, mean", mean, "ms", 2});
        bench::Report({"Store: the same, slowest in a hundred", times[times.size() * 99 / 100], "ms"});
        bench::Report({"Store: the same, slowest of all", times.back(), "ms"});
        bench::Report(
            {"Store: memory after scrolling through every row", bench::ResidentMebibytes(), "MiB", 300});
    }
}
BENCHMARK(LargeStore)->Iterations(1);

}  // namespace
}  // namespace quillory
