/// What the download manager asks of the menus. It outlives them, so each of these finds its screen anew and
/// does nothing while a puzzle is being played.
#pragma once

#include <string>

#include "core/model/fwd.h"
#include "core/prelude.h"

namespace quillory::MenuScreens {

// The pack detail view's get button, and the collapse of its strip.
void DisableShopButtons();
void EnableShopButtons();
void StartShopPacking(const std::string& message);

void ShowPopupBackdrop(bool shown);
/// Only while the collection is showing.
void FreezeCollection(bool frozen);
void OpenInCollection(const PackPtr& pack);
/// From under the collection that it has opened.
void PutStoreAway();

}  // namespace quillory::MenuScreens
