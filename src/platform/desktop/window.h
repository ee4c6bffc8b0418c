/// The game's window. It shows the screen as large as fits, between black bars, at its own resolution.
#pragma once

#include <SDL.h>

#include <memory>
#include <utility>

#include "platform/device.h"
#include "platform/display.h"
#include "platform/owned.h"

namespace platform {

/// The largest area with the screen's shape in the middle of `width` x `height`.
Area Letterbox(const Screen& screen, int width, int height);

class Window : public Display {
public:
    /// Paints with the GPU where there is a real one. SDL_RENDER_DRIVER overrules the choice.
    static std::unique_ptr<Window> Open(const Screen& screen);

    int Width() const final { return viewport.width; }
    int Height() const final { return viewport.height; }
    bool TakeRepaintRequest() final { return std::exchange(repaintRequested, false); }
    void Paint(std::span<const Quad> quads, std::span<const Area> changed) final;

    /// Call when the window was resized or uncovered.
    void Refit();
    /// In the units that the pointer's position comes in, which need not be pixels.
    SDL_Point Size() const;

protected:
    using Handle = Owned<SDL_Window, SDL_DestroyWindow>;

    /// Null on failure.
    static Handle CreateHandle(const Screen& screen, Uint32 flags);
    Window(Handle handle, const Screen& screen) : handle(std::move(handle)), screen(screen) {}

    /// Readies the window's pixels for its present size, which it answers.
    virtual SDL_Point PreparePixels() = 0;
    virtual void Present(std::span<const Quad> quads, std::span<const Area> changed) = 0;

    const Handle handle;
    Area viewport;

private:
    /// Null when the GPU cannot be used, or is only imitated by the processor and `acceptImitation` is off.
    static std::unique_ptr<Window> OpenOnGpu(const Screen& screen, bool acceptImitation);
    static std::unique_ptr<Window> OpenInSoftware(const Screen& screen);

    Screen screen;
    bool repaintRequested = false;
};

inline SDL_Rect ToRect(const Area& area) {
    return {area.x, area.y, area.width, area.height};
}

}  // namespace platform
