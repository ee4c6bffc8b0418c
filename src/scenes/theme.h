/// The one theme: colours, type and measures. Sizes are units of a canvas 1536 high.
#pragma once

#include "engine/color.h"

namespace quillory::theme {

using engine::Color;

/// Backdrops, bars and the tray; text on paper.
inline constexpr Color INK = Color::Hex(0x22303C);
/// Panels, tiles and picture frames; text on ink.
inline constexpr Color PAPER = Color::Hex(0xFBF6EC);
/// The main button of a screen, what is selected, progress.
inline constexpr Color TEAL = Color::Hex(0x1F8A86);
/// New, premium, today, the win.
inline constexpr Color AMBER = Color::Hex(0xF2A93B);
/// Deleting and failure only.
inline constexpr Color CORAL = Color::Hex(0xD9594C);

/// Wells, tracks and quiet buttons, on paper and on ink.
inline constexpr Color PAPER_SHADE = Color::Hex(0xEBE3D3);
inline constexpr Color INK_RAISED = Color::Hex(0x344654);
/// Text of the second rank, on paper and on ink.
inline constexpr Color INK_SOFT = PAPER.Towards(INK, 0.68f);
inline constexpr Color PAPER_SOFT = INK.Towards(PAPER, 0.7f);
/// Over a screen that a popup has taken out of play.
inline constexpr Color DIM = Color::Hex(0x111920).WithAlpha(0.68f);
inline constexpr Color SHADOW = Color::Hex(0x0B1116).WithAlpha(0.36f);

inline constexpr float CORNER = 24;
/// Spacing comes in multiples of this.
inline constexpr float STEP = 16;
/// No control is smaller to a finger.
inline constexpr float FINGER = 112;
inline constexpr float BUTTON_HEIGHT = 128;

enum class Weight { Medium, Bold };

struct Type {
    Weight weight;
    float size;
};

inline constexpr Type TITLE{Weight::Bold, 64};
inline constexpr Type BUTTON{Weight::Bold, 44};
inline constexpr Type BODY{Weight::Medium, 38};
inline constexpr Type STRONG{Weight::Bold, 38};
inline constexpr Type SMALL{Weight::Medium, 30};
inline constexpr Type BADGE{Weight::Bold, 30};
inline constexpr float SMALLEST_TEXT = 30;

inline constexpr const char* MEDIUM_FONT = "Quicksand-Medium.ttf";
inline constexpr const char* BOLD_FONT = "Quicksand-Bold.ttf";
inline constexpr const char* ICON_FONT = "MaterialIcons-Regular.ttf";

}  // namespace quillory::theme
