/// An older driver of the slideshow, for an animation clip that moves the pictures itself and sends these
/// steps as messages. No scene uses it.
#pragma once

#include "menus/home/home_screen_animation_tween.h"

namespace quillory {

class HomeAnimationEventListener : public Component {
public:
    HomeAnimationEventListener();

    std::array<Ref<Image>, HOME_PICTURES> animationImageArray;
    /// Paths in the data folder, without ".jpg".
    std::array<std::string, HOME_PICTURES> resourceSpriteArray;
    int animationIndex = 0;

    void Start() override;

    void AnimationIndexLoadImage();
    void AnimationIndexReset();

private:
    void Load(int index);
    void Release(int index);
};

}  // namespace quillory
