#include "platform/desktop/video_system.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

/// Widths over heights beyond these, as of an upright or a double monitor, suit no layout.
constexpr double NARROWEST_SCREEN = 1.0 * Screen::NARROWEST_WIDTH / Screen::NARROWEST_HEIGHT,
                 WIDEST_SCREEN = 2.4;

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

void SetHints() {
    // Left alone, SDL would go on to drivers that show nothing. X11 comes first because only there can a
    // window's pixels be updated without OpenGL.
    const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : wayland ? "wayland" : "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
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

int VideoSystem::ScreenWidth(int height) const {
    SDL_Rect display{};
    const bool known = SDL_GetDisplayBounds(0, &display) == 0 && display.h > 0;
    const double shape = std::clamp(known ? 1.0 * display.w / display.h : 0, NARROWEST_SCREEN, WIDEST_SCREEN);
    return static_cast<int>(std::lround(height * shape));
}

}  // namespace platform
