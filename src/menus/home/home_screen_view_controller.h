/// The home screen: the slideshow with the buttons that fly in over it, and the ways from it to the
/// collection, the store and a pack that a push notification named.
#pragma once

#include "core/model/fwd.h"
#include "core/popup_delegate.h"
#include "core/prelude.h"
#include "engine/engine.h"

namespace engine {
class Animation;
}

namespace quillory {

class HomeScreenAnimationTween;
class ProfileButtonHandler;
class QLMyCollectionMenu;
class ShopImagesController;
class ShopViewController;

class HomeScreenViewController : public Component, public IQLPopupViewDelegate {
public:
    /// The clip of `anim` that brings the screen in after loading.
    static constexpr const char* INTRO_CLIP = "Intro";

    Ref<Object> buttonPlay, buttonShop, buttonSettings, buttonFacebook;
    Ref<Object> homeAnimationObject;
    Ref<HomeScreenAnimationTween> tweenAnimation;
    Ref<Animation> anim;
    /// Covers the home screen while the store slides away.
    Ref<Object> blocker;
    Ref<ShopViewController> shopView;
    Ref<ShopImagesController> shopCollection;
    Ref<QLMyCollectionMenu> collectionMenu;
    /// The collection's panel, which stays hidden until PLAY uncovers it.
    Ref<Object> collection;
    Ref<ProfileButtonHandler> profileButton;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    /// Uncovers the pack that PLAY opens, or opens the store when there is none.
    void OnPlayPressed();
    void OpenShop();
    /// For the store, as it begins to slide away.
    void ShopClosed();
    /// For the store, once it has gone: restarts the slideshow and hides the blocker.
    void ShopSlidAway();
    void OnLikeUsPressed();
    void EnableAnimation();

    /// Leaves the home screen at once for the detail view of a pack that a push notification named.
    void OpenPushedPack(const PackPtr& pack);

private:
    void PrepareCollection();
    bool TakePushedPack();
    Task ShowButtons();
    void AnimateButton(Object& button, float seconds, float delay);
    void AnimateLikeButton(Object& button, float seconds, float delay);
    void playanimationcomplete();
    void ShopOpened();
    void Leave();

    /// False while the home screen is on its way out, when PLAY and SHOP do nothing.
    bool firstPass = true;
    bool showCategory = false;
    PackPtr pushCategory;
    /// Where the flights end. One that was cut short leaves its button anywhere.
    float buttonsRestY = 0, likeButtonRestX = 0;
};

}  // namespace quillory
