/// Components that fit their object to its text or to the screen.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace quillory {

/// Makes a label as wide as its characters, each taken to be `charWidth` wide.
class AdjustWidthWithText : public Component {
public:
    Ref<Text> tv;
    int charWidth = 0;

    void AdjustWidth();
};

/// Shifts a grid sideways, further on a wider screen.
class QLAdjustGrid : public Component {
public:
    float factor = -741;

    void Awake() override;
};

}  // namespace quillory
