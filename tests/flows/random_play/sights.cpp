/*
 * Reports what is on display as a map from names to flags, and checks that the menus have come to
 * rest properly. Panels are recognised by the names of active objects, while boards and downloads
 * are read from the game director. Without a director those latter entries are absent from the map
 * rather than false.
 */
#include "flows/random_play/sights.h"

#include <fmt/format.h>

#include <set>

#include "core/game_director.h"
#include "core/model/pack.h"
#include "menus/screen_slide_guard.h"
#include "puzzle/game_play_manager.h"

namespace support {

using namespace quillory;

namespace {

/// A sight's name, and the name of an object that is active only with it.
constexpr std::pair<const char*, const char*> SIGNS[] = {
    {"loading", "Canvas - Loading"},
    {"home", "Home Screen"},
    {"settings", "Panel - Settings"},
    {"profile", "Container"},
    {"collection", "Panel - MyCollection"},
    {"zoomed picture", "Zoom Panel"},
    {"set-up popup, tablet", "Panel - Difficulty"},
    {"set-up popup, phone", "Panel - Difficulty Phone"},
    {"continue popup", "Panel - DifficultyContinue"},
    {"store", "Panel - MainShop"},
    {"search without results", "No Results"},
    {"pack detail", "Panel - Shop Subcategory"},
    {"message popup", "General - Popup"},
    {"pause menu", "Button - Exit"},
    {"eye menu", "Button - Collect"},
    {"preview", "Preview Window"},
    {"music", "Panel - Music"},
    {"backgrounds", "Panel - Background"},
    {"winner panel", "PuzzleCongratulationScreen"},
};

void AddBoards(std::map<std::string, bool>& sights) {
    const GameDirector& director = Director();
    // The manager is tested first, so that Game() is asked only when there is one. The flag in
    // turn guards each use of the pack below, which is not dereferenced without a loaded board.
    const bool board = director.GamePlayManager && Game().isGameLoaded;
    const PackPtr& pack = director.currentSubcategory;
    for (const QLPuzzleType type : PUZZLE_TYPES) {
        sights[fmt::format("board of {}", PieceCount(type))] = board && director.puzzleType == type;
    }
    sights["board, continued"] = board && director.isResumeGame;
    sights["board, daily pack"] = board && pack->IsDailyfreeImage;
    sights["board, premium pack"] = board && pack->IsPremiumPack;
    // A downloaded pack is what remains once local, daily and premium packs are ruled out.
    sights["board, downloaded pack"] =
        board && !pack->IsLocal && !pack->IsDailyfreeImage && !pack->IsPremiumPack;
}

}  // namespace

std::map<std::string, bool> SightsNow() {
    std::set<std::string_view> names;
    for (const Object* each : ActiveObjects()) names.insert(each->Name());
    std::map<std::string, bool> sights;
    for (const auto& [sight, object] : SIGNS) sights[sight] = names.contains(object);
    if (!GameDirector::Instance()) return sights;
    sights["download"] = Director().isPackDownloadRunning;
    AddBoards(sights);
    return sights;
}

void CheckMenuScreens() {
    const auto* guard = FindComponent<ScreenSlideGuard>();
    // In mid-slide the positions say nothing yet, so that moment passes unchecked.
    if (!guard || guard->IsSliding()) return;
    std::set<std::string> shown;
    for (const Ref<Object>& screen : guard->screens) {
        if (screen->ActiveSelf() && screen->LocalPosition() == Vec2{0}) shown.insert(screen->Name());
    }
    // The home screen together with one other throws, as does no screen at all; two screens
    // without the home screen pass.
    if (shown.empty() || (shown.contains("Home Screen") && shown.size() > 1)) {
        throw std::runtime_error(fmt::format("the menus rest on [{}]", fmt::join(shown, ", ")));
    }
}

}  // namespace support
