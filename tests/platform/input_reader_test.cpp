/*
 * Feeds SDL events to the input reader and compares the list it gives out. Window positions come
 * out as screen positions, mouse and touches both become numbered fingers, and window changes
 * become pauses and resumes. Read makes a new reader for each call, so no state carries over
 * between lists.
 */
#include "platform/desktop/input_reader.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;
using testing::FieldsAre;

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return {.button = {.type = type, .button = button, .x = x, .y = y}};
}

SDL_Event Motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

SDL_Event Touch(Uint32 type, SDL_FingerID id, float x) {
    return {.tfinger = {.type = type, .touchId = 4, .fingerId = id, .x = x, .y = 0.5f}};
}

SDL_Event WindowChange(Uint8 change) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
}

auto Is(Kind kind, int finger = 0, float x = 0, float y = 0) {
    return FieldsAre(kind, finger, x, y, testing::_, testing::_);
}

/// The window shows the screen at half its size, between bars that are 100 wide.
std::vector<InputEvent> Read(std::initializer_list<SDL_Event> events) {
    // The smaller scale wins: 750 / 1500 = 0.5 against 1200 / 2000 = 0.6. Window (110, 10)
    // therefore becomes ((110 - 100) * 2, 10 * 2) = (20, 20).
    InputReader reader({.width = 2000, .height = 1500});
    for (const SDL_Event& event : events) reader.Read(event, {1200, 750});
    return reader.Take();
}

// A press on a bar is ignored together with its release, and moves in a row merge into the last
// one. A release outside is held to the edge: (-40, 900) would be (-280, 1800) and becomes (0,
// 1499).
TEST(DesktopInput, TheLeftButtonIsAFingerThatStaysOnTheScreen) {
    EXPECT_THAT(
        Read({Button(SDL_MOUSEBUTTONDOWN, 50, 50), Button(SDL_MOUSEBUTTONUP, 50, 50), Motion(110, 10),
              Button(SDL_MOUSEBUTTONDOWN, 110, 10, SDL_BUTTON_RIGHT), Button(SDL_MOUSEBUTTONDOWN, 200, 50),
              Motion(210, 50), Motion(220, 50), Button(SDL_MOUSEBUTTONUP, -40, 900)}),
        ElementsAre(Is(Kind::Hover, 0, 20, 20), Is(Kind::FingerDown, 0, 200, 100),
                    Is(Kind::FingerMove, 0, 240, 100), Is(Kind::FingerUp, 0, 0, 1499)));
}

// Touch positions are fractions of the window: 0.25 * 1200 = 300, which gives (300 - 100) * 2 =
// 400. Finger 73 gets number 0 because 71 has given it back.
TEST(DesktopInput, TouchesTakeTheLowestFreeNumber) {
    EXPECT_THAT(Read({Touch(SDL_FINGERDOWN, 71, 0.25f), Touch(SDL_FINGERDOWN, 72, 0.5f),
                      Touch(SDL_FINGERUP, 71, 0.25f), Touch(SDL_FINGERDOWN, 73, 0.25f),
                      Touch(SDL_FINGERMOTION, 72, 0.75f)}),
                ElementsAre(Is(Kind::FingerDown, 0, 400, 750), Is(Kind::FingerDown, 1, 1000, 750),
                            Is(Kind::FingerUp, 0, 400, 750), Is(Kind::FingerDown, 0, 400, 750),
                            Is(Kind::FingerMove, 1, 1600, 750)));
}

// The first restore reports nothing, since nothing was paused, and closing while minimised adds no
// second pause.
TEST(DesktopInput, ClosingPausesFirstUnlessMinimisedAlready) {
    const SDL_Event minimise = WindowChange(SDL_WINDOWEVENT_MINIMIZED),
                    restore = WindowChange(SDL_WINDOWEVENT_RESTORED);
    EXPECT_THAT(Read({restore, minimise, restore, {.type = SDL_QUIT}}),
                ElementsAre(Is(Kind::Pause), Is(Kind::Resume), Is(Kind::Pause), Is(Kind::Quit)));
    EXPECT_THAT(Read({minimise, {.type = SDL_QUIT}}), ElementsAre(Is(Kind::Pause), Is(Kind::Quit)));
}

}  // namespace
}  // namespace platform
