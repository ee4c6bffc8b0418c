/*
 * Converts between colours and their web notation. Text starting with "#" is read as hex digits
 * and anything else is looked up by name; unreadable text gives nullopt.
 */
#include "puzzle_screens/html_color.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace quillory {
namespace {

using engine::Color;

constexpr std::pair<std::string_view, std::uint32_t> NAMED_COLORS[] = {
    {"aqua", 0x00FFFF},   {"black", 0x000000}, {"blue", 0x0000FF},   {"fuchsia", 0xFF00FF},
    {"gray", 0x808080},   {"green", 0x008000}, {"lime", 0x00FF00},   {"maroon", 0x800000},
    {"navy", 0x000080},   {"olive", 0x808000}, {"purple", 0x800080}, {"red", 0xFF0000},
    {"silver", 0xC0C0C0}, {"teal", 0x008080},  {"white", 0xFFFFFF},  {"yellow", 0xFFFF00}};

// Brings each form to eight digits: "F80" doubles to "FF8800", gains "FF" for an opaque alpha, and
// splits into the colour FF8800 and the alpha 255 / 255 = 1.
std::optional<Color> FromDigits(std::string_view digits) {
    const bool shorthand = digits.size() <= 4;
    std::string rgba;
    for (const char digit : digits) rgba.append(shorthand ? 2 : 1, digit);
    if (rgba.size() == 6) rgba += "FF";

    std::uint32_t value = 0;
    const char* end = rgba.data() + rgba.size();
    // The size test rejects lengths such as 5 or 7, and the end pointer rejects a stray letter
    // that stops the parse early. Eight hex digits always fit in 32 bits.
    if (rgba.size() != 8 || std::from_chars(rgba.data(), end, value, 16).ptr != end) return std::nullopt;
    return Color::Hex(value >> 8).WithAlpha(static_cast<float>(value & 0xFF) / 255);
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) return FromDigits(text.substr(1));
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [name, rgb] : NAMED_COLORS) {
        // Only the input is lowered, so the names in the table must be lower case.
        if (std::ranges::equal(text, name, {}, lower)) return Color::Hex(rgb);
    }
    return std::nullopt;
}

std::string ToHtmlColor(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}", Color::ToByte(color.r), Color::ToByte(color.g),
                       Color::ToByte(color.b));
}

}  // namespace quillory
