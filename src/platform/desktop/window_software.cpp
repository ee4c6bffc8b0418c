/// The window with no GPU: the painter works straight on its pixels, and only what changed is sent.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desktop/window.h"
#include "platform/paint/painter.h"
#include "platform/paint/picture.h"

namespace platform {
namespace {

// Both formats lay out red, green and blue alike and differ only in whether the top byte means
// alpha, so the painter can write to either directly.
bool HoldsArgb(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_XRGB8888 ||
           surface.format->format == SDL_PIXELFORMAT_ARGB8888;
}

Canvas CanvasOn(SDL_Surface& surface, const Area& part) {
    // SDL gives the pitch in bytes, and rows may be padded, so the stride can exceed the width.
    // With a stride of 800, a part at x 100, y 50 starts at pixel 40100.
    const int stride = surface.pitch / static_cast<int>(sizeof(Argb));
    return {static_cast<Argb*>(surface.pixels) + std::ptrdiff_t{part.y} * stride + part.x, part.width,
            part.height, stride};
}

class SoftwareWindow final : public Window {
public:
    explicit SoftwareWindow(const Screen& screen) : Window(CreateHandle(screen, 0), screen) {
        // No other kind of window is left to try after this one, so failure throws instead of
        // answering null.
        if (!handle || !SDL_GetWindowSurface(handle.get())) {
            throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
        }
    }

    std::unique_ptr<Surface> Upload(Bitmap bitmap) override {
        return std::make_unique<Picture>(std::move(bitmap));
    }

private:
    SDL_Point PreparePixels() override {
        // SDL owns this surface and replaces it when the window is resized, so it is fetched anew
        // each time and never kept.
        SDL_Surface* shown = SDL_GetWindowSurface(handle.get());
        if (!shown) return {};
        // The bars are painted only here; Present paints inside the viewport. A new staging
        // surface starts zeroed, so its bars are black too.
        SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 0, 0, 0));
        staging.reset(HoldsArgb(*shown) ? nullptr
                                        : SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 0,
                                                                         SDL_PIXELFORMAT_XRGB8888));
        preparedSize = {shown->w, shown->h};
        sendBars = true;
        return preparedSize;
    }

    void Present(std::span<const Quad> quads, std::span<const Area> changed) override {
        SDL_Surface* shown = SDL_GetWindowSurface(handle.get());
        if (!shown) return;
        // The window changed size since the last Refit, so the viewport no longer fits these
        // pixels. This frame is dropped, and the request that Refit raises brings a full one.
        if (shown->w != preparedSize.x || shown->h != preparedSize.y) return Refit();
        PaintQuads(CanvasOn(staging ? *staging : *shown, viewport), quads, changed);

        std::vector<SDL_Rect> rects;
        // The first frame after a Refit sends the whole window, bars included; later ones send
        // just the changed areas.
        if (std::exchange(sendBars, false)) {
            rects.push_back({0, 0, shown->w, shown->h});
        } else {
            rects = InWindow(changed);
        }
        if (staging) {
            // The loop copies each rectangle because SDL_BlitSurface writes the clipped result
            // back into its last argument, while the update below needs the originals.
            for (SDL_Rect rect : rects) SDL_BlitSurface(staging.get(), &rect, shown, &rect);
        }
        SDL_UpdateWindowSurfaceRects(handle.get(), rects.data(), static_cast<int>(rects.size()));
    }

    std::vector<SDL_Rect> InWindow(std::span<const Area> areas) const {
        std::vector<SDL_Rect> rects;
        for (const Area& area : areas) {
            // Areas count from the viewport's corner: with the viewport at x 240, one at x 10
            // lands at 250.
            const Area moved{area.x + viewport.x, area.y + viewport.y, area.width, area.height};
            if (const Area part = Intersection(moved, viewport); !IsEmpty(part))
                rects.push_back(ToRect(part));
        }
        return rects;
    }

    /// Painted on instead when the window's pixels have some other format.
    Owned<SDL_Surface, SDL_FreeSurface> staging;
    SDL_Point preparedSize{};
    bool sendBars = false;
};

}  // namespace

std::unique_ptr<Window> Window::OpenInSoftware(const Screen& screen) {
    // Wayland has no way to show a window's pixels but through OpenGL.
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "wayland")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SoftwareWindow>(screen);
}

}  // namespace platform
