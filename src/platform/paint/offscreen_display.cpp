/*
 * Keeps the display's frame in main memory: Paint redraws just the changed areas of it through
 * PaintQuads, whose surfaces are the Pictures that Upload makes, and Capture reads it back.
 */
#include "platform/display.h"
#include "platform/paint/painter.h"
#include "platform/paint/picture.h"

namespace platform {
namespace {

class MemoryDisplay final : public OffscreenDisplay {
public:
    MemoryDisplay(int width, int height) : width(width), height(height) {}

    int Width() const override { return width; }
    int Height() const override { return height; }
    std::unique_ptr<Surface> Upload(Bitmap bitmap) override {
        return std::make_unique<Picture>(std::move(bitmap));
    }
    bool TakeRepaintRequest() override { return false; }

    void Paint(std::span<const Quad> quads, std::span<const Area> changed) override {
        // Parts that no Paint has yet named as changed stay opaque black.
        if (!frame) frame.emplace(Black());
        PaintQuads(CanvasOn(*frame), quads, changed);
    }

    // Converts a copy, since later calls of Paint build on the frame.
    Bitmap Capture() const override { return frame ? Raster(*frame).ToBitmap() : Black(); }

private:
    Bitmap Black() const { return {width, height, {0, 0, 0, 255}}; }

    int width, height;
    /// Made by the first Paint, which many headless runs never reach.
    std::optional<Raster> frame;
};

}  // namespace

std::unique_ptr<OffscreenDisplay> OffscreenDisplay::Create(int width, int height) {
    return std::make_unique<MemoryDisplay>(width, height);
}

}  // namespace platform
