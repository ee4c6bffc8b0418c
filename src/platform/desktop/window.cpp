/*
 * Chooses between two kinds of window and does the sizing that both share. Open tries the GPU,
 * falls back to software, then sets the icon, shows the window and calls Refit. Refit gets the
 * size in pixels from the subclass, centres the viewport in it and raises the repaint request.
 * Paint hands the quads to the subclass's Present, which relies on that viewport.
 */
#include "platform/desktop/window.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/files.h"

namespace platform {
namespace {

constexpr const char* TITLE = "Quillory";
constexpr const char* ICON = "/builtin/art/icon_192.png";
/// The share of the display that a new window takes at most.
constexpr double WINDOW_SHARE = 5.0 / 6;
constexpr SDL_Point SMALLEST_WINDOW{320, 240};

/// Asked first because merely loading an imitated OpenGL costs more memory than the whole game.
bool HasGraphicsCard() {
    std::error_code ignored;
    const auto exists = [&](const char* path) { return std::filesystem::exists(path, ignored); };
    return exists("/dev/dri/renderD128") || exists("/dev/nvidiactl") || exists("/dev/dxg");
}

void SetIcon(SDL_Window* window) {
    const std::optional<std::string> bytes = ReadFile(ContentFolder() + ICON);
    std::optional<Bitmap> icon = bytes ? DecodePicture(*bytes) : std::nullopt;
    if (!icon) return;
    // The surface borrows the icon's pixels rather than copying them, so the bitmap must outlive
    // it.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon->pixels.data(), icon->width, icon->height, 0, icon->width * static_cast<int>(sizeof(Pixel)),
        SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

// The tighter side sets the scale. A 2048 x 1536 screen in 1920 x 1080 has the scales 0.9375 and
// 0.703; the smaller gives 1440 x 1080 at x 240, y 0. Neither side drops below one pixel.
Area Letterbox(const Screen& screen, int width, int height) {
    const double scale = std::min(1.0 * width / screen.width, 1.0 * height / screen.height);
    const auto scaled = [&](int length) {
        return std::max(1, static_cast<int>(std::lround(length * scale)));
    };
    const int shownWidth = scaled(screen.width), shownHeight = scaled(screen.height);
    return {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
}

std::unique_ptr<Window> Window::Open(const Screen& screen) {
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    std::unique_ptr<Window> window;
    // A driver named by the hint is tried even without a card, and may then be an imitation; only
    // "software" skips the attempt.
    if (wanted ? std::string_view(wanted) != "software" : HasGraphicsCard()) {
        window = OpenOnGpu(screen, wanted != nullptr);
    }
    if (!window) window = OpenInSoftware(screen);
    SetIcon(window->handle.get());
    SDL_ShowWindow(window->handle.get());
    // This has to wait until the window is built, because Refit calls the virtual PreparePixels.
    window->Refit();
    return window;
}

Window::Handle Window::CreateHandle(const Screen& screen, Uint32 flags) {
    SDL_Rect room{0, 0, screen.width, screen.height};
    SDL_GetDisplayBounds(0, &room);
    const auto share = [](int length) { return static_cast<int>(std::lround(length * WINDOW_SHARE)); };
    // On a 1920 x 1080 display the share is 1600 x 900, into which a 2048 x 1536 screen fits as
    // 1200 x 900.
    const Area size =
        Letterbox(screen, std::min(screen.width, share(room.w)), std::min(screen.height, share(room.h)));
    Handle handle(SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE));
    if (handle) SDL_SetWindowMinimumSize(handle.get(), SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
    return handle;
}

void Window::Paint(std::span<const Quad> quads, std::span<const Area> changed) {
    Present(quads, changed);
}

void Window::Refit() {
    const SDL_Point pixels = PreparePixels();
    viewport = Letterbox(screen, pixels.x, pixels.y);
    repaintRequested = true;
}

SDL_Point Window::Size() const {
    SDL_Point size{};
    SDL_GetWindowSize(handle.get(), &size.x, &size.y);
    return size;
}

}  // namespace platform
