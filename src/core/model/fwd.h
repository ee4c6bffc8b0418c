/// The records by name only, and the handles through which they are shared. Screens keep and change records
/// across frames, even after the catalogue or the progress file has been read anew. An empty handle is
/// "none".
#pragma once

#include <memory>
#include <vector>

namespace quillory {

class CloudProfile;
class JsonNode;

namespace QLDataModel {

class QLCategoryModel;
class QLGameStateModel;
class QLImageModel;
class QLMetaDataModel;
class QLProgressModel;
class QLPromotionModel;
class QLPuzzleStatesModel;
class QLSubCategoryModel;
class QLUserModel;

using CataloguePtr = std::shared_ptr<QLMetaDataModel>;
using CategoryPtr = std::shared_ptr<QLCategoryModel>;
using PackPtr = std::shared_ptr<QLSubCategoryModel>;
using PicturePtr = std::shared_ptr<QLImageModel>;
using PromotionPtr = std::shared_ptr<QLPromotionModel>;
using ProgressPtr = std::shared_ptr<QLProgressModel>;
using PuzzleStatesPtr = std::shared_ptr<QLPuzzleStatesModel>;
using UserPtr = std::shared_ptr<QLUserModel>;

using PackList = std::vector<PackPtr>;
using PictureList = std::vector<PicturePtr>;

}  // namespace QLDataModel
}  // namespace quillory
