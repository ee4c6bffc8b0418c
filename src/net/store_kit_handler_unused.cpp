/// The download manager's operations that no flow reaches.
#include "net/store_kit_handler.h"

namespace quillory {

void QLStoreKitHandler::SavePackInUserStateTestWrapper() {
    SavePackInUserState();
}

void QLStoreKitHandler::OwnedCategoryLoaded() {
    Screens().PutStoreAway();
}

}  // namespace quillory
