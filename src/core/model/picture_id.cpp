/*
 * Joins and splits picture ids at the last underscore, so folder names may contain underscores
 * themselves.
 */
#include "core/model/picture_id.h"

#include <charconv>

namespace quillory::QLDataModel {

std::string PictureId(std::string_view subCatName, int imageId) {
    return std::string(subCatName) + "_" + std::to_string(imageId);
}

bool BelongsToPack(std::string_view pictureId, std::string_view subCatName) {
    // "Art_Deco_3" belongs to "Art_Deco" but not to "Art", as its last underscore is at 8, not 3.
    return pictureId.starts_with(subCatName) && pictureId.rfind('_') == subCatName.size();
}

int PictureNumber(std::string_view pictureId) {
    const auto underscore = pictureId.rfind('_');
    if (underscore == pictureId.npos) return -1;
    int number = -1;
    const char* end = pictureId.data() + pictureId.size();
    // "Birds_12x" stops before the end and gives -1. For "Birds_" or an overflowing number the end
    // is reached, but number still holds its initial -1.
    return std::from_chars(pictureId.data() + underscore + 1, end, number).ptr == end ? number : -1;
}

}  // namespace quillory::QLDataModel
