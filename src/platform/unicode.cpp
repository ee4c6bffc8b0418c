/*
 * Converts between UTF-8 and UTF-16, maps case and strips accents with ICU, whose strings are
 * UTF-16. Wide and Narrow are the way in and out. Case mapping and accent removal first test for
 * plain ASCII and then answer without ICU.
 */
#include "platform/unicode.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

icu::UnicodeString Wide(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string Narrow(const icu::UnicodeString& text) {
    std::string narrow;
    return text.toUTF8String(narrow);
}

/// Search runs over every tag of the catalogue, and most need no tables.
bool IsAscii(std::string_view text) {
    // The byte is taken as unsigned, for where char is signed the bytes from 0x80 up would be
    // negative and pass.
    return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

// Moves the 26 letters from `fromA` on and leaves other bytes alone: with 'A' and 'a', "Q" is 81 -
// 65 + 97 = 113, "q".
std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

icu::UnicodeString Normalized(const icu::UnicodeString& text, UNormalization2Mode mode) {
    UErrorCode status = U_ZERO_ERROR;
    // The "nfc" data serve both modes, composing and decomposing. ICU owns the instance, so it is
    // not deleted here.
    const icu::Normalizer2* normalizer = icu::Normalizer2::getInstance(nullptr, "nfc", mode, status);
    if (U_FAILURE(status)) throw std::runtime_error("The Unicode normalisation tables are missing");
    return normalizer->normalize(text, status);
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    const icu::UnicodeString wide = Wide(text);
    return {wide.getBuffer(), static_cast<std::size_t>(wide.length())};
}

std::string ToUtf8(std::u16string_view text) {
    return Narrow({text.data(), static_cast<int32_t>(text.size())});
}

std::string ToUtf8(char32_t codePoint) {
    constexpr UChar32 REPLACEMENT = 0xFFFD;
    // The range is tested before the cast, since a huge value would turn negative in the signed
    // UChar32.
    return Narrow(
        icu::UnicodeString(codePoint <= UCHAR_MAX_VALUE ? static_cast<UChar32>(codePoint) : REPLACEMENT));
}

std::string ToLower(std::string_view text) {
    return IsAscii(text) ? ShiftLetters(text, 'A', 'a') : Narrow(Wide(text).toLower(icu::Locale::getRoot()));
}

std::string ToUpper(std::string_view text) {
    return IsAscii(text) ? ShiftLetters(text, 'a', 'A') : Narrow(Wide(text).toUpper(icu::Locale::getRoot()));
}

std::string RemoveDiacritics(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    const icu::UnicodeString decomposed = Normalized(Wide(text), UNORM2_DECOMPOSE);
    icu::UnicodeString bare;
    // Steps by code point, so a surrogate pair is read and copied whole.
    for (int32_t i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
        const UChar32 c = decomposed.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK) bare.append(c);
    }
    // Composing again also joins what was split but not dropped, such as the parts of a Hangul
    // syllable.
    return Narrow(Normalized(bare, UNORM2_COMPOSE));
}

}  // namespace platform
