/*
 * Moves a player through the collection screen by taps and drags. Every step relies on FrontCell,
 * which lets the game run until the strip is filled and still, because a place read or tapped
 * during movement would be the wrong one.
 */
#include "support/collection_steps.h"

#include <algorithm>
#include <stdexcept>

#include "menus/collection/collection_menu.h"
#include "menus/collection/film_strip.h"
#include "menus/collection/image_cell.h"
#include "support/menu_steps.h"
#include "support/store_steps.h"

namespace support {

using namespace quillory;

namespace {

constexpr int PLACES_PER_DRAG = 4;

// Gives null while the menu is missing, loading, sliding or scrolling, and until the front cell
// has grown almost to full size.
Object* RestingCell() {
    const auto* menu = FindComponent<QLMyCollectionMenu>();
    if (!menu || !menu->imagesPanel->ActiveInHierarchy() || !menu->isLoadingComplete) return nullptr;
    if (menu->filmStrip->LerpH || IsTweening(*menu->myCollectionPanel) || !menu->_currentCell) return nullptr;
    Object& cell = menu->_currentCell->Owner();
    return cell.Scale().x > 0.995f ? &cell : nullptr;
}

}  // namespace

void OpenCollection(Player& player) {
    PressPlay(player);
    FrontCell(player);
}

void OpenPack(Player& player, const std::string& packId) {
    // Leaving the collection may lead to the store, so which screen is shown is asked again
    // afterwards.
    if (Player::Has("Panel - MyCollection")) player.Tap("Panel - MyCollection/Top Bar/Button - Back");
    Player::Has("Panel - MainShop") ? AwaitStore(player) : OpenStore(player);
    TapTile(player, packId);
    FrontCell(player);
}

Object& FrontCell(Player& player) {
    player.WaitUntil("the strip to come to rest", [] { return RestingCell() != nullptr; });
    return *RestingCell();
}

int FrontPlace(Player& player) {
    return FrontCell(player).Require<QLImageCellScript>().imageIdInCollection - 1;
}

void BrowseTo(Player& player, int place) {
    // Turns the spacing from world units into screen pixels.
    const float pixelsPerPlace = FilmStripScrollHandler::horizontalSpacing * ScreenSize().y / WORLD_HEIGHT;
    for (int at = FrontPlace(player); at != place;) {
        // From place 2 to 9 the first drag covers 4 places and the next 3. A positive count drags
        // to the left.
        const int places = std::clamp(place - at, -PLACES_PER_DRAG, PLACES_PER_DRAG);
        const Vec2 from = CentreOf(FrontCell(player));
        player.Drag(from, from - Vec2{static_cast<float>(places) * pixelsPerPlace, 0});
        // at takes the new place while the old one is compared with it. Equal places mean that the
        // drag moved nothing, as at the end of the strip, and the throw prevents an endless loop.
        if (std::exchange(at, FrontPlace(player)) == FrontPlace(player)) {
            throw std::runtime_error("The strip stays at place " + std::to_string(at));
        }
    }
}

void ChoosePicture(Player& player, int place) {
    BrowseTo(player, place);
    player->Tap(CentreOf(FrontCell(player)));
}

}  // namespace support
