/*
 * Checks the arithmetic that shrinks the premium cards into the screen's lower corner so that they
 * keep clear of the strip's resting cards. The tests get those obstacles from RestingCards, ask
 * LargestClearScale for a factor and place the scaled card with InLowerCorner. No player is
 * started: the rectangles are plain numbers, measured sideways from the screen's middle.
 */
#include <gmock/gmock.h>

#include "scenes/collection/premium_layout.h"

namespace collection_test {
namespace {

using namespace quillory;

/// The strip's middle above the bottom of a screen 1536 units high, and the cards of the corners.
constexpr float STRIP_MIDDLE = 752;
constexpr Vec2 COUNTDOWN{424, 264}, FLAT_CARD{424, 204}, PACK_CARD{576, 690};

struct Shape {
    const char* name;
    float width, height;

    // Each shape is brought to a height of 1536, so just the width varies: 4:3 gives 1536 * 1024 /
    // 768 / 2 = 1024, and 20:9 about 1707.
    float HalfWidth() const { return 1536 * width / height / 2; }
};

constexpr Shape SCREENS[] = {{"4:3", 1024, 768},   {"iPad 11", 2388, 1668}, {"16:10", 1280, 800},
                             {"16:9", 1920, 1080}, {"wide", 2732, 1536},    {"20:9", 2400, 1080}};

bool ClearOf(const Rect& card, const std::vector<Rect>& obstacles) {
    return std::ranges::none_of(obstacles,
                                [&](const Rect& each) { return card.Overlaps(each.Grown(CORNER_GAP)); });
}

TEST(PremiumLayout, ACardAtItsLargestClearScaleJustMissesTheStrip) {
    const std::vector<Rect> cards = RestingCards(STRIP_MIDDLE);
    for (const Shape& screen : SCREENS) {
        const float half = screen.HalfWidth();
        for (const Vec2 size : {COUNTDOWN, FLAT_CARD, PACK_CARD}) {
            const float scale = LargestClearScale(size, half, cards);
            const Rect card = InLowerCorner(size * scale, half);
            EXPECT_TRUE(ClearOf(card, cards)) << screen.name << " " << size.x;
            EXPECT_LE(card.max.x, half) << screen.name;
            EXPECT_GT(card.min.y, 128) << screen.name;
            // At the full scale of 1 a larger card might still be clear. Below it, one hundredth
            // more must collide, or the scale was not the largest.
            if (scale < 1) {
                EXPECT_FALSE(ClearOf(InLowerCorner(size * (scale + 0.01f), half), cards)) << screen.name;
            }
        }
    }
}

TEST(PremiumLayout, OnlyAWideScreenHasRoomBesideTheSideCards) {
    const std::vector<Rect> cards = RestingCards(STRIP_MIDDLE);
    // The outermost of three side cards, and the lowest, nearest the middle.
    EXPECT_EQ(cards.size(), 4);
    EXPECT_NEAR(cards.back().max.x, 844, 0.5f);
    EXPECT_NEAR(cards[1].min.y, 367.4f, 0.5f);

    const struct {
        Shape screen;
        float countdown, packCard;
    } rows[] = {{SCREENS[0], 0.786f, 0.427f}, {SCREENS[1], 0.953f, 0.531f}, {SCREENS[2], 1, 0.585f},
                {SCREENS[3], 1, 0.729f},      {SCREENS[4], 1, 0.729f},      {SCREENS[5], 1, 0.729f}};
    // The flat card, 204 high, keeps its full size even at 4:3, where the countdown is cut to
    // 0.786 * 264, about 207.
    for (const auto& [screen, countdown, packCard] : rows) {
        EXPECT_NEAR(LargestClearScale(COUNTDOWN, screen.HalfWidth(), cards), countdown, 0.005f)
            << screen.name;
        EXPECT_NEAR(LargestClearScale(PACK_CARD, screen.HalfWidth(), cards), packCard, 0.005f) << screen.name;
        EXPECT_EQ(LargestClearScale(FLAT_CARD, screen.HalfWidth(), cards), 1) << screen.name;
    }
}

TEST(PremiumLayout, ACardBelowTheSideCardsReachesFromTheMarginToTheMiddlePicture) {
    const Rect middle = RestingCards(STRIP_MIDDLE).front();
    // At 1024 the corner lies 992 from the middle, after a margin of 32. At 1706 the margin alone
    // would give 1674, but the corner is held at 1280.
    EXPECT_NEAR(WidthBeside(middle, 1024), 1024 - 32 - 549 - CORNER_GAP, 0.01f);
    // On a wide screen the corner stays near the strip.
    EXPECT_NEAR(WidthBeside(middle, 1706), 1280 - 549 - CORNER_GAP, 0.01f);
    EXPECT_EQ(InLowerCorner({400, 200}, 1706).max.x, 1280);
}

}  // namespace
}  // namespace collection_test
