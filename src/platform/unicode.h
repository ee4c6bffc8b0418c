/// Text operations that need the Unicode tables. Narrow strings are UTF-8; ill-formed input becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(char32_t codePoint);

/// Case mapping that is the same in every locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Decomposes, drops the non-spacing marks and composes again: "Café" becomes "Cafe".
std::string RemoveDiacritics(std::string_view text);

}  // namespace platform
