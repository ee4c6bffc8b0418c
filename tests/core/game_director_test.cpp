/*
 * Drives the game director and the Utility helpers through a simulated player and checks what a
 * user or the next launch would notice. A test sets fields on Director(), lets time pass with Wait
 * or Frame, or kills and relaunches the game. It then reads the state back, or looks in the
 * player's records for sounds, links, log lines and reports. Several tests set up a model first,
 * because the code they call works on the one the director holds.
 */
#include <gmock/gmock.h>

#include "core/model/catalogue.h"
#include "core/model/configuration.h"
#include "core/model/puzzle_states.h"
#include "core/model/user.h"
#include "core/sound_fx_manager.h"
#include "core/stage.h"
#include "core/utility.h"
#include "platform/preferences.h"
#include "store/discovery/premium_pack_timer.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using Directing = Stage;

TEST_F(Directing, TheDateTicksOnRealTimeOnlyWithServerTimeAndAListener) {
    GameDirector& director = Director();
    // Takes away the premium timer's subscription, so that the first wait runs with no listener
    // and the date must stand still.
    director.TimerTick.Unsubscribe(*director.PremiumPackTimer());
    const DateTime noon(2024, 6, 1, 12, 0, 0);
    director.CurrentDate = noon;
    director.isServerTimeFetched = director.heartbeatCallCompleted = true;
    player->Wait(2.5);
    EXPECT_EQ(director.CurrentDate, noon);

    std::vector<bool> ticks;
    director.TimerTick.Subscribe(Canvas(), [&](bool refresh) { ticks.push_back(refresh); });
    // Ticks must keep coming with game time stopped, because the date follows real time.
    SetTimeScale(0);
    player->Wait(2);
    director.isPackDownloadRunning = true;
    player->Pause();
    player->Resume();
    player->Wait(2.5);
    // Waits of 2 and 2.5 seconds give four ticks, and the spare half second gives none. The flag
    // is true on the first tick and again on the first one after the resume.
    EXPECT_THAT(ticks, ElementsAre(true, false, true, false));
    EXPECT_EQ(director.CurrentDate, noon.AddSeconds(4));

    director.isServerTimeFetched = false;
    player->Wait(2);
    EXPECT_EQ(ticks.size(), 4u);
}

TEST_F(Directing, TheDayFlagsSurviveAKillAndTurnWithTheDay) {
    const auto arriveOn = [](int day) {
        Director().day = day;
        Director().month = 3;
        Director().year = 2017;
        Director().SetIsDateChanged();
        Director().SetIsThumbnailDownload();
        return std::pair(Director().isDateChanged, Director().isNewThumbnailDownloaded);
    };
    EXPECT_EQ(arriveOn(12), std::pair(true, false));
    // These two calls store the current day. Without them the relaunched game would still take the
    // 12th for a new day.
    Director().DetIsDateChangedAfterDownloadingImage();
    Director().DetIsDateChangedAfterDownloadingThumbnail();

    player.KillAndRelaunch();

    // For 12 March 2017 the first key puts the day before the month and the second the month
    // before the day. Days stored by an earlier launch are in these forms, so neither order can
    // change alone.
    EXPECT_EQ(platform::Prefs().GetString("saveDate"), "1232017");
    EXPECT_EQ(platform::Prefs().GetString("saveThumbnail"), "3122017");
    EXPECT_EQ(arriveOn(12), std::pair(false, true));
    EXPECT_EQ(arriveOn(13), std::pair(true, false));
}

TEST_F(Directing, ASwitchedOffSoundIsWrittenOutOnPauseAndStaysOff) {
    platform::Prefs().SetInt("SFXState", 0);
    // The pause has to come before the kill, since it is the step that writes the setting out.
    player->Pause();
    player.KillAndRelaunch();
    player->Frame();

    PlayClick();
    Sounds().PlayMenuMusic();

    EXPECT_EQ(Clicks(), 0);
    // The setting silences effects but not music, so the menu tune is still played.
    EXPECT_EQ(player.Count("sound", "menu_music_loop"), 1);
}

TEST_F(Directing, AnEffectRemovesItselfAndTheMusicTestReplacesTheTune) {
    PlayClick();
    EXPECT_TRUE(player.Has("SoundObject"));
    // There are four tunes, so the fifth call comes round to one already played: twice the menu
    // tune and once each of the others makes five.
    for (int i = 0; i < 5; ++i) Sounds().PlayMusicTest();
    player->Wait(2);

    EXPECT_FALSE(player.Has("SoundObject"));
    EXPECT_EQ(player.Count("sound", "menu_music_loop"), 2);
    for (const char* tune : {"dreams", "serenity", "accordion"}) EXPECT_EQ(player.Count("sound", tune), 1);
    // If an earlier tune had left its object behind, one would still be found after this.
    Sounds().musicObject->Destroy();
    EXPECT_FALSE(player.Has("MusicObject"));
}

TEST_F(Directing, OnlyADatedPacksRecordsCanBeForgotten) {
    const auto states = Director().puzzleStates = std::make_shared<QLPuzzleStatesModel>();
    // An id is the pack's name, an underscore and a number, and the removal below goes by the
    // name.
    for (const char* id : {"Premium Pack_1", "Art_1"})
        states->MarkAsCompleted({QLPuzzleType::x42, id, true, 60});

    Director().RemoveSubcategoryFromGameState("Art");
    Director().RemoveSubcategoryFromGameState("Premium Pack");

    // Loading a new model shows what was stored, not just what changed in memory.
    const CompletedList stored = QLPuzzleStatesModel::Load()->puzzlesCompleted;
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].puzzleId, "Art_1");
}

TEST_F(Directing, SavingBeforeTheProgressFileWasReadLeavesItAlone) {
    // The director has no puzzle states yet, so saving has nothing to write and must not replace
    // this document.
    Utility::WriteDocument("puzzleStates", "{}");

    Director().SaveGameState();

    EXPECT_TRUE(player.Logged("null game state"));
    EXPECT_EQ(Utility::LoadPuzzleStatesLocally(), "{}");
}

TEST_F(Directing, ATweenThatCannotBeginIsReportedOnce) {
    Director().Tween(Canvas()).Volume(0, 1);

    // The tween is accepted when made and fails on its first frame. It must be gone afterwards, or
    // the wait below would throw or report it again.
    EXPECT_ANY_THROW(player->Frame());
    player->Wait(0.1);

    EXPECT_EQ(player.Count("analytics", "[DebugMessage]"), 1);
}

TEST_F(Directing, ThePlayersGroupIsTheLastDigitOfAMadeUpName) {
    QLConfigurationModel::featureRandomPuzzleForAdTesting = "1;7";
    Director().UserModel = std::make_shared<QLUserModel>();
    // With groups 1 and 7 enabled, Player0427 ends in 7 and is in. Player7712 ends in 2, so its
    // earlier sevens do not count. Ann7 ends in 7 but lacks the form of a made-up name.
    const std::pair<const char*, bool> cases[] = {
        {"Player0427", true}, {"Player7712", false}, {"Ann7", false}};
    for (const auto& [name, enabled] : cases) {
        Director().UserModel->DisplayName = name;
        EXPECT_EQ(Director().IsFeatureRandomForAdForCurrentUserEnabled(), enabled) << name;
    }
}

TEST_F(Directing, RateUsOpensNoLinkOfAStrangeKind) {
    for (const char* link : {"file:///etc/passwd", "market://details?id=game"}) {
        QLConfigurationModel::storeLink = link;
        Director().RateUs();
    }

    EXPECT_EQ(player.Count("url", "file:///etc/passwd"), 0);
    EXPECT_EQ(player.Count("url", "market://details?id=game"), 1);
}

TEST_F(Directing, TheSupportMailEscapesWhatTheServerNamedThePlayer) {
    Director().UserModel = std::make_shared<QLUserModel>();
    // Left as they are, the & and = would add a bcc field to the mail. They must arrive as %26 and
    // %3D.
    Director().UserModel->Id = "7&bcc=x";

    Utility::ShowContactUS();

    // Takes the newest journal entry, so opening the link must be the last thing the call records.
    const std::string link = player->device.journal.back().name;
    EXPECT_THAT(link,
                testing::StartsWith("mailto:help@example.com?subject=Brambleton%20Feedback&body=Please%20"));
    EXPECT_THAT(link, testing::HasSubstr("%0D%0ADevice%20ID%3A%207%26bcc%3Dx%0D%0AUsername"));
}

TEST_F(Directing, TodaysPremiumPictureIsTheLastOneReleased) {
    // The pictures are listed out of order, yet 1 June gives index 0 and 2 June index 1: the index
    // counts by date and not by place in the list.
    Director().MetaDataModel =
        std::make_shared<QLMetaDataModel>(R"({"Categories":[{"objectId":"VSXouwKKfb","subcategories":[
        {"objectId":"p","subCatname":"Premium Pack","isPremium":"true","publishStatus":"Live","imagesData":[
            {"availableDate":"06/03/2024 00:00:00"},
            {"availableDate":"06/01/2024 00:00:00"},
            {"availableDate":"06/02/2024 00:00:00"}]}]}],"Promotions":[]})");
    constexpr int UNCHANGED = -1;
    // On the last picture's own day the call returns true but leaves the index alone. Before the
    // first day and after the last it returns false.
    const std::tuple<DateTime, bool, int> cases[] = {{{2024, 5, 31, 23}, false, UNCHANGED},
                                                     {{2024, 6, 1}, true, 0},
                                                     {{2024, 6, 2, 10}, true, 1},
                                                     {{2024, 6, 3}, true, UNCHANGED},
                                                     {{2024, 6, 4}, false, UNCHANGED}};
    for (const auto& [now, available, index] : cases) {
        Director().CurrentDate = now;
        // Reset for each case, so that an index written by the one before cannot pass for a new
        // one.
        Director().PremiumImageIndex = UNCHANGED;
        EXPECT_EQ(Utility::SetIsPremiumImageAvailableForCurrentDate(), available) << now.ToString();
        EXPECT_EQ(Director().PremiumImageIndex, index) << now.ToString();
    }
}

TEST_F(Directing, AMissingPictureIsBlankAndLeavesNothingBehind) {
    Utility::SaveTexture(platform::Bitmap(8, 6), "Art/images", "0.jpg");
    EXPECT_EQ(Utility::RetriveImageTexture("Art/images/0.jpg")->Size(), Vec2(8, 6));

    EXPECT_EQ(Utility::RetriveImageTexture("Art/images/1.jpg")->Size(), Vec2(2, 2));
    EXPECT_EQ(Utility::RetriveImageTextureHQ("Art/images/1.jpg").width, 2);
    // Asking for the picture must not create its file, or the blank would later be taken for the
    // real one.
    EXPECT_FALSE(Utility::IsFileExistInDocumentDirectory("Art/images/1.jpg"));
}

}  // namespace
}  // namespace quillory
