/// The home screen's endless slideshow: five pictures that zoom or pan, and pass to the next through white.
#pragma once

#include <array>
#include <string>

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace quillory {

inline constexpr int HOME_PICTURES = 5;

/// How far the wide pictures pan on a screen of this width over height.
float HorizontalPanDistance(float ratio);

/// Remembers where its picture starts, and hides it until its turn.
class HomeAnimationImage : public Component {
public:
    Vec2 initialPosition{0};

    void Awake() override;
};

class HomeScreenAnimationTween : public Component {
public:
    static constexpr float verticalAnimationDistance = -1100;

    std::array<Ref<Image>, HOME_PICTURES> animationImageArray;
    /// Paths in the data folder, without ".jpg".
    std::array<std::string, HOME_PICTURES> resourceSpriteArray;
    Ref<Image> whiteSlide;
    Ref<Object> canvasRectTransform;

    void Start() override;

    /// From the first picture, whatever is showing.
    void StartAnimation() { StartAnim1(); }
    /// Leaves the screen white and holds no picture.
    void StopAnimation();
    /// The first picture at rest, from which StartAnimation goes on without a jump.
    void ShowOpeningFrame();

    void StartAnim1() { StartStep(0); }
    void StartAnim2() { StartStep(1); }
    void StartAnim3() { StartStep(2); }
    void StartAnim4() { StartStep(3); }
    void StartAnim5() { StartStep(4); }

private:
    void StartStep(int index);
    void EndStep();
    Object& ShowPicture(int index);
    Task Anim1() { return Anim(0); }
    Task Anim2() { return Anim(1); }
    Task Anim3() { return Anim(2); }
    Task Anim4() { return Anim(3); }
    Task Anim5() { return Anim(4); }
    Task Anim(int index);
    Tweening& BeginMotion(Object& picture);
    void LoadImage();
    void DecodeAhead(int index);
    TexturePtr PictureAt(int index) const;
    void RemoveImages();
    Image& CurrentImage() const { return *animationImageArray.at(currentImage); }

    int currentImage = 0;
    /// The width of the canvas over its height.
    float ratio = 0;
    float horizontalAnimationDistance = 0;
    TaskHandle routine;
    /// Holds the next picture while the present one fades.
    std::array<TexturePtr, HOME_PICTURES> decodedAhead;
};

}  // namespace quillory
