#include "core/links.h"

#include <algorithm>
#include <array>

#include "core/prelude.h"
#include "platform/device.h"
#include "platform/outside.h"
#include "platform/unicode.h"

namespace quillory {

void OpenLink(const std::string& url) {
    constexpr std::array SCHEMES{"http:", "https:", "market:", "mailto:"};
    const std::string lower = platform::ToLower(url);
    if (std::ranges::none_of(SCHEMES, [&](const char* scheme) { return lower.starts_with(scheme); })) {
        LogError("Not opening \"{}\": only web, store and mail links are opened", url);
        return;
    }
    platform::Device::Current().sharing->OpenUrl(url);
}

}  // namespace quillory
