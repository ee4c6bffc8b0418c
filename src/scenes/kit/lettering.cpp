/*
 * Makes text and icons alike as Text components, each on a new object at the given spot. Label
 * picks the font by weight and sets how far the text may shrink, Glyph draws one character of the
 * icon font, and Badge and Wordmark are composed from these and the surfaces. All fonts come from
 * one static cache.
 */
#include "scenes/kit/lettering.h"

#include <map>

#include "engine/ui/row_layout.h"
#include "platform/font.h"
#include "platform/unicode.h"
#include "scenes/kit/surfaces.h"

namespace quillory::kit {
namespace {

/// How far text may shrink before it is cut short.
constexpr float LEAST_SHRINK = 0.72f;
constexpr float BADGE_RADIUS = 32;

/// Fractions of the wordmark's height.
constexpr float NAME_SIZE = 0.78f;
constexpr float MARK_GAP = 0.12f;

/// Fonts belong to no one game, so they stay open for the whole process.
std::shared_ptr<platform::Font> FontNamed(const std::string& file) {
    static std::map<std::string, std::shared_ptr<platform::Font>> open;
    // Indexing adds an empty pointer for a new file name, which is then filled; later calls share
    // that font.
    auto& font = open[file];
    if (!font) font = platform::Font::Open(file);
    return font;
}

}  // namespace

Text& Label(Object& parent, std::string name, const Spot& spot, std::string text, theme::Type type,
            Color color, Vec2 alignment) {
    const TextStyle style{
        FontNamed(type.weight == theme::Weight::Bold ? theme::BOLD_FONT : theme::MEDIUM_FONT), type.size,
        std::max(theme::SMALLEST_TEXT, type.size * LEAST_SHRINK)};
    auto& label = Group(parent, std::move(name), spot).Add<Text>(std::move(text), style, color);
    label.SetAlignment(alignment);
    return label;
}

Text& Glyph(Object& parent, std::string name, const Spot& spot, Icon icon, float size, Color color) {
    return Group(parent, std::move(name), spot)
        .Add<Text>(platform::ToUtf8(static_cast<char32_t>(icon)),
                   TextStyle{FontNamed(theme::ICON_FONT), size}, color);
}

Object& Badge(Object& parent, std::string name, const Spot& spot, std::string text, Color color,
              Color textColor) {
    Object& badge = Rounded(parent, std::move(name), spot, color, BADGE_RADIUS).Owner();
    Label(badge, "Label", Whole({.left = theme::STEP, .right = theme::STEP}), std::move(text), theme::BADGE,
          textColor);
    return badge;
}

Object& Wordmark(Object& parent, float height, Vec2 offset) {
    Object& wordmark = Group(parent, "Wordmark", Centred({0, height}, offset));
    Art(wordmark, "mark", Centred(Vec2(height)));
    Text& name = Label(wordmark, "Name", Centred({0, height}), "Quillory",
                       {theme::Weight::Bold, height * NAME_SIZE}, theme::PAPER);
    // The row needs the name's real width, so it is measured before the layout is added. At a
    // height of 100 the mark is 100 wide, the gap 12 and the type 78.
    name.Owner().SetWidth(name.PreferredSize().x);
    wordmark.Add<RowLayout>(height * MARK_GAP);
    return wordmark;
}

}  // namespace quillory::kit
