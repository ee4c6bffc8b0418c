/// Snow caps and hearts, which the remote configuration puts on tiles and pictures in their seasons. They
/// look different each time that they come into view.
#pragma once

#include <array>
#include <vector>

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace quillory {

class QLVariateSnowImages : public Component {
public:
    std::vector<TexturePtr> snowTopSpritesList;
    Ref<Image> snowTopImage;

    void OnEnable() override;
};

class QLVariateValentineImages : public Component {
public:
    /// The last is the rare one.
    std::array<Ref<Object>, 4> heartsSpriteList;

    void OnEnable() override;

    /// Which heart to show: never the one that any decoration showed last, and the rare one a time in ten.
    static int GetNumber();
};

}  // namespace quillory
