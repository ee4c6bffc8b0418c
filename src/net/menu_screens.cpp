/*
 * Gives a download manager without menus an object to call, so that it needs no check for null.
 */
#include "net/menu_screens.h"

namespace quillory {

namespace {

class NoScreens final : public QLMenuScreens {
public:
    void DisableShopButtons() override {}
    void EnableShopButtons() override {}
    void StartShopPacking(const std::string& /*message*/) override {}
    void ShowPopupBackdrop(bool /*shown*/) override {}
    void FreezeCollection(bool /*frozen*/) override {}
    void OpenInCollection(const PackPtr& /*pack*/) override {}
    void PutStoreAway() override {}
};

}  // namespace

QLMenuScreens& NoMenuScreens() {
    // Made at the first call and shared afterwards, which is harmless since it holds no state.
    static NoScreens none;
    return none;
}

}  // namespace quillory
