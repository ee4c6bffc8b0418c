#include "core/model/configuration.h"

#include "core/model/json.h"
#include "core/model/stored_documents.h"
#include "core/prelude.h"
#include "core/utility.h"
#include "engine/statics.h"

namespace quillory {
namespace {

using Config = QLConfigurationModel;

constexpr const char* BUILT_IN_CONFIGURATION = "gameConfig.json";

template <class T>
struct Setting {
    std::string_view key;
    T& value;
    T compiledIn = value;

    void Reset() const { value = compiledIn; }
};

const Setting<std::string> TEXTS[] = {
    {"metaDataVersion", Config::metaDataVersion},
    {"metaDataVersionAndroid", Config::metaDataVersionAndroid},
    {"metaDataVersionAmazon", Config::metaDataVersionAmazon},
    {"storeVersion", Config::storeVersion},
    {"featuredPacksVersion", Config::featuredPacksVersion},
    {"recomendedForYouTitle", Config::recomendedForYouTitle},
    {"storeLinkAndroid", Config::storeLink},
    {"fbPageLikeLink", Config::fbPageLikeLink},
    {"freePuzzleNotification", Config::freePuzzleNotification},
    {"oneDayNotification", Config::oneDayNotification},
    {"twoDayNotification", Config::twoDayNotification},
    {"oneWeekPuzzleNotification", Config::oneWeekNotification},
    {"fortnightPuzzleNotification", Config::fortnightNotification},
};

const Setting<int> NUMBERS[] = {
    {"buildVersion", Config::buildVersion},
    {"buildVersionAndroid", Config::buildVersionAndroid},
    {"buildVersionAmazon", Config::buildVersionAmazon},
    {"forceUpdateVersioniOS", Config::forceUpdateVersioniOS},
    {"forceUpdateVersionAndroid", Config::forceUpdateVersionAndroid},
    {"forceUpdateVersionAmazon", Config::forceUpdateVersionAmazon},
    {"weightOfKeywordExistInSubcategoryNameAsWord", Config::weightOfKeywordExistInSubcategoryNameAsWord},
    {"weightOfKeywordExistInSubcategoryNameAsSubstring",
     Config::weightOfKeywordExistInSubcategoryNameAsSubstring},
    {"weightOfKeywordExistInSubcategoryTags", Config::weightOfKeywordExistInSubcategoryTags},
    {"weightOfKeywordExistInImageTags", Config::weightOfKeywordExistInImageTags},
    {"replaceRecomendationDays", Config::replaceRecomendationDays},
    {"replaceRecomendationDaysAfterOpen", Config::replaceRecomendationDaysAfterOpen},
};

const Setting<bool> FLAGS[] = {
    {"isShowUpdatePopup", Config::isShowUpdatePopup},
    {"showReviewPopup", Config::showReviewPopup},
    {"showPopularPacks", Config::showPopularPacks},
    {"showSnowInGame", Config::showSnowInGame},
    {"showHeartsInGame", Config::showHeartsInGame},
    {"copyRightsDisplay", Config::copyRightsDisplay},
    {"showSearchInputFieldInGame", Config::showSearchInputFieldInGame},
    {"showRecommendations", Config::showRecommendations},
};

const Setting<bool> RANDOM_PUZZLE_SWITCH{"featureRandomPuzzleForAdEnabled",
                                         Config::featureRandomPuzzleForAdEnabled};
const Setting<std::string> RANDOM_PUZZLE_GROUPS{"featureRandomPuzzleForAdTesting",
                                                Config::featureRandomPuzzleForAdTesting};

const AtTeardown resetSettings([](void*) {
    for (const auto& setting : TEXTS) setting.Reset();
    for (const auto& setting : NUMBERS) setting.Reset();
    for (const auto& setting : FLAGS) setting.Reset();
    RANDOM_PUZZLE_SWITCH.Reset();
    RANDOM_PUZZLE_GROUPS.Reset();
    Config::isInitialized = false;
});

void ReadSettings(const JsonNode& document) {
    if (!document.IsObject()) throw JsonError("The configuration is not an object");
    for (const auto& setting : TEXTS) setting.value = document[setting.key].AsText();
    for (const auto& setting : NUMBERS) setting.value = document[setting.key].AsInt();
    for (const auto& setting : FLAGS) setting.value = document[setting.key].AsBool();
    Config::isInitialized = true;
}

void ReadRandomPuzzleSettings(const JsonNode& document) {
    if (document[RANDOM_PUZZLE_SWITCH.key].Exists()) RANDOM_PUZZLE_SWITCH.value = false;
    if (const auto groups = document[RANDOM_PUZZLE_GROUPS.key].AsTextOrNone())
        RANDOM_PUZZLE_GROUPS.value = *groups;
}

bool ReadCache() {
    try {
        const auto text = Utility::GetLocalConfigurations();
        if (text) ReadSettings(JsonNode::Parse(*text));
        return text.has_value();
    } catch (const std::runtime_error& failure) {
        LogError("~~~ The cached configuration cannot be read: {}", failure.what());
        return false;
    }
}

}  // namespace

void QLConfigurationModel::PopulateConfigurations(const std::string& json) {
    const JsonNode document = JsonNode::Parse(json);
    ReadSettings(document);
    ReadRandomPuzzleSettings(document);
    Utility::SaveConfigurationsLocally(json);
}

void QLConfigurationModel::PopulateConfigurations() {
    if (ReadCache()) return;
    const std::string text = BuiltInText(BUILT_IN_CONFIGURATION);
    ReadSettings(JsonNode::Parse(text));
    Utility::SaveConfigurationsLocally(text);
}

}  // namespace quillory
