/// Where frames are painted: a list of textured quads in the display's own pixels, y downwards.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/bitmap.h"

namespace platform {

/// A picture that never changes, in whatever form the display paints fastest. It may outlive the display.
class Surface {
public:
    virtual ~Surface() = default;

    /// Does now what its first painting would have to. Any thread may, while no other has the surface.
    virtual void Prepare() = 0;
};

struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Area&) const = default;
};

struct Point {
    float x = 0, y = 0;

    bool operator==(const Point&) const = default;
};

/// The part of `surface` from `sourceMin` to `sourceMax` (its pixels), laid over a parallelogram.
struct Quad {
    /// None paints plain `tint`.
    Surface* surface = nullptr;
    /// Tells this surface from an earlier one that lay at the same address.
    std::uint64_t serial = 0;
    Point sourceMin, sourceMax;
    /// Where the source's top left corner lands, and its top and left edges from there.
    Point origin, across, down;
    /// Multiplies colour and alpha.
    Pixel tint{255, 255, 255, 255};
    /// Brightens the colour by this many 255ths of itself.
    std::uint8_t glow = 0;
    Area clip;

    bool operator==(const Quad&) const = default;
};

/// How many times a picture may be halved on an axis where it is `length` pixels long and is painted
/// `shown` pixels long, and still lose no detail in the painting. The painter halves it so far itself.
int HalvingsToPaint(float length, float shown);

class Display {
public:
    virtual ~Display() = default;

    /// The size in pixels of the area that shows the screen. It follows the window.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    /// Any thread may call this.
    virtual std::unique_ptr<Surface> Upload(Bitmap bitmap) = 0;

    /// True once after the painted pixels were lost, as when the window is resized or uncovered.
    virtual bool TakeRepaintRequest() = 0;
    /// Shows `quads`, first to last, over black. Only the `changed` areas differ from the last call.
    virtual void Paint(std::span<const Quad> quads, std::span<const Area> changed) = 0;
};

/// A display with no window behind it.
class OffscreenDisplay : public Display {
public:
    static std::unique_ptr<OffscreenDisplay> Create(int width, int height);

    /// What has been painted so far.
    virtual Bitmap Capture() const = 0;
};

}  // namespace platform
