/// Keeps its object filling its parent down to the download bar, so that the bar never hides the end of a
/// list.
#pragma once

#include <utility>

#include "core/prelude.h"
#include "engine/engine.h"
#include "net/store_kit_handler.h"

namespace quillory {

class ClearOfDownloadBar : public Component {
public:
    void Update() override {
        const bool isBarVisible = QLStoreKitHandler::Instance()->IsBarVisible();
        if (std::exchange(leavesRoom, isBarVisible) == isBarVisible) return;
        Owner().Stretch({.bottom = leavesRoom ? QLStoreKitHandler::BAR_HEIGHT : 0});
    }

private:
    bool leavesRoom = false;
};

}  // namespace quillory
