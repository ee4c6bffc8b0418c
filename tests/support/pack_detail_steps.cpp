/*
 * Opens, scrolls and leaves the pack detail view. The name in the view's bar tells which pack is
 * shown, so opening a pack and following a related one both end in AwaitShownPack.
 */
#include "support/pack_detail_steps.h"

#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/unicode.h"
#include "support/menu_steps.h"
#include "support/store_steps.h"

namespace support {

namespace {

constexpr float LONG_DRAG = 1400;

}  // namespace

void OpenPackDetail(Player& player, const std::string& packId) {
    TapTile(player, packId);
    AwaitShownPack(player,
                   quillory::Director().MetaDataModel->GetSubcategoryWithId(packId)->SubCatDisplayName);
}

std::string ShownPack() {
    const engine::Object* label = engine::FindObject(PACK_DETAIL + "/Bar/Name");
    return label ? label->Require<engine::Text>().GetText() : "";
}

void AwaitShownPack(Player& player, const std::string& displayName) {
    player.WaitUntil("the detail view of " + displayName,
                     [&] { return ShownPack() == platform::ToUpper(displayName); });
    player->Wait(0.1);
}

void DragStrip(Player& player, float distance) {
    const Vec2 middle = CentreOf(player.WaitFor(PACK_DETAIL + "/Strip"));
    // Canvas units become pixels by screen height over WORLD_HEIGHT. At a ratio of 0.5, a distance
    // of 1400 gives a half of 350 and a drag of 700 pixels about the middle.
    const Vec2 half{distance / 2 * engine::ScreenSize().y / engine::WORLD_HEIGHT, 0};
    player.Drag(middle - half, middle + half, 0.5);
    player->Wait(0.6);
}

void ScrollToRelatedPacks(Player& player) {
    const auto& strip = player.WaitFor(PACK_DETAIL + "/Strip").Require<engine::ScrollView>();
    const float hidden = strip.Content().Size().x - strip.Owner().Size().x;
    // With 3000 units hidden this drags three times, at 0, 1400 and 2800.
    for (float dragged = 0; dragged < hidden; dragged += LONG_DRAG) DragStrip(player, -LONG_DRAG);
}

std::string FollowRelatedPack(Player& player) {
    ScrollToRelatedPacks(player);
    // Read before the tap, because the view then changes to another pack.
    std::string name = player.WaitFor("Pack - Recomended/Look/Name").Require<engine::Text>().GetText();
    player.Tap("Pack - Recomended");
    AwaitShownPack(player, name);
    return name;
}

void LeavePackDetail(Player& player) {
    player.Tap(PACK_DETAIL + "/Bar/Button - Back");
    player.WaitUntil("the detail view to close", [] { return !Player::Has(PACK_DETAIL); });
    // Answered first, since AwaitStore only waits and taps nothing away.
    DismissWhatsNew(player);
    AwaitStore(player);
}

}  // namespace support
