/// Small components for a panel beside the board. No scene holds them at present.
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace quillory {

/// A column of placeholder thumbnails.
class RightPanelLayer : public Component {
public:
    static constexpr int BILINEAR = 1;

    Ref<Object> panel;
    /// Has an image.
    Ref<Object> tileThumbnail;
    int numberOfTiles = 16;
    int YOffset = 30;

    void Start() override;

    /// Any `algo` but BILINEAR gives an empty picture of that size.
    static platform::Bitmap resizeTexture(const platform::Bitmap& texture, int width, int height, int algo);
};

class QLSetSidePanel : public Component {
public:
    Ref<Image> texture;
};

/// Sends a message to its object and to each one above it.
class QLSendMessage : public Component {
public:
    /// The message's name.
    std::string receiver;

    void Invoke() { Owner().SendMessageUpwards(receiver); }
};

}  // namespace quillory
