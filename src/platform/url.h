/// A parsed http or https address. For use inside this layer only.
#pragma once

#include <curl/urlapi.h>

#include <memory>
#include <optional>
#include <string>

namespace platform {

class Url {
public:
    /// None for anything but a well-formed http or https address. Blanks and accents are percent-encoded.
    static std::optional<Url> Parse(const std::string& text);

    /// Scheme, host and port.
    std::string Origin() const;
    bool IsEncrypted() const;
    bool IsLoopback() const;

    CURLU* Handle() const { return handle.get(); }

private:
    std::string Piece(CURLUPart piece) const;

    std::shared_ptr<CURLU> handle{curl_url(), curl_url_cleanup};
};

}  // namespace platform
