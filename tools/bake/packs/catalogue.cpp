/*
 * Turns the pack list into compact JSON, with one set of builders for both editions. Catalogue
 * joins the categories, built up from pictures and packs, with the banners, and the Edition passed
 * down decides which packs and banners are kept. The ordered JSON type writes keys in the order of
 * insertion. Sort orders come from the size of the array built so far, so whatever is skipped
 * leaves no gap.
 */
#include "bake/packs/catalogue.h"

#include <nlohmann/json.hpp>

#include "bake/packs/pack_list.h"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

enum class Edition { BuiltIn, Host };

/// The store gives this category a row of its own making.
const std::string FREE_CATEGORY = "Free";

// `number` has to match the number in the picture's file name, which Layout::PlaceAll gives out:
// from 0 in ordinary and premium packs, from 1 in the daily one.
Json PictureNode(const Picture& picture, std::size_t number) {
    return {{"imageId", number},
            {"title", picture.title},
            {"credits", picture.author + " (" + picture.licence + ")"},
            {"source", picture.source},
            {"copyRightDisplay", true},
            {"tags", picture.tags}};
}

// `order` is the pack's place among those kept in its category. A built-in pack at place 2 gets
// 102 as its popular order, behind the others as long as a category has no more than 100 packs.
Json PackNode(const PackList& list, const Pack& pack, int order) {
    // An explicit array, so that a pack without pictures gives [] and not null; DailyNode and
    // PremiumNode start from such a pack.
    auto pictures = Json::array();
    for (const auto& name : pack.pictures) {
        pictures.push_back(PictureNode(list.pictures.at(name), pictures.size()));
    }
    return {{"objectId", pack.Id()},
            {"subCatname", pack.folder},
            {"subCatDisplayName", pack.title},
            {"sortOrder", order},
            // The built-in packs have the free row, so they come last in the popular and latest ones.
            {"sortOrderPopular", pack.builtIn ? order + 100 : order},
            {"versionNumber", 1},
            {"isNew", pack.isNew},
            {"isLocal", pack.builtIn},
            {"isPurchaseItem", !pack.surprise},
            {"isPopular", pack.popular},
            {"publishStatus", "Live"},
            {"directoryURL", pack.Directory()},
            {"thumbURL", "cover"},
            {"tags", pack.tags},
            {"imagesData", pictures}};
}

// Starts from a pack with no pictures, then replaces the id and directory that PackNode derived
// from the placeholder folder. The order of -2 sorts it before the premium pack at -1 and the
// ordinary ones from 0.
Json DailyNode(const PackList& list) {
    auto node = PackNode(list, {.folder = "Puzzle of the Day", .title = "Puzzle of the Day"}, -2);
    node.update({{"objectId", "daily"}, {"isDailyFree", true}, {"directoryURL", DAILY_DIRECTORY}});
    auto& pictures = node["imagesData"];
    for (const auto& name : list.daily) {
        // Adding 1 gives the 31 pictures the numbers 1 to 31, like the days of a month.
        pictures.push_back(PictureNode(list.pictures.at(name), pictures.size() + 1));
    }
    return node;
}

Json PremiumNode(const PackList& list) {
    auto node = PackNode(list, {.folder = "Premium Pack", .title = "Premium Pack"}, -1);
    node.update({{"objectId", "premium"}, {"isPremium", true}, {"directoryURL", PREMIUM_DIRECTORY}});
    auto& pictures = node["imagesData"];
    for (const auto& day : list.PremiumDays()) {
        auto picture = PictureNode(list.pictures.at(day.picture), pictures.size());
        // Points back to the ordinary pack: its objectId, and the picture's imageId there.
        picture.update({{"premiumSubCatId", day.packId}, {"originalImageId", day.numberInPack}});
        pictures.push_back(picture);
    }
    return node;
}

Json PackNodes(const PackList& list, const Category& category, Edition edition) {
    auto nodes = Json::array();
    for (const auto& pack : category.packs) {
        if (edition == Edition::Host || pack.builtIn) {
            nodes.push_back(PackNode(list, pack, static_cast<int>(nodes.size())));
        }
    }
    // The two dated packs exist only in the host's edition. They are appended last, but their
    // negative sort orders are lower than those of the packs before them.
    if (edition == Edition::Host && category.name == FREE_CATEGORY) {
        nodes.push_back(DailyNode(list));
        nodes.push_back(PremiumNode(list));
    }
    return nodes;
}

Json CategoryNodes(const PackList& list, Edition edition) {
    auto nodes = Json::array();
    for (const auto& category : list.categories) {
        const auto packs = PackNodes(list, category, edition);
        // A category with nothing for this edition is left out, and the next one takes its number:
        // if the second of three is empty, the third gets sort order 1.
        if (packs.empty()) continue;
        nodes.push_back({{"objectId", category.id},
                         {"name", category.name},
                         {"sortOrder", nodes.size()},
                         {"displayCategory", category.name != FREE_CATEGORY},
                         {"subcategories", packs}});
    }
    return nodes;
}

/// Each edition promotes its own packs: those in the game, or those still to be had.
Json BannerNodes(const PackList& list, Edition edition) {
    auto nodes = Json::array();
    for (const auto& banner : list.banners) {
        const auto pack = list.PackIn(banner.pack);
        // Keeps a banner when both sides agree: a built-in pack for the built-in edition, a
        // downloadable one for the host.
        if (pack.builtIn != (edition == Edition::BuiltIn)) continue;
        nodes.push_back({{"objectId", "banner-" + pack.Id()},
                         {"featured_label", banner.label},
                         {"promotionPackId", pack.Id()},
                         {"promotionPackName", banner.tagline},
                         {"sortOrder", nodes.size()},
                         {"image", banner.HdPath()},
                         {"image_NHD", banner.SdPath()}});
    }
    return nodes;
}

std::string Catalogue(const PackList& list, Edition edition) {
    return Json{{"Categories", CategoryNodes(list, edition)}, {"Promotions", BannerNodes(list, edition)}}
        .dump();
}

}  // namespace

std::string BuiltInCatalogue(const PackList& list) {
    return Catalogue(list, Edition::BuiltIn);
}

std::string HostCatalogue(const PackList& list) {
    return Catalogue(list, Edition::Host);
}

}  // namespace bake
