/*
 * Turns an uploaded bitmap into rasters fit for painting at a given size and orientation. The
 * first use goes through Convert, which trims the clear margins, stores the result as `original`
 * and lets the bitmap go. Copy hands out that original, or a halved or turned version that Reshape
 * derives from it and `copies` keeps for the next time. Dropping an old copy gives up only the
 * picture's share in it, so whoever still holds it can go on.
 */
#include "platform/paint/picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr int MAX_HALVINGS = 12;
/// A little under 2, so that a picture shown at just half its size uses the halved copy as it is.
constexpr float MAX_SHRINK = 1.9f;
/// What a picture's copies may hold together: this share of its own pixels, plus room for tiny pictures.
constexpr double COPIES_SHARE = 1.4;
constexpr std::size_t COPIES_ALLOWANCE = 2048;

int Halvings(float sourceLength, Point edge) {
    return HalvingsToPaint(std::abs(sourceLength), std::hypot(edge.x, edge.y));
}

Area Grown(const Area& area, int byX, int byY) {
    return {area.x - byX, area.y - byY, area.width + 2 * byX, area.height + 2 * byY};
}

/// All that is not clear, with a clear pixel round it for filtering to fade into.
Area VisiblePart(const Bitmap& bitmap) {
    int left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        int first = 0, end = bitmap.width;
        while (first < end && bitmap.At(first, y).a == 0) ++first;
        while (first < end && bitmap.At(end - 1, y).a == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (right == 0) return {};
    return Intersection(Grown({left, top, right - left, bottom - top}, 1, 1),
                        {0, 0, bitmap.width, bitmap.height});
}

Bitmap Cropped(Bitmap bitmap, const Area& part) {
    if (part == Area{0, 0, bitmap.width, bitmap.height}) return bitmap;
    Bitmap cropped(part.width, part.height);
    for (int y = 0; y < part.height; ++y)
        std::copy_n(&bitmap.At(part.x, part.y + y), part.width, &cropped.At(0, y));
    return cropped;
}

// Adds two channels at once, each with 8 spare bits above it: four times 255 plus 2 is 1022, which
// needs 10 bits and cannot reach the next channel. The 2 rounds, so 255, 255, 0 and 0 give 128.
Argb Average(Argb first, Argb second, Argb third, Argb fourth) {
    constexpr Argb EVERY_OTHER = 0x00FF00FF, ROUNDING = 0x00020002;
    const auto pair = [&](int shift) {
        const auto part = [&](Argb colour) { return colour >> shift & EVERY_OTHER; };
        return ((part(first) + part(second) + part(third) + part(fourth) + ROUNDING) >> 2 & EVERY_OTHER)
               << shift;
    };
    return pair(0) | pair(8);
}

/// Halves each axis whose step is 1, and leaves one whose step is 0.
PictureCopy Halved(const PictureCopy& from, int stepX, int stepY) {
    PictureCopy half;
    half.reshaping = {from.reshaping.halvingsX + stepX, from.reshaping.halvingsY + stepY};
    half.fullWidth = (from.fullWidth + stepX) >> stepX;
    half.fullHeight = (from.fullHeight + stepY) >> stepY;
    const Area& kept = from.kept;
    // Rounds outwards, and Grown then adds a clear border again: columns 3 to 6 become 1 to 3,
    // then 0 to 4.
    const int left = kept.x >> stepX, right = (kept.x + kept.width + stepX) >> stepX;
    const int top = kept.y >> stepY, bottom = (kept.y + kept.height + stepY) >> stepY;
    half.kept = Intersection(Grown({left, top, right - left, bottom - top}, stepX, stepY),
                             {0, 0, half.fullWidth, half.fullHeight});
    half.raster = Raster(half.kept.width, half.kept.height);

    // Reads past the kept part repeat its outermost pixels, which are clear unless the picture
    // itself ends there. `kept` must not be empty; Copy sees to that.
    const auto row = [&](int y) { return from.raster.Row(std::clamp(y - kept.y, 0, kept.height - 1)); };
    const auto column = [&](int x) { return std::clamp(x - kept.x, 0, kept.width - 1); };
    for (int y = 0; y < half.kept.height; ++y) {
        const int fromY = (half.kept.y + y) << stepY;
        const Argb *upper = row(fromY), *lower = row(fromY + stepY);
        Argb* to = half.raster.Row(y);
        for (int x = 0; x < half.kept.width; ++x) {
            const int fromX = (half.kept.x + x) << stepX;
            const int first = column(fromX), second = column(fromX + stepX);
            to[x] = Average(upper[first], upper[second], lower[first], lower[second]);
        }
    }
    return half;
}

}  // namespace

int HalvingsToPaint(float length, float shown) {
    float shrink = length / shown;
    int halvings = 0;
    // 100 pixels shown at 20 shrink by 5, then 2.5, then 1.25, so 2 halvings do. Shown at no
    // length the shrink is infinite, and only MAX_HALVINGS ends the loop.
    for (; shrink > MAX_SHRINK && halvings < MAX_HALVINGS; shrink /= 2) ++halvings;
    return halvings;
}

Reshaping HalvingsFor(const Quad& quad) {
    return {Halvings(quad.sourceMax.x - quad.sourceMin.x, quad.across),
            Halvings(quad.sourceMax.y - quad.sourceMin.y, quad.down)};
}

// `kept` is measured after halving and before turning, but the raster's size after turning, so the
// steps must keep this order. With one halving, `kept.x` 10 and a flipped raster 40 wide, 50 goes
// to 25, 15 and then 25.
Point PictureCopy::Locate(Point source) const {
    Point point{source.x / (1 << reshaping.halvingsX) - kept.x,
                source.y / (1 << reshaping.halvingsY) - kept.y};
    if (reshaping.orientation.swapAxes) std::swap(point.x, point.y);
    if (reshaping.orientation.flipX) point.x = raster.Width() - point.x;
    if (reshaping.orientation.flipY) point.y = raster.Height() - point.y;
    return point;
}

Picture::Picture(Bitmap bitmap)
    : width(bitmap.width), height(bitmap.height), unconverted(std::move(bitmap)) {}

bool Picture::IsOpaque() {
    Convert();
    return opaque;
}

std::shared_ptr<const PictureCopy> Picture::Copy(const Reshaping& reshaping) {
    Convert();
    // A wholly clear picture has no pixels to halve, so its empty original serves for every
    // reshaping.
    if (reshaping == Reshaping{} || IsEmpty(original->kept)) return original;
    const auto found = std::ranges::find(copies, reshaping, &PictureCopy::reshaping);
    if (found != copies.end()) {
        // Moves it to the end and keeps the order of the rest: asking for A in A, B, C leaves B,
        // C, A.
        std::rotate(found, found + 1, copies.end());
    } else {
        copies.push_back(std::make_shared<PictureCopy>(Reshape(reshaping)));
        DropOldCopies();
    }
    return copies.back();
}

void Picture::Convert() {
    if (original) return;
    Bitmap bitmap = std::exchange(unconverted, {});
    const Area kept = VisiblePart(bitmap);
    opaque = std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; });
    original = std::make_shared<PictureCopy>(
        PictureCopy{{}, width, height, kept, Raster(Cropped(std::move(bitmap), kept))});
}

PictureCopy Picture::Reshape(const Reshaping& reshaping) const {
    PictureCopy result;
    const PictureCopy* from = original.get();
    // Halvings of 2 and 1 halve both axes in the first pass and only X in the second.
    for (int done = 0; done < std::max(reshaping.halvingsX, reshaping.halvingsY); ++done, from = &result) {
        result = Halved(*from, done < reshaping.halvingsX, done < reshaping.halvingsY);
    }
    if (reshaping.orientation == Orientation{}) return result;
    return {reshaping, from->fullWidth, from->fullHeight, from->kept,
            Oriented(from->raster, reshaping.orientation)};
}

void Picture::DropOldCopies() {
    // An original of 100 by 100 allows about 16,000 pixels, so of two full-size turned copies the
    // older goes. The last copy stays even when it alone is over the budget, because Copy is about
    // to return it.
    const auto budget =
        static_cast<std::size_t>(COPIES_SHARE * original->raster.PixelCount()) + COPIES_ALLOWANCE;
    std::size_t held = 0;
    for (const auto& copy : copies) held += copy->raster.PixelCount();
    while (held > budget && copies.size() > 1) {
        held -= copies.front()->raster.PixelCount();
        copies.erase(copies.begin());
    }
}

}  // namespace platform
