/// What the winner panel and its share buttons can do that no flow asks of them.
#include "puzzle_screens/completion_animation_controller.h"
#include "puzzle_screens/menu_buttons_completion_screen.h"

namespace quillory {

Object& CompletionAnimationController::InitializePrefeb(const std::string& path, Object& parent,
                                                        Vec2 position) {
    Object& copy = Instantiate(path, parent);
    copy.SetScale(1);
    copy.SetLocalPosition(position);
    return copy;
}

void MenuButtonsCompletionScreen::icon3Animation() {
    MoveIcon(*icon3, icon3position, time3);
}

}  // namespace quillory
