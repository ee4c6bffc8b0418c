/*
 * Taps 56 world units across for an `l` and 168 for anything else, scaled by the screen's height.
 */
#include "support/developer_steps.h"

namespace support {

void TapHiddenButtons(Player& player, const std::string& sequence) {
    const float height = engine::ScreenSize().y, pixelsPerUnit = height / engine::WORLD_HEIGHT;
    for (const char side : sequence) player->Tap({(side == 'l' ? 56 : 168) * pixelsPerUnit, height - 8});
}

}  // namespace support
