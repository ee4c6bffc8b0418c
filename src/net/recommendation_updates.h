/// What the heartbeat and the download manager tell the recommendation engine, which sits above them: it
/// implements this on the director's object, where they find it.
#pragma once

#include <string>

namespace quillory {

class QLRecommendationUpdates {
public:
    virtual ~QLRecommendationUpdates() = default;

    /// Ages the records by a day, at most once a launch.
    virtual void UpdateRecommendationState() = 0;
    /// When the player gets a pack, in this order.
    virtual void UpdateRecommendationsOnPurchasePack(const std::string& id) = 0;
    virtual void SetBrowsingHistoryOnPurchase(const std::string& id) = 0;
    virtual void SaveRecommendationState() = 0;
};

/// The one on the director's object. Throws, as an empty Ref does, when there is none.
QLRecommendationUpdates& RecommendationUpdates();

}  // namespace quillory
