/*
 * Converts a game in progress to and from JSON on three levels: the board holds groups, and each
 * group holds its tiles. Each level's constructor builds the level below from its list, and each
 * ToJsonNode writes that level back through WriteList. Both directions name the keys separately,
 * so a changed key must change in both.
 */
#include "core/model/saved_board.h"

#include "core/model/json.h"

namespace quillory::QLDataModel {
namespace {

glm::vec3 ReadPosition(const JsonNode& node) {
    return {node["x"].AsFloat(), node["y"].AsFloat(), node["z"].AsFloat()};
}

// Serves groups and tiles alike, as both have a ToJsonNode, and keeps their order.
JsonNode WriteList(const auto& records) {
    JsonNode list = JsonNode::Array();
    for (const auto& record : records) list.Add(record.ToJsonNode());
    return list;
}

}  // namespace

QLGameStateTileModel::QLGameStateTileModel(int id, int currentIndex, int groupId,
                                           glm::vec3 anchoredPosition3D, int rotation, bool activeState)
    : Id(id),
      CurrentIndex(currentIndex),
      GroupId(groupId),
      Position(anchoredPosition3D),
      Rotation(rotation),
      ActiveState(activeState) {}

// Some keys differ from the members: GroupId is stored as "groupIndex", Position as "pos" and
// Rotation as "rot".
QLGameStateTileModel::QLGameStateTileModel(const JsonNode& jsonNode)
    : Id(jsonNode["id"].AsInt()),
      CurrentIndex(jsonNode["currentIndex"].AsInt()),
      GroupId(jsonNode["groupIndex"].AsInt()),
      Position(ReadPosition(jsonNode["pos"].AsObject())),
      Rotation(jsonNode["rot"].AsInt()),
      ActiveState(jsonNode["activeState"].AsBool()) {}

JsonNode QLGameStateTileModel::ToJsonNode() const {
    return JsonNode::Object(
        {{"pos", JsonNode::Object({{"x", Position.x}, {"y", Position.y}, {"z", Position.z}})},
         {"rot", Rotation},
         {"activeState", ActiveState},
         {"id", Id},
         {"currentIndex", CurrentIndex},
         {"groupIndex", GroupId}});
}

QLGameStateTileGroupModel::QLGameStateTileGroupModel(int id, std::vector<QLGameStateTileModel> tiles)
    : Id(id), Tiles(std::move(tiles)) {}

// A tile's own GroupId is read separately and is not compared with this id.
QLGameStateTileGroupModel::QLGameStateTileGroupModel(const JsonNode& jsonNode) : Id(jsonNode["id"].AsInt()) {
    for (const JsonNode& item : jsonNode["tiles"].AsList()) Tiles.emplace_back(item);
}

JsonNode QLGameStateTileGroupModel::ToJsonNode() const {
    return JsonNode::Object({{"id", Id}, {"tiles", WriteList(Tiles)}});
}

QLGameStateModel::QLGameStateModel(const JsonNode& jsonNode)
    : TimeSpent(jsonNode["timeSpent"].AsFloat()), isBorderEnabled(jsonNode["isBorderEnabled"].AsBool()) {
    for (const JsonNode& item : jsonNode["tileGroups"].AsList()) TileGroups.emplace_back(item);
}

// Writes the border flag as true whatever the member holds. After loading a save with the flag
// off, CurrentIndex must therefore be converted to count the margin cells before the board is
// written again.
JsonNode QLGameStateModel::ToJsonNode() const {
    return JsonNode::Object(
        {{"tileGroups", WriteList(TileGroups)}, {"timeSpent", TimeSpent}, {"isBorderEnabled", true}});
}

}  // namespace quillory::QLDataModel
