/*
 * Parses web addresses with curl and percent-encodes text to go into them. Parse admits http and
 * https only; the origin and the tests then read the parts through Piece, which lowers their case
 * and fills in the scheme's default port.
 */
#include "platform/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/http.h"
#include "platform/unicode.h"

namespace platform {
namespace {

/// Copies and frees a text that the library allocated.
std::string Take(char* text) {
    std::string copy = text ? text : "";
    curl_free(text);
    return copy;
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    // curl sees the text only up to a NUL, so whatever follows one would be ignored in silence.
    if (text.find('\0') != std::string::npos) return std::nullopt;
    Url url;
    if (curl_url_set(url.Handle(), CURLUPART_URL, text.c_str(), CURLU_ALLOW_SPACE | CURLU_URLENCODE)) {
        return std::nullopt;
    }
    if (!url.IsEncrypted() && url.Piece(CURLUPART_SCHEME) != "http") return std::nullopt;
    return url;
}

std::string Url::Origin() const {
    return fmt::format("{}://{}:{}", Piece(CURLUPART_SCHEME), Piece(CURLUPART_HOST), Piece(CURLUPART_PORT));
}

bool Url::IsEncrypted() const {
    return Piece(CURLUPART_SCHEME) == "https";
}

bool Url::IsLoopback() const {
    const std::string host = Piece(CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        // The first byte alone decides: shifted down by 24 bits it must be 127, whatever the other
        // three are.
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

std::string Url::Piece(CURLUPart piece) const {
    char* text = nullptr;
    // When the part can't be had, `text` stays null and Take makes an empty string of it.
    curl_url_get(Handle(), piece, &text, CURLU_DEFAULT_PORT);
    return ToLower(Take(text));
}

std::string EscapeUrlValue(std::string_view text) {
    // Given a length of 0, curl measures the text with strlen, and a view need not end in a NUL.
    return text.empty() ? "" : Take(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

std::string EscapeUrlPath(std::string_view path) {
    std::string escaped;
    // The slashes stay and the names between them are escaped: "a b/c" becomes "a%20b/c".
    for (std::size_t slash; (slash = path.find('/')) != std::string_view::npos;
         path.remove_prefix(slash + 1)) {
        escaped += EscapeUrlValue(path.substr(0, slash)) + '/';
    }
    return escaped + EscapeUrlValue(path);
}

bool SameOrigin(const std::string& first, const std::string& second) {
    const auto one = Url::Parse(first);
    const auto other = Url::Parse(second);
    // A text that does not parse has the same origin as nothing, not even itself.
    return one && other && one->Origin() == other->Origin();
}

}  // namespace platform
