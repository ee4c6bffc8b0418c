#include "core/model/catalogue.h"

#include <algorithm>
#include <array>

#include "core/constants.h"
#include "core/model/json.h"
#include "core/model/stored_documents.h"
#include "core/prelude.h"
#include "core/utility.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace quillory::QLDataModel {
namespace {

constexpr const char* BUILT_IN_CATALOGUE = "metaData.json";
constexpr std::string_view CATEGORIES_KEY = "Categories";
constexpr const char* FREE_CATEGORY_NAME = "Free";
constexpr std::array<std::string_view, 2> PREMIUM_CATEGORY_IDS{"VSXouwKKfb", "ADwgcO7YcH"};

// Each edition keeps some months' daily packs out of the random picture.
constexpr std::array<std::string_view, 1> MONTHS_WITHHELD_HERE{"2017/2"};
constexpr std::array<std::string_view, 5> MONTHS_WITHHELD_IN_OTHER_EDITION{"2016/2", "2016/3", "2016/4",
                                                                           "2016/5", "2016/6"};

bool IsOtherEdition() {
    const std::string otherId = QLConstants::OTHER_APPLICATION_ID();
    return !otherId.empty() && otherId == QLConstants::APPLICATION_ID();
}

bool OffersRandomPicture(const QLSubCategoryModel& pack) {
    const auto inAddress = [&](std::string_view part) {
        return pack.DirectoryURL.find(part) != std::string::npos;
    };
    const bool withheld = IsOtherEdition() ? std::ranges::any_of(MONTHS_WITHHELD_IN_OTHER_EDITION, inAddress)
                                           : std::ranges::any_of(MONTHS_WITHHELD_HERE, inAddress);
    return inAddress("DailyFree") && !withheld;
}

template <class Record, class Test>
std::shared_ptr<Record> FirstOf(const std::vector<std::shared_ptr<Record>>& records, Test test) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return test(*record); });
    return found == records.end() ? nullptr : *found;
}

QLMetaDataModel ReadLocalCatalogue() {
    if (const CataloguePtr cached = QLMetaDataModel::FromCache()) return std::move(*cached);

    const std::string text = BuiltInText(BUILT_IN_CATALOGUE);
    QLMetaDataModel builtIn(text);
    // With the server's version still noted, this text would pass for the server's from now on.
    platform::Prefs().DeleteKey(QLConstants::META_DATA_VERSION);
    Utility::SaveMetaDataLocally(text);
    return builtIn;
}

}  // namespace

QLMetaDataModel::QLMetaDataModel(std::string_view text) {
    // A category at a time: the whole tree would take far more memory than the records do.
    const JsonNode document = JsonNode::ParseDocument(text, CATEGORIES_KEY, [this](const JsonNode& item) {
        _categoryArray.push_back(std::make_shared<QLCategoryModel>(item));
    });
    // Where the key comes twice, only its last array counts.
    const auto counting = std::ssize(document[CATEGORIES_KEY].AsList());
    _categoryArray.erase(_categoryArray.begin(), _categoryArray.end() - counting);

    for (const CategoryPtr& category : _categoryArray) {
        const PackList& packs = category->GetSubcategoryModels();
        _subCategoryModelList.insert(_subCategoryModelList.end(), packs.begin(), packs.end());
    }
    for (const JsonNode& item : document["Promotions"].AsList()) {
        _promotionsList.push_back(std::make_shared<QLPromotionModel>(item));
    }
}

QLMetaDataModel::QLMetaDataModel() : QLMetaDataModel(ReadLocalCatalogue()) {}

CataloguePtr QLMetaDataModel::FromCache() {
    try {
        if (const auto text = Utility::GetLocalMetaData()) return std::make_shared<QLMetaDataModel>(*text);
    } catch (const std::runtime_error& failure) {
        LogError("~~~ The cached catalogue cannot be read: {}", failure.what());
    }
    return nullptr;
}

CataloguePtr QLMetaDataModel::BuiltIn() {
    return std::make_shared<QLMetaDataModel>(BuiltInText(BUILT_IN_CATALOGUE));
}

PackPtr QLMetaDataModel::GetSubcategoryWithId(std::string_view id) const {
    return FirstOf(_subCategoryModelList, [&](const auto& pack) { return pack.SubCatId == id; });
}

PackList* QLMetaDataModel::GetFreeSubcategories() const {
    const auto free =
        FirstOf(_categoryArray, [](const auto& category) { return category.Name == FREE_CATEGORY_NAME; });
    return free ? &free->GetSubcategoryModels() : nullptr;
}

PackPtr QLMetaDataModel::GetRandomFreeSubcategory() const {
    const PackList* freePacks = GetFreeSubcategories();
    if (!freePacks) return nullptr;

    PackList candidates = *freePacks;
    for (const PackPtr& pack : candidates) Log("~~~{}", pack->DirectoryURL);
    Log("~~~ Free packs: {}", candidates.size());
    std::erase_if(candidates, [](const PackPtr& pack) { return !OffersRandomPicture(*pack); });
    Log("~~~ Daily free packs: {}", candidates.size());

    if (candidates.empty()) return nullptr;
    return candidates[platform::Device::Current().random->Range(0, static_cast<int>(candidates.size()))];
}

PackPtr QLMetaDataModel::GetPremiumSubcategory() const {
    const auto isPremium = [](const auto& pack) { return pack.IsPremiumPack; };
    for (const CategoryPtr& category : _categoryArray) {
        if (std::ranges::count(PREMIUM_CATEGORY_IDS, category->Id) == 0) continue;
        if (PackPtr pack = FirstOf(category->GetSubcategoryModels(), isPremium)) return pack;
    }
    return nullptr;
}

std::optional<std::string> QLMetaDataModel::GetCategoryName(std::string_view id) const {
    const auto found = FirstOf(_categoryArray, [&](const auto& category) { return category.Id == id; });
    return found ? std::optional(found->Name) : std::nullopt;
}

}  // namespace quillory::QLDataModel
