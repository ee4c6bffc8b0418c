/// Addresses on the content host, and the request that fetches one.
#pragma once

#include <string>
#include <string_view>

#include "platform/http.h"

namespace quillory {

/// A transfer that receives nothing for this long has failed.
inline constexpr float STALL_SECONDS = 30;

/// The path may hold blanks, accents and anything else that a catalogue can.
std::string ContentUrl(std::string_view path);
/// A GET with the key and the token. Check the token first.
platform::HttpRequest ContentRequest(std::string url);

}  // namespace quillory
