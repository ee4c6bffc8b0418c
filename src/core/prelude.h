/// The names that all game code uses unqualified: the engine's, the records', the requests' and logging.
#pragma once

#include "platform/log.h"

namespace engine {}

namespace quillory {

namespace QLDataModel {}
namespace QLNetworkPlugin {}

using namespace engine;
using namespace QLDataModel;
using namespace QLNetworkPlugin;
using platform::Log;
using platform::LogError;

}  // namespace quillory
