/*
 * Fills one cell with its picture, credit, badges and progress. UpdateFields stores the data,
 * classifies the picture, releases the old image and starts Fill, which works over several frames
 * and can be stopped by the next refill. The kind chosen by Classify decides the placeholder, the
 * download and the lock. Progress is looked up under the pack the picture is played in, which for
 * an earlier premium picture is its source pack.
 */
#include "core/game_director.h"
#include "core/model/configuration.h"
#include "core/model/pack.h"
#include "core/model/picture_id.h"
#include "core/utility.h"
#include "menus/collection/collection_menu.h"
#include "menus/collection/image_cell.h"
#include "menus/collection/pack_pictures.h"

namespace quillory {

namespace {

constexpr const char* DAILY_PLACEHOLDER = "otherAssets/free_image_bg.png";
constexpr const char* PREMIUM_PLACEHOLDER = "otherAssets/gift_bg.png";
constexpr const char* COMING_SOON_PICTURE = "comingsoon.jpg";

/// Added to every bar, so that a game just begun can be seen.
constexpr float PROGRESS_HEAD_START = 0.1f;

/// That of the first mode that has any.
float ProgressAt(const QLProgressModel& record, QLPuzzleType type) {
    for (const PuzzleMode mode : PUZZLE_MODES) {
        const float progress = record.GetProgress(type, mode.rotationEnabled, mode.timerEnabled);
        if (progress > 0) return progress;
    }
    return 0;
}

std::string CreditLine(const QLImageModel& picture) {
    // Credits A and source B give "by A via B"; a source alone gives "via B", and neither gives an
    // empty line.
    std::string line = picture.Credits.empty() ? "" : "by " + picture.Credits;
    if (!picture.Source.empty()) line += (line.empty() ? "via " : " via ") + picture.Source;
    return line;
}

}  // namespace

void QLImageCellScript::UpdateFields(PicturePtr imageModel, PackPtr subcategoryModel, bool inProgress,
                                     const CompletedList& puzzlesCompleted, int totalImages) {
    _imageModel = std::move(imageModel);
    ImageId = _imageModel->GetImageId();
    TotalImages = totalImages;
    _subcategoryModel = std::move(subcategoryModel);
    _puzzlesCompleted = puzzlesCompleted;
    isInProgress = inProgress;
    const bool isPremium = _subcategoryModel->IsPremiumPack;
    const PicturePtr today = isPremium ? TodaysPremiumPicture(*_subcategoryModel) : nullptr;
    PremiumImageId = today ? std::optional(today->GetImageId()) : std::nullopt;
    PremiumModel = isPremium ? SourcePackOf(*_imageModel) : nullptr;
    // Classify reads the pack, ImageId and PremiumImageId, so all three must be set by now.
    kind = Classify();
    _completedTag->SetActive(false);
    ReleaseImage();
    StartTask(&QLImageCellScript::Fill);
}

void QLImageCellScript::ReleaseImage() {
    // Stopped first, or a fill still waiting could set a texture after the release.
    StopTask(&QLImageCellScript::Fill);
    thumbnailFetch->FinishUnseen();
    thumbnailFetch->Clear();
}

QLImageCellScript::Kind QLImageCellScript::Classify() const {
    if (_subcategoryModel->IsDailyfreeImage) return Kind::Daily;
    if (!_subcategoryModel->IsPremiumPack) return Kind::Ordinary;
    // Tested before the premium ids, since the tile would otherwise pass for an earlier picture.
    if (ImageId == COMING_SOON_ID) return Kind::ComingSoon;
    // With no picture for today PremiumImageId is empty and equals no id, so the rest count as
    // earlier ones.
    return ImageId == PremiumImageId ? Kind::TodaysPremium : Kind::EarlierPremium;
}

Task QLImageCellScript::Fill() {
    co_await NextFrame();
    limitedTimeBadge->SetActive(false);
    lockImage->SetActive(false);
    AddCopyRights();
    ShowProgress();
    // Lets the refilled cell announce itself again, even if it is already at the centre.
    firstPass = true;

    const std::string thumbnail = PicturePath(*_subcategoryModel, QLConstants::COLLECTION_IMAGE_DIR, ImageId);
    if (kind == Kind::Daily) {
        co_await SetImage(DAILY_PLACEHOLDER);
        co_await DownloadImage(_subcategoryModel);
    } else if (kind == Kind::Ordinary) {
        co_await SetImage(thumbnail);
    } else {
        co_await FillPremium(thumbnail);
    }
}

Task QLImageCellScript::FillPremium(std::string thumbnail) {
    collectionMenu->imagesCount->Owner().SetActive(false);
    limitedTimeBadge->SetActive(kind == Kind::TodaysPremium);
    // An earlier picture is unlocked only when its source pack is known and downloaded. OnTapped
    // checks this same lock.
    lockImage->SetActive(kind == Kind::EarlierPremium &&
                         !(PremiumModel && Utility::IsDownloaded(*PremiumModel)));
    if (kind == Kind::ComingSoon) {
        co_await SetImage(COMING_SOON_PICTURE);
    } else if (Utility::IsPicturePresent(thumbnail)) {
        co_await SetImage(thumbnail);
    } else {
        // The placeholder goes up before the download starts, so the cell does not show its
        // previous picture meanwhile.
        co_await SetImage(PREMIUM_PLACEHOLDER);
        co_await DownloadPremiumImage(_subcategoryModel);
    }
}

Task QLImageCellScript::SetImage(std::string path) {
    co_await NextFrame();
    Log("~~~ set temp image path {}", path);
    _image->SetTexture(Utility::RetriveListTexture(path));
}

void QLImageCellScript::AddCopyRights() {
    copyRight->SetActive(QLConfigurationModel::copyRightsDisplay && _imageModel->CopyRightDisplay);
    copyrightCredit->SetText(CreditLine(*_imageModel));
}

void QLImageCellScript::ShowProgress() {
    // Cells are reused, so rows left from the previous picture are hidden before any are filled.
    for (const ProgressRow& each : _progress) each.row->SetActive(false);
    const bool isOnLoan = kind == Kind::EarlierPremium && PremiumModel;
    const std::string& packFolder = (isOnLoan ? PremiumModel : _subcategoryModel)->SubCatName;
    // Picture 4 of the premium pack with original number 17 is looked up as 17 in its source pack.
    const int number = isOnLoan ? _imageModel->OriginalImageId : ImageId;
    // A completed picture shows its tag instead of bars, except in the in-progress list, where the
    // bars are wanted regardless.
    if (!isInProgress && CheckCompletedPuzzles(packFolder, number)) return;

    _progressModel = Director().puzzleStates->GetProgressModel(PictureId(packFolder, number));
    if (_progressModel) updatePuzzles();
}

bool QLImageCellScript::CheckCompletedPuzzles(const std::string& packFolder, int number) {
    const auto pieces =
        QLPuzzleStatesModel::GetMaxCompletedPremiumPuzzle(_puzzlesCompleted, number, packFolder);
    if (!pieces) return false;
    _completedTag->SetActive(true);
    _completedPuzzleSize->SetText(*pieces);
    return true;
}

void QLImageCellScript::updatePuzzles() {
    std::size_t rowsUsed = 0;
    for (const QLPuzzleType type : PUZZLE_TYPES) {
        const float progress = ProgressAt(*_progressModel, type);
        // Types not begun take no row, so the used rows stay together at the start. If only the
        // second type has progress, it appears in the first row.
        if (progress <= 0) continue;
        const ProgressRow& next = _progress[rowsUsed++];
        next.row->SetActive(true);
        next.pieces->SetText(fmt::format("x{}", PieceCount(type)));
        // Progress of 0.3 is drawn as 0.4.
        next.bar->SetValue(progress + PROGRESS_HEAD_START);
    }
}

}  // namespace quillory
