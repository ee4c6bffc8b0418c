/// Digests, the cipher and the encodings that go with them. Strings hold raw bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view bytes);

/// AES in CBC mode with PKCS #7 padding. Throws std::runtime_error for a bad key, vector or padding.
std::string AesEncrypt(std::string_view key, std::string_view initVector, std::string_view plain);
std::string AesDecrypt(std::string_view key, std::string_view initVector, std::string_view cipher);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace platform
