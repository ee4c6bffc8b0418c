/// Start-up: brings the game from its launch to the menus, with the server's help where it can be had and
/// from what is on the device where it cannot.
#pragma once

#include <string>

#include "core/popup_delegate.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "net/legacy/loading_data_delegate.h"

namespace quillory {

class GameDirector;
class TipsController;

class QLLoadingSceneController : public Component,
                                 public IQLPopupViewDelegate,
                                 public IQLLoadingDataDelegate {
public:
    Ref<Text> buildVersion;
    /// May be absent.
    Ref<TipsController> tipsController;

    void Start() override;

    // The answers to the update popup.
    void OKButtonPressed() override;
    void CloseButtonPressed() override { CancelButtonPressed(); }
    void CancelButtonPressed() override;

    void GameConfigRequestFailure() override;
    void GameConfigRequestSuccess(const Parse::ParseObject& configuration) override;
    void MetaDataRequestFailure() override;
    void MetaDataRequestSuccess(const std::string& text) override;

private:
    Task Loading();
    Task FetchServerTime();
    Task SignIn();
    Task FetchConfiguration();
    Task FetchCatalogue();
    void StartServices();
    Task LoadAssets();

    bool TakeCachedCatalogue();
    void ComparePictureVersions();
    void CheckForUpdate(bool isCloud);

    // The older step loader.
    void UpdateLoadingTask();
    void CheckLocalMetaData();
    void LoadUserState();

    Ref<GameDirector> director;
    std::string metaVersion = "0";
    bool isUpdatePopup = false;
    int lodingStep = 0;
};

}  // namespace quillory
