/// What the monkey does with its fingers and the keys.
#include <algorithm>
#include <cmath>

#include "core/game_director.h"
#include "engine/ui/input_field.h"
#include "flows/random_play/monkey.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/tray.h"
#include "puzzle/tray_cell.h"
#include "support/puzzle_steps.h"

namespace support {

using namespace quillory;
using Kind = platform::InputEvent::Kind;

namespace {

// The other gestures use fingers 0 and 1, so this one can stay down through them.
constexpr int STRAY_FINGER = 2;
constexpr Vec2 OUT_OF_THE_TRAY{-30, 0};
constexpr float WHOLE_VIEW_NOTCHES = -10;
constexpr const char* WORDS[] = {"wood", "a",        "sun", "flower", " ",
                                 "zzz",  "%s{}\"\\", "É😀ß", "../..",  "autumn leaf"};

/// Controls that differ only in the pack or the picture that they show count as one.
std::string KindOf(const Object& control) {
    std::string kind = (control.Parent() ? control.Parent()->Name() : "") + "/" + control.Name();
    // "Cell 12" and "Cell 7" both become "Cell ". The parameter is unsigned because isdigit is
    // undefined for negative characters.
    std::erase_if(kind, [](unsigned char each) { return std::isdigit(each) != 0; });
    return kind;
}

bool IsOnScreen(Vec2 point) {
    return Rect{Vec2{0}, ScreenSize()}.Contains(point);
}

/// A piece that is not yet upright in its own cell, those on the board first.
const Tile* NextToPlace() {
    const Board& board = TheBoard();
    for (const Ref<Tile>& tile : board.tiles) {
        // Positions are compared exactly, so a piece even slightly off its cell counts as astray.
        const bool astray =
            tile->rotation != 0 || tile->Position() != board.CentreOf(board.HomeCell(tile->id));
        // A piece not at rest is passed over for now.
        if (tile->rest && astray) return &*tile;
    }
    const std::vector<int> tray = TrayPieces();
    // Null means that nothing is left to do at the moment.
    return tray.empty() ? nullptr : &Piece(tray.front());
}

}  // namespace

/// The less often a kind of control was tapped on this device, the likelier it is.
Vec2 Monkey::ChooseControl() {
    const std::vector<Target> targets = TappableTargets();
    if (targets.empty()) return AnyPoint();
    Target chosen = AnyOf(targets);
    // Half the time the second draw wins if its kind was tapped less. With 5 taps against 1, the
    // rarer kind takes the place of the commoner one in every other such case.
    if (const Target other = AnyOf(targets);
        OneIn(2) && tapped[KindOf(*other.object)] < tapped[KindOf(*chosen.object)]) {
        chosen = other;
    }
    ++tapped[KindOf(*chosen.object)];
    ++coverage.controls[KindOf(*chosen.object)];
    trail.back() += " " + chosen.object->Path();
    return chosen.point;
}

/// A list, a piece, a control or nothing at all.
Vec2 Monkey::ChooseHandle() {
    if (GameDirector::Instance() && Director().GamePlayManager && Game().isGameLoaded && OneIn(2)) {
        const Ref<Tile> tile = AnyOf(TheBoard().tiles);
        // A piece in the tray or out of view falls through to the targets below.
        if (tile->IsOnBoard() && IsOnScreen(PiecePoint(tile->id))) return PiecePoint(tile->id);
    }
    const std::vector<Target> targets = OneIn(2) ? DraggableTargets() : TappableTargets();
    // Even with targets at hand, one time in three the point is arbitrary.
    return targets.empty() || OneIn(3) ? AnyPoint() : AnyOf(targets).point;
}

void Monkey::TapControl() {
    // Two times in three a focused field gets text, before a tap elsewhere can take the focus
    // away.
    if (InputField::Focused() && !OneIn(3)) return Type();
    const Vec2 point = ChooseControl();
    player->Tap(point);
    if (!OneIn(mood == Frantic ? 4 : 15)) return;
    trail.back() += " twice";
    player->Tap(point);
}

void Monkey::TapTwoControls() {
    const Vec2 first = ChooseControl(), second = ChooseControl();
    // Both presses go into one frame, so that the game has to deal with them together.
    player->Frame({{Kind::FingerDown, 0, first.x, first.y}, {Kind::FingerDown, 1, second.x, second.y}});
    if (OneIn(2)) {
        player->Up(0, first);
        Linger();
        return player->Up(1, second);
    }
    player->Frame({{Kind::FingerUp, 0, first.x, first.y}, {Kind::FingerUp, 1, second.x, second.y}});
}

void Monkey::TapAnywhere() {
    const Vec2 point = ChooseHandle();
    trail.back() += fmt::format(" at {:.0f}, {:.0f}", point.x, point.y);
    player->Tap(point);
}

// The finger is still down afterwards; the caller must lift it at the end point.
void Monkey::Swipe(int finger, Vec2 from, Vec2 to) {
    trail.back() += fmt::format(" from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y);
    player->Down(finger, from);
    player.Slide(finger, from, to, random.Range(1, 4));
}

void Monkey::Drag() {
    const Vec2 from = ChooseHandle();
    Vec2 to = AnyPoint();
    // Axis 0 keeps x and makes the drag vertical, 1 keeps y and makes it horizontal, and 2 leaves
    // it slanting.
    if (const int axis = random.Range(0, 3); axis < 2) to[axis] = from[axis];
    Swipe(0, from, to);
    if (OneIn(3)) Linger();
    player->Up(0, to);
}

void Monkey::Pinch() {
    const Vec2 still = ChooseHandle(), to = AnyPoint();
    player->Down(0, still);
    Swipe(1, ChooseHandle(), to);
    // The first finger either holds still or jumps before the lift, and either finger may be the
    // first to go.
    const Vec2 last = OneIn(2) ? still : AnyPoint();
    player->Move(0, last);
    const bool firstLiftsFirst = OneIn(2);
    if (firstLiftsFirst) player->Up(0, last);
    player->Up(1, to);
    if (!firstLiftsFirst) player->Up(0, last);
}

/// It stays down, on a control or in the middle of a drag, while the next actions go on.
void Monkey::StrayFinger() {
    // With one finger already down, the action lifts it instead of pressing again under the same
    // number.
    if (strayFinger) return LiftStrayFinger();
    const Vec2 from = ChooseHandle();
    // The end point is kept, since the lift must come where the swipe stopped. Half the time that
    // is where it began.
    strayFinger = OneIn(2) ? from : AnyPoint();
    Swipe(STRAY_FINGER, from, *strayFinger);
}

void Monkey::LiftStrayFinger() {
    if (!strayFinger) return;
    trail.back() += " (the stray finger lifts)";
    // Empties the field while lifting, so that a second call does nothing.
    player->Up(STRAY_FINGER, *std::exchange(strayFinger, std::nullopt));
}

void Monkey::TurnWheel() {
    player->Wheel(ChooseHandle(), random.Range(-8.0f, 6.0f));
}

void Monkey::Type() {
    const std::string word = AnyOf(WORDS);
    trail.back() += " '" + word + "'";
    // Draws -2 to 7, so three times in ten nothing is erased.
    for (int erased = random.Range(-2, 8); erased > 0; --erased) player->Frame({{Kind::Backspace}});
    player->Type(word);
    if (!OneIn(4)) player->Enter();
}

void Monkey::PressBack() {
    player->Back();
}

/// One honest move towards the win, if nothing lies over the board.
void Monkey::Solve() {
    // A tappable target with such a name is taken as a sign that something covers the board. Solve
    // then taps a control instead, which may clear the way.
    const auto isMenuOrPopup = [](const Target& each) {
        return each.object->Name().starts_with("Button - C");
    };
    // Game() needs no check for a board here, as ChooseAction gives Solve no weight without one.
    const Tile* piece = Game().isGameLoaded && !Game().GameCompleted() ? NextToPlace() : nullptr;
    if (!piece || std::ranges::any_of(TappableTargets(), isMenuOrPopup)) return TapControl();
    if (OneIn(10)) player->Wheel(ScreenSize() / 2.0f, WHOLE_VIEW_NOTCHES);
    trail.back() += fmt::format(" piece {}", piece->id);
    BringHome(*piece);
}

void Monkey::BringHome(const Tile& piece) {
    const Vec2 from = CentreOf(piece.IsOnBoard() ? piece.Owner() : piece.cell->Owner());
    const Vec2 home = CellPoint(TheBoard().HomeCell(piece.id));
    // With either end out of view no drag is possible, so this turn only moves the views, and the
    // piece waits for a later Solve.
    if (!IsOnScreen(from) || !IsOnScreen(home)) {
        const Vec2 tray = CentreOf(*Game().inventoryTiles->Owner().Parent());
        player->Wheel(tray, -WHOLE_VIEW_NOTCHES);
        return player->Wheel(ScreenSize() / 2.0f, WHOLE_VIEW_NOTCHES);
    }
    // A turned piece on the board gets one tap a turn. NextToPlace counts it as astray until it is
    // upright, and only then is it dragged.
    if (piece.IsOnBoard() && piece.rotation != 0) return player->Tap(from);
    player->Down(0, from);
    // A short move to the left comes first, to draw the piece out of the tray before it goes home.
    player->Move(0, from + OUT_OF_THE_TRAY);
    player->Move(0, home);
    player->Up(0, home);
}

}  // namespace support
