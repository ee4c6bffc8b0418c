/*
 * Builds the text of a catalogue as nested JSON: categories hold packs, and packs hold pictures
 * and tags. At each level ArrayOf calls the builder of the level below with an index from 0, and
 * the whole tree is turned into text at the end. Contents depend on the numbers alone, so equal
 * sizes give equal text.
 */
#include "large_catalogue.h"

#include <fmt/format.h>

#include "core/model/json.h"

namespace bench {
namespace {

using quillory::JsonNode;

constexpr int PACKS_A_CATEGORY = 50;
constexpr int PICTURES_A_PACK = 30;
constexpr int TAGS_A_PICTURE = 10;

// Calls `makeItem` with 0 to count - 1; a count of 0 gives an empty array.
JsonNode ArrayOf(int count, auto makeItem) {
    JsonNode array = JsonNode::Array();
    for (int index = 0; index < count; ++index) array.Add(makeItem(index));
    return array;
}

JsonNode Tag(int number) {
    return fmt::format("keyword{}", number);
}

// Numbers start again in each pack, so picture ids 0 to 29 recur throughout the catalogue.
JsonNode Picture(int number) {
    return JsonNode::Object({{"imageId", number},
                             {"originalImageId", number},
                             {"title", fmt::format("Harbour at dawn {}", number)},
                             {"caption", "Fishing boats wait for the tide."},
                             {"source", "The harbour album"},
                             {"credits", "A. Photographer, CC BY-SA 4.0"},
                             {"creditURL", "https://example.org/harbour"},
                             {"availableDate", "07/04/2024 00:00:00"},
                             {"copyRightDisplay", true},
                             {"premiumSubCatId", "pack0"},
                             {"tags", ArrayOf(TAGS_A_PICTURE, Tag)}});
}

JsonNode Pack(int number) {
    // Flags follow from the number: pack 50 is both popular and new, pack 10 just popular, pack 25
    // just new.
    return JsonNode::Object({{"objectId", fmt::format("pack{}", number)},
                             {"subCatname", PackFolder(number)},
                             {"subCatDisplayName", fmt::format("Harbours of the north {}", number)},
                             {"isPopular", number % 10 == 0},
                             {"isNew", number % 25 == 0},
                             {"sortOrder", number},
                             {"publishStatus", "Live"},
                             {"directoryURL", "Packs/" + PackFolder(number)},
                             {"imagesData", ArrayOf(PICTURES_A_PACK, Picture)},
                             {"tags", ArrayOf(TAGS_A_PICTURE, Tag)}});
}

JsonNode Category(int number) {
    // Pack numbers run on from one category to the next, which keeps their ids distinct: category
    // 2 holds packs 100 to 149.
    const auto pack = [=](int index) { return Pack(number * PACKS_A_CATEGORY + index); };
    return JsonNode::Object({{"objectId", number},
                             {"name", fmt::format("Coast {}", number)},
                             {"displayCategory", true},
                             {"subcategories", ArrayOf(PACKS_A_CATEGORY, pack)}});
}

}  // namespace

std::string LargeCatalogue(int packs) {
    // Whole categories are made, so the count is rounded down to a multiple of 50: 100 packs give
    // two categories, 120 give the same two, and fewer than 50 give none.
    return JsonNode::Object({{"Categories", ArrayOf(packs / PACKS_A_CATEGORY, Category)}}).ToString();
}

std::string PackFolder(int number) {
    return fmt::format("Harbours{}", number);
}

}  // namespace bench
