/// The developer's tools, which live through every scene: a hidden panel of test actions, opened by a
/// sequence of taps on two invisible buttons. The collect tool's pull-back runs here too.
#pragma once

#include <string>

#include "core/scene_survivor.h"
#include "puzzle/dev_tool_hooks.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace quillory {

struct ParseConnection;

class DevTool : public SceneSurvivor<DevTool>, public DevToolHooks {
public:
    /// The local x of the hidden panel.
    static constexpr float initialPos = 5000;
    /// Seconds without a tap after which the taps so far are forgotten.
    static constexpr double openCombinationResetInterval = 4;

    Ref<Object> DevPanel;
    Ref<Text> currentUserDisplayNameText, featureRandomPuzzleForAdGroupsText, shuffleButtonText;
    Ref<InputField> currentUserDisplayNameInput, featureRandomPuzzleForAdGroupsInput, awsNewBucketInput;
    Ref<InputField> ParseServerURLInput, ParseAPIURLInput, ParseAppIdInput, ParseAPIKeyInput;

    /// The setting DEV_PANEL_SEQUENCE, in the letters "l" and "r". Without it the panel never opens.
    static std::string openCombination();
    void DevButtonClick(bool left);
    void ShowDevPanel(bool state);

    // The panel's buttons.
    void UpdateUserDisplayDev();
    void UpdateUserGroupsDev();
    void ShuffleSwitchOnOff();
    void FinishPuzzleButtonClick();
    void TestLocalNotification();
    /// Plays the next tune.
    void TestItem17();
    void TestCryptDecript();
    void SwitchServerVariables();
    void SetParseTestServer(int number);
    void ResetServerMigration();
    void ResetMetaVersion();
    /// Deletes every preference.
    void ResetP();
    void CloseApp();
    void EmailDev() {}
    void Logout() {}

    /// Applies a recorded switch of the legacy server for this run. No flow calls it.
    static void CheckForServerMigration();

    // The pull-back of the groups that stick out of the picture area, which the collect tool starts.
    void TestReturnFeature() override;
    void StopReturning() override;

protected:
    void OnCreated() override { registeredDevTools = Ref<DevToolHooks>(this); }

private:
    void FillFields();
    void ShowShuffle();
    void ShowServer(const ParseConnection& server);

    Task Return();
    void OnTileSnapAnimationCompleted();

    std::string currentCombination;
    double lastClickTime = 0;
};

/// One of the two invisible buttons.
class DevButton : public Component {
public:
    void OnClick(bool left) { DevTool::Instance()->DevButtonClick(left); }
};

}  // namespace quillory
