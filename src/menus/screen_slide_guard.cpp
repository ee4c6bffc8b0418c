#include "menus/screen_slide_guard.h"

#include <algorithm>

namespace quillory {

bool ScreenSlideGuard::IsSliding() const {
    return std::ranges::any_of(
        screens, [](const Ref<Object>& screen) { return screen->ActiveSelf() && IsTweening(*screen); });
}

}  // namespace quillory
