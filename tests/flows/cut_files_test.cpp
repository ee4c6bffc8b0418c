/// Every file that the game keeps, cut short at every byte, as a failing card or a copy stopped half way
/// leaves it. A cut must never pass for the whole file: it is kept aside, or gives way to a fallback.
#include <gtest/gtest.h>

#include <functional>

#include "core/game_director.h"
#include "core/model/archived_packs.h"
#include "core/model/catalogue.h"
#include "core/model/configuration.h"
#include "core/model/json.h"
#include "core/model/profile.h"
#include "core/model/progress.h"
#include "core/model/puzzle_states.h"
#include "core/utility.h"
#include "platform/damaged_copies.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/game_state_manager.h"
#include "store/discovery/recommendation_controller.h"
#include "support/puzzle_steps.h"

namespace {

using namespace quillory;
using namespace support;

/// A file of the data folder, and how the game reads it. `read` answers whether the text was taken as sound.
struct StoredFile {
    std::string name;
    std::function<bool()> read;
};

/// Reads a file whose failures are kept aside, and answers whether none was.
bool KeptNothingAside(const Player& player, const std::string& name, const std::function<void()>& read) {
    read();
    return !platform::IsFile(platform::DamagedCopy(player.File(name)));
}

/// The first of everything in the built-in catalogue: a category, a pack with two pictures and a banner.
std::string SmallCatalogue(const Player& player) {
    const JsonNode builtIn = JsonNode::ParseDocument(player->device.ReadResource("metaData.json").value());
    const auto listOf = [](const JsonNode& item) {
        JsonNode list = JsonNode::Array();
        list.Add(item);
        return list;
    };
    JsonNode pack = builtIn["Categories"][0]["subcategories"][0];
    JsonNode pictures = listOf(pack["imagesData"][0]);
    pictures.Add(pack["imagesData"][1]);
    pack.Set("imagesData", pictures);
    JsonNode category = builtIn["Categories"][0];
    category.Set("subcategories", listOf(pack));
    return JsonNode::Object(
               {{"Categories", listOf(category)}, {"Promotions", listOf(builtIn["Promotions"][0])}})
        .ToString();
}

/// Plays a little, so that every file holds something of each kind that it can hold.
void FillTheFiles(Player& player) {
    StartPuzzle(player);
    PlaceAtHome(player, {0, 1, 7});
    Place(player, 30, {4, 1});
    Director().SaveGameState();
    ArchivedSubcategoriesController::AddSubcategoryToArchive("palette");

    QLConfigurationModel::showRecommendations = true;
    QLRecommendationController& recommendations = *Director().Recommendations();
    recommendations.SetBrowsingHistory("blossom", 25);
    recommendations.SetBrowsingHistory("palette", 12.5);
    recommendations.InitRecommendations();
    recommendations.UpdateRecommendationState();
    Utility::SaveMetaDataLocally(SmallCatalogue(player));
    platform::Prefs().Save();
}

std::vector<StoredFile> StoredFiles(const Player& player) {
    const auto keptAside = [&](std::string name, std::function<void()> read) {
        return StoredFile{name, [&player, name, read] { return KeptNothingAside(player, name, read); }};
    };
    const std::string savedBoard = Game().progressModel->GetFileNameForPuzzle({});
    return {
        keptAside(Utility::PUZZLE_STATES_FILE, [] { QLPuzzleStatesModel::Load(); }),
        {savedBoard,
         [&player, savedBoard] {
             Game().RestartBoard();
             Director().GameStateManager()->LoadGameState(TheBoard(), *Game().progressModel);
             const bool sound = !platform::IsFile(platform::DamagedCopy(player.File(savedBoard)));
             // Whatever is refused leaves the board as freshly cut.
             EXPECT_TRUE(sound || Groups().empty());
             return sound;
         }},
        keptAside(CloudProfile::CloudFileName, [] { CloudProfile::LoadProfile(); }),
        keptAside("archive.data", [] { ArchivedSubcategoriesController::GetArchivedSubcategories(); }),
        keptAside("BrowsingHistory", [] { Director().Recommendations()->InitRecommendations(); }),
        keptAside("RecommendedPacks", [] { Director().Recommendations()->InitRecommendations(); }),
        keptAside("preferences", [&player] { platform::Preferences(player.File("preferences")); }),
        {"metadata.txt", [] { return QLMetaDataModel::FromCache() != nullptr; }},
        {"configurations.txt", [] { return Utility::GetLocalConfigurations().has_value(); }},
    };
}

TEST(CutFiles, NoCutOfAStoredFilePassesForTheWholeFile) {
    Player player;
    FillTheFiles(player);
    for (const auto& [name, read] : StoredFiles(player)) {
        const std::string path = player.File(name);
        const std::string whole = platform::ReadFile(path).value();
        ASSERT_GT(whole.size(), 2u) << name;
        // An empty file is what a document looks like before it was ever written.
        std::vector<std::size_t> passed;
        for (std::size_t length = 1; length < whole.size(); ++length) {
            platform::RemoveFile(platform::DamagedCopy(path));
            platform::ReplaceFile(path, whole.substr(0, length), platform::Durability::Cached);
            if (read()) passed.push_back(length);
        }
        EXPECT_EQ(passed, std::vector<std::size_t>{})
            << name << ": " << passed.size() << " of " << whole.size() - 1 << " cuts read as sound";

        platform::RemoveFile(platform::DamagedCopy(path));
        platform::ReplaceFile(path, whole, platform::Durability::Cached);
        EXPECT_TRUE(read()) << name;
    }
}

/// What the server sends, read before it is cached. Only white space may follow the document.
TEST(CutFiles, NoCutOfAServerDocumentPassesForTheWholeDocument) {
    Player player{{.launch = [] {}}};
    const std::tuple<const char*, std::string, std::function<void(const std::string&)>> documents[]{
        {"the catalogue", SmallCatalogue(player),
         [](const std::string& text) { [[maybe_unused]] const QLMetaDataModel catalogue(text); }},
        {"the configuration", player->device.ReadResource("gameConfig.json").value(),
         [](const std::string& text) { QLConfigurationModel::PopulateConfigurations(text); }},
    };
    for (const auto& [resource, whole, read] : documents) {
        const std::size_t end = whole.find_last_not_of(" \t\r\n") + 1;
        int passed = 0;
        for (std::size_t length = 1; length < end; ++length) {
            try {
                read(whole.substr(0, length));
                ++passed;
            } catch (const JsonError&) {
            }
        }
        EXPECT_EQ(passed, 0) << resource << ": " << passed << " of " << end - 1 << " cuts read as sound";
        for (std::size_t length = end; length <= whole.size(); ++length) {
            EXPECT_NO_THROW(read(whole.substr(0, length))) << resource;
        }
    }
}

}  // namespace
