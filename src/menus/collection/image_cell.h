/// One picture of the collection's strip. It shrinks and fades with its distance from the centre, names
/// itself when it gets there, and starts a puzzle when it is tapped.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/constants.h"
#include "core/model/fwd.h"
#include "core/model/puzzle_states.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/input/collider.h"
#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "net/picture_fetch.h"

namespace quillory {

class QLMyCollectionMenu;

class QLImageCellScript : public Component, public ColliderHandler {
public:
    /// The name of the premium panel's collider, which shields the cell beneath it.
    static constexpr const char* PREMIUM_BACKDROP = "Premium - BG";

    struct ProgressRow {
        Ref<Object> row;
        Ref<Text> pieces;
        Ref<Slider> bar;
    };

    Ref<BoxCollider> _collider;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> _image;
    Ref<PictureFetch> thumbnailFetch;
    Ref<Object> _activityIndicator, limitedTimeBadge, lockImage;
    Ref<Object> copyRight, _completedTag;
    Ref<Text> copyrightCredit, _completedPuzzleSize;
    std::array<ProgressRow, QLConstants::NUMBER_OF_PUZZLE_TYPES> _progress;

    // Given when the cell joins the strip. Positions count from 1.
    Ref<QLMyCollectionMenu> collectionMenu;
    int imageIdInCollection = 0;

    PicturePtr _imageModel;
    int ImageId = 0;

    // Filling.
    void UpdateFields(PicturePtr imageModel, PackPtr subcategoryModel, bool inProgress,
                      const CompletedList& puzzlesCompleted, int totalImages);
    void ReleaseImage();

    // Motion. `x` is the cell's place across the view, from 0 at its left edge to 2 at its right.
    static float SizeAt(float x);
    void Update() override;
    void OnPanelDragEnd();

    // Choosing the picture.
    void SetCollider(bool on) { _collider->SetEnabled(on); }
    void OnColliderReleased(const Pointer& pointer) override;
    void ShowDifficultyPopup(const PackPtr& pack, int imageId);
    void ImageButtonClicked() { Log("Button pressed"); }

private:
    /// Only a cell larger than this takes taps.
    static constexpr float FRONT_SCALE = 0.97f;

    enum class Kind { Ordinary, Daily, EarlierPremium, TodaysPremium, ComingSoon };

    Task Fill();
    Kind Classify() const;
    void AddCopyRights();
    void ShowProgress();
    bool CheckCompletedPuzzles(const std::string& packFolder, int number);
    void updatePuzzles();
    Task FillPremium(std::string thumbnail);
    Task SetImage(std::string path);

    Task DownloadImage(PackPtr pack);
    Task DownloadPremiumImage(PackPtr pack);
    Task FetchThumbnail(PictureFetch::Order order);

    void Announce();
    void AnnouncePremiumPicture();

    bool IsShielded(const Pointer& pointer) const;
    void OnTapped();
    bool IsReleased() const;

    PackPtr _subcategoryModel;
    /// A premium picture's source pack.
    PackPtr PremiumModel;
    /// In the premium pack, the id of today's picture.
    std::optional<int> PremiumImageId;
    Kind kind = Kind::Ordinary;
    int TotalImages = 0;
    bool isInProgress = false;
    CompletedList _puzzlesCompleted;
    ProgressPtr _progressModel;
    /// It has not announced itself since it last left the centre or was refilled.
    bool firstPass = true;
};

}  // namespace quillory
