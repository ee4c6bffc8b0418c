/*
 * Builds the object that plays the music and the card that controls it, with a row per track above
 * the previous, play and next buttons. The controller is made first, because the rows and buttons
 * refer to it and the rows add themselves to its lists. The card is left hidden in the menu
 * controller.
 */
#include "core/music_panel.h"
#include "core/sound_fx_manager.h"
#include "scenes/puzzle/overlay_parts.h"

namespace quillory::overlay {

using namespace kit;

namespace {

using Music = MusicPanelController;
using theme::STEP;

// The track rows grow down from the header while the transport buttons hang from the bottom edge,
// so another track needs a taller card.
constexpr Vec2 CARD_SIZE{928, 896};
constexpr float ROW_HEIGHT = 128;
constexpr float BOX_SIZE = 64;
constexpr float PLAY_DIAMETER = 160;
constexpr float PLAY_ICON = 88;
constexpr float SKIP_X = 192;

void AddTrack(Object& card, Music& music, MusicTrackId track, std::string clip) {
    // The number of rows so far gives the position, so this has to be read before the new row
    // joins the list. The first row lies right under the header, and the third lies 2 * (128 +
    // STEP) lower.
    const float top = CARD_HEADER + (ROW_HEIGHT + STEP) * static_cast<float>(music.Buttons.size());
    Object& object = Group(card, std::string("Track - ") + NameOf(track),
                           Top(ROW_HEIGHT, {CARD_MARGIN, top, CARD_MARGIN, 0}));
    auto& row = object.Add<MusicPanelButton>();
    row.Id = track;
    row.musicPanelController = music;

    Object& look = Dress(object.Add<Button>().OnTap(row, &MusicPanelButton::Switch));
    Rounded(look, "Face", Whole(), theme::PAPER_SHADE);
    const Spot box = At(anchor::LEFT, {2 * STEP, 0}, Vec2(BOX_SIZE));
    row.CheckBoxBackground = Outline(look, "Box", box, theme::INK, 6, 14);
    row.CheckBoxCheck = Glyph(look, "Check", box, Icon::Check, BOX_SIZE - STEP, theme::INK);
    row.Caption = Label(look, "Label", Whole({.left = BOX_SIZE + 4 * STEP}), NameOf(track), theme::BUTTON,
                        theme::INK, anchor::LEFT);
    // Both lists grow together, so that the same index means the same track in each.
    music.Buttons.emplace_back(row);
    music.AudioClips.push_back(std::move(clip));
}

void AddTransport(Object& card, Music& music) {
    // Buttons 160 wide with centres 192 apart leave 32 between them.
    const auto at = [](float x) { return At(anchor::BOTTOM, {x, CARD_MARGIN}, Vec2(PLAY_DIAMETER)); };
    IconButton(card, "Button - Previous", at(-SKIP_X), Icon::Previous, tone::ON_PAPER).OnTap(music, [&music] {
        music.OnSkipTapped(false);
    });
    IconButton(card, "Button - Next", at(SKIP_X), Icon::Next, tone::ON_PAPER).OnTap(music, [&music] {
        music.OnSkipTapped(true);
    });

    Object& look = Dress(
        Group(card, "Button - Play Pause", at(0)).Add<Button>().OnTap(music, &Music::PlayPauseButtonClick));
    Rounded(look, "Face", Whole(), theme::TEAL, PLAY_DIAMETER / 2);
    // Starts with the play picture. The controller gets both textures, so that it can swap them.
    music.PlayButton = Art(look, "play", Centred(Vec2(PLAY_ICON)), theme::PAPER);
    music.PlayImage = ArtTexture("play");
    music.PauseImage = ArtTexture("pause");
}

}  // namespace

void AddMusicPanel(Object& canvas, Menu& menu) {
    // The win fades the object of this name.
    Object& source = canvas.AddChild(SoundFxManager::MUSIC_OBJECT);
    // The source hangs on the canvas and not in the card, so hiding the card does not deactivate
    // it.
    source.Add<AudioSource>();
    auto& music = source.Add<Music>();
    music.CurrentOptionColor = theme::TEAL;
    music.SelectedOptionColor = theme::INK;
    music.UnSelectedOptionColor = theme::PAPER_SHADE.Towards(theme::INK, 0.45f);
    // Without this, the fade at a win would carry over into the restarted puzzle.
    menu.onRestarted.Subscribe(music, &Music::RestoreVolume);

    Object& card = Card(canvas, "Panel - Music", CARD_SIZE, "MUSIC");
    CloseButton(card).OnTap(menu, &Menu::OnMusicClose);
    // The order of these calls is the order of the rows from the top.
    AddTrack(card, music, MusicTrackId::Dreams, "sounds/dreams.ogg");
    AddTrack(card, music, MusicTrackId::Serenity, "sounds/serenity.ogg");
    AddTrack(card, music, MusicTrackId::Accordion, "sounds/accordion.ogg");
    AddTransport(card, music);
    card.SetActive(false);
    menu.MusicMenu = card;
}

}  // namespace quillory::overlay
