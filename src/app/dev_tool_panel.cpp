/// Opening the developer panel, and what it shows.
#include "app/dev_tool.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/configuration.h"
#include "core/model/user.h"
#include "core/true_or_false.h"
#include "engine/ui/input_field.h"
#include "net/legacy/parse_connection.h"
#include "platform/device.h"

namespace quillory {

namespace {

void Show(const std::string& value, Text& text, InputField& input) {
    text.SetText(value);
    input.SetText(value);
}

// Only the API address is configured, so the server address is what stands before the last
// API_FOLDER in it. If the folder does not occur, rfind returns npos and the whole address is
// kept.
ParseConnection ServerInUse() {
    const std::string api = QLConstants::QL_DEV_URL();
    return {.ServerUrl = api.substr(0, api.rfind(ParseConnection::API_FOLDER)),
            .APIUrl = api,
            .AppId = QLConstants::QL_APP_KEY(),
            .RestAPIKey = QLConstants::QL_REST_API_KEY()};
}

}  // namespace

std::string DevTool::openCombination() {
    return platform::Device::Current().Setting("DEV_PANEL_SEQUENCE");
}

void DevTool::DevButtonClick(bool left) {
    // The pause is measured from the last tap, not the first. Taps at 0, 3 and 6 seconds belong
    // together, while one at 11 seconds starts a new sequence.
    if (Time().now - lastClickTime > openCombinationResetInterval) currentCombination.clear();
    lastClickTime = Time().now;
    currentCombination += left ? 'l' : 'r';
    // Which buttons were tapped is the access code, so the log shows only how many.
    Log("~~~ currentCombination {}", std::string(currentCombination.size(), '*'));
    const std::string code = openCombination();
    // Only the end has to match, so stray taps before the code do no harm: "rrlrl" would satisfy a
    // code of "lrl". The check for an empty code is needed because every string ends with an empty
    // one.
    if (!code.empty() && currentCombination.ends_with(code)) ShowDevPanel(true);
}

void DevTool::ShowDevPanel(bool state) {
    // The panel is moved aside rather than deactivated, and its fields are filled anew at each
    // opening.
    DevPanel->SetLocalX(state ? 0 : initialPos);
    if (state) FillFields();
}

void DevTool::FillFields() {
    // Without a director these two entries keep their old text, but the rest is still filled.
    if (const auto director = GameDirector::Instance()) {
        Show(director->UserModel ? director->UserModel->DisplayName : "", *currentUserDisplayNameText,
             *currentUserDisplayNameInput);
        Show(QLConfigurationModel::featureRandomPuzzleForAdTesting, *featureRandomPuzzleForAdGroupsText,
             *featureRandomPuzzleForAdGroupsInput);
    }
    awsNewBucketInput->SetText(QLConstants::BUCKET());
    ShowShuffle();
    ShowServer(ServerInUse());
}

void DevTool::ShowShuffle() {
    shuffleButtonText->SetText(fmt::format("on/off puzzles shuffle(current={})", TrueOrFalse(shuffle)));
}

void DevTool::ShowServer(const ParseConnection& server) {
    ParseServerURLInput->SetText(server.ServerUrl);
    ParseAPIURLInput->SetText(server.APIUrl);
    ParseAppIdInput->SetText(server.AppId);
    ParseAPIKeyInput->SetText(server.RestAPIKey);
}

}  // namespace quillory
