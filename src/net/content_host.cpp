#include "net/content_host.h"

#include "core/constants.h"
#include "net/cloud_logic_manager.h"

namespace quillory {

std::string ContentUrl(std::string_view path) {
    return QLConstants::QL_DEV_FILES_CLOUD() + platform::EscapeUrlPath(path);
}

platform::HttpRequest ContentRequest(std::string url) {
    platform::HttpRequest request{.url = std::move(url), .stallTimeout = STALL_SECONDS};
    CloudLogicManager::AddHeaders(request);
    return request;
}

}  // namespace quillory
