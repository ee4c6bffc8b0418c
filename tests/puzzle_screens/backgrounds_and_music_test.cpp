/*
 * Checks the background chooser, a parser for HTML colours and the music panel. Background choices
 * are made by taps in the pause menu and looked for in a pixel of the table, in the stored
 * preferences and in the rings that mark the chosen cells. Music is followed through the number of
 * times a track has started and the state of the audio source.
 */
#include "core/music_panel.h"
#include "platform/preferences.h"
#include "playing.h"
#include "puzzle_screens/html_color.h"

namespace quillory {
namespace {

using namespace support;
using platform::Prefs;

class Backgrounds : public Playing {
protected:
    /// The colour of a patch of bare table.
    int Table() {
        // Packs the channels as 0xRRGGBB, so red 1, green 2 and blue 3 give 0x010203, and a whole
        // colour can be compared as one number.
        const platform::Pixel pixel = player->Capture().At(300, 400);
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    }
};

TEST_F(Backgrounds, AChoiceShowsAtOnceAndInTheNextPuzzle) {
    player->Wait(2);
    const int first = Table();
    ChooseInPauseMenu(player, "BACKGROUND");
    player.Tap("Backgrounds/Content/7");
    // Read between the two taps, so that the effect of the picture and that of the tint are told
    // apart.
    const int untinted = Table();
    player.Tap("Swatch - #A9CBEE");
    const int chosen = Table();

    EXPECT_NE(untinted, first);
    EXPECT_NE(chosen, untinted);
    EXPECT_EQ(Prefs().GetString("background"), "7");
    EXPECT_EQ(Prefs().GetString("backgroundColor"), "#A9CBEE");
    const auto isRinged = [](const std::string& choice) {
        return FindObject(choice + "/Look/Ring")->parts.graphic->Alpha() > 0;
    };
    EXPECT_TRUE(isRinged("Content/7") && isRinged("Swatch - #A9CBEE"));
    EXPECT_FALSE(isRinged("Content/d") || isRinged("Swatch - #FFFFFF"));

    player.Tap("Panel - Background/Button - Close");
    LeaveAndContinue();
    player->Wait(1);
    EXPECT_EQ(Table(), chosen);
}

TEST_F(Backgrounds, TheStripScrollsToItsFirstPictureAndBack) {
    player->Wait(2);
    ChooseInPauseMenu(player, "BACKGROUND");
    EXPECT_EQ(FindObject("Backgrounds/Content")->ChildCount(), 14);
    player.Drag({300, 1400}, {1900, 1400});
    player.Tap("Backgrounds/Content/0");
    EXPECT_EQ(Prefs().GetString("background"), "0");
    player.Drag({1900, 1400}, {300, 1400});
    player.Tap("Backgrounds/Content/d");
    EXPECT_EQ(Prefs().GetString("background"), "d");
}

/// The names of the choices among these whose ring shows.
std::vector<std::string> Ringed(const std::string& path) {
    std::vector<std::string> names;
    // Each child has to have a Look/Ring with a graphic. Names come in child order, and comparing
    // them with a list of one name also shows that nothing else is ringed.
    for (const Object* choice : FindObject(path)->Children()) {
        if (choice->FindChild("Look/Ring")->parts.graphic->Alpha() > 0) names.push_back(choice->Name());
    }
    return names;
}

TEST(BackgroundChooser, OpensOnWhatIsOnTheTableInSight) {
    struct Case {
        std::string picture, tint;
        std::vector<std::string> cells, swatches;
    };
    const std::vector<Case> cases{{"", "", {"d"}, {"Swatch - #FFFFFF"}},
                                  {"8", "#A9CBEE", {"8"}, {"Swatch - #A9CBEE"}},
                                  {"0", "not a colour", {"0"}, {"Swatch - #FFFFFF"}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.picture);
        Player player({.screen = PHONE, .prepare = [&](platform::HeadlessDevice& device) {
                           // An empty entry leaves its preference unset instead of storing an
                           // empty string.
                           if (!each.picture.empty())
                               device.preferences->SetString("background", each.picture);
                           if (!each.tint.empty())
                               device.preferences->SetString("backgroundColor", each.tint);
                       }});
        StartPuzzle(player);
        player->Wait(2);
        // Scrolled away from the chosen picture, the strip comes back to it when it opens again.
        for (const Vec2 fling : {Vec2{1800, 1000}, Vec2{100, 1000}}) {
            // The checks come before the drag, so the first pass sees the panel as it first opens,
            // and the second sees it reopened after a drag from x 960 to 1800.
            ChooseInPauseMenu(player, "BACKGROUND");
            EXPECT_EQ(Ringed("Backgrounds/Content"), each.cells);
            EXPECT_EQ(Ringed("Colors"), each.swatches);
            const engine::Rect cell = drive::RectOf(*FindObject("Backgrounds/Content/" + each.cells.at(0)));
            EXPECT_GE(cell.min.x, 0);
            EXPECT_LE(cell.max.x, PHONE.width);
            player.Drag({960, 1000}, fling);
            player.Tap("Panel - Background/Button - Close");
        }
    }
}

TEST(BackgroundChooser, RingsNothingForAChoiceThatItDoesNotOffer) {
    Player player({.prepare = [](platform::HeadlessDevice& device) {
        // Text that is no colour falls back to the white swatch in the cases above; a colour that
        // can be read but has no swatch rings nothing.
        device.preferences->SetString("background", "42");
        device.preferences->SetString("backgroundColor", "#123456");
    }});
    StartPuzzle(player);
    player->Wait(2);
    ChooseInPauseMenu(player, "BACKGROUND");
    EXPECT_TRUE(Ringed("Backgrounds/Content").empty());
    EXPECT_TRUE(Ringed("Colors").empty());
    player.Tap("Swatch - #FFE2B0");
    EXPECT_EQ(Ringed("Colors"), std::vector<std::string>{"Swatch - #FFE2B0"});
}

TEST(HtmlColor, ReadsColoursAndNothingElse) {
    for (const char* red : {"#FF0000", "#f00", "#ff0000ff", "Red"})
        EXPECT_EQ(ParseHtmlColor(red), Color::Hex(0xFF0000)) << red;
    // Each misses in its own way: no digits, no #, five or nine digits, a letter beyond F, a sign
    // where a digit belongs, or a name with more letters after it.
    for (const char* text : {"#", "FF0000", "#FF000", "#GG0000", "#-F0000", "#FF0000FF0", "reddish"}) {
        EXPECT_FALSE(ParseHtmlColor(text)) << text;
    }
}

class Music : public Playing {
protected:
    static AudioSource& Source() { return *FindComponent<MusicPanelController>()->MusicSource; }
    int Starts(const char* track) const { return player.Count("sound", track); }
};

TEST_F(Music, PlaysFromTheStartAndObeysThePanel) {
    EXPECT_EQ(Starts("dreams"), 1);
    ChooseInPauseMenu(player, "MUSIC");
    player.Tap("Button - Next");
    EXPECT_EQ(Starts("serenity"), 1);
    // A tap on a track's name takes it out of the list; as Serenity is the one playing, the next
    // track starts.
    player.TapText("Serenity");
    EXPECT_EQ(Starts("accordion"), 1);

    player->Wait(3);
    player.Tap("Button - Play Pause");
    EXPECT_FALSE(Source().IsPlaying());
    player.Tap("Button - Play Pause");
    EXPECT_GT(Source().Position(), 3);

    player.Tap("Button - Play Pause");
    // With Serenity out of the list, the track before Accordion is Dreams, which makes this its
    // second start.
    player.Tap("Button - Previous");
    player.Tap("Button - Play Pause");
    EXPECT_EQ(Starts("dreams"), 2);

    player.Tap("Panel - Music/Button - Close");
    player->Wait(1);
    EXPECT_TRUE(Source().IsPlaying());
}

TEST_F(Music, ATrackEndsAfterItsUnpausedLengthAndALoneTrackRepeats) {
    ChooseInPauseMenu(player, "MUSIC");
    player.Tap("Button - Play Pause");
    player->Wait(10);
    player.Tap("Button - Play Pause");
    // Stops half a second before the end. If the 10 paused seconds counted, Serenity would have
    // started by now.
    player->Wait(Source().Length() - Source().Position() - 0.5);
    EXPECT_EQ(Starts("serenity"), 0);
    player->Wait(2);
    EXPECT_EQ(Starts("serenity"), 1);

    player.TapText("Dreams");
    player.TapText("Accordion");
    // Serenity is left alone and has already played for over a second, so a wait of twice its
    // length takes in two of its ends: 1 start and 2 repeats make 3.
    player->Wait(2 * Source().Length());
    EXPECT_EQ(Starts("serenity"), 3);
}

}  // namespace
}  // namespace quillory
