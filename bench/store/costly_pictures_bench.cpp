#include <filesystem>
#include <set>
#include <stdexcept>

#include "core/model/pack.h"
#include "engine/ui/scroll_view.h"
#include "figures.h"
#include "frames.h"
#include "net/picture_fetch.h"
#include "platform/files.h"
#include "store/shop_row.h"
#include "store/shop_view_controller.h"
#include "support/costly_jpeg.h"
#include "support/large_pictures.h"
#include "support/local_host.h"
#include "support/menu_steps.h"
#include "support/store_steps.h"
#include "support/temp_folder.h"

namespace quillory {
namespace {

namespace fs = std::filesystem;
using support::Player;

constexpr int RUNS = 3;
/// Long after the workers are done with every picture.
constexpr int LEAST_FRAMES = 180;
/// What large pictures may hold beyond ordinary ones, once each is decoded no larger than it is shown.
constexpr double MOST_BEYOND_ORDINARY_MEBIBYTES = 64;
/// Painted after the last picture has come.
constexpr int SETTLING_FRAMES = 60;

/// As large as a picture may be, in as many scans as a JPEG can hold, each of which would cost its reader a
/// pass over the whole of it. It is refused.
std::string CostlyPicture() {
    return support::JpegInScans(support::LargePicture(), support::MOST_SCANS);
}

/// The baked content, but for the tiles' and the banners' pictures, which are all this one.
void StockWithPicture(const std::string& folder, const std::string& picture) {
    const fs::path baked = platform::ContentFolder() + "/host";
    fs::copy(baked, folder, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const bool isBanner = entry.path().parent_path().filename() == "Banners" && name.ends_with("-hd.jpg");
        if (name != "cover-hd.jpg" && !isBanner) continue;
        fs::remove(entry.path());
        platform::ReplaceFile(entry.path().string(), picture);
    }
}

bool IsAnyPictureFetched() {
    return std::ranges::any_of(ActiveObjects(), [](const Object* object) {
        const PictureFetch* fetch = object->Get<PictureFetch>();
        return fetch && fetch->IsFetching();
    });
}

/// With the store in place, the pictures that its tiles and banners asked for come at once.
void StorePicturesArrive(benchmark::State& state, const std::string& picture, const std::string& name,
                         std::optional<double> atMost) {
    const support::TempFolder content;
    StockWithPicture(content / "host", picture);
    support::LocalHost host(content / "host");
    bench::FrameTable frames;
    for ([[maybe_unused]] auto run : state) {
        host.Break("cover-hd.jpg", support::Fault::Silent);
        host.Break("Banners/", support::Fault::Silent);
        Player player({.screen = bench::WINDOW, .settings = host.Settings(), .resultsAtOnce = true});
        support::OpenStore(player);
        for (int frame = 0; frame < LEAST_FRAMES; ++frame) bench::PacedFrame(player);
        if (host.Requests("cover-hd.jpg").empty())
            return state.SkipWithError("no tile asked for its picture");
        host.Mend();
        for (int frame = 0; frame < LEAST_FRAMES || IsAnyPictureFetched(); ++frame)
            frames.Add(bench::PacedFrame(player));
    }
    frames.Report(name, atMost);
}

/// They are all refused for their scans.
void CostlyStorePictures(benchmark::State& state) {
    StorePicturesArrive(state, CostlyPicture(), "Store: a frame while tiles of costly pictures arrive",
                        bench::FRAME_BUDGET_MILLISECONDS);
}
BENCHMARK(CostlyStorePictures)->Iterations(RUNS);

/// They are all decoded, each as large as a picture may be.
void LargeStorePictures(benchmark::State& state) {
    StorePicturesArrive(state, support::LargeJpeg(), "Store: a frame while tiles of large pictures arrive",
                        bench::FRAME_BUDGET_MILLISECONDS);
}
BENCHMARK(LargeStorePictures)->Iterations(RUNS);

/// The resident memory of a store whose tiles and banners all show one picture.
struct StoreResidence {
    double shown = 0;
    double afterEveryRow = 0;
    bool isEveryTileFetched = false;
};

/// A swipe rests this long before it lifts, so that the rows do not fling past what is to be seen.
constexpr int RESTING_FRAMES = 15;
/// Fractions of the store's window.
constexpr float SWIPE = 0.45f;
constexpr int MOST_SWIPES = 200;
constexpr int MOST_SETTLING_FRAMES = 120;

void Swipe(Player& player, const ScrollView& view, Vec2 from, Vec2 to) {
    bench::FrameTable unreported;
    bench::PacedDrag(player, from, to, unreported, RESTING_FRAMES);
    for (int frame = 0; frame < MOST_SETTLING_FRAMES && view.velocity != 0; ++frame)
        bench::PacedFrame(player);
}

/// Swipes the row from its first tile to its last, unless they are all in the window.
void SwipeThroughRow(Player& player, const ShopRow& row) {
    if (row.content->Size().x <= row.Owner().Size().x) return;
    const ScrollView& view = row.Owner().Require<ScrollView>();
    const Vec2 grip = support::CentreOf(row.Owner());
    const float length = drive::RectOf(support::Store().Window()).Size().x * SWIPE;
    for (int swipes = 0; view.NormalizedPosition() < 0.999f; ++swipes) {
        if (swipes == MOST_SWIPES) throw std::runtime_error("A row of the store never reaches its end");
        Swipe(player, view, grip, grip - Vec2{length, 0});
    }
}

bool IsInWindow(const Object& object) {
    const Rect window = drive::RectOf(support::Store().Window());
    const float middle = drive::RectOf(object).Centre().y;
    return middle > window.min.y && middle < window.max.y;
}

/// As a player would look at everything: swipes the rows up a little at a time, and each row that comes into
/// the window through to its end.
void SwipeThroughEveryRow(Player& player) {
    const ScrollView& column = *support::Store().verticalScrollView;
    const Vec2 grip = support::CentreOf(support::Store().Window());
    const float length = drive::RectOf(support::Store().Window()).Size().y * SWIPE;
    std::set<const ShopRow*> seen;
    for (int swipes = 0;; ++swipes) {
        for (const ShopRow* row : column.Content().GetAllInChildren<ShopRow>()) {
            if (IsInWindow(row->Owner()) && seen.insert(row).second) SwipeThroughRow(player, *row);
        }
        if (column.NormalizedPosition() <= 0.001f) return;
        if (swipes == MOST_SWIPES) throw std::runtime_error("The store's rows never reach their end");
        Swipe(player, column, grip, grip - Vec2{0, length});
    }
}

/// Whether the host was asked for the picture of every pack in the rows that has none on the device.
bool IsEveryTileFetched(const support::LocalHost& host) {
    for (const ShopRow* row : support::Store().verticalScrollView->Content().GetAllInChildren<ShopRow>()) {
        for (const PackPtr& pack : row->Packs()) {
            if (pack->IsLocal || pack->IsDailyfreeImage || pack->IsPremiumPack) continue;
            if (host.Requests("/" + pack->DirectoryURL + "/cover-hd.jpg").empty()) return false;
        }
    }
    return true;
}

/// Until every picture asked for has come and been decoded, and a while after, so that all is painted.
void SettlePictures(Player& player) {
    for (int frame = 0;
         frame < SETTLING_FRAMES || IsAnyPictureFetched() || engine::Texture::AnyBeingDecoded(); ++frame) {
        bench::PacedFrame(player);
    }
}

StoreResidence StoreShowing(const std::string& picture) {
    const support::TempFolder content;
    StockWithPicture(content / "host", picture);
    support::LocalHost host(content / "host");
    bench::GiveBackFreedMemory();
    StoreResidence residence;
    Player player({.screen = bench::WINDOW, .settings = host.Settings(), .resultsAtOnce = true});
    support::OpenStore(player);
    SettlePictures(player);
    residence.shown = bench::ResidentMebibytes();
    SwipeThroughEveryRow(player);
    SettlePictures(player);
    residence.afterEveryRow = bench::ResidentMebibytes();
    residence.isEveryTileFetched = IsEveryTileFetched(host);
    return residence;
}

/// The same store twice in one process, each from memory given back: with ordinary pictures, then with
/// large ones. What the large ones hold beyond the others is what they cost.
void LargeStorePicturesResident(benchmark::State& state) {
    const std::string ordinary = support::OrdinaryJpeg(), large = support::LargeJpeg();
    for ([[maybe_unused]] auto run : state) {
        const StoreResidence baseline = StoreShowing(ordinary);
        const StoreResidence costly = StoreShowing(large);
        if (!baseline.isEveryTileFetched || !costly.isEveryTileFetched)
            return state.SkipWithError("a tile never came into view");
        bench::Report({"Store: resident beyond ordinary pictures, large tiles shown",
                       costly.shown - baseline.shown, "MiB", MOST_BEYOND_ORDINARY_MEBIBYTES});
        bench::Report({"Store: resident beyond ordinary pictures, after swiping every row by touch",
                       costly.afterEveryRow - baseline.afterEveryRow, "MiB", MOST_BEYOND_ORDINARY_MEBIBYTES});
    }
}
BENCHMARK(LargeStorePicturesResident)->Iterations(1);

}  // namespace
}  // namespace quillory
