/*
 * Breaks text into lines that fit a box, trying smaller sizes until all of it fits with no word
 * broken or the smallest size is reached. LayOutText runs the tries, and a LineBreaker made for
 * one size does the breaking, ending the last permitted line with an ellipsis if text is left
 * over. Strings are UTF-8 and are cut between characters, never inside one.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "platform/font.h"
#include "platform/unicode.h"

namespace engine {
namespace {

constexpr std::string_view ELLIPSIS = "…";
constexpr float SHRINK_STEP = 2;
/// A box that was sized to its text must hold it, whatever the rounding.
constexpr float SLACK = 0.5f;

bool ContinuesCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have 10 as their top two bits.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Answers where the character after the one at `at` begins, or the text's size after the last one.
std::size_t NextCharacter(std::string_view text, std::size_t at) {
    for (++at; at < text.size() && ContinuesCharacter(text[at]);) ++at;
    return at;
}

class LineBreaker {
public:
    // The width is divided by the size once, so that the font's widths can be compared with it
    // directly. Even a box too low for one line gets one.
    LineBreaker(platform::Font& font, float size, Vec2 box)
        : font(font),
          width((box.x + SLACK) / size),
          mostLines(static_cast<std::size_t>(std::max(1.0f, (box.y + SLACK) / (size * font.LineHeight())))) {}

    /// Answers whether all of the text fitted, with no word broken.
    bool Break(std::string_view text, std::vector<std::string>& lines) const {
        bool whole = true;
        lines.clear();
        while (!text.empty()) {
            const std::string_view paragraph = text.substr(0, text.find('\n'));
            // On the last permitted line, a further paragraph or a rest that is too wide means
            // that something must be left out.
            if (lines.size() + 1 == mostLines && (paragraph.size() < text.size() || !Fits(text))) {
                lines.push_back(Shortened(paragraph));
                return false;
            }
            const std::size_t length = FirstLineLength(paragraph);
            const bool atGap = length == paragraph.size() || paragraph[length] == ' ';
            // A broken word does not stop the work: the lines are kept in case no smaller size is
            // left to try.
            whole &= atGap;
            lines.emplace_back(text.substr(0, length));
            // Also drops the space or newline at the break: "ab cd" cut after "ab" goes on with
            // "cd". The minimum covers the end of the text, where there is nothing to drop.
            text.remove_prefix(std::min(text.size(), atGap ? length + 1 : length));
        }
        return whole;
    }

private:
    bool Fits(std::string_view line) const { return font.Width(line) <= width; }

    /// The whole words that fit or, when not even one does, as much of it as fits.
    std::size_t FirstLineLength(std::string_view paragraph) const {
        std::size_t length = 0;
        while (length < paragraph.size()) {
            // Starting one past the last word's end skips the space found before. With no further
            // space, the word runs to the paragraph's end.
            const std::size_t wordEnd = std::min(paragraph.find(' ', length + 1), paragraph.size());
            if (!Fits(paragraph.substr(0, wordEnd))) break;
            length = wordEnd;
        }
        // An empty paragraph is a blank line, and its newline still moves Break on.
        if (length > 0 || paragraph.empty()) return length;
        // Takes at least one character, even if it is too wide, or Break would never get to the
        // end.
        return std::max(NextCharacter(paragraph, 0), FittingLength(paragraph, {}));
    }

    std::size_t FittingLength(std::string_view text, std::string_view ending) const {
        std::size_t length = 0;
        while (length < text.size()) {
            const std::size_t next = NextCharacter(text, length);
            // Measured with the ending attached, so that there is room left for it.
            if (!Fits(std::string(text.substr(0, next)).append(ending))) break;
            length = next;
        }
        return length;
    }

    std::string Shortened(std::string_view text) const {
        text = text.substr(0, FittingLength(text, ELLIPSIS));
        while (text.ends_with(' ')) text.remove_suffix(1);
        return std::string(text).append(ELLIPSIS);
    }

    platform::Font& font;
    /// In units of the size.
    float width;
    std::size_t mostLines;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    const float smallest = style.smallestSize > 0 ? std::min(style.smallestSize, style.size) : style.size;
    const std::string shown = style.capitals ? platform::ToUpper(text) : std::string(text);
    TextLayout layout{.size = style.size};
    // The lines are those of the last try, whether or not it fitted. From size 30 with a smallest
    // of 25, the tries are 30, 28, 26 and 25.
    while (!LineBreaker(*style.font, layout.size, box).Break(shown, layout.lines) && layout.size > smallest) {
        layout.size = std::max(smallest, layout.size - SHRINK_STEP);
    }
    return layout;
}

// Answers where the last character begins, so cutting there removes it whole; for empty text it
// answers 0.
std::size_t LastCharacter(std::string_view text) {
    std::size_t at = text.empty() ? 0 : text.size() - 1;
    while (at > 0 && ContinuesCharacter(text[at])) --at;
    return at;
}

}  // namespace engine
