/*
 * Derives a width from a text's length, and a sideways position from the screen's proportions.
 */
#include "widgets/adjusters.h"

#include "platform/unicode.h"

namespace quillory {

void AdjustWidthWithText::AdjustWidth() {
    constexpr int PADDING = 6;
    tv = Owner().Require<Text>();
    // Counts UTF-16 units, so an emoji usually counts twice.
    const auto characters = static_cast<int>(platform::ToUtf16(tv->GetText()).size());
    // With a charWidth of 10, five characters give 10 * 6 + 6 = 66.
    Owner().SetWidth(static_cast<float>(charWidth * (characters + 1) + PADDING));
}

void QLAdjustGrid::Awake() {
    constexpr double REFERENCE_ASPECT = 1.3;
    const Vec2 screen = ScreenSize();
    Owner().SetLocalPosition({static_cast<float>(screen.x / screen.y * factor / REFERENCE_ASPECT), 0});
}

}  // namespace quillory
