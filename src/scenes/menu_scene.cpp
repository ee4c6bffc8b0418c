#include "scenes/menu_scene.h"

#include "core/archive_manager.h"
#include "menus/menu_canvases.h"
#include "scenes/kit/kit.h"

namespace quillory {

namespace {

constexpr int SCREENS_DEPTH = 5;
constexpr int POPUPS_DEPTH = 10;

Object& TaggedCanvas(Object& root, const char* name, int sortingOrder, Camera& camera) {
    Object& canvas = kit::Screen(root, name, sortingOrder, camera);
    canvas.tag = name;
    return canvas;
}

MenuScene BuildCanvases(Object& root) {
    auto& camera = root.AddChild("Main Camera").Add<Camera>(SCREENS_DEPTH);
    camera.Owner().tag = "MainCamera";
    auto& popupCamera = root.AddChild("Popup Camera").Add<Camera>(POPUPS_DEPTH);
    kit::Fill(kit::Screen(root, "Canvas - Backdrop", -1, camera), "Backdrop", kit::Whole(), theme::INK);
    return {.camera = camera,
            .collectionCanvas = TaggedCanvas(root, COLLECTION_CANVAS, 1, camera),
            .shopCanvas = TaggedCanvas(root, SHOP_CANVAS, 0, camera),
            .popupCanvas = TaggedCanvas(root, POPUP_CANVAS, 0, popupCamera)};
}

}  // namespace

void BuildMenuScene(Object& root) {
    // First, so that it has loaded the archived packs before the store asks for them.
    root.AddChild("ArchiveManager").Add<ArchiveManager>();
    [[maybe_unused]] MenuScene menu = BuildCanvases(root);

    // On each canvas, what is built later lies on top.

    // Every controller is there from here on.
}

void DefineMenuTemplates() {}

}  // namespace quillory
