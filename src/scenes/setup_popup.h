/// The two templates of the set-up popup. The phone's is the larger, for its smaller screen.
#pragma once

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace quillory {

void BuildSetUpPopupForTablet(Object& popup);
void BuildSetUpPopupForPhone(Object& popup);

}  // namespace quillory
