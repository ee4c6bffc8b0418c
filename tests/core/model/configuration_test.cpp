/*
 * Checks how the static settings of QLConfigurationModel are filled from a server text, from the
 * saved copy or from the text built into the application. PopulateConfigurations takes the text it
 * is given, and without one it turns to the saved copy. Relaunch puts the settings back to their
 * defaults but keeps the files, which is how a test tells a saved value from one that was merely
 * still in memory.
 */
#include "core/model/configuration.h"

#include "core/device_test.h"
#include "core/utility.h"

namespace quillory {
namespace {

using Config = QLConfigurationModel;
using Configuration = DeviceTest;

constexpr const char* FROM_SERVER =
    R"({"showReviewPopup": true, "buildVersionAndroid": 3, "storeLinkAndroid": "market://x",
    "oneWeekPuzzleNotification": "Week", "featureRandomPuzzleForAdEnabled": true, "featureRandomPuzzleForAdTesting": "1;2"})";

TEST_F(Configuration, AKeyThatTheDocumentLacksReadsAsZero) {
    Config::PopulateConfigurations(FROM_SERVER);
    EXPECT_TRUE(Config::isInitialized && Config::showReviewPopup);
    EXPECT_EQ(std::tie(Config::buildVersionAndroid, Config::storeLink, Config::oneWeekNotification),
              std::tuple(3, "market://x", "Week"));
    // FROM_SERVER lacks these three keys, so reading it replaces the defaults true, 1 and 5, seen
    // again after the relaunch, with false, empty and zero.
    EXPECT_EQ(std::tie(Config::showPopularPacks, Config::storeVersion, Config::replaceRecomendationDays),
              std::tuple(false, "", 0));

    Relaunch();
    EXPECT_FALSE(Config::isInitialized);
    EXPECT_EQ(std::tie(Config::showPopularPacks, Config::storeVersion, Config::replaceRecomendationDays),
              std::tuple(true, "1", 5));
}

TEST_F(Configuration, TheRandomPictureStaysOffAndOnlyTheServerSetsItsGroups) {
    Config::PopulateConfigurations(FROM_SERVER);
    // The server text says true for this key, and the setting still reads false.
    EXPECT_FALSE(Config::featureRandomPuzzleForAdEnabled);
    EXPECT_EQ(Config::featureRandomPuzzleForAdTesting, "1;2");

    Relaunch();
    // The saved copy holds 1;2 for the groups, but reading it back does not set them. The empty
    // server object that follows lacks the key, so the groups end as the ten defaults.
    Config::PopulateConfigurations();
    Config::PopulateConfigurations("{}");
    EXPECT_EQ(Config::featureRandomPuzzleForAdTesting, "0;1;2;3;4;5;6;7;8;9");
}

TEST_F(Configuration, ABadAnswerChangesNeitherTheSettingsNorTheCache) {
    Config::PopulateConfigurations(FROM_SERVER);
    for (const char* text : {"", "Bad Gateway", "[1]", R"({"cut)"}) {
        EXPECT_THROW(Config::PopulateConfigurations(text), JsonError) << text;
    }
    EXPECT_EQ(Config::buildVersionAndroid, 3);

    // Without the relaunch the 3 could come from memory; after it, the value must come from the
    // saved copy that the bad texts left alone.
    Relaunch();
    Config::PopulateConfigurations();
    EXPECT_EQ(Config::buildVersionAndroid, 3);
}

TEST_F(Configuration, AnUnreadableCacheGivesWayToTheBuiltInText) {
    Utility::SaveConfigurationsLocally(R"({"cut)");
    Config::PopulateConfigurations();
    EXPECT_TRUE(Config::isInitialized);
    EXPECT_EQ(Utility::GetLocalConfigurations(), device->ReadResource("gameConfig.json"));
}

}  // namespace
}  // namespace quillory
