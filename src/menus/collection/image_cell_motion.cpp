#include <cmath>

#include "core/model/pack.h"
#include "menus/collection/collection_menu.h"
#include "menus/collection/film_strip.h"
#include "menus/collection/image_cell.h"

namespace quillory {

namespace {

/// From the strip's left edge to the centre of the view.
constexpr float offsetX = FilmStripScrollHandler::centerPosition;

/// A cell that would be smaller vanishes, and one that is larger counts as centred.
constexpr float SMALLEST_SIZE = 0.3f;
constexpr float CENTRED_SIZE = 0.92f;
/// The share of the way to its size that a cell covers in a second, and the gap at which it is there.
constexpr float GROWTH_RATE = 8;
constexpr float SETTLED_GAP = 0.001f;

constexpr float NEAR_LEFT_EDGE = 100;

}  // namespace

float QLImageCellScript::SizeAt(float x) {
    const float size = x > 1 ? 2 - x : x;
    return size < SMALLEST_SIZE ? 0 : size;
}

void QLImageCellScript::Update() {
    if (!_imageModel) return;
    Object& cell = Owner();
    const float panelX = cell.Parent()->AnchoredPosition().x, tilePosX = cell.AnchoredPosition().x;
    const float g = SizeAt((tilePosX + panelX) / offsetX);
    const float scale = Lerp(cell.Scale().x, g, Clamp01(Time().delta * GROWTH_RATE));
    cell.SetScale(std::abs(scale - g) < SETTLED_GAP ? g : scale);

    const bool inFront = scale > FRONT_SCALE && !collectionMenu->isDifficultyPanelShown;
    SetCollider(inFront);
    canvasGroup->SetAlpha(inFront ? 1 : g);
    if (inFront) collectionMenu->_currentCell = this;

    if (g <= CENTRED_SIZE) {
        firstPass = true;
    } else if (std::exchange(firstPass, false)) {
        Announce();
    }
}

void QLImageCellScript::Announce() {
    collectionMenu->imageName->SetText(_imageModel->GetImageTitle());
    collectionMenu->imagesCount->SetText(fmt::format("{}/{}", imageIdInCollection, TotalImages));
    QLConstants::IS_LAST_IMAGE = imageIdInCollection == std::ssize(_subcategoryModel->GetImageModels());
    if (_subcategoryModel->IsPremiumPack) AnnouncePremiumPicture();
    Owner().SetAsLastSibling();
}

void QLImageCellScript::AnnouncePremiumPicture() {
    collectionMenu->AdjustPremiumUI(*_imageModel, PremiumModel, lockImage->ActiveSelf());
    FilmStripScrollHandler& strip = *collectionMenu->filmStrip;
    if (kind == Kind::TodaysPremium) {
        strip.ShowTimerForPremiumImage();
    } else if (kind == Kind::EarlierPremium) {
        strip.ShowStaticText();
    } else {
        strip.HideTimer();
    }
}

void QLImageCellScript::OnPanelDragEnd() {
    Object& strip = *Owner().Parent();
    const float x = Owner().AnchoredPosition().x;
    if (x + strip.AnchoredPosition().x < NEAR_LEFT_EDGE)
        strip.SetLocalX(strip.LocalPosition().x + offsetX - x);
}

}  // namespace quillory
