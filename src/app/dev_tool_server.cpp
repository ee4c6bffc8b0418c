/// The developer panel's record of a switch to another legacy server, and its reset of the catalogue.
#include "app/dev_tool.h"
#include "core/constants.h"
#include "core/true_or_false.h"
#include "engine/ui/input_field.h"
#include "net/legacy/parse_connection.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace quillory {

using platform::Prefs;

namespace {

// SwitchServerVariables writes under these keys and CheckForServerMigration reads them back, so a
// renamed key loses what a device has recorded.
constexpr const char* SERVER_MIGRATION = "ServerMigration";
constexpr const char* MIGRATION_DATA = "migrationData";
constexpr const char* MIGRATION_BUCKET = "migrationS3Address";
/// Older than any catalogue, so the next start asks for the current one.
constexpr const char* FIRST_CATALOGUE_VERSION = "1";

}  // namespace

// Only records the fields of the panel in the preferences. Putting them into force is the part of
// CheckForServerMigration.
void DevTool::SwitchServerVariables() {
    Log("~~~SwitchServerVariables");
    const ParseConnection server{.DotNetKey = platform::Device::Current().Setting("DEV_SERVER_KEY"),
                                 .ServerUrl = ParseServerURLInput->GetText(),
                                 .APIUrl = ParseAPIURLInput->GetText(),
                                 .AppId = ParseAppIdInput->GetText(),
                                 .RestAPIKey = ParseAPIKeyInput->GetText()};
    Prefs().SetString(MIGRATION_DATA, server.GetJSON());
    Prefs().SetString(MIGRATION_BUCKET, awsNewBucketInput->GetText());
    Prefs().SetString(QLConstants::META_DATA_VERSION, FIRST_CATALOGUE_VERSION);
    // The flag comes after the data and the bucket, so that it is set only once there is something
    // to read.
    Prefs().SetInt(SERVER_MIGRATION, 1);
}

void DevTool::SetParseTestServer(int number) {
    // Fills the fields and records nothing; SwitchServerVariables does that with whatever they
    // then hold. The call to at() throws for a number outside the list, and a negative one becomes
    // a huge index and throws too.
    ShowServer(ParseConnection::ParseConnections().at(static_cast<std::size_t>(number)));
}

void DevTool::ResetServerMigration() {
    // The recorded data and bucket stay, but are not read while the flag is 0.
    Prefs().SetInt(SERVER_MIGRATION, 0);
}

void DevTool::CheckForServerMigration() {
    // Any value other than 1 counts as no switch, and the settings are then left alone.
    const bool switched = Prefs().GetInt(SERVER_MIGRATION) == 1;
    Log("~~~Was migration {}", TrueOrFalse(switched));
    if (!switched) return;
    const auto server = ParseConnection::GetFromString(Prefs().GetString(MIGRATION_DATA));
    platform::Device& device = platform::Device::Current();
    // Overrides the device's settings from the record. The record's ServerUrl and DotNetKey are
    // not applied here.
    device.OverrideSetting("QL_DEV_URL", server.APIUrl);
    device.OverrideSetting("QL_APP_KEY", server.AppId);
    device.OverrideSetting("QL_REST_API_KEY", server.RestAPIKey);
    device.OverrideSetting("BUCKET", Prefs().GetString(MIGRATION_BUCKET));
    // Without an address of its own, the storage's follows the bucket.
    device.OverrideSetting("AWS_S3_URL", "");
}

void DevTool::ResetMetaVersion() {
    Prefs().SetString(QLConstants::META_DATA_VERSION, FIRST_CATALOGUE_VERSION);
    Prefs().Save();
}

}  // namespace quillory
