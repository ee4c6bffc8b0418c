/*
 * Feeds small catalogue documents to QLMetaDataModel and checks the categories, packs, pictures
 * and banners it builds from them. TWO_CATEGORIES serves the tests of field reading, lookup,
 * banner choice and caching, while FreePacksWith builds documents whose packs differ in one key.
 * The last tests construct the model without a text, so it has to choose between the copy saved on
 * the device and the one built into the application. The saved text and its version live in
 * different places and have to agree, which those tests check together.
 */
#include "core/model/catalogue.h"

#include <set>

#include "core/constants.h"
#include "core/device_test.h"
#include "core/utility.h"
#include "platform/preferences.h"

namespace quillory {
namespace {

using testing::ElementsAre;

using Catalogue = DeviceTest;

// The numbers in pack a, its first picture, its category and the banner all differ, so two fields
// read from each other's key would show up. Pack b stands in both categories, which gives the
// lookup by id two candidates. The second picture has nothing but an id and shows what missing
// keys read as.
constexpr const char* TWO_CATEGORIES = R"({"Categories": [
    {"objectId": "c1", "name": "Free", "sortOrder": 9, "displayCategory": true, "subcategories": [
        {"objectId": "a", "subCatname": "Birds", "subCatDisplayName": "Garden Birds", "sortOrder": 2,
         "sortOrderPopular": 3, "versionNumber": 4, "year": 2024, "month": 7, "isNew": true, "isLocal": true,
         "isPurchaseItem": true, "isPopular": true, "isDailyFree": true, "isPremium": true,
         "publishStatus": "Live", "directoryURL": "Packs/Birds", "thumbURL": "cover", "tags": ["Wings", "sky"],
         "imagesData": [
            {"imageId": 1, "originalImageId": 5, "title": "Café robin", "caption": "At dawn", "source": "Album",
             "credits": "Ann", "creditURL": "https://a.test", "availableDate": "07/04/2024 13:14:15",
             "copyRightDisplay": true, "premiumSubCatId": "b", "tags": ["red"]},
            {"imageId": 0}]},
        {"objectId": "b", "subCatname": "Boats"}]},
    {"objectId": "ADwgcO7YcH", "name": "Dated", "subcategories": [
        {"objectId": "b", "subCatname": "Boats"}, {"objectId": "p", "subCatname": "Premium Pack", "isPremium": true}]}],
    "Promotions": [{"objectId": "x", "featured_label": "NEW", "promotionPackId": "a", "promotionPackName": "Birds",
                    "sortOrder": 6, "image": "big.jpg", "image_NHD": "small.jpg"}]})";

/// A "Free" category with one pack for each value of `key`.
std::string FreePacksWith(const std::string& key, const std::vector<std::string>& values) {
    JsonNode packs = JsonNode::Array();
    // When key is itself subCatname, the name appears twice and the later value wins, which is how
    // the folder name test gets its names in.
    for (const auto& value : values) packs.Add(JsonNode::Object({{"subCatname", "Pack"}, {key, value}}));
    return R"({"Categories": [{"name": "Free", "subcategories": )" + packs.ToString() + "}]}";
}

// Walks the flat list that runs through the categories in document order, so a pack listed in two
// categories appears twice.
std::vector<std::string> FoldersOf(const QLMetaDataModel& catalogue) {
    std::vector<std::string> folders;
    for (const PackPtr& pack : catalogue._subCategoryModelList) folders.push_back(pack->SubCatName);
    return folders;
}

TEST_F(Catalogue, ReadsEveryField) {
    const QLMetaDataModel catalogue(TWO_CATEGORIES);

    const auto& category = *catalogue._categoryArray.at(0);
    EXPECT_EQ(std::tie(category.SortOrder, category.DisplayCategory), std::tuple(9, true));

    const auto& pack = *catalogue._subCategoryModelList.at(0);
    EXPECT_EQ(std::tie(pack.SubCatDisplayName, pack.PublishStatus, pack.DirectoryURL, pack.ThumbURL),
              std::tuple("Garden Birds", "Live", "Packs/Birds", "cover"));
    EXPECT_EQ(std::tie(pack.SortOrder, pack.SortOrderPopular, pack.VersionNumber, pack.Year, pack.Month),
              std::tuple(2, 3, 4, 2024, 7));
    EXPECT_TRUE(pack.IsNew && pack.IsLocal && pack.IsPurchaseItem && pack.IsPopular &&
                pack.IsDailyfreeImage && pack.IsPremiumPack);
    EXPECT_THAT(pack.GetSubCategoryTags(), ElementsAre("Wings", "sky"));

    const auto& picture = *pack.GetImageModels().at(0);
    EXPECT_EQ(std::tuple(picture.GetImageId(), picture.OriginalImageId, picture.CopyRightDisplay),
              std::tuple(1, 5, true));
    // The title comes out in capitals, accented letters included, while the caption keeps its
    // case.
    EXPECT_EQ(std::tie(picture.GetImageTitle(), picture.GetImageCaption(), picture.Source, picture.Credits,
                       picture.CreditURL, picture.PremiumCatID),
              std::tuple("CAFÉ ROBIN", "At dawn", "Album", "Ann", "https://a.test", "b"));
    EXPECT_THAT(picture.GetImageTags(), ElementsAre("red"));
    // The text is read month first: 07/04/2024 is the fourth of July.
    EXPECT_EQ(picture.AvailableDate, DateTime(2024, 7, 4, 13, 14, 15));
    // A picture without availableDate gets the earliest date instead of failing the read.
    EXPECT_EQ(pack.GetImageModels().at(1)->AvailableDate, DateTime::MinValue());

    const auto& banner = *catalogue._promotionsList.at(0);
    EXPECT_EQ(std::tie(banner.Id, banner.FeaturedLabel, banner.PromotionPackId, banner.PromotionPackName,
                       banner.SortOrder, banner.PromotionImage),
              std::tuple("x", "NEW", "a", "Birds", 6, "big.jpg"));
}

TEST_F(Catalogue, TakesTheSmallBannerOnASmallScreen) {
    // The screen has to be set before the catalogue is built, because PromotionImage is a plain
    // member filled from one of the two image keys. The same document gives big.jpg on the default
    // device.
    Relaunch({.width = 1024, .height = 768, .dpi = 132});
    EXPECT_EQ(QLMetaDataModel(TWO_CATEGORIES)._promotionsList.at(0)->PromotionImage, "small.jpg");
}

TEST_F(Catalogue, LooksUpTheFirstMatch) {
    const QLMetaDataModel catalogue(TWO_CATEGORIES);
    EXPECT_THAT(FoldersOf(catalogue), ElementsAre("Birds", "Boats", "Boats", "Premium Pack"));
    // Pointers are compared here: of the two entries for pack b, the lookup gives the one under
    // Free, which comes first in the document.
    EXPECT_EQ(catalogue.GetSubcategoryWithId("b"), catalogue.GetFreeSubcategories()->at(1));
    EXPECT_EQ(catalogue._subCategoryModelList[2]->_categoryId, "ADwgcO7YcH");
    EXPECT_EQ(catalogue.GetSubcategoryWithId("B"), nullptr);
    // Pack a is flagged premium too and comes earlier, yet it is not the answer, so the flag alone
    // does not decide.
    EXPECT_EQ(catalogue.GetPremiumSubcategory(), catalogue._subCategoryModelList[3]);
    EXPECT_EQ(catalogue.GetCategoryName("c1"), "Free");

    // A document without categories is valid. The lookups then answer with a null pointer or no
    // name, so callers have to test the result before using it.
    const QLMetaDataModel empty("{}");
    EXPECT_FALSE(empty.GetFreeSubcategories() || empty.GetRandomFreeSubcategory() ||
                 empty.GetPremiumSubcategory() || empty.GetCategoryName("c1"));
}

TEST_F(Catalogue, ReadsOnlyTheLastCategoriesOfTheOutermostObject) {
    // The nested list comes last in the text, so a reader that simply took the last Categories it
    // met would end up with the wrong one.
    const QLMetaDataModel catalogue(R"({"Categories":[{"name":"replaced"}], "Categories":[{"name":"kept"}],
                                        "Other":{"Categories":[{"name":"nested"}]}})");
    ASSERT_EQ(catalogue._categoryArray.size(), 1u);
    EXPECT_EQ(catalogue._categoryArray[0]->Name, "kept");
}

TEST_F(Catalogue, FailsAsAWhole) {
    // The first three texts fail by their shape. The fourth is well formed and fails through one
    // date that is not in the month/day/year form, so a single bad picture costs the whole
    // catalogue.
    for (const char* text :
         {"Bad Gateway", R"({"Categories": {"a": 1}})", R"({"Promotions": "none"})",
          R"({"Categories": [{"subcategories": [{"imagesData": [{"availableDate": "2024-07-04"}]}]}]})"}) {
        // The braces matter: with parentheses the statement would declare a new default-built
        // variable called text, and the document would not be read.
        EXPECT_THROW(QLMetaDataModel{text}, JsonError) << text;
    }
}

TEST_F(Catalogue, LeavesOutPacksWhoseFolderIsNotOnePlainName) {
    // Pictures are stored under the folder name, as in Art/images/1.jpg, so it has to be a single
    // path component. The dot names, names with a slash and the empty name are dropped with their
    // packs; spaces are fine.
    const QLMetaDataModel catalogue(
        FreePacksWith("subCatname", {"..", "../x", "/etc", "a/b", ".", "", "Puzzle of the Day"}));
    EXPECT_THAT(FoldersOf(catalogue), ElementsAre("Puzzle of the Day"));
    EXPECT_EQ(catalogue.GetFreeSubcategories()->size(), 1u);
}

TEST_F(Catalogue, DrawsTheRandomPackFromThisEditionsDailyPacks) {
    // Collects the distinct addresses of twenty draws. If two packs are equally likely, the chance
    // that one of them stays unseen is 2 in 2 to the power 20, about two in a million.
    const auto drawn = [](const std::vector<std::string>& addresses) {
        const QLMetaDataModel catalogue(FreePacksWith("directoryURL", addresses));
        std::set<std::string> seen;
        for (int draw = 0; draw < 20; ++draw) {
            if (const PackPtr pack = catalogue.GetRandomFreeSubcategory()) seen.insert(pack->DirectoryURL);
        }
        // The edition narrows the draw alone; the list of free packs keeps its full length.
        EXPECT_EQ(catalogue.GetFreeSubcategories()->size(), addresses.size());
        return seen;
    };
    const std::vector<std::string> addresses{"Packs/Birds", "DailyFree/2016/3", "DailyFree/2017/2",
                                             "DailyFree/2024/7"};

    // With no daily pack among the free ones, the draw gives null each time and the set stays
    // empty.
    EXPECT_THAT(drawn({"Packs/Birds"}), ElementsAre());
    EXPECT_THAT(drawn(addresses), ElementsAre("DailyFree/2016/3", "DailyFree/2024/7"));
    // With these two ids set, the 2017 pack takes the place of the 2016 one, while the 2024 pack
    // is drawn in both editions.
    Relaunch({}, {{"APPLICATION_ID", "0123456789"}, {"OTHER_APPLICATION_ID", "0123456789"}});
    EXPECT_THAT(drawn(addresses), ElementsAre("DailyFree/2017/2", "DailyFree/2024/7"));
}

TEST_F(Catalogue, PrefersASoundCacheAndKeepsItsVersion) {
    Utility::SaveMetaDataLocally(TWO_CATEGORIES);
    platform::Prefs().SetString(QLConstants::META_DATA_VERSION, "7");

    // Four packs is what TWO_CATEGORIES holds, so the saved text was the one read.
    EXPECT_EQ(FoldersOf(QLMetaDataModel()).size(), 4u);
    EXPECT_EQ(platform::Prefs().GetString(QLConstants::META_DATA_VERSION), "7");
}

TEST_F(Catalogue, AnUnreadableCacheGivesWayToTheBuiltInOneWhichNeverPassesForTheServers) {
    platform::Prefs().SetString(QLConstants::META_DATA_VERSION, "7");
    Utility::SaveMetaDataLocally(R"({"Categories": "gone"})");
    // An unreadable saved text gives null here and does not throw.
    EXPECT_EQ(QLMetaDataModel::FromCache(), nullptr);

    EXPECT_FALSE(QLMetaDataModel()._subCategoryModelList.empty());

    Relaunch();
    EXPECT_EQ(Utility::GetLocalMetaData(), device->ReadResource("metaData.json"));
    // The built-in text is now the saved one. Had version 7 stayed beside it, it would count as
    // the server's version 7.
    EXPECT_FALSE(platform::Prefs().HasKey(QLConstants::META_DATA_VERSION));
}

}  // namespace
}  // namespace quillory
