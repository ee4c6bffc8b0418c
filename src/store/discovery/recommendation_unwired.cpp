/// What the recommendations can do that nothing in the game asks of them.
#include "core/game_director.h"
#include "core/model/user.h"
#include "store/discovery/recommendation_controller.h"

namespace quillory {

void QLRecommendationController::UpdateRecommendationOnFacebookConnect() {
    if (!Director().UserModel) return;
    for (const std::string& id : Director().UserModel->userStateModel.packIds) {
        RemoveRecord(id);
        RemoveFromHistory(id);
    }
    SaveHistory();
}

}  // namespace quillory
