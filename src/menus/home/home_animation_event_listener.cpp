/*
 * Steps the home pictures through loading and release as messages named after its two public
 * methods arrive. Start loads all of them; from then on animationIndex says which picture the next
 * message loads.
 */
#include "menus/home/home_animation_event_listener.h"

#include "core/utility.h"

namespace quillory {

HomeAnimationEventListener::HomeAnimationEventListener() {
    Accept("AnimationIndexLoadImage", &HomeAnimationEventListener::AnimationIndexLoadImage);
    Accept("AnimationIndexReset", &HomeAnimationEventListener::AnimationIndexReset);
}

void HomeAnimationEventListener::Start() {
    for (int index = 0; index < HOME_PICTURES; ++index) Load(index);
}

// With animationIndex at 2 it loads picture 2, drops picture 1 and moves on to 3. At 5 it ignores
// messages until a reset.
void HomeAnimationEventListener::AnimationIndexLoadImage() {
    if (animationIndex >= HOME_PICTURES) return;
    Load(animationIndex);
    if (animationIndex > 0) Release(animationIndex - 1);
    ++animationIndex;
}

void HomeAnimationEventListener::AnimationIndexReset() {
    Release(HOME_PICTURES - 1);
    animationIndex = 0;
    Load(0);
}

void HomeAnimationEventListener::Load(int index) {
    animationImageArray.at(index)->SetTexture(
        Utility::RetriveImageTexture(resourceSpriteArray.at(index) + ".jpg"));
}

void HomeAnimationEventListener::Release(int index) {
    UnloadUnusedAssets();
    animationImageArray.at(index)->SetTexture(nullptr);
}

}  // namespace quillory
