/*
 * Fixes the stored text of a board in play, and shows how a sparse older text with decimal commas
 * is read.
 */
#include "core/model/saved_board.h"

#include <gtest/gtest.h>

#include "core/model/json.h"

namespace quillory::QLDataModel {
namespace {

TEST(SavedBoard, IsStoredInItsFixedForm) {
    QLGameStateModel board;
    // The tile is given as id, current index, group index, position, rotation and active state,
    // whereas the stored form begins with the position.
    board.TileGroups.push_back({4, {{5, 61, 4, {12.5f, -256, 0.25f}, 3, true}}});
    board.TileGroups.push_back({9, {}});
    board.TimeSpent = 61.75f;

    const std::string text = board.ToJsonNode().ToString();
    EXPECT_EQ(
        text,
        R"({"tileGroups":[ {"id":"4", "tiles":[ {"pos":{"x":"12.5", "y":"-256", "z":"0.25"}, "rot":"3", )"
        R"("activeState":"true", "id":"5", "currentIndex":"61", "groupIndex":"4"} ]}, )"
        R"({"id":"9", "tiles":[  ]} ], "timeSpent":"61.75", "isBorderEnabled":"true"})");
    const QLGameStateModel restored(JsonNode::Parse(text));
    // A new board has its border on without being told, but a text that lacks the key reads as
    // off, as the next test shows.
    EXPECT_TRUE(restored.isBorderEnabled);
    EXPECT_EQ(restored.ToJsonNode().ToString(), text);
}

TEST(SavedBoard, ReadsAnOlderFileWithDecimalCommasAndMissingKeys) {
    const QLGameStateModel board(JsonNode::Parse(
        R"({"tileGroups":[ {"tiles":[ {"pos":{"x":"-12,5"}}, {} ]}, {} ], "timeSpent":"3,5"})"));
    EXPECT_FALSE(board.isBorderEnabled);
    EXPECT_EQ(board.TimeSpent, 3.5f);
    // A missing coordinate reads as 0, and a tile without a position lands at the origin.
    EXPECT_EQ(board.TileGroups.at(0).Tiles.at(0).Position, glm::vec3(-12.5f, 0, 0));
    EXPECT_EQ(board.TileGroups.at(0).Tiles.at(1).Position, glm::vec3(0));
    EXPECT_TRUE(board.TileGroups.at(1).Tiles.empty());
}

}  // namespace
}  // namespace quillory::QLDataModel
