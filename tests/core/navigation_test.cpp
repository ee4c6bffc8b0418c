// The probes know screens by their paths, so renaming an object in a scene could blind one.
#include <gtest/gtest.h>

#include "core/navigation_helper.h"
#include "support/collection_steps.h"
#include "support/menu_steps.h"
#include "support/puzzle_steps.h"

namespace quillory {
namespace {

using namespace support;

// Joins the names of the probes that answer true, in table order and each with a trailing space.
// Comparing the whole string therefore also checks that the other probes answer false.
std::string Screens() {
    const NavigationHelper& probes = *NavigationHelper::Instance();
    const std::pair<bool, const char*> answers[] = {
        {probes.IsHomeScreen(), "home "}, {probes.IsMyCollection(), "collection "},
        {probes.IsMainShop(), "store "},  {probes.IsProfilePanel(), "profile "},
        {probes.IsGamePlay(), "play "},   {probes.IsGamePause(), "menu "}};
    std::string screens;
    for (const auto& [showing, name] : answers) screens += showing ? name : "";
    return screens;
}

TEST(Navigation, KnowsTheCollectionTheProfileAndThePuzzle) {
    Player player;
    ReachHome(player);
    EXPECT_EQ(Screens(), "home ");
    OpenCollection(player);
    EXPECT_EQ(Screens(), "collection ");
    OpenProfile(player);
    // Two probes can answer at once: the collection still counts as showing while the profile is
    // open, so the answers are no single current screen.
    EXPECT_EQ(Screens(), "collection profile ");
    StartPuzzle(player);
    EXPECT_EQ(Screens(), "play menu ");
}

}  // namespace
}  // namespace quillory
