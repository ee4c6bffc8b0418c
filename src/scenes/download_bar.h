/// The download manager's object, with the bar that it shows along the bottom of the menus.
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace quillory {

void BuildDownloadManager(Object& manager);

}  // namespace quillory
