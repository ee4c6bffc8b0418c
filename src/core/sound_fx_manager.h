/// The sound service on the director's object: an entry and a play operation for each cue. Every sound plays
/// on an object of its own in the active scene, so effects overlap and a change of scene ends the music.
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class SoundFxManager : public Component {
public:
    static constexpr const char* MUSIC_OBJECT = "MusicObject";

    struct SoundEntry {
        /// A built-in resource.
        std::string clip;
        float clipVolume = 1;
    };
    struct InGameSFX {
        SoundEntry drag_piece_in, drag_piece_out, placement_piece, place_matching_puzzle_piece;
        SoundEntry move_pieces_in_UI_loop_short, move_pieces_in_UI_loop_long;
        SoundEntry puzzle_pieces_movement, view_puzzle, new_background_slides_in;
    };

    SoundEntry generalButton, start_screen_buttons, category_click, select_background;
    SoundEntry puzzle_completion1, puzzle_completion2, puzzle_completion3, puzzle_completion4;
    SoundEntry menu_music_loop, inGame_music_loop, m3, m6;
    InGameSFX inGameSFX;
    /// The one made last.
    Ref<Object> musicObject;

    void PlayGeneralSound() { PlaySound(generalButton); }
    void PlayStartScreenButtons() { PlaySound(start_screen_buttons); }
    void PlayCategoryClick() { PlaySound(category_click); }
    void PlaySelectBackground() { PlaySound(select_background); }

    void PlayTogglePreviewWindow() { PlaySound(inGameSFX.view_puzzle); }
    void PlayDragPieceOut() { PlaySound(inGameSFX.drag_piece_out); }
    void PlayDragPieceIn() { PlaySound(inGameSFX.drag_piece_in); }
    void PlayDrawBackShort() { PlaySound(inGameSFX.move_pieces_in_UI_loop_short); }
    void PlayDrawBackLong() { PlaySound(inGameSFX.move_pieces_in_UI_loop_long); }
    void PlayPuzzlePieceMovement() { PlaySound(inGameSFX.puzzle_pieces_movement); }
    void PlayMatchingPuzzlePiece() { PlaySound(inGameSFX.place_matching_puzzle_piece); }
    void PlayPlacementPiece() { PlaySound(inGameSFX.placement_piece); }
    void PlayNewBackgroundSlides() { PlaySound(inGameSFX.new_background_slides_in); }

    void PlayPuzzleCompletion1() { PlaySound(puzzle_completion1); }
    void PlayPuzzleCompletion2() { PlaySound(puzzle_completion2); }
    void PlayPuzzleCompletion3() { PlaySound(puzzle_completion3); }
    void PlayPuzzleCompletion4() { PlaySound(puzzle_completion4); }

    void PlayMenuMusic() { PlayMusic(menu_music_loop, false); }
    void PlayIngameMusic() { PlayMusic(inGame_music_loop, false); }
    /// Replaces the music with the next of the four tunes.
    void PlayMusicTest();

    void PlaySound(const SoundEntry& entry);
    void PlayMusic(const SoundEntry& entry, bool delPrevious);
    /// Heeds the music volume and the entry's, not the argument.
    void PlayMusic(const SoundEntry& entry, float /*volume*/) { PlayMusic(entry, false); }
    /// Starts a loop at volume 0.
    void PlayMusicInGame(const SoundEntry& entry);

private:
    int currentTestMusic = 0;
};

/// The director's sound service.
SoundFxManager& Sounds();

/// The first thing that every button's handler does.
inline void PlayClick() {
    Sounds().PlayGeneralSound();
}

/// Gives its button an audio source. The click itself is played by the button's handler.
class QLButtonSound : public Component {
public:
    void Start() override;
};

}  // namespace quillory
