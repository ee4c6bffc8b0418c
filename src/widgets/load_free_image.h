/// Shows the free picture's usual art or, in the heart season, its other one.
#pragma once

#include "core/model/configuration.h"
#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class QLLoadFreeImage : public Component {
public:
    /// Both start inactive.
    Ref<Object> image1, image2;

    void Start() override { (QLConfigurationModel::showHeartsInGame ? image2 : image1)->SetActive(true); }
};

}  // namespace quillory
