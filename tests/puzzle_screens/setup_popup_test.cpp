/*
 * Checks the popup in which piece count, timer and rotation are chosen for a picture. The tests
 * open it from the collection, tap its toggles and compare the progress bars, the New or Continue
 * button and the choice held by Director().
 */
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/puzzle_states.h"
#include "puzzle_screens/difficulty_view_controller.h"
#include "support/collection_steps.h"
#include "support/menu_steps.h"

namespace quillory {
namespace {

using support::Player;

void OpenSetUp(Player& player, int place = 0) {
    support::ChoosePicture(player, place);
    support::AwaitHub(player);
}

void CloseSetUp(Player& player) {
    // Held as a Ref so that the wait below can notice when the object is gone.
    const Ref<Object> popup = FindComponent<DifficultyViewController>()->Owner();
    player.Tap(*popup->FindChild("Panel/Button - Close"));
    player.WaitUntil("the popup to go", [&] { return !popup; });
}

/// Negative while the bar is hidden.
float Bar(const std::string& count) {
    const Object* bar = FindObject("Progress - " + count + "/Bar");
    return bar ? bar->Require<Slider>().Value() : -1;
}

TEST(SetUpPopup, BarsAndButtonFollowTheChosenMode) {
    Player player;
    support::OpenCollection(player);
    OpenSetUp(player);
    // The record goes in with the popup already open. 50 of 143 pieces make a bar of 0.35 and 21
    // of 42 make 0.5, each under its own timer and rotation setting.
    const auto record = std::make_shared<QLProgressModel>(Director().currentPuzzleID);
    record->x143.progress_r_nt = 50;
    record->x42.progress_s_t = 21;
    Director().puzzleStates->ReplaceProgressModel(record);

    // The bar for 143 shows while 72 is chosen, but the button follows the chosen count, which has
    // no progress.
    player.TapText("72");
    EXPECT_NEAR(Bar("143"), 0.35f, 0.001f);
    EXPECT_LT(Bar("42"), 0);
    EXPECT_TRUE(Player::Has("Button - New"));

    player.TapText("143");
    EXPECT_FALSE(Player::Has("Button - New"));
    EXPECT_TRUE(Player::Has("Button - Continue"));

    player.Tap("Timer/Toggles/Toggle - ON");
    EXPECT_LT(Bar("143"), 0);
    EXPECT_TRUE(Player::Has("Button - New"));

    // With the timer on, turning rotation off brings the 42-piece progress into view.
    player.Tap("Rotation/Toggles/Toggle - OFF");
    player.TapText("42");
    EXPECT_FLOAT_EQ(Bar("42"), 0.5f);
    player.Tap("Button - Continue");
    EXPECT_TRUE(Director().isResumeGame);
    EXPECT_EQ(ActiveSceneName(), QLConstants::EMPTY_SCENE);
}

TEST(SetUpPopup, TheChoiceIsPreselectedForTheNextPicture) {
    for (const platform::Screen screen : {support::TABLET, support::PHONE}) {
        Player player({screen});
        support::OpenCollection(player);
        OpenSetUp(player);
        player.TapText("288");
        player.Tap("Timer/Toggles/Toggle - ON");
        player.Tap("Rotation/Toggles/Toggle - OFF");
        CloseSetUp(player);

        // Another picture is opened, so the toggles can be set only by the remembered choice.
        OpenSetUp(player, 1);

        for (const char* chosen :
             {"Toggle - 288", "Timer/Toggles/Toggle - ON", "Rotation/Toggles/Toggle - OFF"}) {
            EXPECT_TRUE(Player::Has(std::string(chosen) + "/Look/On")) << chosen;
        }
        EXPECT_EQ(Director().puzzleType, QLPuzzleType::x288);
        EXPECT_FALSE(Director().shadowsSupported);
        // Shadows are off at 288 pieces and must come back at 143.
        player.TapText("143");
        EXPECT_TRUE(Director().shadowsSupported);
    }
}

}  // namespace
}  // namespace quillory
