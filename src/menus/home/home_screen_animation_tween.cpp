/*
 * Runs the slideshow as a chain of steps, each made of a task and a motion tween. StartStep ends
 * the running step and starts the next picture's task; when that picture's motion is over, its
 * callback starts the following step, and the last leads back to the first. ShowPicture clears
 * every image before it loads one, so textures do not pile up, while decodedAhead carries the next
 * picture across that clearing.
 */
#include "menus/home/home_screen_animation_tween.h"

#include "core/utility.h"

namespace quillory {

namespace {

enum class Motion { Zoom, PanAcross, PanUp };
constexpr std::array<Motion, HOME_PICTURES> MOTIONS{Motion::Zoom, Motion::PanAcross, Motion::PanUp,
                                                    Motion::Zoom, Motion::PanAcross};

constexpr float STEP_SECONDS = 7;
constexpr float FADE_SECONDS = 2;
constexpr float ZOOM_FROM = 1.2f, ZOOM_TO = 1.1f;

}  // namespace

// The narrower the screen, the longer the pan: 1920 by 1080 (about 1.78) gives 450, and 4:3 (about
// 1.33) gives 850.
float HorizontalPanDistance(float ratio) {
    if (ratio > 1.7f) return 450;
    if (ratio > 1.55f) return 600;
    if (ratio > 1.35f) return 750;
    return 850;
}

void HomeAnimationImage::Awake() {
    initialPosition = Owner().LocalPosition();
    Owner().SetActive(false);
}

void HomeScreenAnimationTween::Start() {
    const Vec2 canvas = canvasRectTransform->Size();
    ratio = canvas.x / canvas.y;
    horizontalAnimationDistance = HorizontalPanDistance(ratio);
    StartAnimation();
}

void HomeScreenAnimationTween::StopAnimation() {
    EndStep();
    RemoveImages();
    decodedAhead = {};
    // Anim fades the slide from its present alpha, so it must be opaque for the next start to come
    // out of white.
    whiteSlide->SetAlpha(1);
    currentImage = 0;
}

void HomeScreenAnimationTween::ShowOpeningFrame() {
    EndStep();
    ShowPicture(0).SetScale(ZOOM_FROM);
    whiteSlide->SetAlpha(0);
}

void HomeScreenAnimationTween::StartStep(int index) {
    using Self = HomeScreenAnimationTween;
    static constexpr std::array STEPS{&Self::Anim1, &Self::Anim2, &Self::Anim3, &Self::Anim4, &Self::Anim5};
    EndStep();
    routine = StartTask(STEPS.at(index));
}

// Works on the picture at currentImage, so it must run before ShowPicture changes that index;
// otherwise the old picture would stay active.
void HomeScreenAnimationTween::EndStep() {
    routine.Stop();
    StopTweens(whiteSlide->Owner());
    StopTweens(CurrentImage().Owner());
    CurrentImage().Owner().SetActive(false);
}

Object& HomeScreenAnimationTween::ShowPicture(int index) {
    currentImage = index;
    // After ShowOpeningFrame the first picture still has its texture, and StartAnimation goes on
    // with it instead of loading again.
    if (!CurrentImage().GetTexture()) {
        RemoveImages();
        LoadImage();
    }
    CurrentImage().Owner().SetActive(true);
    return CurrentImage().Owner();
}

Task HomeScreenAnimationTween::Anim(int index) {
    Object& picture = ShowPicture(index);
    Tween(whiteSlide->Owner()).Fade(0, FADE_SECONDS);
    BeginMotion(picture).Then([this] { StartStep((currentImage + 1) % HOME_PICTURES); });

    // The fade to white begins at 7 - 2 = 5 seconds and lasts 2, so it ends together with the
    // motion.
    co_await Seconds(STEP_SECONDS - FADE_SECONDS);
    Tween(whiteSlide->Owner()).Fade(1, FADE_SECONDS);
    DecodeAhead((index + 1) % HOME_PICTURES);
}

Tweening& HomeScreenAnimationTween::BeginMotion(Object& picture) {
    const Motion motion = MOTIONS.at(currentImage);
    if (motion == Motion::Zoom) {
        picture.SetScale(ZOOM_FROM);
        return Tween(picture).Scale(Vec2(ZOOM_TO), STEP_SECONDS);
    }
    picture.SetLocalPosition(picture.Require<HomeAnimationImage>().initialPosition);
    return motion == Motion::PanAcross ? Tween(picture).MoveX(horizontalAnimationDistance, STEP_SECONDS)
                                       : Tween(picture).MoveY(verticalAnimationDistance, STEP_SECONDS);
}

void HomeScreenAnimationTween::LoadImage() {
    CurrentImage().SetTexture(PictureAt(currentImage));
    // The image itself holds the texture now, so the spare reference can go.
    decodedAhead = {};
}

void HomeScreenAnimationTween::DecodeAhead(int index) {
    decodedAhead.at(index) = PictureAt(index);
    decodedAhead.at(index)->Prepare();
}

TexturePtr HomeScreenAnimationTween::PictureAt(int index) const {
    if (decodedAhead.at(index)) return decodedAhead.at(index);
    return Utility::RetriveImageTexture(resourceSpriteArray.at(index) + ".jpg");
}

void HomeScreenAnimationTween::RemoveImages() {
    for (const auto& image : animationImageArray) image->SetTexture(nullptr);
    UnloadUnusedAssets();
}

}  // namespace quillory
