/*
 * Paints quads on an offscreen display and compares the captured pixels with colours worked out
 * beforehand. Plain lays out a quad's geometry, Showing adds an uploaded picture to it, and
 * Painted paints a list of quads and returns the frame. A test paints on one display throughout,
 * so whatever lies outside the changed areas stays from the frame before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/display.h"
#include "platform/random.h"

namespace platform {
namespace {

constexpr Pixel WHITE{255, 255, 255, 255}, BLACK{0, 0, 0, 255}, RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255},
    BLUE{0, 0, 255, 255};

// The largest difference in one colour channel. Alpha is left out, so expected colours may omit
// it.
int Distance(Pixel first, Pixel second) {
    return std::max(
        {std::abs(first.r - second.r), std::abs(first.g - second.g), std::abs(first.b - second.b)});
}

// Calls `colourAt` once a pixel, row by row from the top, so a callback that draws random numbers
// fills the picture in a fixed order.
Bitmap Drawn(int width, int height, auto colourAt) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.At(x, y) = colourAt(x, y);
    }
    return bitmap;
}

// Walks the given fractions of both edges from the origin: 0, 0 is the origin and 1, 1 the
// opposite corner. Fractions outside 0 to 1 are fine, and Plain relies on that.
Point At(const Quad& quad, float across, float down) {
    return {quad.origin.x + quad.across.x * across + quad.down.x * down,
            quad.origin.y + quad.across.y * across + quad.down.y * down};
}

class Painter : public testing::Test {
protected:
    /// Large enough for a full repaint to be shared between threads.
    static constexpr Area ALL{0, 0, 800, 600};

    // Turns the two edges about the centre, then steps back by half of each to find the origin. A
    // size of 80x40 round {100, 100} starts at {60, 80}. At 90 degrees `across` points down the
    // screen and `down` points left. A negative width mirrors the quad.
    static Quad Plain(Pixel tint, Point centre, Point size, float degrees = 0) {
        const float angle = degrees * std::numbers::pi_v<float> / 180, cos = std::cos(angle),
                    sin = std::sin(angle);
        Quad quad{.origin = centre,
                  .across = {size.x * cos, size.x * sin},
                  .down = {-size.y * sin, size.y * cos},
                  .tint = tint,
                  .clip = ALL};
        quad.origin = At(quad, -0.5f, -0.5f);
        return quad;
    }

    Quad Showing(const Bitmap& bitmap, Point centre, Point size, float degrees = 0) {
        Quad quad = Plain(WHITE, centre, size, degrees);
        // The quad holds a bare pointer, and `surfaces` keeps the upload alive for the whole test.
        // When the vector grows it moves the owners and not the surfaces, so earlier quads stay
        // valid.
        quad.surface = surfaces.emplace_back(display->Upload(bitmap)).get();
        quad.sourceMax = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
        return quad;
    }

    Bitmap Painted(const std::vector<Quad>& quads, const std::vector<Area>& changed = {ALL}) {
        display->Paint(quads, changed);
        return display->Capture();
    }

    std::unique_ptr<OffscreenDisplay> display = OffscreenDisplay::Create(ALL.width, ALL.height);
    // Declared after the display, so the surfaces are destroyed before it.
    std::vector<std::unique_ptr<Surface>> surfaces;
};

TEST_F(Painter, PutsEveryPartOfAPictureInItsPlaceAtAnyTurnAndSize) {
    // Uneven clear margins and odd sizes, which trimming, halving and turning must all allow for.
    const Bitmap quarters = Drawn(101, 87, [](int x, int y) {
        if (x < 17 || x >= 95 || y < 5 || y >= 70) return Pixel{};
        return y < 40 ? (x < 50 ? RED : GREEN) : (x < 50 ? BLUE : WHITE);
    });
    // Each probe lies at least 6 picture pixels from a change of colour. At the smallest scale,
    // 0.45, that is still 2.7 screen pixels, out of reach of the blending along edges. The two
    // black probes fall in the clear margins, where the background shows.
    const std::pair<Point, Pixel> probes[] = {{{24, 12}, RED},  {{44, 34}, RED},   {{56, 34}, GREEN},
                                              {{44, 46}, BLUE}, {{88, 63}, WHITE}, {{10, 30}, BLACK},
                                              {{60, 77}, BLACK}};
    Quad quad = Showing(quarters, {}, {});
    for (const float degrees : {0.f, 90.f, 180.f, 270.f, 33.f}) {
        for (const Point scale : {Point{1, 1}, {3.3f, 3.3f}, {0.45f, 0.45f}, {-2, 0.45f}}) {
            const Quad place = Plain(WHITE, {400.3f, 300.6f}, {101 * scale.x, 87 * scale.y}, degrees);
            // Replaces the geometry alone, so one upload serves all twenty placements.
            std::tie(quad.origin, quad.across, quad.down) = std::tie(place.origin, place.across, place.down);
            const Bitmap frame = Painted({quad});
            for (const auto& [source, colour] : probes) {
                const Point at = At(quad, source.x / 101, source.y / 87);
                EXPECT_LE(Distance(frame.At(at.x, at.y), colour), 2)
                    << degrees << " degrees, scale " << scale.x << ", at " << source.x << "," << source.y;
            }
        }
    }
}

TEST_F(Painter, MovesAPictureByFractionsOfAPixel) {
    const Bitmap line = Drawn(9, 9, [](int x, int) { return x == 4 ? WHITE : Pixel{}; });
    // The picture's left edge lands at 100.75 - 4.5 = 96.25, so its white column covers 100.25 to
    // 101.25. Three quarters of that fall in pixel 100, 255 * 0.75 = 191, and one quarter in pixel
    // 101, which gives 64.
    const Bitmap frame = Painted({Showing(line, {100.75f, 100.5f}, {9, 9})});
    EXPECT_NEAR(frame.At(100, 100).r, 191, 3);
    EXPECT_NEAR(frame.At(101, 100).r, 64, 3);
}

TEST_F(Painter, ShrinksFineDetailToItsAverage) {
    const Bitmap lines = Drawn(600, 600, [](int x, int) { return x % 2 ? WHITE : BLACK; });
    // These sizes shrink the picture about 2, 3 and 9 times. Taking single source pixels would
    // leave black or white columns, while a true average is 127.5 everywhere. The columns read
    // below lie inside even the smallest size, which spans 366.5 to 433.5.
    for (const float size : {290.f, 200.f, 67.f}) {
        const Bitmap frame = Painted({Showing(lines, {400, 300}, {size, size})});
        for (int x = 375; x < 425; ++x) ASSERT_NEAR(frame.At(x, 300).r, 128, 2) << size;
    }
}

TEST_F(Painter, LeavesNoDarkFringeRoundAShape) {
    const Bitmap disc =
        Drawn(64, 64, [](int x, int y) { return std::hypot(x - 32, y - 32) < 25 ? WHITE : Pixel{}; });
    // White on white must stay white, so any colour that scaling or turning takes from the clear
    // pixels round the disc would show up as a darker rim.
    const Bitmap frame =
        Painted({Plain(WHITE, {400, 300}, {800, 600}), Showing(disc, {200.4f, 300}, {300, 300}),
                 Showing(disc, {600, 300}, {23, 23}, 20)});
    for (const Pixel pixel : frame.pixels) ASSERT_LE(Distance(pixel, WHITE), 1);
}

TEST_F(Painter, BlendsEachPixelOfANineSliceExactlyOnce) {
    // Half-clear pixels reveal the number of blends: over black, red becomes 128 after one, about
    // 192 after two, and stays 0 where the slices leave a gap.
    const Bitmap sheet = Drawn(30, 30, [](int x, int y) {
        return Pixel{255, 255, std::uint8_t(x * y / 4), 128};
    });
    // The cuts are fractions of the whole quad. Across 240 pixels they make columns of 30, 180 and
    // 30, each showing 10 pixels of the sheet, so the slices are stretched by different amounts.
    constexpr float CUTS[] = {0, 0.125f, 0.875f, 1};
    for (const float degrees : {0.f, 90.f, 7.f, 45.f}) {
        for (const float shift : {0.f, 0.25f, 0.5f, 0.83f}) {
            const Quad whole = Showing(sheet, {400 + shift, 300 + shift}, {240, 160}, degrees);
            std::vector<Quad> slices(9, whole);
            for (int i = 0; i < 9; ++i) {
                const int column = i % 3, row = i / 3;
                const float width = CUTS[column + 1] - CUTS[column], height = CUTS[row + 1] - CUTS[row];
                slices[i].sourceMin = {column * 10.f, row * 10.f};
                slices[i].sourceMax = {column * 10.f + 10, row * 10.f + 10};
                slices[i].origin = At(whole, CUTS[column], CUTS[row]);
                slices[i].across = {whole.across.x * width, whole.across.y * width};
                slices[i].down = {whole.down.x * height, whole.down.y * height};
            }
            const Bitmap frame = Painted(slices);
            // A step is 0.72 pixels across and 0.48 down, less than a pixel, so a seam can't slip
            // between two probes. The margin of 0.02 keeps clear of the blended outer edges.
            for (float down = 0.02f; down < 0.98f; down += 0.003f) {
                for (float across = 0.02f; across < 0.98f; across += 0.003f) {
                    const Point at = At(whole, across, down);
                    ASSERT_NEAR(frame.At(at.x, at.y).r, 128, 2) << degrees << " degrees, shifted " << shift;
                }
            }
        }
    }
}

TEST_F(Painter, TintsFadesBrightensAndClips) {
    Bitmap picture(20, 20, {200, 100, 40, 255});
    picture.At(0, 0) = BLUE;
    // Worked from the picture's 200, 100, 40 over green. A tint of 128 halves green to 50. An
    // alpha of 128 mixes half and half: 100, 50 + 127 = 177, 20. Black at alpha 64 leaves three
    // quarters of the green, 191. A glow of 128 brightens by half, and red stops at 255.
    const struct {
        Pixel tint;
        std::uint8_t glow;
        Pixel overGreen;
    } cases[] = {{{255, 128, 0, 255}, 0, {200, 50, 0}},
                 {{255, 255, 255, 128}, 0, {100, 177, 20}},
                 {{0, 0, 0, 64}, 0, {0, 191, 0}},
                 {WHITE, 128, {255, 150, 60}}};
    for (const auto& [tint, glow, overGreen] : cases) {
        for (const float degrees : {0.f, 30.f}) {
            Quad quad = Showing(picture, {100, 100}, {80, 80}, degrees);
            quad.tint = tint;
            quad.glow = glow;
            // A width of 101 takes in columns 0 to 100, so column 101 must keep the green beneath
            // exactly, turned or not.
            quad.clip = {0, 0, 101, 600};
            const Bitmap frame = Painted({Plain(GREEN, {100, 100}, {200, 200}), quad});
            EXPECT_LE(Distance(frame.At(100, 100), overGreen), 2) << int{tint.a} << " at " << degrees;
            EXPECT_EQ(frame.At(101, 100), GREEN);
        }
    }
}

TEST_F(Painter, RepaintsPartsToTheVeryPixelsOfAFullRepaint) {
    // A fixed seed repeats the same scene on every run of a build, so a failure can be reproduced.
    Random random(7);
    const auto byte = [&] { return static_cast<std::uint8_t>(random.Range(0, 256)); };
    std::vector<Quad> quads;
    for (int i = 0; i < 80; ++i) {
        const Bitmap noise = Drawn(random.Range(1, 150), random.Range(1, 150), [&](int, int) {
            return Pixel{byte(), byte(), byte(), i % 2 ? byte() : WHITE.a};
        });
        const float degrees = i % 5 == 0 ? random.Range(0.f, 360.f) : 90.f * random.Range(0, 4);
        quads.push_back(Showing(noise, {random.Range(0.f, 800.f), random.Range(0.f, 600.f)},
                                {random.Range(1.f, 300.f), random.Range(1.f, 300.f)}, degrees));
        if (i % 3 == 0) quads.back().tint = {byte(), byte(), byte(), byte()};
        if (i % 7 == 0) quads.back().tint = {255, 255, 255, byte()};
        if (i % 11 == 0) quads.back().surface = nullptr;
    }
    const Bitmap full = Painted(quads);

    std::vector<Area> parts;
    parts.reserve(40);
    for (int i = 0; i < 40; ++i) {
        // Corners start as far as 50 pixels outside the screen and the areas may overlap, so both
        // clipping and repeated repainting are covered.
        parts.push_back(
            {random.Range(-50, 800), random.Range(-50, 600), random.Range(1, 200), random.Range(1, 200)});
    }
    // Painting nothing over the parts must visibly damage the frame first. Otherwise the
    // comparison below would pass even if the partial repaint did nothing.
    ASSERT_NE(Painted({}, parts).pixels, full.pixels);
    EXPECT_TRUE(Painted(quads, parts).pixels == full.pixels);
}

TEST_F(Painter, PassesOverQuadsThatMakeNoSense) {
    const Bitmap picture = Drawn(8, 8, [](int x, int) { return x % 2 ? RED : BLUE; });
    Quad outsideItsPicture = Showing(picture, {50, 50}, {20, 20});
    outsideItsPicture.sourceMin = {40, 40};
    outsideItsPicture.sourceMax = {50, 50};
    // In turn: a source area beyond the 8x8 picture, a position that is no number, a width of
    // zero, a position too large for an int, an empty picture and a wholly clear one. Each must
    // leave the background black.
    const Bitmap frame = Painted({outsideItsPicture, Showing(picture, {NAN, 0}, {9, 9}),
                                  Showing(picture, {9, 9}, {0, 9}), Showing(picture, {1e20f, 0}, {9, 9}),
                                  Showing({}, {9, 9}, {9, 9}), Showing(Bitmap(8, 8), {9, 9}, {3, 3}, 90)});
    for (const Pixel pixel : frame.pixels) ASSERT_EQ(pixel, BLACK);
}

}  // namespace
}  // namespace platform
