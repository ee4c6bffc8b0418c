/// A picture's id is its pack's folder name, an underscore and its number: "Birds_3".
#pragma once

#include <string>
#include <string_view>

namespace quillory::QLDataModel {

std::string PictureId(std::string_view subCatName, int imageId);

/// The whole folder name must match: "Artists_3" does not belong to "Art".
bool BelongsToPack(std::string_view pictureId, std::string_view subCatName);

/// -1 when the id does not end in a number.
int PictureNumber(std::string_view pictureId);

}  // namespace quillory::QLDataModel
