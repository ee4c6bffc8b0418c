/// A game in progress as it is stored: groups of joined pieces, and the time played.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "core/model/fwd.h"

namespace quillory::QLDataModel {

class QLGameStateTileModel {
public:
    QLGameStateTileModel(int id, int currentIndex, int groupId, glm::vec3 anchoredPosition3D, int rotation,
                         bool activeState);
    explicit QLGameStateTileModel(const JsonNode& jsonNode);
    JsonNode ToJsonNode() const;

    int Id;
    /// The cell stack that holds the piece.
    int CurrentIndex;
    int GroupId;
    /// Relative to the piece's group.
    glm::vec3 Position;
    /// Quarter turns clockwise.
    int Rotation;
    bool ActiveState;
};

class QLGameStateTileGroupModel {
public:
    QLGameStateTileGroupModel(int id, std::vector<QLGameStateTileModel> tiles);
    explicit QLGameStateTileGroupModel(const JsonNode& jsonNode);
    JsonNode ToJsonNode() const;

    int Id;
    std::vector<QLGameStateTileModel> Tiles;
};

class QLGameStateModel {
public:
    QLGameStateModel() = default;
    /// Throws JsonError for a node of the wrong shape. The numbers are not checked against any board.
    explicit QLGameStateModel(const JsonNode& jsonNode);
    JsonNode ToJsonNode() const;

    std::vector<QLGameStateTileGroupModel> TileGroups;
    /// In seconds.
    float TimeSpent = 0;
    /// Cell indexes count the margin cells too. Only older saves have it off; it is always written as on.
    bool isBorderEnabled = false;
};

}  // namespace quillory::QLDataModel
