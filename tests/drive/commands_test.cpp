/*
 * Sends text commands to a driver that runs the game and checks the JSON replies. Bad commands and
 * failures inside the game must come back as an error reply and leave the driver usable. The last
 * test plays a whole online game three times and compares the trees after each step: the same seed
 * must repeat them exactly, even with other threads loading the machine, and another seed must
 * not.
 */
#include "drive/commands.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/files.h"
#include "scenes/kit/kit.h"
#include "support/busy_cores.h"
#include "support/collection_steps.h"
#include "support/local_host.h"
#include "support/pack_detail_steps.h"
#include "support/player.h"
#include "support/puzzle_steps.h"
#include "support/store_steps.h"
#include "support/temp_folder.h"

namespace drive {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(Commands, ABadOneIsRefusedAndTheGameGoesOn) {
    const support::TempFolder folder;
    Driver driver({folder / "data"});
    // Covers an unknown word, missing, surplus, negative and non-numeric arguments, and an
    // argument where none belongs.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait soon", "tap 1", "tap 1 2 3", "down -1 2 3",
                             "type", "back now"}) {
        EXPECT_THAT(Execute(driver, line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
    Execute(driver, "wait 0.02");
    EXPECT_THAT(Execute(driver, "tree"),
                HasSubstr(R"("components":["Text"],"rect":[1680.0,1456.0,320.0,48.0],"text":"v5.0.4")"));

    // The file name contains a space, so the path must be taken as the whole rest of the line.
    EXPECT_EQ(Execute(driver, "shot " + folder / "a shot.png"), R"({"ok":true})");
    EXPECT_EQ(platform::DecodePicture(*platform::ReadFile(folder / "a shot.png"))->width, 2048);

    Execute(driver, "quit");
    EXPECT_THAT(Execute(driver, "events"), HasSubstr(R"({"kind":"quit","name":"quit"})"));
    // Reading the events also empties the list, so the quit is reported once.
    EXPECT_EQ(Execute(driver, "events"), R"({"ok":true,"events":[]})");
}

TEST(Commands, ACaughtFailureIsAnsweredOnceAndTheTapStillEnds) {
    int taps = 0;
    const auto launch = [&] {
        auto& button =
            quillory::kit::TapArea(quillory::kit::Screen(engine::CreateObject("Root"), "Canvas"), "Button");
        button.OnTap(button, [&] { ++taps; });
        // Set to run at once, this throws in the frames that the tap command itself runs.
        button.After(0, [] { throw std::runtime_error("out of glue"); });
    };
    const support::TempFolder folder;
    Driver driver({folder / "data"}, launch);

    EXPECT_EQ(Execute(driver, "tap 100 100"), R"({"ok":false,"error":"the frame loop caught: out of glue"})");
    // The press was still released after the exception, or the button would not have counted a
    // tap. The next command answers ok, so the error is not repeated.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Execute(driver, "wait 1"), R"({"ok":true})");
}

/// The tree after each step of a game online: the home screen, a pack found in the store, its download with
/// the bar in motion, one of its pictures on a new board, and a piece dragged there.
std::vector<std::string> TreesOfAGame(std::uint64_t seed) {
    // Declared before the player and so destroyed after it: the game never outlives the host that
    // it talks to.
    const support::LocalHost host;
    support::Player player({.settings = host.Settings(), .seed = seed});
    std::vector<std::string> trees;
    const auto look = [&] { trees.push_back(Execute(*player, "tree")); };
    const auto runAndLook = [&](std::initializer_list<const char*> lines) {
        // Any reply other than a plain ok fails the test here and names the command.
        for (const char* line : lines) EXPECT_EQ(Execute(*player, line), R"({"ok":true})") << line;
        look();
    };
    runAndLook({"wait 8"});
    support::OpenStore(player);
    look();
    support::SearchFor(player, "woodland");
    support::OpenPackDetail(player, "woodland");
    look();
    player.TapText("GET");
    // Four looks a tenth of a second apart catch the bar in motion. They are trees 3 to 6, after
    // those of the home screen, the store and the pack.
    for (int step = 0; step < 4; ++step) runAndLook({"wait 0.1"});
    player.Tap("Button - Play Download");
    look();
    support::ChoosePicture(player, 1);
    player.TapText("NEW");
    runAndLook({"wait 10"});
    runAndLook({"down 0 1920 700", "move 0 1880 700", "move 0 900 700", "up 0 900 700", "wait 1"});
    return trees;
}

TEST(Commands, TheSameSeedAndCommandsGiveTheSameTreeHoweverBusyTheMachine) {
    constexpr int BUSY_THREADS = 4;
    const std::vector<std::string> trees = TreesOfAGame(5);
    // Makes sure that the game got as far as a board, since equal trees of a game stuck earlier
    // would prove little.
    ASSERT_THAT(trees.back(), HasSubstr(R"("CellScript")"));
    // Compared without printing: a tree is tens of kilobytes.
    EXPECT_TRUE(trees[3] != trees[4]) << "the bar did not move";
    // The last two trees are the board before and after the drag.
    EXPECT_TRUE(trees[trees.size() - 2] != trees.back()) << "the drag moved nothing";
    {
        // Lives to the end of the block, so the whole second game is played beside the busy
        // threads.
        const support::BusyCores busy(BUSY_THREADS);
        const std::vector<std::string> again = TreesOfAGame(5);
        ASSERT_EQ(again.size(), trees.size());
        for (std::size_t i = 0; i < trees.size(); ++i) EXPECT_TRUE(again[i] == trees[i]) << "tree " << i;
    }
    // If another seed gave the same tree, the equality above would say nothing about the seed.
    EXPECT_TRUE(TreesOfAGame(6).back() != trees.back());
}

}  // namespace
}  // namespace drive
