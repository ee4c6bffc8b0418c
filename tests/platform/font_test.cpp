/*
 * Renders text to bitmaps and checks them against the font's own measurements and a few known
 * pixels.
 */
#include "platform/font.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Answers -1 for a bitmap without ink.
int LastInkedColumn(const Bitmap& line) {
    for (int x = line.width - 1; x >= 0; --x) {
        for (int y = 0; y < line.height; ++y) {
            if (line.At(x, y).a > 0) return x;
        }
    }
    return -1;
}

TEST(Fonts, InkALineAsWideAsTheyMeasureItAtEverySize) {
    const auto font = Font::Open("Quicksand-Bold.ttf");
    // \xFF is not valid UTF-8, so a stray byte has to be measured and drawn alike.
    const std::string line = "AVATAR Café, Привет, 550 pieces \xFF to fill";
    for (const int size : {11, 22, 37, 120}) {
        const Bitmap rendered = font->Render(line, size);
        EXPECT_NEAR(rendered.width, font->Width(line) * size, 1);
        EXPECT_NEAR(rendered.height, font->LineHeight() * size, 1);
        // The last glyph's ink may end short of its advance, so the slack grows with the size: 2.1
        // pixels at 11 and 13 at 120.
        EXPECT_NEAR(LastInkedColumn(rendered), rendered.width - 1, 1 + size * 0.1);
    }
    EXPECT_TRUE(font->Render("", 20).pixels.empty());
}

TEST(Fonts, KernAndTakeMissingCharactersFromTheFallback) {
    const auto font = Font::Open("Quicksand-Medium.ttf"), fallback = Font::Open("DejaVuSans.ttf");
    EXPECT_LT(font->Width("AV"), font->Width("A") + font->Width("V"));
    // The sum holds only if no kerning is applied where one font hands over to the other.
    EXPECT_FLOAT_EQ(font->Width("aЖЖb"), font->Width("a") + fallback->Width("ЖЖ") + font->Width("b"));
}

TEST(Fonts, DrawAnIconInASquareByItsCodePoint) {
    const Bitmap plus = Font::Open("MaterialIcons-Regular.ttf")->Render("\uE145", 48);
    ASSERT_EQ(plus.width, 48);
    ASSERT_EQ(plus.height, 48);
    EXPECT_EQ(plus.At(24, 24), (Pixel{255, 255, 255, 255}));
    // A transparent pixel is white too, so the shape is carried by alpha alone.
    EXPECT_EQ(plus.At(14, 14), (Pixel{255, 255, 255, 0}));
}

TEST(Fonts, ThatAreNotInstalledThrow) {
    EXPECT_THROW(Font::Open("Nowhere.ttf"), std::runtime_error);
}

}  // namespace
}  // namespace platform
