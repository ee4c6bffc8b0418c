/// The download manager's operations that no flow reaches.
#include "net/menu_screens.h"
#include "net/store_kit_handler.h"

namespace quillory {

void QLStoreKitHandler::SavePackInUserStateTestWrapper() {
    SavePackInUserState();
}

void QLStoreKitHandler::OwnedCategoryLoaded() {
    MenuScreens::PutStoreAway();
}

}  // namespace quillory
