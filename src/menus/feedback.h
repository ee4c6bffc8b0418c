/// What the menus' rating and contact buttons do. A deployment may lack the store link or the support
/// address; the player is then told so.
#pragma once

#include "core/popup_delegate.h"
#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

/// `asker` hears the answer to that note.
void RateTheGame(const Ref<IQLPopupViewDelegate>& asker);
void ContactSupport(const Ref<IQLPopupViewDelegate>& asker);

}  // namespace quillory
