/// What the download manager asks of the menus, which sit above it. The menus' side implements it, and the
/// scene's wiring gives the manager its own.
#pragma once

#include <string>

#include "core/model/fwd.h"
#include "core/prelude.h"

namespace quillory {

class QLMenuScreens {
public:
    virtual ~QLMenuScreens() = default;

    // The pack detail view's get button, and the collapse of its strip.
    virtual void DisableShopButtons() = 0;
    virtual void EnableShopButtons() = 0;
    virtual void StartShopPacking(const std::string& message) = 0;

    virtual void ShowPopupBackdrop(bool shown) = 0;
    /// Only while the collection is showing.
    virtual void FreezeCollection(bool frozen) = 0;
    virtual void OpenInCollection(const PackPtr& pack) = 0;
    /// From under the collection that it has opened.
    virtual void PutStoreAway() = 0;
};

/// Does nothing, for a download manager that has no screens.
QLMenuScreens& NoMenuScreens();

}  // namespace quillory
