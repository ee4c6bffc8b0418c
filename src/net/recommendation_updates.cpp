/*
 * Looks the manager up through the director on each call and keeps no pointer.
 */
#include "net/recommendation_updates.h"

#include "core/game_director.h"

namespace quillory {

QLRecommendationUpdates& RecommendationUpdates() {
    auto* updates = Director().Manager<QLRecommendationUpdates>();
    if (!updates) ThrowEmptyRef();
    return *updates;
}

}  // namespace quillory
