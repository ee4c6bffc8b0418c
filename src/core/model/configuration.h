/// The settings that the server can change without a new build. The values here hold only until a document
/// has been read: a key that the document lacks reads as empty, 0 or false.
#pragma once

#include <string>

namespace quillory {

class QLConfigurationModel {
public:
    /// Reads the server's text, then caches it. Throws JsonError, with nothing changed, when it is
    /// unreadable.
    static void PopulateConfigurations(const std::string& json);
    /// Reads the cached text, or else the built-in one, which then becomes the cache.
    static void PopulateConfigurations();

    static inline bool isInitialized = false;

    // Versions. Of each platform's, this game heeds the Android one.
    static inline std::string metaDataVersion = "4";
    static inline std::string metaDataVersionAndroid = "4";
    static inline std::string metaDataVersionAmazon = "4";
    static inline int buildVersion = 11;
    static inline int buildVersionAndroid = 12;
    static inline int buildVersionAmazon = 12;
    static inline int forceUpdateVersioniOS = 44;
    /// The oldest build that may skip an update.
    static inline int forceUpdateVersionAndroid = 42;
    static inline int forceUpdateVersionAmazon = 43;
    /// A change of these has the store's tile pictures, or its banners, fetched again.
    static inline std::string storeVersion = "1";
    static inline std::string featuredPacksVersion = "1";

    static inline bool isShowUpdatePopup = false;
    static inline bool showReviewPopup = false;
    static inline bool showPopularPacks = true;
    static inline bool showSnowInGame = false;
    static inline bool showHeartsInGame = false;
    static inline bool copyRightsDisplay = false;

    static inline bool showSearchInputFieldInGame = false;
    static inline int weightOfKeywordExistInSubcategoryNameAsWord = 300;
    static inline int weightOfKeywordExistInSubcategoryNameAsSubstring = 100;
    static inline int weightOfKeywordExistInSubcategoryTags = 20;
    static inline int weightOfKeywordExistInImageTags = 4;

    static inline bool showRecommendations = false;
    static inline std::string recomendedForYouTitle = "RECOMMENDED FOR YOU";
    static inline int replaceRecomendationDays = 5;
    static inline int replaceRecomendationDaysAfterOpen = 3;

    static inline std::string storeLink;
    static inline std::string fbPageLikeLink;

    // The reminders' texts.
    static inline std::string freePuzzleNotification;
    static inline std::string oneDayNotification;
    static inline std::string twoDayNotification;
    static inline std::string oneWeekNotification;
    static inline std::string fortnightNotification;

    /// A document can switch this off, never on.
    static inline bool featureRandomPuzzleForAdEnabled = false;
    /// The player groups that get the random picture. Only the server's text changes it, and only if it has
    /// the key.
    static inline std::string featureRandomPuzzleForAdTesting = "0;1;2;3;4;5;6;7;8;9";
};

}  // namespace quillory
