/// The menus' screens as the download manager asks for them. It lives beside the manager through every
/// scene, so it finds each screen anew and does nothing while a puzzle is being played.
#pragma once

#include "engine/engine.h"
#include "net/menu_screens.h"

namespace quillory {

class MenuScreenFinder : public Component, public QLMenuScreens {
public:
    void DisableShopButtons() override;
    void EnableShopButtons() override;
    void StartShopPacking(const std::string& message) override;
    void ShowPopupBackdrop(bool shown) override;
    void FreezeCollection(bool frozen) override;
    void OpenInCollection(const PackPtr& pack) override;
    void PutStoreAway() override;
};

}  // namespace quillory
