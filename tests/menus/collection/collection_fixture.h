/// What the collection's tests share: a look at the screen, and games played on earlier days.
#pragma once

#include <gmock/gmock.h>

#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/puzzle_states.h"
#include "core/utility.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/files.h"
#include "support/collection_steps.h"
#include "support/local_host.h"
#include "support/menu_steps.h"

namespace collection_test {

using namespace quillory;
using namespace support;

inline constexpr const char* COLLECTION = "/Canvas - Collection/Panel - MyCollection";
inline constexpr const char* SETUP_POPUP = "Panel - Difficulty";

inline bool Shows(const Object& cell, const std::string& part) {
    return cell.FindChild("Frame/Image/" + part)->ActiveSelf();
}

inline TexturePtr PictureOf(const Object& cell) {
    return cell.FindChild("Frame/Image")->Require<Image>().GetTexture();
}

inline bool Stored(const std::string& path) {
    return Utility::IsPicturePresent(path);
}

/// Records a game under way, with a saved board.
inline void Begin(const std::string& pictureId, PuzzleChoice choice = {}, int joins = 1) {
    ProgressPtr record = Director().puzzleStates->GetProgressModel(pictureId);
    if (!record) record = std::make_shared<QLProgressModel>(pictureId);
    for (int i = 0; i < joins; ++i)
        record->UpdateProgress(choice.puzzleType, choice.rotationEnabled, choice.timerEnabled);
    Director().puzzleStates->ReplaceProgressModel(record);
    Utility::SavePuzzleStatesLocally(*Director().puzzleStates);
    Utility::SaveCurrentPuzzleLocally(record->GetFileNameForPuzzle(choice), "{}");
}

inline void Complete(const std::string& pictureId, QLPuzzleType type = QLPuzzleType::x42) {
    Director().puzzleStates->MarkAsCompleted({type, pictureId, false, 60});
    Utility::SavePuzzleStatesLocally(*Director().puzzleStates);
}

/// Whether the game that Begin records by default is still on the disk.
inline bool IsKept(const std::string& pictureId) {
    return QLPuzzleStatesModel::Load()->GetProgressModel(pictureId) &&
           Utility::LoadCurrentPuzzleLocally(pictureId + "_42_snt");
}

/// Comes back to the menus as from a puzzle of that picture.
inline void ReturnFrom(Player& player, const std::string& packId, int number, bool won) {
    GameDirector& director = Director();
    director.currentSubcategory = director.MetaDataModel->GetSubcategoryWithId(packId);
    const PictureList& pictures = director.currentSubcategory->GetImageModels();
    director.currentImage = number < std::ssize(pictures) ? pictures[number] : nullptr;
    director.currentPuzzleID = director.currentSubcategory->SubCatName + "_" + std::to_string(number);
    director.isGamePlayed = true;
    QLConstants::IS_WON = won;
    LoadScene(QLConstants::EMPTY_SCENE_1);
    player->Wait(0.2);
}

}  // namespace collection_test
