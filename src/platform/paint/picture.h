/// A surface in main memory. It costs nothing until first painted; then it drops its clear margins and keeps
/// the few shrunk or turned copies that were last asked for.
#pragma once

#include <memory>
#include <vector>

#include "platform/display.h"
#include "platform/paint/raster.h"

namespace platform {

/// How a copy differs from its picture.
struct Reshaping {
    /// How many times each of the picture's axes is halved.
    int halvingsX = 0, halvingsY = 0;
    Orientation orientation;

    bool operator==(const Reshaping&) const = default;
};

/// The halvings after which `quad` shrinks its source by less than half, so that filtering between
/// neighbouring pixels skips none.
Reshaping HalvingsFor(const Quad& quad);

struct PictureCopy {
    Reshaping reshaping;
    /// The size of the halved picture, and the part of it that `raster` holds, both before turning. Where
    /// that part stops short of an edge, its outermost pixels are clear.
    int fullWidth = 0, fullHeight = 0;
    Area kept;
    Raster raster;

    /// Where a point of the picture lies in `raster`.
    Point Locate(Point source) const;
};

class Picture : public Surface {
public:
    explicit Picture(Bitmap bitmap);

    void Prepare() override { Convert(); }

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsOpaque();
    std::shared_ptr<const PictureCopy> Copy(const Reshaping& reshaping);

private:
    void Convert();
    PictureCopy Reshape(const Reshaping& reshaping) const;
    void DropOldCopies();

    int width, height;
    bool opaque = false;
    Bitmap unconverted;
    std::shared_ptr<const PictureCopy> original;
    /// The most recently used is last.
    std::vector<std::shared_ptr<const PictureCopy>> copies;
};

}  // namespace platform
