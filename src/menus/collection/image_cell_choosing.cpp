/*
 * Decides whether a release over a cell is a real tap and what it leads to. The cell must be at
 * the front, not dragged and not covered; OnTapped then opens the difficulty popup, starts a
 * download or leads to the premium offer, depending on the kind of picture. ShowDifficultyPopup
 * records the choice in the game director before the menu proceeds.
 */
#include <algorithm>

#include "core/game_director.h"
#include "core/model/pack.h"
#include "core/model/picture_id.h"
#include "core/utility.h"
#include "engine/input/input.h"
#include "menus/collection/collection_menu.h"
#include "menus/collection/film_strip.h"
#include "menus/collection/image_cell.h"
#include "menus/collection/pack_pictures.h"
#include "menus/hub/main_menu_hud_controller.h"

namespace quillory {

void QLImageCellScript::OnColliderReleased(const Pointer& pointer) {
    if (!_imageModel || Owner().Scale().x <= FRONT_SCALE) return;
    if (collectionMenu->filmStrip->isDragged || IsShielded(pointer)) return;
    OnTapped();
}

// A collider hears a press through whatever lies over it: a message popup's button, say, or the home screen.
bool QLImageCellScript::IsShielded(const Pointer& pointer) const {
    if (collectionMenu->menuHud->transparentBG->ActiveSelf()) return true;
    // The press position shows where the touch began, while the backdrop test below uses the
    // current position. A press that hit no graphic, or one outside the images panel, counts as
    // shielded.
    const Object* touched = GraphicAt(pointer.pressPosition);
    if (!touched || !touched->IsWithin(*collectionMenu->imagesPanel)) return true;
    return std::ranges::any_of(RaycastAll(pointer.position),
                               [](const Object* hit) { return hit->Name() == PREMIUM_BACKDROP; });
}

void QLImageCellScript::OnTapped() {
    switch (kind) {
        case Kind::Ordinary:
            if (IsReleased()) ShowDifficultyPopup(_subcategoryModel, ImageId);
            return;
        case Kind::Daily: return collectionMenu->DownloadFreeImageOnCellClick(*this);
        case Kind::TodaysPremium:
            if (Utility::IsPicturePresent(
                    PicturePath(*_subcategoryModel, QLConstants::ACTUAL_IMAGE, ImageId))) {
                return ShowDifficultyPopup(_subcategoryModel, ImageId);
            }
            return collectionMenu->DownloadFreeImageOnCellClick(*this);
        case Kind::EarlierPremium:
            if (!PremiumModel) return;
            // The lock set during filling decides here, so changing when it is shown also changes
            // what a tap does.
            if (lockImage->ActiveSelf()) return collectionMenu->OnPremiumSubcategoryClicked();
            // An earlier picture is played under its source pack and original number, the same key
            // ShowProgress reads.
            return ShowDifficultyPopup(PremiumModel, _imageModel->OriginalImageId);
        case Kind::ComingSoon: return;
    }
}

bool QLImageCellScript::IsReleased() const {
    // Local and purchased packs skip the date; other pictures open once their available date has
    // come.
    return _subcategoryModel->IsLocal || _subcategoryModel->IsPurchaseItem ||
           _imageModel->AvailableDate <= DateTime::Now();
}

void QLImageCellScript::ShowDifficultyPopup(const PackPtr& pack, int imageId) {
    QLMyCollectionMenu& menu = *collectionMenu;
    GameDirector& director = Director();
    director.puzzleImageName = _imageModel->GetImageTitle();
    director.puzzleImageSubcatName = pack->SubCatName;
    // The strip reads this id and currentImage after a game to find its way back to the picture.
    director.currentPuzzleID = PictureId(pack->SubCatName, imageId);
    director.puzzleImagePath = PicturePath(*pack, QLConstants::ACTUAL_IMAGE, menu.StoredNumber(imageId));
    director.puzzleImageParsePath = PictureFileName(imageId);
    director.currentSubcategory = menu.fortuneImageModel ? menu.basicFreeCategory : pack;
    director.currentImage = _imageModel;
    menu.OnImageSelect();
}

}  // namespace quillory
