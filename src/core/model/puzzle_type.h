/// The ways to play one picture: five piece counts, each in four modes.
#pragma once

#include <array>

namespace quillory::QLDataModel {

/// A stored file may hold a value beyond these; it then matches no piece count.
enum class QLPuzzleType { x42, x72, x143, x288, x550 };

inline constexpr std::array PUZZLE_TYPES{QLPuzzleType::x42, QLPuzzleType::x72, QLPuzzleType::x143,
                                         QLPuzzleType::x288, QLPuzzleType::x550};

/// 0 for an unknown type.
constexpr int PieceCount(QLPuzzleType type) {
    switch (type) {
        case QLPuzzleType::x42: return 42;
        case QLPuzzleType::x72: return 72;
        case QLPuzzleType::x143: return 143;
        case QLPuzzleType::x288: return 288;
        case QLPuzzleType::x550: return 550;
    }
    return 0;
}

struct PuzzleMode {
    bool rotationEnabled = false;
    bool timerEnabled = false;
};

/// In the order in which the screens list them.
inline constexpr std::array<PuzzleMode, 4> PUZZLE_MODES{
    {{true, true}, {true, false}, {false, true}, {false, false}}};

/// One of a picture's twenty games. Each has its own progress and its own saved board.
struct PuzzleChoice {
    QLPuzzleType puzzleType = QLPuzzleType::x42;
    bool rotationEnabled = false;
    bool timerEnabled = false;
};

}  // namespace quillory::QLDataModel
