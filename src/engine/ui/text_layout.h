/// Breaks UTF-8 text into lines that stay inside a box.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace platform {
class Font;
}

namespace engine {

struct TextStyle {
    std::shared_ptr<platform::Font> font;
    float size = 0;
    /// Text that does not fit shrinks down to this size; 0 never shrinks.
    float smallestSize = 0;
    /// Sets the text in capitals, however it is written.
    bool capitals = false;

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
    std::vector<std::string> lines;
    float size = 0;
};

/// Wraps at blanks, then shrinks, then breaks long words, and last of all ends in an ellipsis. A box that is
/// too low for any line still gets one.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

/// Where the last character of `text` begins.
std::size_t LastCharacter(std::string_view text);

}  // namespace engine
