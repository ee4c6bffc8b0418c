/*
 * Fills a pack's cell with its name and thumbnail, using one file name for both the address and
 * the local copy, and marks the selected cell.
 */
#include "menus/collection/subcategory_cell.h"

#include "core/constants.h"
#include "core/model/pack.h"

namespace quillory {

namespace {

constexpr float SELECTED_SCALE = 1.1f;

}  // namespace

void QLSubcategoryCellScript::UpdateFields(const QLSubCategoryModel& pack) {
    packName->SetText(pack.SubCatDisplayName);
    const std::string file = std::string("/") + QLConstants::COLLECTION_THUMBNAIL;
    thumbnail->ShowCachedOrFetch(
        {PictureAddress::OnContentHost(pack.DirectoryURL + file), pack.SubCatName + file, {}});
}

void QLSubcategoryCellScript::SetSelected(bool selected) {
    Owner().SetScale(selected ? SELECTED_SCALE : 1);
    // Deselecting writes nothing, so the old cell may be told after the new one.
    if (selected) QLConstants::CURRENT_PLAYED_SUBCATEGORY = CatId;
}

}  // namespace quillory
