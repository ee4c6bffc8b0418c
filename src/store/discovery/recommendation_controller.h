/// Chooses the packs of the store's recommended row, from those that the player has lingered over and those
/// like the player's own. It lives on the director's object. With `showRecommendations` off it keeps only the
/// browsing history.
#pragma once

#include <string>
#include <vector>

#include "core/manager_slots.h"
#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/scene/component.h"
#include "net/recommendation_updates.h"

namespace quillory {

class QLRecommendationController : public Component, public QLRecommendationUpdates {
public:
    /// One recommendation. Once retired, it keeps its pack from being recommended again.
    struct RecommendedPacks {
        std::string subcatId;
        bool isActive = true;
        bool isOpened = false;
        bool isFromBrowsingHistory = false;
        /// Changes of day that it has been active for.
        int activeDays = 0;
    };

    static constexpr int maxPacks = 5;
    /// Seconds that a pack must have been looked at.
    static constexpr int browsedTimeLimit = 20;
    /// The history's share of the row while the player has only a few packs.
    static constexpr int browsedPacksLimit = 2;

    /// What the row shows.
    PackList recommendationsForYou;

    /// At start-up, in this order, once the configuration and the catalogue are in place.
    void InitRecommendations();
    void UpdateRecommendationsOnStart();
    /// Ages the records by a day, at most once a launch.
    void UpdateRecommendationState() override;

    /// An opened recommendation retires sooner.
    void UpdateRecommendationsOnOpenningPack(const std::string& id);
    /// Adds to the time spent on a pack.
    void SetBrowsingHistory(const std::string& id, double seconds);

    /// When the player gets a pack, in this order.
    void UpdateRecommendationsOnPurchasePack(const std::string& id) override;
    void SetBrowsingHistoryOnPurchase(const std::string& id) override;
    void SaveRecommendationState() override;

    /// Forgets every pack that the player has.
    void UpdateRecommendationOnFacebookConnect();

private:
    struct BrowsedPack {
        std::string subcatId;
        double time = 0;
    };

    void UpdateRecommendedPacks(bool isFetchCurrentPacks);
    void SetCurrentRecommendedPacks();
    int FreePlaces() const { return maxPacks - static_cast<int>(recommendationsForYou.size()); }
    void FillFreePlaces();
    void FillRecommendationsFromBrowsingHistory(int neededItems);
    void FillRecommendationsFromRecommendedPacks(const PackList& priorityList, int neededItems);
    bool IsPackExistInRecommendations(const std::string& id) const;
    void AddNewItemInRecommendation(const PackPtr& pack, bool isFromBrowsingHistory);
    void RemovePackFromRecommendations(const std::string& id);
    void RemoveRecord(const std::string& id);
    bool RemoveFromHistory(const std::string& id);
    void SetRecommendationBanner() const;
    void LogRecommendations() const;

    void LoadFiles();
    void SaveHistory() const;
    void SaveRecords() const;
    JsonNode SerializeToJson() const;
    JsonNode SerializeRecommendedHistoryToJson() const;
    void DeserializeToDictionary(const JsonNode& list);
    void DeserializeToRecommendedHistory(const JsonNode& list);

    /// In the order first looked at.
    std::vector<BrowsedPack> browsingHistory;
    /// Oldest first.
    std::vector<RecommendedPacks> recommendedPacks;
    /// Recommendations taken from the history since the launch; it only grows.
    int activeBrowsedPacks = 0;
    bool isRecommendationsStart = false;
    bool isRecommendedUpdated = false;
    /// Records were added that are not yet written.
    bool shouldUpdateState = false;
};

template <>
struct ManagerSlot<Slot::Recommendations> {
    using type = QLRecommendationController;
};

}  // namespace quillory
