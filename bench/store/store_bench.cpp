#include "core/utility.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "figures.h"
#include "frames.h"
#include "large_catalogue.h"
#include "platform/files.h"
#include "store/shop_row.h"
#include "store/shop_subcategory.h"
#include "store/shop_view_controller.h"
#include "support/menu_steps.h"
#include "support/store_steps.h"

namespace quillory {
namespace {

using Frames = bench::TimesBeforePainting;
using support::Player;
using support::Store;

/// A brisk fling, in units a frame.
constexpr float SCROLL_SPEED = 60;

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
    bench::GiveBackFreedMemory();
    player.Launch();
    support::ReachHome(player);
}

void ScrollTo(Player& player, Frames& times, ScrollView& view, float length, float end) {
    const float start = view.NormalizedPosition();
    const float frames = std::ceil(std::abs(end - start) * length / SCROLL_SPEED);
    for (float frame = 1; frame <= frames; ++frame) {
        view.SetNormalizedPosition(Lerp(start, end, frame / frames));
        times.Run(player);
    }
}

bool IsATileOnScreen() {
    const Rect screen{{0, 0}, ScreenSize()};
    return std::ranges::any_of(Store().Owner().GetAllInChildren<ShopSubcategory>(), [&](const auto* tile) {
        return drive::RectOf(tile->Owner()).Overlaps(screen);
    });
}

/// From the release of SHOP to the first painted frame that has tiles in it. The store slides up for half a
/// second whatever it holds, so the target is set on the work done in those frames.
void OpenTheStore(Player& player) {
    const Vec2 shop = support::CentreOf(player.WaitFor("Button - Shop"));
    player->Down(0, shop);
    player->app.Draw();
    double work = 0;
    const double opening = bench::Milliseconds([&] {
        work += bench::Milliseconds([&] {
            player->Up(0, shop);
            player->app.Draw();
        });
        while (!IsATileOnScreen()) work += bench::PacedFrame(player);
    });
    bench::Report({"Store: building and painting up to the first rows of 1,000 packs", work, "ms", 100});
    bench::Report({"Store: the same on the clock, with its slide", opening, "ms"});
    player.TapText("OK");
    support::AwaitStore(player);
}

void ScrollThroughEveryRow(Player& player, Frames& frames) {
    // The first screenful is there before the scrolling begins.
    player->app.Draw();
    ScrollView& column = *Store().verticalScrollView;
    const float hidden = column.Content().Size().y - column.Owner().Size().y;
    for (const ShopRow* row : column.Content().GetAllInChildren<ShopRow>()) {
        ScrollTo(player, frames, column, hidden, Clamp01(1 + row->Owner().LocalPosition().y / hidden));
        ScrollTo(player, frames, row->Owner().Require<ScrollView>(), row->content->Size().x, 1);
    }
    ScrollTo(player, frames, column, hidden, 1);
}

void LargeStore(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        Player player({.screen = bench::WINDOW, .resultsAtOnce = true});
        StockTheCaches(player);
        OpenTheStore(player);
        Frames frames;
        ScrollThroughEveryRow(player, frames);
        const auto tiles = Store().Owner().GetAllInChildren<ShopSubcategory>();
        if (tiles.empty() || !tiles.back()->image->GetTexture())
            state.SkipWithError("The tiles show no pictures");
        frames.Report("Store: a scrolling frame", 2);
        bench::Report(
            {"Store: memory after scrolling through every row", bench::ResidentMebibytes(), "MiB", 300});
    }
}
BENCHMARK(LargeStore)->Iterations(1);

}  // namespace
}  // namespace quillory
