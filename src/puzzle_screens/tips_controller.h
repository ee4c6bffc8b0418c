/// The tip line of the loading screen.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace quillory {

class TipsController : public Component {
public:
    Ref<Text> TipText;

    /// Brings the line into view with a random tip.
    void ShowTip();
};

}  // namespace quillory
