/*
 * Builds what a paused game shows: the dimming with its sign and Resume button, the panel of four
 * entries in the top right corner, and the dialog about a new pack. Everything that can be seen
 * starts hidden and is left in the menu controller, whose methods answer the taps.
 */
#include "puzzle/touch_routing_manager.h"
#include "scenes/puzzle/overlay_parts.h"

namespace quillory::overlay {

using namespace kit;

namespace {

using theme::STEP;

constexpr Vec2 MENU_CORNER{-20, -20};
// Two entries and three steps, one of them in the middle, fill the open panel exactly in both
// directions.
constexpr Vec2 ENTRY_SIZE{(Menu::MENU_OPEN.x - 3 * STEP) / 2, (Menu::MENU_OPEN.y - 3 * STEP) / 2};
constexpr Vec2 NEW_MARKER_SIZE{104, 48};
constexpr theme::Type SIGN{theme::Weight::Bold, 128};
constexpr Vec2 RESUME_SIZE{480, 144};
// Only the title's room and two steps, as this card has no body.
constexpr Vec2 DIALOG_SIZE{1200, CARD_HEADER + 2 * STEP};

/// The entries lie in the panel's four corners.
Button& AddEntry(Object& buttons, std::string name, Vec2 corner, Icon icon, std::string caption) {
    // Turns a corner into the direction towards the middle. For the top right corner (1, 1) it is
    // (0.5 - 1) * 2 = -1 on both axes, so the entry moves a step left and down; for the bottom
    // left it is +1.
    const Vec2 inwards = (anchor::CENTRE - corner) * 2.0f;
    return TileButton(buttons, std::move(name), At(corner, inwards * STEP, ENTRY_SIZE), icon,
                      std::move(caption));
}

void AddEntries(Object& buttons, Menu& menu) {
    AddEntry(buttons, "Button - Music", anchor::TOP_RIGHT, Icon::Music, "MUSIC").OnTap(menu, &Menu::OnMusic);
    Button& background =
        AddEntry(buttons, "Button - Background", anchor::TOP_LEFT, Icon::Palette, "BACKGROUND")
            .OnTap(menu, &Menu::OnBackground);
    // A child of the Background entry, so it moves and hides with it.
    menu.NewImage = Badge(background.Owner(), "New", At(anchor::TOP_RIGHT, {-8, -8}, NEW_MARKER_SIZE), "NEW");
    AddEntry(buttons, "Button - Restart", anchor::BOTTOM_LEFT, Icon::Restart, "RESTART")
        .OnTap(menu, &Menu::OnRestart);
    AddEntry(buttons, "Button - Exit", anchor::BOTTOM_RIGHT, Icon::Home, "EXIT")
        .OnTap(menu, &Menu::OnExitPuzzle);
}

}  // namespace

void AddBlackout(Object& canvas, Menu& menu) {
    // The collider and the dimming are separate objects, so that either can be on without the
    // other: the timer uses the collider alone as its board cover.
    menu.blackoutCollider = Group(canvas, TouchRoutingManager::BLACKOUT_NAME);
    menu.blackoutCollider->Add<BoxCollider>();
    menu.blackoutCollider->SetActive(false);

    Object& dimming = Blocker(canvas, "Dimming", Whole(), theme::DIM).Owner();
    // Gives the dimming, the sign and the Resume button one common alpha.
    dimming.Add<CanvasGroup>();
    // A tap anywhere on the dimming is answered here, except on the Resume button, which lies
    // above it and has its own handler.
    dimming.Add<Button>().OnTap(menu, &Menu::OnBackgroundDisappear);
    menu.PauseImage1 =
        Label(dimming, "Paused", Centred({1000, 176}, {0, 112}), "PAUSED", SIGN, theme::PAPER).Owner();
    menu.PauseImage2 = TextButton(dimming, "Button - Resume", Centred(RESUME_SIZE, {0, -80}), "RESUME",
                                  tone::MAIN.Floating(), Icon::Play)
                           .OnTap(menu, &Menu::CloseMenu)
                           .Owner();
    dimming.SetActive(false);
    menu.blackoutSprite = dimming;
}

void AddPauseMenu(Object& canvas, Menu& menu) {
    menu.menu = Group(canvas, "Menu");
    // The panel and the entries are siblings at one spot, so that the panel can change its size
    // without stretching the entries.
    const Spot open = At(anchor::TOP_RIGHT, MENU_CORNER, Menu::MENU_OPEN);
    menu.menuBackground = Panel(*menu.menu, "Menu Background", open);
    menu.menuButtons = Group(*menu.menu, "Menu Buttons", open);
    AddEntries(*menu.menuButtons, menu);
    // Only the two children are switched off; the object that holds them stays active.
    menu.menuBackground->SetActive(false);
    menu.menuButtons->SetActive(false);
}

void AddPushBackDialog(Object& canvas, Menu& menu) {
    Object& dialog = Card(canvas, "Push Back Dialog", DIALOG_SIZE, "New pack is available");
    CloseButton(dialog).OnTap(menu, &Menu::OnPushBackDisappear);
    dialog.SetActive(false);
    menu.PushBackDialog = dialog;
}

}  // namespace quillory::overlay
