/*
 * Keeps the user and the packs in their state, and converts both to and from JSON. Packs enter the
 * list through AddSubcategoryToState, which keeps it free of empty and repeated ids.
 */
#include "core/model/user.h"

#include <algorithm>

#include "core/model/json.h"

namespace quillory::QLDataModel {

QLUserStateModel::QLUserStateModel(const JsonNode& node) : id(node["id"].AsText()) {
    for (const JsonNode& item : node["packIds"].AsList()) AddSubcategoryToState(item.AsText());
}

JsonNode QLUserStateModel::ToJsonNode() const {
    return JsonNode::Object({{"id", id}, {"packIds", JsonNode::ArrayOf(packIds)}});
}

bool QLUserStateModel::IsSubcategoryExistInState(std::string_view packId) const {
    return std::ranges::find(packIds, packId) != packIds.end();
}

void QLUserStateModel::AddSubcategoryToState(const std::string& packId) {
    if (!packId.empty() && !IsSubcategoryExistInState(packId)) packIds.push_back(packId);
}

// Server packs come first and local ones are appended, so none is lost: local a, b and server b, c
// give b, c, a. The id becomes the server's. Merging into a separate object leaves the old state
// whole if reading throws.
void QLUserStateModel::TakeServerState(const JsonNode& node) {
    if (!node.IsObject()) return;
    QLUserStateModel merged(node);
    for (const std::string& packId : packIds) merged.AddSubcategoryToState(packId);
    *this = std::move(merged);
}

QLUserModel::QLUserModel(const std::string& id, std::string displayName, const JsonNode& userStateJSON)
    : Id(id), UserName(id), DisplayName(std::move(displayName)), userStateModel(userStateJSON) {}

// Both "id" and "userName" are written from Id.
JsonNode QLUserModel::GetJSON() const {
    return JsonNode::Object({{"id", Id},
                             {"displayName", DisplayName},
                             {"userName", Id},
                             {"userState", userStateModel.ToJsonNode()}});
}

}  // namespace quillory::QLDataModel
