/*
 * Takes the player's profile through its file, Profile.cloud: the first run, later launches,
 * damage, and the takeover of an older Parse.settings. Launch stands for a start of the
 * application, so a test puts its files in place first and then looks at the profile it returns.
 * The file carries a hash, and a file whose content was edited is refused like one that cannot be
 * read. The last test covers how a player's pack ids merge with those from the server.
 */
#include "core/model/profile.h"

#include <filesystem>

#include "core/device_test.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

/// The hash was made with `openssl md5`.
const std::string SIGNED_IN =
    R"({"initialized":"True", "accessToken":"token", "expires":"2000000000", "hash":"e878c9a053d2468457b0ad214cd40cf3", )"
    R"("user":{"id":"u1", "displayName":"Player1234", "userName":"u1", "userState":{"id":"s1", "packIds":[ "a", "b" ]}}})";

// Changes the first occurrence of from in a copy of the text. It has to occur: otherwise find
// gives npos and replace throws std::out_of_range.
std::string Edited(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

class Profile : public DeviceTest {
protected:
    // The result refers to the static current profile, so copy whatever must outlast the next
    // launch, as the first test does with the name.
    CloudProfile& Launch() {
        Relaunch();
        CloudProfile::LoadProfile();
        return *CloudProfile::CurrentProfile;
    }
};

TEST_F(Profile, AFirstRunSavesANewPlayerForItsOwnerAlone) {
    const std::string name = Launch().UserModel->DisplayName;
    EXPECT_THAT(name, MatchesRegex("Player[0-9]{4}"));
    EXPECT_TRUE(CloudProfile::IsFirstRun);
    EXPECT_THAT(File("Profile.cloud").value(),
                testing::StartsWith(R"({"initialized":"False", "accessToken":"", "expires":"0", )"));
    using std::filesystem::perms;
    // The file holds the access token, so other users of the system get no access to it.
    EXPECT_EQ(std::filesystem::status(PathOf("Profile.cloud")).permissions(),
              perms::owner_read | perms::owner_write);

    EXPECT_EQ(Launch().UserModel->DisplayName, name);
    EXPECT_FALSE(CloudProfile::IsFirstRun);
    // No damaged copy means the second launch accepted the hash that the first one wrote.
    EXPECT_FALSE(File("Profile.cloud.damaged"));
}

TEST_F(Profile, IsReadAndWrittenInItsFixedForm) {
    PutFile("Profile.cloud", SIGNED_IN);
    const CloudProfile& profile = Launch();
    EXPECT_TRUE(profile.Initialized);
    EXPECT_EQ(profile.UserModel->UserName, "u1");
    // With the file gone, the text compared next can only come from Save.
    platform::RemoveFile(PathOf("Profile.cloud"));
    profile.Save();
    EXPECT_EQ(File("Profile.cloud"), SIGNED_IN);

    // The flag is written with a capital T, and a lower-case true does not make the profile
    // initialized.
    PutFile("Profile.cloud", Edited(SIGNED_IN, "True", "true"));
    EXPECT_FALSE(Launch().Initialized);
}

TEST_F(Profile, AnAlteredOrUnreadableFileIsKeptBesideAndGivesAFreshProfile) {
    // In turn: a name changed under the old hash, a file without a hash, one cut short, and one
    // that is no JSON.
    for (const auto& text : {Edited(SIGNED_IN, "1234", "1235"), Edited(SIGNED_IN, "hash", "cash"),
                             SIGNED_IN.substr(0, 20), std::string("noise")}) {
        PutFile("Profile.cloud", text);
        const CloudProfile& profile = Launch();
        EXPECT_FALSE(profile.Initialized);
        // The joined text is empty only if both parts are.
        EXPECT_EQ(profile.AccessToken + profile.UserModel->Id, "");
        profile.Save();
        EXPECT_EQ(File("Profile.cloud.damaged"), text);
    }
}

TEST_F(Profile, ATokenEndsTenMinutesEarly) {
    // The clock counts milliseconds and expiry counts seconds, so the time is 1,000,000 s with the
    // fraction dropped. Ten minutes are 600 s, which makes 1,000,600 the first expiry that still
    // passes.
    device->SetClock(1'000'000'999);
    const auto valid = [](const char* token, int expiresOn) {
        CloudProfile profile;
        profile.AccessToken = token;
        profile.TokenExpiresOn = expiresOn;
        return profile.TokenValid();
    };
    EXPECT_TRUE(valid("token", 1'000'600));
    EXPECT_FALSE(valid("token", 1'000'599));
    // Taking 600 from the smallest int would overflow, so this value guards the arithmetic as well
    // as the answer.
    EXPECT_FALSE(valid("token", INT32_MIN));
    EXPECT_FALSE(valid("", 2'000'000));
}

TEST_F(Profile, TakesOverTheLegacyUserOnce) {
    // CurrentUser is a text that holds JSON, and stateJSON inside it is another, hence the doubled
    // escapes.
    PutFile("Parse.settings",
            R"({"CurrentUser":"{\"displayName\":\"Ann\",\"stateJSON\":\"{\\\"id\\\":\\\"s1\\\",)"
            R"(\\\"packIds\\\":[\\\"a\\\"]}\",\"objectId\":\"old\"}"})");
    // Parse.settings is still set up for the second launch, but by then the profile saved by the
    // first one is read, with the same player and no migration.
    for (const bool migrates : {true, false}) {
        const QLUserModel& user = *Launch().UserModel;
        EXPECT_EQ(std::tie(user.Id, user.DisplayName, user.userStateModel.id),
                  std::tuple("old", "Ann", "s1"));
        EXPECT_THAT(user.userStateModel.packIds, ElementsAre("a"));
        EXPECT_EQ(CloudProfile::IsLoadFromParse, migrates);
        EXPECT_FALSE(CloudProfile::IsFirstRun);
    }
}

TEST_F(Profile, AFailedMigrationIsReportedAndGivesANewPlayer) {
    PutFile("Parse.settings", R"({"CurrentUser)");
    EXPECT_THAT(Launch().UserModel->DisplayName, MatchesRegex("Player[0-9]{4}"));
    // The flag tells that a takeover was tried, not that it worked.
    EXPECT_TRUE(CloudProfile::IsLoadFromParse);
    EXPECT_THAT(device->journal,
                testing::Contains(testing::Field(&platform::JournalEntry::name, "upgrade_ver_fail")));
}

TEST(PackList, NeverLosesOrRepeatsAPack) {
    QLUserStateModel state;
    for (const char* id : {"a", "b", "a", ""}) state.AddSubcategoryToState(id);
    // The server state has no packIds, so the list stays as it was: a and b, without the repeat
    // and the empty id.
    state.TakeServerState(JsonNode::Parse(R"({"id": "s1"})"));
    EXPECT_THAT(state.packIds, ElementsAre("a", "b"));

    // The server's order comes first, c then b, without the repeat and the empty object. Then a
    // follows, which the server did not name.
    state.TakeServerState(JsonNode::Parse(R"({"id": "s2", "packIds": ["c", "b", "c", {}]})"));
    state.TakeServerState(JsonNode());
    state.TakeServerState("null");
    // The failure must come before anything is changed, which is why the id is still s2
    // afterwards.
    EXPECT_THROW(state.TakeServerState(JsonNode::Parse(R"({"id": "s3", "packIds": "d"})")), JsonError);
    EXPECT_EQ(state.id, "s2");
    EXPECT_THAT(state.packIds, ElementsAre("c", "b", "a"));
}

}  // namespace
}  // namespace quillory
