/*
 * Runs the premium pack's countdown against a date set by the test. The fixture stocks one pack
 * and dates its pictures, StartAt() sets the date and lets two ticks pass, and AfterASecond()
 * waits for one more and joins the four remaining parts with colons. The first text read is
 * therefore for three seconds after the start date.
 */
#include "store/discovery/catalogue_stage.h"
#include "store/discovery/premium_pack_timer.h"

namespace quillory {
namespace {

constexpr const char* PREMIUM_CATEGORY = "VSXouwKKfb";

/// The premium pack has pictures for 1, 2, 4 and 5 May.
class PremiumCountdown : public CatalogueStage {
protected:
    PremiumCountdown() {
        Stock({{"premium", "Premium", {}, {"a", "b", "c", "d"}, "isPremium", "Live", PREMIUM_CATEGORY}});
        // The dates are given out of order, so the catalogue's order is not the order in time.
        // PremiumImageIndex goes by date: 0 is 1 May and 2 is 4 May.
        const PictureList& pictures = Director().MetaDataModel->GetPremiumSubcategory()->GetImageModels();
        for (std::size_t index = 0; const int day : {4, 1, 5, 2})
            pictures[index++]->AvailableDate = {2025, 5, day};
    }

    /// The clock's first tick finds today's picture, and its second begins to count.
    void StartAt(DateTime now) {
        // The date and both flags are set before the wait, so that the first tick already finds
        // them.
        Director().CurrentDate = now;
        Director().isServerTimeFetched = Director().heartbeatCallCompleted = true;
        player->Wait(2.1);
    }
    std::string AfterASecond() {
        player->Wait(1);
        const QLPremiumPackTimer& timer = *Director().PremiumPackTimer();
        return timer.remainingDays + ":" + timer.remainingHours + ":" + timer.remainingMinutes + ":" +
               timer.remainingSeconds;
    }
};

TEST_F(PremiumCountdown, ShowsTheTimeToTheNextPicture) {
    StartAt({2025, 5, 2, 21, 56, 53});
    // It is 21:56:56 on 2 May and the next picture comes on the 4th: one whole day and 2:03:04.
    EXPECT_EQ(AfterASecond(), "1:2:3:4");
    EXPECT_EQ(AfterASecond(), "1:2:3:3");
}

TEST_F(PremiumCountdown, GoesOnToTheNextPictureAtZero) {
    StartAt(DateTime(2025, 5, 1, 23, 59, 55).AddSeconds(0.5));
    // The half second leaves 1.5 and then 0.5 seconds, cut to whole ones. The zero holds for one
    // more reading while the picture changes, and then 4 May is the goal.
    for (const char* text : {"0:0:0:1", "0:0:0:0", "0:0:0:0", "1:23:59:58"}) EXPECT_EQ(AfterASecond(), text);
    EXPECT_EQ(Director().PremiumImageIndex, 1);
}

TEST_F(PremiumCountdown, CatchesUpWithAServerDateDaysLater) {
    StartAt({2025, 5, 1, 12});
    Director().CurrentDate = {2025, 5, 4, 23};
    // One tick makes it 23:00:01 on 4 May, so 5 May is 59:59 away and the picture of 2 May has
    // been passed over.
    EXPECT_EQ(AfterASecond(), "0:0:59:59");
    EXPECT_EQ(Director().PremiumImageIndex, 2);
}

TEST_F(PremiumCountdown, StaysAtZeroAfterTheLastPicture) {
    StartAt({2025, 5, 4, 23, 59, 57});
    // The first reading is at midnight on 5 May, the last date, so there is nothing left to count
    // towards.
    for (int second = 0; second < 4; ++second) EXPECT_EQ(AfterASecond(), "0:0:0:0");
}

TEST_F(PremiumCountdown, ShowsNothingBeforeTheFirstPicture) {
    StartAt({2025, 4, 30});
    // All four parts are still empty, which leaves just the colons.
    EXPECT_EQ(AfterASecond(), ":::");
}

}  // namespace
}  // namespace quillory
