/*
 * Checks the profile panel: first its name and statistics, then the social login reached from it.
 * The login here keeps the callbacks it is given, so a test decides when and how a request is
 * answered, while a local host serves or withholds the photo. The fixture opens the panel before
 * each test body, and the tests then follow the button, the loading indicator, the saved photo and
 * the number of requests.
 */
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/puzzle_states.h"
#include "core/model/user.h"
#include "core/navigation_helper.h"
#include "menus/hub/avatar_handler.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "menus/hub/profile_view_controller.h"
#include "platform/files.h"
#include "support/local_host.h"
#include "support/menu_steps.h"

namespace quillory {
namespace {

using namespace support;

// Looks the controller up at each call, so it stays valid after a relaunch or a reopening. The
// panel has to be open.
QLProfileViewController& Profile() {
    return *FindComponent<QLProfileViewController>();
}

TEST(Profile, ShowsTheNameAndTheStatistics) {
    Player player;
    PressPlay(player);
    OpenProfile(player);
    EXPECT_TRUE(NavigationHelper::Instance()->IsProfilePanel());
    EXPECT_TRUE(Player::Sees("--:--:--"));
    EXPECT_FALSE(Player::Sees("CONNECT")) << "the desktop has no social login";
    player->Back();
    AwaitHub(player);
    EXPECT_FALSE(NavigationHelper::Instance()->IsProfilePanel());

    // Three games give a count of 3, but the untimed one must not become the best time. Of 3700
    // and 65 seconds the shorter wins: 65 is one minute and five seconds, shown as 00:01:05.
    for (const float seconds : {3700.0f, 65.0f, QLPuzzleCompleted::UNTIMED}) {
        Director().puzzleStates->MarkAsCompleted({QLPuzzleType::x42, "Blossom_0", false, seconds});
    }
    Director().UserModel->DisplayName = "Ada Augusta King of Lovelace";
    FindComponent<QLMainMenuHudController>()->UpdateDisplayName();
    OpenProfile(player);

    EXPECT_TRUE(Player::Sees("00:01:05"));
    EXPECT_EQ(Profile()._completedGames->GetText(), "3");
    EXPECT_EQ(Profile()._name->GetText(), "Ada Augusta King of Lovelace");
    EXPECT_TRUE(Profile()._headerName->GetText().starts_with("Ada Augusta"));
    // The full name has 28 characters. The header keeps at most 14, enough for the 11 of "Ada
    // Augusta", while the panel shows it whole.
    EXPECT_LE(Profile()._headerName->GetText().size(), 14);
}

// Answers nothing by itself: a request stays open until a test calls the kept callback, which
// makes the time in between testable.
class TestLogin : public platform::SocialLogin {
public:
    void Connect(std::function<void(const Answer&)> onAnswer) override {
        asked.push_back(std::move(onAnswer));
    }

    // Its size is the number of requests made, and the last element belongs to the latest.
    std::vector<std::function<void(const Answer&)>> asked;
};

class SocialConnect : public testing::Test {
protected:
    SocialConnect() {
        PressShop(player);
        OpenProfile(player);
    }

    // Needs a button that can be pressed, since the answer goes to the newest request. The wait
    // leaves time for the popup and for the photo's download.
    void ConnectAndHear(const ResponseObject& answer) {
        player.TapText("CONNECT");
        login.asked.back()(answer);
        player->Wait(1);
    }
    ResponseObject Success() const {
        return {.message = "Welcome", .accountId = "7", .photoUrl = host.FilesUrl() + "me.png"};
    }
    static bool CanConnect() { return Profile().button->Interactable(); }
    static bool ShowsPhoto() { return Profile()._avatarProfile->_image->GetTexture() != nullptr; }

    TestLogin login;
    LocalHost host;
    // Declared last because its settings come from the host, which must exist first and is
    // destroyed after it.
    Player player{{.settings = host.Settings()}};
};

TEST_F(SocialConnect, RunsOnceAndHoldsThePanelOpen) {
    player.TapText("CONNECT");
    // With the first request still unanswered, neither a second tap on the button nor one on the
    // backdrop may have an effect.
    player->Tap(CentreOf(Profile().button->Owner()));
    player->Tap({20, 700});
    player->Wait(1);

    EXPECT_EQ(login.asked.size(), 1);
    EXPECT_EQ(FindObjects("Activity - Loading").size(), 1);
    EXPECT_GT(player.Count("analytics", "Facebook Connected"), 0);
    EXPECT_TRUE(Player::Has(PROFILE_PANEL));
}

TEST_F(SocialConnect, ASuccessShowsThePhotoAndRetiresBothButtons) {
    // Set before connecting, as the photo is fetched as soon as the login succeeds.
    host.Reply("me.png", platform::EncodePng({8, 8, {200, 0, 0, 255}}));
    ConnectAndHear(Success());
    EXPECT_TRUE(Player::Sees("HURRAY") && Player::Sees("Welcome"));
    EXPECT_TRUE(ShowsPhoto());
    EXPECT_TRUE(platform::ReadFile(player.File("FB.png")).value_or("").starts_with("\x89PNG"));
    EXPECT_EQ(host.Requests("me.png").at(0).Header("x-api-key"), "");
    player.TapText("OK");
    player->Wait(1);
    EXPECT_FALSE(CanConnect());

    // From here a request for the photo would mean that reopening the panel downloads it again
    // instead of using the saved file.
    host.ForgetRequests();
    player->Back();
    AwaitHub(player);
    OpenProfile(player);
    EXPECT_TRUE(host.Requests("me.png").empty());

    player->Pause();
    player.KillAndRelaunch();
    ReachHome(player);
    OpenSettings(player);
    EXPECT_FALSE(FindObject("Panel - Settings/Button - Connect")->Require<Button>().Interactable());
}

TEST_F(SocialConnect, APhotoThatFailsSavesNothing) {
    host.Break("me.png", Fault::ServerError);
    ConnectAndHear(Success());
    player.TapText("OK");
    // The second failure is of another kind: the reply arrives in good order but its body is no
    // picture, so it must be refused on decoding and not by status.
    host.Reply("me.png", "<html>not a picture</html>");
    Profile().UpdateStats();
    player->Wait(1);

    // Counts both failures together, so retries that never stopped would show here.
    EXPECT_EQ(host.Requests("me.png").size(), 4);
    EXPECT_FALSE(platform::ReadFile(player.File("FB.png")));
    EXPECT_FALSE(ShowsPhoto());
    EXPECT_FALSE(Profile()._avatarProfile->_indicator->ActiveSelf());
}

TEST_F(SocialConnect, CanBeTriedAgainAfterBackingOutAnErrorOrANotification) {
    // An empty answer, neither an error nor a message, is how backing out arrives, and it brings
    // up no popup.
    ConnectAndHear({});
    EXPECT_FALSE(Player::Has("General - Popup") || Player::Has("Activity - Loading"));

    ConnectAndHear({.error = true, .message = "No such account"});
    EXPECT_TRUE(Player::Sees("OH NO!") && Player::Sees("No such account"));
    player.TapText("OK");

    // Left unanswered on purpose: closing all popups has to end the waiting, or the button would
    // stay blocked.
    player.TapText("CONNECT");
    FindComponent<QLMainMenuHudController>()->CloseAllPopups();
    EXPECT_FALSE(Player::Has("Activity - Loading") || Director().IsFacebookConnect);
    OpenProfile(player);
    player.TapText("CONNECT");
    // Backing out, the error, the abandoned request and this last one make four.
    EXPECT_EQ(login.asked.size(), 4);
}

TEST_F(SocialConnect, OfflineSaysSoAndAsksNobody) {
    // Stopped before the relaunch, so the game starts without a connection instead of losing one.
    host.Stop();
    player.KillAndRelaunch();
    PressShop(player);
    OpenProfile(player);
    const int clicks = player.Count("sound", "generalButton");
    player.TapText("CONNECT");
    EXPECT_FALSE(CanConnect());
    player.TapText("OK");
    player->Wait(1);

    // The two are the tap on CONNECT and the tap on OK.
    EXPECT_EQ(player.Count("sound", "generalButton") - clicks, 2) << "one a tap";
    EXPECT_TRUE(login.asked.empty());
    EXPECT_TRUE(CanConnect());
}

}  // namespace
}  // namespace quillory
