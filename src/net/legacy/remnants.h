/// Parts of the older game that have nothing left to do.
#pragma once

#include <memory>
#include <string>

#include "core/manager_slots.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/web_request.h"

namespace quillory {

class QLParseInitializer : public Component {
public:
    std::string serverAddress1, dotnetkey1;
};

/// Once merged a social account into the player's.
class QLFacebookController : public Component {};

namespace QLNetworkPlugin {

struct DownloadObject {
    std::shared_ptr<WebRequest> request;
    std::string error, url;
    bool failed = false;
};

}  // namespace QLNetworkPlugin

template <>
struct ManagerSlot<Slot::Facebook> {
    using type = QLFacebookController;
};

}  // namespace quillory
