/*
 * Builds single widgets on the empty stage, works them by taps or by direct calls, and checks both
 * what they show and what they report. Counters and strings filled by subscribers catch a report
 * that comes twice or not at all. The bar and the hearts are also hidden and shown again, since
 * that changes their state.
 */
#include "scenes/kit/widgets.h"

#include "core/model/pack.h"
#include "core/stage.h"
#include "puzzle_screens/seasonal_decorations.h"
#include "widgets/adjusters.h"
#include "widgets/subcategory_progress.h"

namespace quillory {
namespace {

using Widgets = Stage;

const kit::Spot ROW = kit::Centred({900, 128});

std::string States(const CustomToggleGroup& group) {
    std::string states;
    // Reads what is visible, not the group's value, so a display that lags behind the value is
    // caught.
    for (const auto& toggle : group.toggles) states += toggle->activeState->ActiveSelf() ? 'x' : '-';
    return states;
}

TEST_F(Widgets, ATapChoosesOneToggleOfARow) {
    auto& group = kit::ToggleRow(Canvas(), "Row", ROW, {{"a", "A"}, {"b", "B"}, {"c", "C"}});
    int updates = 0;
    group.updateView.Subscribe(group, [&] { ++updates; });
    group.toggles[1]->isDisabled = true;

    player.Tap("Toggle - C");
    // B is disabled, so this tap changes nothing, makes no sound and raises no update: the single
    // click and update counted below belong to C.
    player.Tap("Toggle - B");
    EXPECT_EQ(States(group), "--x");
    EXPECT_EQ(group.currentValue, "c");

    group.currentValue = "none of them";
    // A value set from code shows only after this call. One that no toggle has clears the row, and
    // subscribers are not told.
    group.UpdateGroup();
    EXPECT_EQ(States(group), "---");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(Widgets, ALoneToggleFlips) {
    auto& group = kit::ToggleRow(Canvas(), "Row", ROW, {{"a", "A"}});

    player.Tap("Toggle - A");
    // The first tap switches it off, so a lone toggle starts out chosen.
    EXPECT_EQ(States(group), "-");
    player.Tap("Toggle - A");
    EXPECT_EQ(States(group), "x");
    EXPECT_EQ(Clicks(), 2) << "one a tap";
}

TEST_F(Widgets, ASwitchFlipsFromAnywhereOnItsRow) {
    auto& swap = kit::SwitchRow(Canvas(), ROW, Icon::Music, "Music");
    std::string heard;
    swap.uponToggleOn.Subscribe(swap, [&] { heard += "on "; });
    swap.uponToggleOff.Subscribe(swap, [&] { heard += "off "; });
    // Setting the state from code is silent: the first thing heard is the "off" of the tap that
    // follows.
    swap.SetToggleState(true);

    player.Tap("Switch - Music");
    EXPECT_EQ(swap.CurrentImage->GetTexture(), swap.ToggleOff);
    player->Tap(support::CentreOf(*FindObject("Row - Music/Icon")));

    EXPECT_EQ(heard, "off on ");
}

struct Observer : Component, SubcategoryDownloadProgressDelegate {
    int completions = 0;

    void OnDownloadComplete(int /*status*/) override { ++completions; }
};

TEST_F(Widgets, ADownloadBarFollowsItsPackAndReportsOnce) {
    Slider& slider = kit::ProgressBar(Canvas(), "Bar", ROW);
    auto& bar = slider.Owner().Add<QLSubcategoryProgress>();
    auto& observer = Canvas().Add<Observer>();
    const auto pack = std::make_shared<QLSubCategoryModel>();
    const auto shownFor = [&](float progress) {
        pack->Progress = progress;
        // The bar follows the pack as frames pass, so it needs a moment before its value is read.
        player->Wait(0.1);
        return slider.Value();
    };
    bar.StartProgress(pack, observer);
    // A second start with the same pack must not lead to a second report when it completes.
    bar.StartProgress(pack, observer);

    EXPECT_EQ(shownFor(0.25f), 0.25f);
    // A negative progress shows as an empty bar.
    EXPECT_EQ(shownFor(-1), 0);
    EXPECT_EQ(observer.completions, 0);
    shownFor(100);
    EXPECT_EQ(observer.completions, 1);

    bar.StartProgress(pack, observer);
    // Hiding the bar ends its watch: shown again, it stays at 0 and reports nothing, though the
    // pack is complete.
    bar.Owner().SetActive(false);
    bar.Owner().SetActive(true);
    EXPECT_EQ(shownFor(100), 0);
    EXPECT_EQ(observer.completions, 1);
}

TEST_F(Widgets, ALabelWidensByCharactersNotBytes) {
    Object& label = kit::Label(Canvas(), "Label", ROW, "Café crème", theme::BODY, theme::INK).Owner();
    auto& adjuster = label.Add<AdjustWidthWithText>();
    adjuster.charWidth = 20;

    adjuster.AdjustWidth();

    // "Café crème" has 10 characters, which at 20 each give 200 of the 226. Counting its 12 bytes
    // would give 266.
    EXPECT_EQ(label.Size(), Vec2(226, 128));
}

TEST_F(Widgets, HeartsNeverRepeatAndTheLastIsRare) {
    Object& hearts = kit::Hearts(Canvas(), ROW);
    std::array<int, 4> showings{};
    for (int i = 0, last = -1; i < 2000; ++i) {
        hearts.SetActive(true);
        const std::vector<Object*> shown = hearts.Subtree();
        // The hearts object itself and the one heart that it shows.
        ASSERT_EQ(shown.size(), 2u);
        const int heart = shown.back()->SiblingIndex();
        // Stores the new heart and compares it with the one before; the initial -1 matches none.
        ASSERT_NE(std::exchange(last, heart), heart);
        ++showings.at(heart);
        hearts.SetActive(false);
    }
    // About 182 of 2000 showings, one in eleven, where an even choice among four would give 500.
    EXPECT_NEAR(showings[3], 2000.0 / 11, 50);
}

}  // namespace
}  // namespace quillory
