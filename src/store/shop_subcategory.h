/// A pack's tile in the store: its picture, name and badges, and the buttons that get, delete and archive it.
/// Tiles live in a pool, and SetDefaultState readies one for its next pack.
#pragma once

#include <string>

#include "core/model/fwd.h"
#include "core/popup_delegate.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "net/download_progress_delegate.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quillory {

class PictureFetch;
class QLSubcategoryProgress;
class ShopViewController;

class ShopSubcategory : public Component,
                        public IQLPopupViewDelegate,
                        public SubcategoryDownloadProgressDelegate {
public:
    Ref<ShopViewController> shopController;
    Ref<Text> label;
    Ref<Image> image;
    /// Fills `image`, and owns the loading indicator.
    Ref<PictureFetch> picture;
    Ref<Object> newBG;
    Ref<QLSubcategoryProgress> progressSlider;
    Ref<Object> overLay;
    /// Each of these is a button.
    Ref<Object> downloadTag, deleteTag, Archive;
    Ref<Object> borderSimple, borderPremium, TagPremium, TopContainer;
    Ref<Object> snowObject, heartObject;
    Ref<Text> archivedText;
    /// The game time at which its row listed the pack. The tile's own delays count from then, so one that is
    /// placed later, as it scrolls into view, shows its picture at once.
    double listedAt = 0;

    void UpdateFields(PackPtr subcatModel, std::string element);
    void SetDefaultState();
    const PackPtr& Pack() const { return _subcategoryModel; }
    /// The tile then knows what its pack does not (an open question, a move to the archive), and has to stay
    /// in its row.
    bool HasBeenActedOn() const { return isDownload || isDelete || isArchive || isLocked; }

    void SubcategorySelected();
    void DownloadPack();
    void DeletePack();
    void ArchivePack();

    void OKButtonPressed() override;
    void CloseButtonPressed() override { CancelButtonPressed(); }
    void CancelButtonPressed() override;
    void OnDownloadComplete(int isDownloadSuccess) override;

    void EnablePremiumTag();

    // Nothing in the game leads to these.
    Task ConcatAnimation(float position_x);
    void RemoveSubcategory();

private:
    float RemainderOf(double seconds) const;
    void ShowPremiumLook();
    void CheckIsOwnedAndDownloading();
    void LoadImage();
    void DownloadImage();
    Task LoadSubcategoryFromLocalStorage(double interval);
    Task LoadLocalSubcategory();
    void EnableInvoked() {}

    void Ask(bool& action, const char* title, const char* message);
    void ForgetQuestion() { isDownload = isDelete = isArchive = false; }
    void StartDownload();
    void DeleteFiles();
    void CheckAndRemovePlayButton(const QLSubCategoryModel& subCatSelected);
    void SetArchived();
    void SetLocked(bool locked);

    PackPtr _subcategoryModel;
    /// What analytics calls a tap in the row that placed the tile.
    std::string storeElement;
    bool isOwned = false;
    bool isLocked = false;
    /// What the open question is about; at most one is set.
    bool isDownload = false, isDelete = false, isArchive = false;
};

}  // namespace quillory
