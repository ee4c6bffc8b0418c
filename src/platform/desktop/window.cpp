#include "platform/desktop/window.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace platform {
namespace {

constexpr const char* TITLE = "Quillory";
/// The share of the display that a new window takes at most.
constexpr double WINDOW_SHARE = 5.0 / 6;
constexpr SDL_Point SMALLEST_WINDOW{320, 240};
/// Widths over heights beyond these, as of an upright or a double monitor, suit no layout.
constexpr double NARROWEST_SCREEN = 4.0 / 3, WIDEST_SCREEN = 2.4;

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

void SetHints() {
    // Left alone, SDL would go on to drivers that show nothing. X11 comes first because only there can a
    // window's pixels be updated without OpenGL.
    const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : wayland ? "wayland" : "x11");
    SDL_SetHint(SDL_HINT_APP_NAME, TITLE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// Asked first because merely loading an imitated OpenGL costs more memory than the whole game.
bool HasGraphicsCard() {
    std::error_code ignored;
    const auto exists = [&](const char* path) { return std::filesystem::exists(path, ignored); };
    return exists("/dev/dri/renderD128") || exists("/dev/nvidiactl") || exists("/dev/dxg");
}

}  // namespace

VideoSystem::VideoSystem() {
    SetHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on; start the game from a desktop");
    }
}

VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

Screen VideoSystem::DefaultScreen() const {
    Screen screen;
    SDL_Rect display;
    if (SDL_GetDisplayBounds(0, &display) != 0 || display.h <= 0) return screen;
    const double shape = std::clamp(static_cast<double>(display.w) / display.h, NARROWEST_SCREEN, WIDEST_SCREEN);
    screen.width = 2 * static_cast<int>(std::round(screen.height * shape / 2 + 0.25));
    return screen;
}

Area Letterbox(const Screen& screen, int width, int height) {
    const double scale = std::min(1.0 * width / screen.width, 1.0 * height / screen.height);
    const auto scaled = [&](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    const int shownWidth = scaled(screen.width), shownHeight = scaled(screen.height);
    return {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
}

std::unique_ptr<Window> Window::Open(const Screen& screen) {
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    std::unique_ptr<Window> window;
    if (wanted ? std::string_view(wanted) != "software" : HasGraphicsCard()) {
        window = OpenOnGpu(screen, wanted != nullptr);
    }
    if (!window) window = OpenInSoftware(screen);
    SDL_ShowWindow(window->handle.get());
    window->Refit();
    return window;
}

Window::Handle Window::CreateHandle(const Screen& screen, Uint32 flags) {
    SDL_Rect room{0, 0, screen.width, screen.height};
    SDL_GetDisplayBounds(0, &room);
    const auto share = [](int length) { return static_cast<int>(std::lround(length * WINDOW_SHARE)); };
    const Area size = Letterbox(screen, std::min(screen.width, share(room.w)), std::min(screen.height, share(room.h)));
    Handle handle(SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                   flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE));
    if (handle) SDL_SetWindowMinimumSize(handle.get(), SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
    return handle;
}

void Window::Paint(std::span<const Quad> quads, std::span<const Area> changed) {
    painted = true;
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
