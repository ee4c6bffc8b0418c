/*
 * Keeps the sound switches, the director's settings and the stored preferences in step. Start sets
 * the switches from the preferences, and each toggle handler writes its new state to both the
 * director and the preferences. Closing goes through the hub's lock, and the hub hides the panel
 * after the slide.
 */
#include "menus/hub/setting_screen_controller.h"

#include "core/constants.h"
#include "core/game_director.h"
#include "core/sound_fx_manager.h"
#include "menus/feedback.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "menus/hub/popup_slide.h"
#include "menus/hub/profile_view_controller.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "widgets/toggle_sprite_swap.h"

namespace quillory {

namespace {

using platform::Prefs;

void SetMusicEnabled(bool on) {
    Director().gameSettings.musicEnabled = on;
    Prefs().SetInt(QLConstants::MUSIC_STATE, on ? 1 : 0);
    // Set to 1 whether the music goes on or off, unlike MUSIC_STATE above, which holds the choice.
    Prefs().SetInt(QLConstants::MUSIC_SWITCH, 1);
}

void SetEffectsEnabled(bool on) {
    Director().gameSettings.sfxEnabled = on;
    Prefs().SetInt(QLConstants::SFX_STATE, on ? 1 : 0);
}

}  // namespace

QLSettingScreenController::QLSettingScreenController() {
    Accept("OnCloseButtonPressed", &QLSettingScreenController::OnCloseButtonPressed);
}

void QLSettingScreenController::OnEnable() {
    // Checked at every showing, as the account may have been connected since the last one. It only
    // disables the button.
    if (IsSocialAccountConnected()) SetActiveFBButton(false);
}

void QLSettingScreenController::Start() {
    // With nothing stored yet the default of 1 applies, so both switches start on.
    musicButton->SetToggleState(Prefs().GetInt(QLConstants::MUSIC_STATE, 1) == 1);
    soundButton->SetToggleState(Prefs().GetInt(QLConstants::SFX_STATE, 1) == 1);
}

void QLSettingScreenController::ToggleMusicOn() {
    SetMusicEnabled(true);
    Sounds().PlayMenuMusic();
}

void QLSettingScreenController::ToggleMusicOff() {
    // The music object may not exist, for instance when the music is already off.
    if (Object* music = FindObject(SoundFxManager::MUSIC_OBJECT)) music->Destroy();
    SetMusicEnabled(false);
}

void QLSettingScreenController::ToggleSFXOn() {
    SetEffectsEnabled(true);
}

void QLSettingScreenController::ToggleSFXOff() {
    SetEffectsEnabled(false);
}

void QLSettingScreenController::OnContactUsPressed() {
    ContactSupport(this);
}

void QLSettingScreenController::OnCloseButtonPressed() {
    if (!menuController->BeginClosing()) return;
    // The component sits on the panel itself, so its owner is what slides.
    SlidePopupOut(*this, Owner()).Then(&QLSettingScreenController::DismissSettingPopup);
}

void QLSettingScreenController::DismissSettingPopup() {
    menuController->HideSettingPopup();
}

}  // namespace quillory
