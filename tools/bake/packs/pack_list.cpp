/*
 * Reads the two JSON texts into a PackList and rejects lists that contradict themselves. The
 * from_json functions are found by the JSON library whenever Parse converts a node, and Parse runs
 * the checks before it returns. Packs flattens the categories afresh on each call, and PackIn and
 * PremiumDays build on it.
 */
#include "bake/packs/pack_list.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace bake {

using nlohmann::json;

// A crop may omit any of its keys and then keeps the struct's defaults. The two types below must
// have all of theirs, so a picture needs a "crop", if only an empty object.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Crop, x, y, zoom)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Picture, title, file, author, licence, source, crop, tags)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(View, picture, crop)

void from_json(const json& node, Pack& pack) {
    // The four flags may be missing and are then false; a missing folder, title, pictures or tags
    // throws.
    pack = {.folder = node.at("folder"),
            .title = node.at("title"),
            .builtIn = node.value("builtIn", false),
            .popular = node.value("popular", false),
            .isNew = node.value("new", false),
            .surprise = node.value("surprise", false),
            .pictures = node.at("pictures"),
            .tags = node.at("tags")};
}

void from_json(const json& node, Category& category) {
    category = {node.at("id"), node.at("name"), node.at("packs")};
}

void from_json(const json& node, Banner& banner) {
    // The view's "picture" and "crop" lie in the same object as the banner's own keys, so the
    // whole node is read a second time as a View.
    banner = {node.at("pack"), node.at("label"), node.at("tagline"), node.get<View>()};
}

namespace {

constexpr std::size_t LONGEST_MONTH = 31;
/// A month, the fortnight before it that the collection still shows, and slack for time zones.
constexpr std::size_t PREMIUM_DAYS = 49;

json ParseWithComments(const std::string& text) {
    return json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

// `mistake` continues the sentence "the pack list ...", so it starts with a verb.
void Require(bool holds, const std::string& mistake) {
    if (!holds) throw std::runtime_error("the pack list " + mistake);
}

// Folder names become parts of paths and ids. Each name must be the beginning of exactly one
// folder, itself, which rules out duplicates as well as a pair such as "Cat" and "Cats".
void CheckFolders(const std::vector<Pack>& packs) {
    for (const auto& pack : packs) {
        // Taking unsigned char matters, since isalnum is undefined for negative values.
        Require(std::ranges::all_of(pack.folder, [](unsigned char c) { return std::isalnum(c); }),
                "has a folder name that is not just letters and digits: " + pack.folder);
        const auto begins = [&](const Pack& other) { return other.folder.starts_with(pack.folder); };
        Require(std::ranges::count_if(packs, begins) == 1, "has two folders that begin with " + pack.folder);
    }
}

// Gathers the names from every place that uses pictures and looks them all up, so that later calls
// of pictures.at() cannot fail. The check for empty packs lets others take front() as the cover.
void CheckPictures(const PackList& list) {
    auto names = list.daily;
    for (const auto& pack : list.Packs()) {
        Require(!pack.pictures.empty(), "has no pictures in " + pack.folder);
        names.insert(names.end(), pack.pictures.begin(), pack.pictures.end());
    }
    for (const auto& banner : list.banners) names.push_back(banner.view.picture);
    for (const auto& view : list.home) names.push_back(view.picture);
    for (const auto& [word, view] : list.themes) names.push_back(view.picture);
    for (const auto& name : names) Require(list.pictures.contains(name), "names an unknown picture: " + name);
}

}  // namespace

std::string Pack::Id() const {
    auto id = folder;
    for (auto& letter : id) letter = static_cast<char>(std::tolower(letter));
    return id;
}

PackList PackList::Parse(const std::string& picturesText, const std::string& packsText) {
    const auto packs = ParseWithComments(packsText);
    PackList list{.pictures = ParseWithComments(picturesText),
                  .categories = packs.at("categories"),
                  .daily = packs.at("daily"),
                  .banners = packs.at("banners"),
                  .home = packs.at("home")};
    // The word and the view share one object; if a word occurs twice, the later entry wins.
    for (const auto& theme : packs.at("themes")) list.themes[theme.at("word")] = theme.get<View>();

    CheckFolders(list.Packs());
    CheckPictures(list);
    Require(list.daily.size() == LONGEST_MONTH, "needs 31 daily pictures");
    return list;
}

// Copies the packs in the order of the categories. A pack listed in two categories appears twice,
// which CheckFolders refuses.
std::vector<Pack> PackList::Packs() const {
    std::vector<Pack> packs;
    for (const auto& category : categories) {
        packs.insert(packs.end(), category.packs.begin(), category.packs.end());
    }
    return packs;
}

// Returns a copy, because the vector searched is gone when the function ends.
Pack PackList::PackIn(const std::string& folder) const {
    const auto packs = Packs();
    const auto pack = std::ranges::find(packs, folder, &Pack::folder);
    Require(pack != packs.end(), "names an unknown pack: " + folder);
    return *pack;
}

// Goes round by round: the first picture of every downloadable pack, then the second of each, and
// so on. With packs {a, b} and {a, c} the result is a, b, c, as the second pack loses its first
// turn to a picture already shown. Only the first 49 are kept, and fewer than that throws.
std::vector<PremiumDay> PackList::PremiumDays() const {
    auto packs = Packs();
    std::erase_if(packs, [](const Pack& pack) { return pack.builtIn; });

    std::vector<PremiumDay> days;
    std::set<std::string> shown;
    for (std::size_t number = 0; number < pictures.size(); ++number) {
        for (const auto& pack : packs) {
            // The length is tested first, so a short pack is never read past its end; a failed
            // insert means that the picture has been taken.
            if (number >= pack.pictures.size() || !shown.insert(pack.pictures[number]).second) continue;
            days.push_back({pack.pictures[number], pack.Id(), static_cast<int>(number)});
        }
    }
    Require(days.size() >= PREMIUM_DAYS, "has too few downloadable pictures to fill the premium pack");
    days.resize(PREMIUM_DAYS);
    return days;
}

}  // namespace bake
