#include <gmock/gmock.h>

#include <algorithm>

#include "app/dev_tool.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/configuration.h"
#include "core/model/user.h"
#include "engine/ui/input_field.h"
#include "net/legacy/parse_connection.h"
#include "platform/preferences.h"
#include "support/developer_steps.h"
#include "support/local_host.h"
#include "support/menu_steps.h"
#include "support/overlay_steps.h"
#include "support/puzzle_steps.h"

namespace quillory {
namespace {

using namespace support;
using platform::Prefs;

constexpr const char* SEQUENCE = "llrlrr";

bool IsOpen() {
    return Player::Sees("DEVELOPER");
}

/// Every secret ends in "-secret".
platform::Settings WithPanel(platform::Settings settings) {
    settings.insert({{"DEV_PANEL_SEQUENCE", SEQUENCE},
                     {"DEV_CIPHER_PASS_PHRASE", "my-secret"},
                     {"DEV_CIPHER_SALT", "a-secret"},
                     {"DEV_CIPHER_INIT_VECTOR", "beginning-secret"},
                     {"DEV_SERVER_KEY", "client-secret"},
                     {"QL_DEV_URL", "http://first.example/functions/"},
                     {"QL_APP_KEY", "first-app-secret"},
                     {"QL_REST_API_KEY", "first-rest-secret"},
                     {"LEGACY_SERVER_2_URL", "http://b.example:1337/parse/"},
                     {"LEGACY_SERVER_2_APP_ID", "app-secret"},
                     {"LEGACY_SERVER_2_REST_API_KEY", "rest-secret"}});
    return settings;
}

class DeveloperPanel : public testing::Test {
protected:
    DeveloperPanel() { ReachHome(player); }
    void TearDown() override { EXPECT_FALSE(player.Logged("-secret") || player.Logged(SEQUENCE)); }

    void Open() { TapHiddenButtons(player, SEQUENCE); }
    void Press(const std::string& button) { player.Tap("Dev - " + button); }
    void Append(const std::string& field, const std::string& text) {
        player.Tap("Input - " + field);
        player->Type(text);
    }

    LocalHost host;
    Player player{{.settings = WithPanel(host.Settings())}};
};

TEST_F(DeveloperPanel, OpensOnlyForTheWholeSequenceWithoutALongPause) {
    const struct {
        const char* before;
        double pause;
        const char* after;
        bool opens;
    } cases[] = {{"llrlr", 0, "l", false}, {"llr", 4.2, "lrr", false}, {"rrlllr", 3.8, "lrr", true}};
    for (const auto& each : cases) {
        player->Wait(5);
        TapHiddenButtons(player, each.before);
        player->Wait(each.pause);
        TapHiddenButtons(player, each.after);
        EXPECT_EQ(IsOpen(), each.opens) << each.before << " " << each.after;
    }
    Press("Hide");
    EXPECT_FALSE(IsOpen());
}

TEST_F(DeveloperPanel, NeverOpensWhenNoSequenceIsSet) {
    player.setup.settings.erase("DEV_PANEL_SEQUENCE");
    player.KillAndRelaunch();
    ReachHome(player);

    Open();
    DevTool::Instance()->DevButtonClick(true);

    EXPECT_FALSE(IsOpen());
}

TEST_F(DeveloperPanel, EditsThePlayer) {
    const std::string name = Director().UserModel->DisplayName + " II";
    const std::string groups = QLConfigurationModel::featureRandomPuzzleForAdTesting + ";x";
    Open();
    Append("Name", " II");
    Press("Set Name");
    Append("Groups", ";x");
    Press("Set Groups");
    Press("Hide");
    PressShop(player);
    OpenProfile(player);

    EXPECT_TRUE(Player::Sees(name));
    EXPECT_EQ(QLConfigurationModel::featureRandomPuzzleForAdTesting, groups);
}

TEST_F(DeveloperPanel, RecordsAServerSwitchWithoutShowingAKey) {
    Open();
    EXPECT_TRUE(Player::Sees("http://first.example/functions/"));
    EXPECT_FALSE(Player::Sees("-secret"));
    Press("Server 2");
    EXPECT_FALSE(Player::Sees("-secret"));
    Append("Bucket", "new-bucket");
    Press("Record switch");

    const ParseConnection second{"client-secret", "http://b.example:1337/parse/",
                                 "http://b.example:1337/parse/functions/", "app-secret", "rest-secret"};
    EXPECT_EQ(Prefs().GetString("migrationData"), second.GetJSON());
    EXPECT_EQ(Prefs().GetString("metadataVersion"), "1");
    DevTool::CheckForServerMigration();
    EXPECT_EQ(QLConstants::QL_DEV_URL(), second.APIUrl);
    EXPECT_EQ(QLConstants::BUCKET(), "new-bucket");

    Press("Reset switch");
    EXPECT_EQ(Prefs().GetInt("ServerMigration", -1), 0);
}

TEST_F(DeveloperPanel, TriesTheRemindersTheMusicAndTheCipher) {
    Open();
    Press("Test reminders");
    player->Wait(11);
    EXPECT_TRUE(player.Logged("Reminder 13 is due") && player.Logged("Reminder 14 is due"));
    EXPECT_THAT(player->device.reminders->Pending(),
                testing::ElementsAre(testing::Field(&platform::Reminders::Reminder::id, 15)));

    for (int tune = 0; tune < 4; ++tune) Press("Next tune");
    for (const char* tune : {"dreams", "serenity", "accordion"})
        EXPECT_EQ(player.Count("sound", tune), 1) << tune;

    Press("Test cipher");
    EXPECT_TRUE(player.Logged("Every piece has its place"));
}

TEST_F(DeveloperPanel, ResetsWhatIsStoredAndQuits) {
    Open();
    Prefs().SetString("metadataVersion", "77");
    Press("Reset catalogue");
    EXPECT_EQ(platform::Preferences(player.File("preferences")).GetString("metadataVersion"), "1");

    Press("Delete preferences");
    EXPECT_FALSE(Prefs().HasKey("metadataVersion") || Prefs().HasKey(QLConstants::LOAD_ASSET));

    Press("Close app");
    EXPECT_TRUE(player->app.HasQuit());
}

TEST_F(DeveloperPanel, SwitchesTheShuffleOffAndShowsTheWinnerPanel) {
    Open();
    Press("Winner screen");
    EXPECT_TRUE(player.Logged("Can't find PuzzleCongratulationScreen"));
    Press("Shuffle");
    EXPECT_TRUE(Player::Sees("shuffle(current=False)"));
    Press("Hide");

    StartPuzzle(player);
    const std::vector<int> tray = TrayPieces();
    EXPECT_TRUE(tray.size() > 3 && std::ranges::is_sorted(tray)) << testing::PrintToString(tray);

    Open();
    Press("Winner screen");
    Press("Hide");
    AwaitWinnerPanel(player);
}

}  // namespace
}  // namespace quillory
