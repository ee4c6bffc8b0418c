/// Loads the archived packs with the menu scene. It must start before the store first asks for them.
#pragma once

#include <utility>

#include "core/model/archived_packs.h"
#include "engine/scene/component.h"

namespace quillory {

class ArchiveManager : public engine::Component {
public:
    /// For developers: archives one fixed pack, once.
    bool test = false;

    void Start() override { ArchivedSubcategoriesController::GetArchivedSubcategories(); }

    void Update() override {
        if (std::exchange(test, false))
            ArchivedSubcategoriesController::AddSubcategoryToArchive(TEST_PACK_ID);
    }

private:
    static constexpr const char* TEST_PACK_ID = "r3hg5rKdjB";
};

}  // namespace quillory
