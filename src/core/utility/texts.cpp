/*
 * Converts, shortens and escapes texts, and holds two small helpers for random ids and rounding.
 * Strings come in and go out as UTF-8, but lengths are counted in UTF-16 units, so
 * GetTextWithClamp converts, cuts and converts back. GetBytes and GetString are each other's
 * counterpart for raw UTF-16 bytes.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/utility.h"
#include "platform/device.h"
#include "platform/random.h"
#include "platform/unicode.h"

namespace quillory::Utility {

namespace {

constexpr std::string_view DIGITS_AND_LETTERS =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

/// Never between the two halves of one character.
void CutTo(std::u16string& text, std::size_t size) {
    if (text.size() <= size) return;
    text.resize(size);
    // A character outside the basic plane takes two units. Cutting "a😀", three units, to 2 leaves
    // half of the emoji, which is dropped too, so the result is "a".
    if (!text.empty() && IsHighSurrogate(text.back())) text.pop_back();
}

}  // namespace

std::string GetBytes(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : platform::ToUtf16(text)) {
        // The low byte goes first: "A" becomes 0x41, 0x00. GetString relies on this order.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string GetString(std::string_view bytes) {
    // The division drops an odd last byte: 5 bytes give 2 units.
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        // A plain char may be signed, and a negative value would spoil the high byte when the two
        // are joined.
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(high << 8 | low);
    }
    return platform::ToUtf8(units);
}

std::string GetTextWithClamp(std::string_view text, int maxSize) {
    const auto limit = static_cast<std::size_t>(std::max(maxSize, 0));
    const std::u16string whole = platform::ToUtf16(text);
    std::u16string kept;
    // Words are joined again with single spaces while they fit. With a limit of 8, "one  two
    // three" gives "one two": 7 units fit, but "three" would make 13.
    for (auto start = whole.find_first_not_of(u' '); start != std::u16string::npos;) {
        const auto end = whole.find(u' ', start);
        const std::u16string word = whole.substr(start, end - start);
        // The first word is taken even if it is too long, and CutTo then shortens it.
        if (!kept.empty() && kept.size() + 1 + word.size() > limit) break;
        kept += kept.empty() ? word : u' ' + word;
        // After the last word end is npos, so this finds npos as well and the loop stops.
        start = whole.find_first_not_of(u' ', end);
    }
    CutTo(kept, limit);
    return platform::ToUtf8(kept);
}

std::string MyEscapeURL(std::string_view text) {
    constexpr std::string_view PLAIN_MARKS = "-._~";
    std::string escaped;
    for (const char c : text) {
        const bool plain = DIGITS_AND_LETTERS.find(c) != std::string_view::npos ||
                           PLAIN_MARKS.find(c) != std::string_view::npos;
        // Works byte by byte, so "é" becomes "%C3%A9" and a space "%20". The cast keeps bytes
        // above 0x7F from being formatted as negative numbers.
        escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string CreateRandomUserId() {
    constexpr int LENGTH = 6;
    auto& random = *platform::Device::Current().random;
    std::string id(LENGTH, ' ');
    // The upper bound is the number of characters, so this relies on Range never returning it.
    for (char& c : id) c = DIGITS_AND_LETTERS[random.Range(0, static_cast<int>(DIGITS_AND_LETTERS.size()))];
    return id;
}

int RoundUp(float value, int step) {
    const auto stepSize = static_cast<float>(step);
    const int remainder = step == 0 ? 0 : static_cast<int>(std::fmod(value, stepSize));
    // RoundUp(7, 5) has remainder 2 and gives 12 - 2 = 10. The remainder is cut to a whole number,
    // so 10.4 counts as already on the step and gives 10.
    return remainder == 0 ? static_cast<int>(value) : static_cast<int>(value + stepSize) - remainder;
}

}  // namespace quillory::Utility
