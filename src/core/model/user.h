/// The player, and the packs that they have got.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/fwd.h"

namespace quillory::QLDataModel {

class QLUserStateModel {
public:
    QLUserStateModel() = default;
    explicit QLUserStateModel(const JsonNode& node);
    JsonNode ToJsonNode() const;

    bool IsSubcategoryExistInState(std::string_view packId) const;
    void AddSubcategoryToState(const std::string& packId);
    /// Takes the server's id and packs, and keeps after them the local packs that it lacks. Throws JsonError,
    /// with nothing changed, when "packIds" is no array.
    void TakeServerState(const JsonNode& node);

    std::string id;
    /// In the order got. Deleting or archiving a pack leaves it here.
    std::vector<std::string> packIds;
};

class QLUserModel {
public:
    QLUserModel() = default;
    QLUserModel(const std::string& id, std::string displayName, const JsonNode& userStateJSON);
    JsonNode GetJSON() const;

    /// Both are empty until sign-up, and then the same.
    std::string Id, UserName;
    std::string DisplayName;
    /// Never stored.
    std::string FacebookId, FBProfilePhoto;
    QLUserStateModel userStateModel;
};

}  // namespace quillory::QLDataModel
