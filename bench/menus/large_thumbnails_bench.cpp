#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/json.h"
#include "core/model/pack.h"
#include "core/model/picture.h"
#include "core/utility.h"
#include "figures.h"
#include "frames.h"
#include "menus/collection/collection_menu.h"
#include "menus/collection/film_strip.h"
#include "menus/collection/image_cell.h"
#include "menus/collection/pack_pictures.h"
#include "platform/files.h"
#include "support/large_pictures.h"
#include "support/menu_steps.h"

namespace quillory {
namespace {

using support::Player;

/// More than the window shows at once, so that cells leave the view and come back.
constexpr int PICTURES = 12;
constexpr const char* PACK = "wanderlust";
/// Places of the strip that a swipe moves by.
constexpr int PLACES_PER_SWIPE = 4;
constexpr int MOST_SWIPES = 20;
constexpr int MOST_GLIDING_FRAMES = 300;
/// After the strip has come to rest, while the workers finish.
constexpr int SETTLING_FRAMES = 60;
/// What large thumbnails may hold beyond ordinary ones, once each is decoded no larger than it is shown.
constexpr double MOST_BEYOND_ORDINARY_MEBIBYTES = 64;

/// The first built-in pack, which PLAY opens, given more pictures, each of whose thumbnails is this one, or
/// else the pack's first as it was baked.
void StockThePack(std::optional<std::string> thumbnail) {
    const PackPtr pack = Director().MetaDataModel->GetSubcategoryWithId(PACK);
    PictureList& pictures = pack->GetImageModels();
    if (!thumbnail) {
        const std::string first = PicturePath(*pack, QLConstants::COLLECTION_IMAGE_DIR, 0);
        thumbnail = platform::ReadFile(Utility::FullPath(first));
        if (!thumbnail) throw std::runtime_error("The first built-in pack has no thumbnail " + first);
    }
    for (int number = static_cast<int>(pictures.size()); number < PICTURES; ++number) {
        const JsonNode picture = JsonNode::Object({{"imageId", number}, {"title", "Lakeside"}});
        pictures.push_back(std::make_shared<QLImageModel>(picture));
    }
    for (const PicturePtr& picture : pictures) {
        const std::string path = PicturePath(*pack, QLConstants::COLLECTION_IMAGE_DIR, picture->GetImageId());
        platform::ReplaceFile(Utility::FullPath(path), *thumbnail, platform::Durability::Cached);
    }
}

QLMyCollectionMenu& Collection() {
    return *FindComponent<QLMyCollectionMenu>();
}

bool IsStripAtRest() {
    const QLMyCollectionMenu& menu = Collection();
    return menu.isLoadingComplete && !menu.filmStrip->LerpH && !menu.filmStrip->isDragged &&
           !IsTweening(*menu.myCollectionPanel) && menu._currentCell;
}

void AwaitRest(Player& player, bench::FrameTable& frames) {
    for (int frame = 0; !IsStripAtRest(); ++frame) {
        if (frame == MOST_GLIDING_FRAMES) throw std::runtime_error("The film strip never comes to rest");
        frames.Add(bench::PacedFrame(player));
    }
}

/// Frames go on while the workers finish what was asked of them, and a while after.
void Settle(Player& player, bench::FrameTable& frames) {
    for (int frame = 0; frame < SETTLING_FRAMES || engine::Texture::AnyBeingDecoded(); ++frame)
        frames.Add(bench::PacedFrame(player));
}

/// PLAY, by touch, and the strip that fills, slides in and is painted. Building the collection takes a
/// frame of its own, whatever its pictures, so these frames are not the swiping's.
void TapPlay(Player& player) {
    using Kind = platform::InputEvent::Kind;
    const Vec2 play = support::CentreOf(player.WaitFor("Home Screen/Buttons/Button - Play"));
    bench::FrameTable unreported;
    bench::PacedFrame(player, {{Kind::FingerDown, 0, play.x, play.y}});
    bench::PacedFrame(player, {{Kind::FingerUp, 0, play.x, play.y}});
    AwaitRest(player, unreported);
    Settle(player, unreported);
}

int FrontPlace() {
    return Collection()._currentCell->imageIdInCollection - 1;
}

/// Swipes the strip a few places at a time until that place is in front.
void SwipeTo(Player& player, int place, bench::FrameTable& frames) {
    const float pixelsPerPlace = FilmStripScrollHandler::horizontalSpacing * ScreenSize().y / WORLD_HEIGHT;
    for (int swipes = 0; FrontPlace() != place; ++swipes) {
        if (swipes == MOST_SWIPES) throw std::runtime_error("The film strip does not reach its place");
        const int places = std::clamp(place - FrontPlace(), -PLACES_PER_SWIPE, PLACES_PER_SWIPE);
        const Vec2 from = support::CentreOf(Collection()._currentCell->Owner());
        bench::PacedDrag(player, from, from - Vec2{static_cast<float>(places) * pixelsPerPlace, 0}, frames);
        AwaitRest(player, frames);
    }
}

bool IsEveryCellShown() {
    const auto& cells = Collection().filmStrip->imagesArray;
    return std::ssize(cells) == PICTURES &&
           std::ranges::all_of(cells, [](const auto& cell) { return cell->_image->GetTexture() != nullptr; });
}

struct StripShowing {
    double resident = 0;
    bool isEveryCellShown = false;
};

/// From the home screen, as a player would: PLAY, then the strip swiped to its end and back, which are the
/// frames timed.
StripShowing SwipeThroughStrip(const std::optional<std::string>& thumbnail, bench::FrameTable& frames) {
    bench::GiveBackFreedMemory();
    Player player({.screen = bench::WINDOW, .resultsAtOnce = true});
    support::ReachHome(player);
    StockThePack(thumbnail);
    TapPlay(player);
    SwipeTo(player, PICTURES - 1, frames);
    SwipeTo(player, 0, frames);
    Settle(player, frames);
    return {bench::ResidentMebibytes(), IsEveryCellShown()};
}

/// The same strip twice in one process, each from memory given back: with ordinary thumbnails, as baked,
/// then with large ones.
void LargeThumbnails(benchmark::State& state) {
    const std::string large = support::LargeJpeg();
    bench::FrameTable ordinaryFrames, largeFrames;
    for ([[maybe_unused]] auto run : state) {
        const StripShowing baseline = SwipeThroughStrip(std::nullopt, ordinaryFrames);
        const StripShowing costly = SwipeThroughStrip(large, largeFrames);
        if (!baseline.isEveryCellShown || !costly.isEveryCellShown)
            return state.SkipWithError("a cell of the strip shows no picture");
        bench::Report({"Collection: resident beyond ordinary thumbnails, after swiping 12 large ones",
                       costly.resident - baseline.resident, "MiB", MOST_BEYOND_ORDINARY_MEBIBYTES});
    }
    ordinaryFrames.Report("Collection: a frame while 12 ordinary thumbnails are swiped", std::nullopt);
    largeFrames.Report("Collection: a frame while 12 large thumbnails are swiped");
}
BENCHMARK(LargeThumbnails)->Iterations(1);

}  // namespace
}  // namespace quillory
