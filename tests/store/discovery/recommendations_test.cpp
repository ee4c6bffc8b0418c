/*
 * Follows the recommendation engine through relaunches: browsing and purchases go in, and the
 * packs on show, the banner and two saved files come out. Launch() restarts the game, stocks the
 * catalogue anew and starts the engine, which takes up what BrowsingHistory and RecommendedPacks
 * hold. Most tests browse, launch again and then look at Shown(), since that launch is where the
 * new browsing takes effect.
 */
#include "platform/files.h"
#include "store/discovery/catalogue_stage.h"
#include "store/discovery/recommendation_controller.h"

namespace quillory {
namespace {

class Recommendations : public CatalogueStage {
protected:
    /// Packs "a" to "z" have nothing in common; "owl0" to "owl9" are all alike.
    void Launch(Ids owned = {}, bool switchedOn = true) {
        // The relaunch comes first, because the catalogue, the player and the switch must be set
        // on the new run.
        player.KillAndRelaunch();
        player->Frame();
        std::vector<PackSketch> packs;
        for (char letter = 'a'; letter <= 'z'; ++letter) packs.push_back({{letter}, {letter}});
        // The shared name makes these alike, while each letter pack has a name of its own.
        for (int number = 0; number < 10; ++number) packs.push_back({fmt::format("owl{}", number), "Owl"});
        packs[0].category = "pFcgI14nWt";
        packs[1].category = "3O7PC8E8aB";
        packs[2].category = "ihT8CElQkM";
        Stock(packs, std::move(owned));
        QLConfigurationModel::showRecommendations = switchedOn;
        Engine().InitRecommendations();
        Engine().UpdateRecommendationsOnStart();
    }
    void NextDay() {
        // One round is a launch with two updates. The tests count rounds, not updates.
        Launch();
        Engine().UpdateRecommendationState();
        Engine().UpdateRecommendationState();
    }
    static void Browse(const Ids& ids, double seconds = 20) {
        for (const std::string& id : ids) Engine().SetBrowsingHistory(id, seconds);
    }
    static void Get(const std::string& id) {
        // The pack joins the player's own first, so the engine can see it as owned while it looks
        // for a replacement.
        Director().UserModel->userStateModel.AddSubcategoryToState(id);
        Engine().UpdateRecommendationsOnPurchasePack(id);
        Engine().SetBrowsingHistoryOnPurchase(id);
        Engine().SaveRecommendationState();
    }

    static QLRecommendationController& Engine() { return *Director().Recommendations(); }
    static Ids Shown() { return IdsOf(Engine().recommendationsForYou); }
    // Gives nullopt when there is no such file, which tests use to show that none was written.
    std::optional<std::string> File(const std::string& name) const {
        return platform::ReadFile(player.File(name));
    }
};

TEST_F(Recommendations, ComeFromTwentySecondsOfBrowsingLongestFirst) {
    Launch();
    // 19 seconds fall short of 20, and "gone" is not in the catalogue, which leaves "b". All three
    // still stay in the history.
    Browse({"a"}, 19);
    Browse({"gone", "b"}, 30);
    Launch();
    EXPECT_EQ(Shown(), Ids{"b"});
    EXPECT_EQ(File("BrowsingHistory"),
              R"([ {"subcatId":"a", "time":"19"}, {"subcatId":"gone", "time":"30"}, )"
              R"({"subcatId":"b", "time":"30"} ])");
    EXPECT_EQ(File("RecommendedPacks"), R"([ {"subcatId":"b", "isActive":"true", "isOpened":"false", )"
                                        R"("activeDays":"0", "isFromBrowsingHistory":"true"} ])");

    // One more second brings "a" to 20. By time that gives "b" with 30, "f" with 21, then "a",
    // "c", "d" and "e" with 20 in the order first browsed. There are five places, so "e" is left
    // out.
    Browse({"a"}, 1);
    Browse({"c", "d", "e"});
    Browse({"f"}, 21);
    Launch();
    EXPECT_EQ(Shown(), (Ids{"b", "f", "a", "c", "d"}));
}

TEST_F(Recommendations, LeanOnThePlayersPacksAsTheyGrow) {
    Launch();
    Browse({"a", "b", "c", "d"});
    // With no pack or one, browsing decides. With three, two places go to browsing and three to
    // packs like the owned ones. With four, likeness takes all five. Owning six owls leaves four
    // to show, so browsing fills the last place.
    const struct {
        Ids owned, shown;
    } cases[] = {
        {{}, {"a", "b", "c", "d"}},
        {{"z"}, {"a", "b", "c", "d"}},
        {{"owl0", "y", "z"}, {"a", "b", "owl1", "owl2", "owl3"}},
        {{"owl0", "x", "y", "z"}, {"owl1", "owl2", "owl3", "owl4", "owl5"}},
        {{"owl0", "owl1", "owl2", "owl3", "owl4", "owl5"}, {"owl6", "owl7", "owl8", "owl9", "a"}},
    };
    for (const auto& [owned, shown] : cases) {
        // The last round's picks would otherwise keep their places. The browsing history stays as
        // it is.
        platform::ReplaceFile(player.File("RecommendedPacks"), "");
        Launch(owned);
        EXPECT_EQ(Shown(), shown);
    }
}

TEST_F(Recommendations, RetireAtTheSixthDayOrSoonerOnceOpenedAndStayAway) {
    Launch();
    Browse({"a", "b"});
    Launch();
    Engine().UpdateRecommendationsOnOpenningPack("b");
    // The opened "b" is gone in the fourth round and the unopened "a" in the sixth. Neither the
    // seventh round nor opening "b" again may bring them back.
    for (const Ids& shown : {Ids{"a", "b"}, {"a", "b"}, {"a", "b"}, {"a"}, {"a"}, {}, {}}) {
        NextDay();
        EXPECT_EQ(Shown(), shown);
        Engine().UpdateRecommendationsOnOpenningPack("b");
    }
}

TEST_F(Recommendations, RetireWhenALoweredLimitIsAlreadyPassed) {
    // Keys may be missing and values may stand without quotes, unlike in the engine's own output.
    // Nine days is past the limit, yet the pack stays on show until the next day is counted.
    platform::ReplaceFile(player.File("RecommendedPacks"),
                          R"([{"subcatId":"a","isActive":true,"activeDays":9}])");
    Launch();
    EXPECT_EQ(Shown(), Ids{"a"});
    NextDay();
    EXPECT_EQ(Shown(), Ids{});
}

TEST_F(Recommendations, KeepTwentyRecordsSoTheOldestMayReturn) {
    JsonNode retired = JsonNode::Array();
    // Packs "a" to "t" have no isActive and count as retired. "c" is on record and is skipped, "z"
    // becomes the 21st record and pushes out "a", the oldest, and so "a" may return.
    for (char letter = 'a'; letter < 'a' + 20; ++letter)
        retired.Add(JsonNode::Object({{"subcatId", std::string{letter}}}));
    platform::ReplaceFile(player.File("RecommendedPacks"), retired.ToString());
    Launch();
    Browse({"c", "z", "a"});
    Launch();
    EXPECT_EQ(Shown(), (Ids{"z", "a"}));
}

TEST_F(Recommendations, ReplaceAPackThatIsGotAndNeverBringItBack) {
    Launch();
    Browse({"a"});
    Launch();
    Get("a");
    EXPECT_EQ(Shown(), Ids{});
    Launch({"a"});
    EXPECT_EQ(Shown(), Ids{});
    // Emptying the list must leave a file that the next launch can still read.
    EXPECT_EQ(File("RecommendedPacks.damaged"), std::nullopt);

    Launch({"owl0"});
    // The owned "owl0" and "owl2" are both passed over, and the five places go to the next owls in
    // line.
    Get("owl2");
    EXPECT_EQ(Shown(), (Ids{"owl1", "owl3", "owl4", "owl5", "owl6"}));
}

TEST_F(Recommendations, TakeTheCommonestThemeAndTheFirstAmongEquals) {
    Launch();
    // "z" comes first but brings no theme. "a" and "b" then tie with one pack apiece, and "a" is
    // the earlier. Adding "c" gives the theme of "b" two packs.
    Browse({"z", "a", "b"});
    Launch();
    EXPECT_EQ(Director().recommendationBanner, "nature");
    Browse({"c"});
    Launch();
    EXPECT_EQ(Director().recommendationBanner, "event");
}

TEST_F(Recommendations, KeepAnUnreadableFileAndStartEmpty) {
    // The first text has a good entry beside a bad one, and the last is valid JSON but not an
    // array. Each is refused whole and kept word for word under the .damaged name.
    for (const std::string text :
         {R"([{"subcatId":"a","time":30,"isActive":true},"b"])", "rubbish", R"({"a":"b"})"}) {
        for (const char* name : {"BrowsingHistory", "RecommendedPacks"})
            platform::ReplaceFile(player.File(name), text);
        Launch();
        EXPECT_EQ(Shown(), Ids{});
        EXPECT_EQ(File("BrowsingHistory.damaged"), text);
        EXPECT_EQ(File("RecommendedPacks.damaged"), text);
    }
}

TEST_F(Recommendations, SwitchedOffRecordOnlyTheHistory) {
    Launch({}, false);
    Browse({"a", "b"});
    // Get() also asks for a save, and even so no RecommendedPacks file may appear.
    Get("b");
    Engine().UpdateRecommendationState();
    EXPECT_EQ(Shown(), Ids{});
    EXPECT_EQ(File("RecommendedPacks"), std::nullopt);
    Launch();
    // This launch owns nothing, so "b" is missing because Get() took it out of the history.
    EXPECT_EQ(Shown(), Ids{"a"});
}

}  // namespace
}  // namespace quillory
