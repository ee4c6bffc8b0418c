/*
 * Launches the game against a host run by the test, and checks what it requests, stores and
 * reports on its way to the menus. A typical test goes through Start, changes the host's answers
 * or the stored files, then calls Restart and counts requests with Asked, which covers the latest
 * launch only. Steps therefore build on the files and preferences that earlier launches left
 * behind. The tests at the end do without that host: one meets a server with a certificate of its
 * own making, and the others look at the assets that a launch unpacks.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "core/constants.h"
#include "core/model/catalogue.h"
#include "core/model/configuration.h"
#include "core/model/json.h"
#include "core/utility.h"
#include "net/online.h"
#include "platform/archive.h"
#include "support/failing_disk.h"
#include "support/loopback_server.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"

namespace quillory {
namespace {

using platform::Prefs;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

CloudProfile& Profile() {
    return *CloudProfile::CurrentProfile;
}

/// The built-in catalogue has only the built-in packs.
bool HasHostsCatalogue() {
    // Finding this pack shows that a catalogue from the host is in use, whether just downloaded or
    // cached.
    return Director().MetaDataModel->GetSubcategoryWithId("woodland") != nullptr;
}

class StartUp : public Online {
protected:
    // Lists method and target, query included, in order of arrival. The catalogue is fetched from
    // /files/ and so is not among them.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& each : host.Requests("/api/")) calls.push_back(each.method + " " + each.target);
        return calls;
    }
};

TEST_F(StartUp, FirstLaunchSignsUpAndFetchesEverythingInOrder) {
    player->device.SetClock(DateTime(2024, 5, 3, 19, 5, 7).UnixMilliseconds());
    // The tip and the version are looked for before Start, while the loading screen is still up.
    player.WaitUntil("a tip", [] { return Player::Has("Canvas - Loading/Tip"); });
    EXPECT_TRUE(Player::Sees(QLConstants::QL_VERSION));
    Start();

    const std::string id = Profile().UserModel->Id, app = QLConstants::APPLICATION_ID();
    // ElementsAre also fails on an extra call, so a repeated request would show up here.
    EXPECT_THAT(Calls(), ElementsAre("GET /api/serverTime", "POST /api/signUp", "POST /api/login",
                                     "GET /api/synchronizeProfile?username=" + id,
                                     "GET /api/getConfiguration?appId=" + app));
    const auto signUp = host.Requests("signUp").at(0);
    const JsonNode body = JsonNode::Parse(signUp.body);
    // The raw text is matched because parsed JSON would not show the order of the keys. The two
    // leading dots stand for the brace and the quote.
    EXPECT_THAT(signUp.body,
                testing::ContainsRegex("^..userState.*username.*appId.*displayName.*deviceId.*created_at"));
    // The device's 19:05:07 is written with a twelve-hour 07. The last digit of the seconds and
    // the fraction are left open, since the clock runs on while the game loads.
    EXPECT_THAT(body["created_at"].AsText(), testing::MatchesRegex("2024-05-03T07:05:0.\\...."));
    EXPECT_EQ(host.Requests("login").at(0).body, JsonNode::Object({{"username", id}}).ToString());
    for (const auto& call : host.Requests("/api/")) {
        EXPECT_EQ(call.Header("x-api-key"), QLConstants::QL_APP_X_API_KEY_CLOUD()) << call.path;
        EXPECT_EQ(call.Header("content-type"), call.path == "/api/serverTime" ? "" : "application/json")
            << call.path;
        // The API calls carry the key but no token; the token goes with the catalogue download
        // below.
        EXPECT_EQ(call.Header("authorization"), "") << call.path;
    }

    const auto catalogue = host.Requests("Metadata").at(0);
    EXPECT_EQ(catalogue.target,
              "/files/Metadata/" + app + "_Android_" + QLConfigurationModel::metaDataVersionAndroid);
    EXPECT_EQ(catalogue.Header("authorization"), "Bearer " + Profile().AccessToken);
    EXPECT_TRUE(HasHostsCatalogue());
    EXPECT_EQ(player->device.analyticsUserId, id);
    EXPECT_TRUE(player->device.keptAwake);
    EXPECT_EQ(FindObject("CloudLogicManager")->ChildCount(), 0);
}

TEST_F(StartUp, UsesTheCacheUntilItIsAlteredOrOutOfDate) {
    Start();
    Restart();
    // The sum is zero only if none of the three was requested.
    EXPECT_EQ(Asked("signUp") + Asked("login") + Asked("Metadata"), 0);
    EXPECT_TRUE(HasHostsCatalogue());

    // One added space counts as an alteration and has to cause a new download.
    platform::ReplaceFile(player.File("metadata.txt"), *Stored("metadata.txt") + " ");
    Restart();
    EXPECT_EQ(Asked("Metadata"), 1);

    PublishNewCatalogue();
    Restart();
    // This time the stored file is intact, and it is the host that has something newer.
    EXPECT_EQ(Asked("Metadata"), 1);

    host.Stop();
    Restart();
    // With the host stopped, only the cache can supply this catalogue.
    EXPECT_TRUE(HasHostsCatalogue());
}

TEST_F(StartUp, MarksThePictureCachesWhenTheirVersionsChange) {
    // The stored version equals the one that the host will give, so only the store's pictures
    // count as changed.
    Prefs().SetString(QLConstants::FEATURED_PACKS_VERSION, "7");
    host.Configure("featuredPacksVersion", "7");
    host.Configure("storeVersion", "11");
    Start();
    EXPECT_TRUE(Director().loadStoreImages);
    EXPECT_FALSE(Director().loadFeaturedPacksImages);

    // Now the roles are swapped: the featured version goes from 7 to 8, while the store's stays at
    // 11.
    host.Configure("featuredPacksVersion", "8");
    PublishNewCatalogue();
    // The new catalogue makes the launch ask for it, and the missing answer keeps the loading
    // going while the flags are read. That is why this launch waits for the tip and not for the
    // menus.
    host.Break("Metadata", Fault::Silent);
    player.KillAndRelaunch();
    player.WaitFor("Canvas - Loading/Tip");
    EXPECT_FALSE(Director().loadStoreImages);
    EXPECT_TRUE(Director().loadFeaturedPacksImages);
    host.Mend();
}

TEST_F(StartUp, RenewsTheTokenTenMinutesBeforeItExpires) {
    host.SetTokenLifetime(3600);
    Start();
    const auto secondsLeft = [] { return Profile().TokenExpiresOn - CloudProfile::GetCurrentUTCSeconds(); };
    // Leaves 625 s on the token. After 21 s there are 604 left and no renewal is due; after 42 s
    // there are 583, below the 600 at which it is.
    player->device.AdvanceClock(static_cast<double>(secondsLeft() - 625));
    host.SetTokenLifetime(7200);
    player->Wait(21);
    // This one login is the one made at the start.
    EXPECT_EQ(Asked("login"), 1);
    player->Wait(21);
    EXPECT_EQ(Asked("login"), 2);
    // The first token lasted 3600 s in all, so more than that can only come from the second login.
    EXPECT_GT(secondsLeft(), 3600);
}

TEST_F(StartUp, KeepsTheTokenAndTheKeyOutOfLogsAndEvents) {
    const std::string key = host.Settings().at("QL_APP_X_API_KEY_CLOUD");
    // The host sends the key back in this answer, and the token in the refusal below, so an answer
    // logged as it came would give them away.
    host.Reply("synchronizeProfile", R"({"echo": ")" + key + "\"}");
    Start();
    host.Reply("serverTime", "Refused: " + Profile().AccessToken, 403);
    Director().PoolNetworkConnectivity();
    player.WaitUntil("the answer", [] { return Director().heartbeatCallCompleted; });

    std::string told;
    for (const auto& line : player.log) told += line;
    for (const auto& event : player->device.journal) {
        for (const auto& [name, value] : event.details) told += value;
    }
    // Shows that the collected text does hold details of the configuration; without this, the two
    // checks below would pass on an empty text.
    EXPECT_THAT(told, HasSubstr("metaDataVersionAndroid"));
    EXPECT_THAT(told, Not(HasSubstr(Profile().AccessToken)));
    EXPECT_THAT(told, Not(HasSubstr(key)));
}

TEST_F(StartUp, TakesAnAnswerWithoutItsPointForAFailure) {
    // The status is 200 and the JSON is valid, but nothing in it signs the player up.
    host.Reply("signUp", R"({"message": "welcome"})", 200, 1);
    Start();
    EXPECT_FALSE(Profile().Initialized);
    EXPECT_EQ(player.Count("analytics", "SignUpResponse_fail"), 1);

    Restart();
    ASSERT_TRUE(Profile().TokenValid());
    const auto configuration = Stored("configurations.txt");
    host.Reply("getConfiguration", "{}");
    Restart();
    // An empty configuration must not replace the stored one.
    EXPECT_EQ(Stored("configurations.txt"), configuration);

    const std::string token = Profile().AccessToken;
    ExpireToken();
    // The answer has an expiry time but no token, so neither may be taken over: the old token
    // stays, and TokenExpiresOn does not become 2000000000.
    host.Reply("login", R"({"accessToken": {"payload": {"exp": 2000000000}}})");
    Restart();
    EXPECT_EQ(Profile().AccessToken, token);
    EXPECT_EQ(Profile().TokenExpiresOn, 0);
    EXPECT_EQ(player.Count("analytics", "SignInResponse_fail"), 1);
}

TEST_F(StartUp, KeepsTheOldCatalogueWhenTheNewOneIsUnreadable) {
    Start();
    const auto cached = Stored("metadata.txt");
    const std::string version = Prefs().GetString(QLConstants::META_DATA_VERSION);
    const std::string text = Utility::GetBytes(host.Catalogue());
    std::string vast = platform::LzmaCompress("ab");
    // Bytes 5 to 12 of an .lzma header hold the unpacked size, so this tiny archive claims to hold
    // an enormous text.
    vast.replace(5, 8, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x3F");

    PublishNewCatalogue();
    // The bodies fail at different stages: one is no archive, one lies about its size, and the
    // others unpack to a text with a space too many, to about half of the text, and to an empty
    // object.
    for (const std::string& body : {std::string("x"), vast, platform::LzmaCompress(text + " "),
                                    platform::LzmaCompress(text.substr(0, text.size() / 4 * 2)),
                                    platform::LzmaCompress(Utility::GetBytes("{}"))}) {
        host.Reply("Metadata", body);
        Restart();
        // A failed attempt must not count as an update, so each pass asks for the catalogue once
        // more.
        EXPECT_EQ(Asked("Metadata"), 1);
        EXPECT_TRUE(HasHostsCatalogue());
        // Compared inside EXPECT_TRUE, so a failure does not print two whole catalogues.
        EXPECT_TRUE(Stored("metadata.txt") == cached);
        EXPECT_EQ(Prefs().GetString(QLConstants::META_DATA_VERSION), version);
    }
}

TEST_F(StartUp, ReadsAnswersThatBeginWithAByteOrderMark) {
    const std::string mark = "\xEF\xBB\xBF";
    host.Reply("serverTime", mark + R"({"result": {"status": 2000, "data": {"serverTime": 1.7e12}}})");
    // Here the mark is inside the compressed text, so it appears only after unpacking.
    host.Reply("Metadata", platform::LzmaCompress(Utility::GetBytes(mark + host.Catalogue())));
    Start();
    // 1.7e12 milliseconds after the start of 1970 falls in November 2023.
    EXPECT_EQ(Director().year, 2023);
    EXPECT_TRUE(HasHostsCatalogue());
}

TEST_F(StartUp, AsksAgainForACatalogueThatItCouldNotStore) {
    Start();
    PublishNewCatalogue();
    // Writes fail as on a full disk, but only during this restart.
    support::WhileFailing(support::WRITING, ENOSPC, [&] { Restart(); });
    Restart();
    // Had the failed launch noted the new version as stored, this would be 0.
    EXPECT_EQ(Asked("Metadata"), 1);
}

class UpdatePopup : public Online {
protected:
    /// The popup lasts only as long as the loading does, so the catalogue is held back.
    void Offer(const std::string& oldestAllowedBuild) {
        host.Configure("isShowUpdatePopup", "true");
        host.Configure("buildVersionAndroid", "2");
        host.Configure("forceUpdateVersionAndroid", oldestAllowedBuild);
        host.Configure("storeLinkAndroid", STORE_LINK);
        host.Break("Metadata", Fault::Stalled);
        WaitToSee(QLConstants::UPDATE_GAME);
    }

    static constexpr const char* STORE_LINK = "https://store.test/quillory";
};

TEST_F(UpdatePopup, LeadsToTheStoreAndQuits) {
    // With 2 as the oldest build allowed the popup has no close button; with 1, as in the next
    // test, it has one.
    Offer("2");
    EXPECT_FALSE(Player::Has("Button - Close"));
    player.TapText("UPDATE");
    player->Wait(1);
    EXPECT_EQ(player.Count("url", STORE_LINK), 1);
    EXPECT_TRUE(player->app.HasQuit());
}

TEST_F(UpdatePopup, CanBeDismissedWhenItIsOptional) {
    Offer("1");
    player.Tap("Button - Close");
    player.WaitUntil("the popup to go", [] { return !Player::Has("General - Popup"); });
    // Lets the catalogue through, so that Start can finish the launch that is already under way.
    host.Mend();
    Start();
    EXPECT_TRUE(HasHostsCatalogue());
    // A single request for the time shows that closing the popup did not begin the start-up anew.
    EXPECT_EQ(Asked("serverTime"), 1);
}

struct StartUpRequest {
    const char* name;
    /// The event that reports its failure, and a request that must then not be made; either may be empty.
    std::string event, skipped;
};

using StartUpFaults = OverFaults<StartUpRequest>;

TEST_P(StartUpFaults, EndInTheMenusWithNothingLost) {
    const bool isFirstLaunch = std::string_view(request.name) == "signUp";
    // Signing up happens on a first launch only. The other requests are broken on a later one,
    // where the expired token and the new catalogue make sure that login and Metadata are
    // requested at all.
    if (!isFirstLaunch) {
        Start();
        ExpireToken();
        PublishNewCatalogue();
    }
    // Read before the restart, to show that a failure does not cost the player this id.
    const std::string id = Profile().UserModel->Id;
    host.Break(request.name, fault);
    Restart();

    // Exactly one: a failed request is not repeated during the launch.
    EXPECT_EQ(Asked(request.name), 1);
    EXPECT_EQ(Director().isServerTimeFetched, std::string_view(request.name) != "serverTime");
    EXPECT_EQ(player.Count("analytics", request.event), request.event.empty() ? 0 : 1);
    EXPECT_TRUE(request.skipped.empty() || Asked(request.skipped) == 0);
    EXPECT_EQ(Profile().UserModel->Id, id);
    EXPECT_EQ(Profile().Initialized, !isFirstLaunch);
    EXPECT_EQ(Profile().AccessToken.empty(), isFirstLaunch);
    // After a failed sign-up there is no token to fetch the catalogue with, so the built-in one
    // serves.
    EXPECT_EQ(HasHostsCatalogue(), !isFirstLaunch);
    EXPECT_TRUE(Utility::GetLocalMetaData() && Utility::GetLocalConfigurations());
}

// Pairs each request with each of FAULTS. Strings left out of an entry are empty: serverTime and
// Metadata report no event, and only the first three requests hold back a later one when they
// fail.
INSTANTIATE_TEST_SUITE_P(
    Each, StartUpFaults,
    testing::Combine(testing::Values(StartUpRequest{"serverTime", "", "login"},
                                     StartUpRequest{"signUp", "SignUpResponse_fail", "login"},
                                     StartUpRequest{"login", "SignInResponse_fail", "getConfiguration"},
                                     StartUpRequest{"synchronizeProfile", "SynchronizeProfileResponse_fail"},
                                     StartUpRequest{"getConfiguration",
                                                    "GetConfigurationRequestResponse_fail"},
                                     StartUpRequest{"Metadata"}),
                     testing::ValuesIn(FAULTS)),
    StartUpFaults::Name);

TEST(UntrustedServer, HearsNothingAndTheGameStartsOffline) {
    const support::TempFolder folder;
    const std::string certificate = folder / "certificate.pem", key = folder / "key.pem";
    // The certificate names the very address that the server uses, so the one thing wrong with it
    // is that it is self-signed.
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 "
        "-out '{}' -keyout '{}'",
        certificate, key);
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Atomic, as the server may handle requests on threads of its own.
    std::atomic<int> heard = 0;
    const support::LoopbackServer server(
        [&](const auto&, auto&) { ++heard; },
        std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()));

    Player player(
        {.settings = {{"QL_DEV_CLOUD", server.Url("/api/")}, {"QL_APP_X_API_KEY_CLOUD", "made-up"}}});
    support::ReachMenus(player);
    // The connection has to fail before a request is sent, so the handler is never reached.
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(player.Logged("certificate"));
    EXPECT_FALSE(Director().isServerTimeFetched);
}

class BuiltInAssets : public testing::Test {
protected:
    void Restart() {
        player.KillAndRelaunch();
        support::ReachMenus(player);
    }
    bool Has(const std::string& folder) const { return platform::IsFolder(player.File(folder)); }

    Player player{{support::PHONE}};
};

TEST_F(BuiltInAssets, AreInstalledOnceAndAgainWhenAFolderIsMissing) {
    Restart();
    // A phone's screen gets the SD pictures only.
    EXPECT_TRUE(Has("SD") && !Has("HD"));
    EXPECT_FALSE(platform::IsFile(player.File("temp.zip")));

    platform::RemoveFile(player.File("SD/42/0.png"));
    Restart();
    // A single file missing from a folder that is still there does not cause an install.
    EXPECT_FALSE(platform::IsFile(player.File("SD/42/0.png")));

    platform::RemoveFolder(player.File("Promotion"));
    Restart();
    // A missing folder brings back everything, including the picture removed earlier.
    EXPECT_TRUE(Has("Promotion") && platform::IsFile(player.File("SD/42/0.png")));

    // Takes effect at the next launch, which then finds that the HD folder it needs is missing.
    player.setup.screen = support::TABLET;
    Restart();
    EXPECT_TRUE(Has("HD"));
}

TEST_F(BuiltInAssets, AreInstalledAgainAfterARepairThatFailedHalfWay) {
    Restart();
    platform::RemoveFolder(player.File("SD"));
    // A folder stands where a picture has to be written, so unpacking fails there. The missing
    // Shop folder is what sets off the repair.
    platform::MakeFolder(player.File("SD/42/1.png"));
    platform::RemoveFolder(player.File("Shop"));
    Restart();
    EXPECT_TRUE(player.Logged("Exception Loading Assets : "));

    // Leaves the SD folder in place without this picture, so the folder's presence alone must not
    // pass for a finished install.
    platform::RemoveFolder(player.File("SD/42/1.png"));
    Restart();
    EXPECT_TRUE(platform::IsFile(player.File("SD/42/1.png")));
}

TEST(BuiltInAssetsOnASmallDisk, LeaveNothingInTheWayOfTheNextLaunch) {
    if (!support::HasMountsOfItsOwn()) GTEST_SKIP() << "The system lets this test mount no small disk";
    const support::TempFolder scratch;
    const std::string data = scratch / "data";
    // Room for the first archive, but not for what it holds as well.
    ASSERT_TRUE(support::MountSmallDisk(data, 24));
    {
        Player player{{.screen = support::PHONE, .dataFolder = data}};
        support::ReachMenus(player);
        EXPECT_TRUE(player.Logged("Exception Loading Assets : "));
        EXPECT_TRUE(player.Logged("the disk has"));
        // Ends the first launch before its disk is looked at and resized.
        player.Kill();
    }
    // A leftover archive would take up the room that the next launch needs.
    EXPECT_THAT(platform::ListFiles(data), Not(testing::Contains(HasSubstr("temp.zip"))));

    // As a launch killed half way through leaves it. The disk has room for an install, but not beside it.
    platform::ReplaceFile(data + "/temp.zip", std::string(15 << 20, 'x'));
    // The 15 MiB leftover has to go before anything is unpacked, or the install would run out of
    // room again.
    ASSERT_TRUE(support::ResizeSmallDisk(data, 44));
    Player player{{.screen = support::PHONE, .dataFolder = data}};
    support::ReachMenus(player);
    EXPECT_FALSE(player.Logged("Exception Loading Assets : "));
    for (const char* folder : {"Shop", "Promotion", "SD"})
        EXPECT_TRUE(platform::IsFolder(player.File(folder)));
    EXPECT_TRUE(platform::IsFile(player.File("SD/42/0.png")));
    // The number is stored as the mark of a completed install.
    EXPECT_EQ(Prefs().GetInt(QLConstants::LOAD_ASSET), QLConstants::ASSET_NUMBER);
    EXPECT_FALSE(platform::IsFile(player.File("temp.zip")));
    // The game has to let go of its files before the disk can be unmounted.
    player.Kill();
    support::UnmountSmallDisk(data);
}

}  // namespace
}  // namespace quillory
