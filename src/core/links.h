/// The one way out of the game to a browser, the app store or the mail client.
#pragma once

#include <string>

namespace quillory {

/// Links may come from the server, so anything but http, https, market and mailto is logged and dropped.
void OpenLink(const std::string& url);

}  // namespace quillory
