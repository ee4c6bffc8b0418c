/*
 * Exercises the older download and backend code against a server inside the test process. The game
 * signs its requests with the keys from its settings, and the server recomputes each signature
 * before it hands out a file, so a transfer that succeeds also proves the signing. Tests start a
 * download, wait until nothing is in flight, and then compare the files on disk, the log and the
 * list of requests received. The server answers on threads of its own, so what it shares with a
 * test is guarded by a lock.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "core/game_director.h"
#include "core/model/pack.h"
#include "core/model/picture.h"
#include "core/utility.h"
#include "net/legacy/image_download_script.h"
#include "net/legacy/image_downloader.h"
#include "net/legacy/ios_wrapper.h"
#include "net/legacy/loading_data_delegate.h"
#include "net/legacy/parse_connection.h"
#include "net/legacy/probes.h"
#include "net/network_controller.h"
#include "net/store_kit_handler.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "scenes/kit/kit.h"
#include "support/loopback_server.h"
#include "support/menu_steps.h"
#include "support/small_disk.h"
#include "support/zip_bytes.h"

namespace quillory {
namespace {

// Used on both sides, by the game to sign and by the server to check, and searched for in the log,
// where it must not appear.
constexpr const char* SECRET = "storage-secret";

// Numbers the pictures from 0, as the archives name them. The directory is also the path under
// which the server finds the pack.
PackPtr Pack(const std::string& name, int pictures = 0) {
    auto pack = std::make_shared<QLSubCategoryModel>();
    pack->SubCatId = pack->SubCatName = name;
    pack->DirectoryURL = "Packs/" + name;
    for (int i = 0; i < pictures; ++i) pack->GetImageModels().push_back(std::make_shared<QLImageModel>(i));
    return pack;
}

/// The game, with a bucket of the baked packs that checks every signature, and a legacy backend.
class Legacy : public testing::Test {
protected:
    Legacy() { support::ReachHome(player); }

    // The downloaders notice a finished request at a later look, so the short wait after the last
    // one gives them time to unpack, report and tidy up.
    void AwaitRequests() {
        player.WaitUntil("the requests' end", [&] { return !player->device.http->AnyInFlight(); });
        player->Wait(0.3);
    }

    /// The "Event Type" of each download diagnostic so far.
    std::vector<std::string> Diagnostics() const {
        std::vector<std::string> types;
        for (const auto& entry : player->device.journal) {
            if (entry.name == "[AmazonIssue]Downloading") types.push_back(entry.details.front().second);
        }
        return types;
    }

    /// Served signed at `path` in place of whatever the host holds there.
    void Serve(const std::string& path, std::string bytes) {
        // Replaces the map's entry under the lock, because the server may be reading it for a
        // request at the same moment.
        const std::lock_guard guard(lock);
        served[path] = std::move(bytes);
    }

    // Returns a copy, so the caller can examine it without holding the lock.
    std::vector<std::string> Received() {
        const std::lock_guard guard(lock);
        return received;
    }

private:
    // Rebuilds the text that the client must have signed. The three fields after GET are empty,
    // the date travels in its own header, and the bucket's name is part of the signed text
    // although the requested path does not contain it.
    static bool IsSigned(const httplib::Request& request) {
        const std::string text =
            "GET\n\n\n\nx-amz-date:" + request.get_header_value("x-amz-date") + "\n/packs" + request.target;
        return request.get_header_value("Authorization") ==
               "AWS storage-id:" + platform::ToBase64(platform::HmacSha1(SECRET, text));
    }

    // Lets a few baked files answer for many paths: a request for any .jpg gets the same cover,
    // and /test.zip gets the archive of thumbnails.
    static std::string BakedFile(const std::string& path) {
        if (path == "/test.zip") return "/Packs/Woodland/thumb_c.zip";
        return path.ends_with(".jpg") ? "/Packs/Woodland/cover.jpg" : path;
    }

    // A file given by a test comes before the baked one. Posts are answered before the signature
    // check, which covers downloads alone.
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard guard(lock);
        // Path and body are joined without a separator, which is the form the tests compare with.
        received.push_back(request.path + request.body);
        if (request.method == "POST") return response.set_content(R"({"users": 3})", "application/json");
        const auto given = served.find(request.path);
        const auto file =
            given != served.end()
                ? std::optional(given->second)
                : platform::ReadFile(platform::ContentFolder() + "/host" + BakedFile(request.path));
        // The signature is judged before the file is looked at, so a badly signed request for a
        // missing file gives 403 and not 404. A 200 implies that the file was found, which the
        // next line relies on.
        response.status = request.path != "/public.jpg" && !IsSigned(request) ? 403 : file ? 200 : 404;
        if (response.status == 200) response.body = *file;
    }

    std::mutex lock;
    std::vector<std::string> received;
    std::map<std::string, std::string> served;

protected:
    // Stands after the lock and the containers that its handler uses, and before the player, whose
    // settings need its address. Destruction runs the other way, so the handler never outlives
    // what it touches.
    support::LoopbackServer server{
        [this](const auto& request, auto& response) { Answer(request, response); }};
    support::Player player{{.settings = {{"AWS_S3_URL", server.Url("/")},
                                         {"QL_DEV_URL", server.Url("/functions/")},
                                         {"BUCKET", "packs"},
                                         {"AWS_ACCESS_KEY_ID", "storage-id"},
                                         {"AWS_SECRET_ACCESS_KEY", SECRET},
                                         {"TEST_BUCKET", "packs"},
                                         {"TEST_AWS_ACCESS_KEY_ID", "storage-id"},
                                         {"TEST_AWS_SECRET_ACCESS_KEY", SECRET}}}};
};

TEST_F(Legacy, AServerRecordKeepsItsFormAndItsKeysStayOutOfTheLog) {
    const ParseConnection record{"client-key", "https://old.example/1/", "https://old.example/1/functions/",
                                 "app-key", "rest-key"};

    // The expression fixes the order of the keys as well as their names.
    EXPECT_THAT(record.GetJSON(), testing::ContainsRegex("DotNetKey.*ServerUrl.*APIUrl.*AppId.*RestAPIKey"));
    EXPECT_EQ(ParseConnection::GetFromString(record.GetJSON()), record);
    EXPECT_EQ(ParseConnection::GetFromString(R"({"APIUrl": "x"})"), ParseConnection{.APIUrl = "x"});
    // The address does reach the log, which shows that the record was written there and that the
    // missing keys were left out.
    EXPECT_TRUE(player.Logged("old.example"));
    for (const char* key : {"client-key", "app-key", "rest-key"}) EXPECT_FALSE(player.Logged(key)) << key;
}

TEST_F(Legacy, TheOlderDownloaderTakesPacksInTurnAndGoesOnAfterAFailure) {
    // It lists one picture fewer than its archives hold, and that one stays out.
    const PackPtr missing = Pack("No such pack"), woodland = Pack("Woodland", 5);
    QLImageDownloader& downloader = *Director().ImageDownloader();
    // The pack that fails goes first, to show that the queue moves on, and the good one is queued
    // twice, to show that it is fetched once.
    for (const PackPtr& pack : {missing, woodland, woodland}) downloader.DownloadSubcategory(pack);
    player.WaitUntil("the queue's end", [&] { return !downloader.IsQueued(woodland); });
    AwaitRequests();

    EXPECT_TRUE(player.Logged("Error images: ") && player.Logged("Error thumbnail images: "));
    // The failure has to come from the missing files. A 403 would mean that the signature was
    // wrong.
    EXPECT_FALSE(player.Logged("403"));
    EXPECT_TRUE(Utility::IsDownloaded(*woodland));
    // The cover thumbnail is the sole file directly in the folder, so no downloaded archive was
    // left behind.
    EXPECT_EQ(platform::ListFiles(player.File("Woodland")), std::vector<std::string>{"thumb_c.jpg"});
    for (const char* folder : {"images", "thumb_c"}) {
        EXPECT_THAT(platform::ListFiles(player.File("Woodland/") + folder),
                    testing::ElementsAre("0.jpg", "1.jpg", "2.jpg", "3.jpg", "4.jpg"))
            << folder;
    }
    EXPECT_THAT(Received(), testing::Contains("/Packs/Woodland/images-hd.zip").Times(1));
}

TEST_F(Legacy, TheOlderDownloaderRefusesAnArchiveBeyondAPacksLimits) {
    constexpr std::uint64_t MEGABYTE = 1 << 20;
    const PackPtr bomb = Pack("Bomb", 1);
    // The first archive declares no size of its own choosing, the second claims 1024 bytes for a
    // picture of 200 megabytes. A limit that trusted the declared size would let the second
    // through.
    for (const auto declared : {std::optional<std::uint32_t>(), std::optional<std::uint32_t>(1024)}) {
        SCOPED_TRACE(declared.value_or(0));
        // Cleared so that the error expected below comes from this round and not the one before.
        player->device.journal.clear();
        // Zeros pack down to very little, so the transfer is small and the limit has to act while
        // unpacking.
        Serve("/Packs/Bomb/images-hd.zip",
              support::DeflatedZipOf(
                  {{.name = "images/0.jpg", .zeros = 200 * MEGABYTE, .declaredSize = declared}}));
        QLImageDownloader& downloader = *Director().ImageDownloader();
        downloader.DownloadSubcategory(bomb);
        player.WaitUntil("the queue's end", [&] { return !downloader.IsQueued(bomb); });
        AwaitRequests();

        EXPECT_TRUE(player.Logged("Error images: "));
        EXPECT_FALSE(platform::IsFile(player.File("Bomb/images/0.jpg")));
        EXPECT_FALSE(platform::IsFile(player.File("Bomb/temp.zip")));
    }
}

TEST_F(Legacy, ThePluginFetchesAnArchiveAndTellsTheManagerHowItWent) {
    QLStoreKitHandler& manager = *QLStoreKitHandler::Instance();
    // Called before the keys are handed over, to show that this is logged and does not bring the
    // game down.
    manager.DownloadImages(*Pack("Woodland"));
    EXPECT_TRUE(player.Logged("DownloadImage Crash "));

    player->device.journal.clear();
    QLIOSWrapper::InitAmazonSDK(SECRET, "storage-id", "packs");
    manager.DownloadImages(*Pack("Woodland"));
    // Waiting between the two downloads keeps their diagnostics from mixing, since the order is
    // compared below.
    AwaitRequests();
    manager.DownloadThumbnails(*Pack("Nowhere"));
    AwaitRequests();

    // One entry for the set-up, three for the download that succeeds and three for the one that
    // fails.
    EXPECT_THAT(Diagnostics(), testing::ElementsAre("InitAmazonSDK", "Click download images", "DownloadImage",
                                                    "Without Error", "Click download thumbnails",
                                                    "Download Error", "Error"));
    // The archive stays packed and whole: this path fetches it and leaves the unpacking to others.
    EXPECT_EQ(platform::FileSize(player.File("Woodland/temp.zip")),
              platform::FileSize(platform::ContentFolder() + "/host/Packs/Woodland/images-hd.zip"));
    EXPECT_FALSE(platform::IsFile(player.File("Nowhere/temp1.zip")));
    EXPECT_FALSE(player.Logged(SECRET));
}

TEST_F(Legacy, TheProbesReachTheirServers) {
    Object& probes = CreateObject("Probes");
    probes.Add<AmazonS3Test>();
    // Fixes the end of the period asked for. The start expected below, 360000000, lies 8640000000
    // milliseconds earlier, which is 100 days.
    player->device.SetClock(9'000'000'000);
    probes.Add<ParseTest>().GetStatisticsByTime();
    player->Frame();
    AwaitRequests();

    // Comes out of the archive that the server gives for /test.zip.
    EXPECT_TRUE(Utility::IsPicturePresent("thumb_c/0.jpg"));
    EXPECT_THAT(Received(),
                testing::Contains("/functions/getStatisticsdateMin=360000000&dateMax=9000000000"));
    EXPECT_TRUE(player.Logged("users"));
}

TEST_F(Legacy, APictureButtonWakesOnlyWhenItsPictureHasCome) {
    Button& button = kit::TapArea(kit::Screen(CreateObject("Test"), "Canvas"), "Picture");
    button.SetInteractable(false);
    const Object& indicator = button.Owner().AddChild("ActivityIndictor");
    auto& script = button.Owner().Add<ImageDownloadScript>();

    // The refused picture goes first, on the same script, so the second round also shows that a
    // failure does not prevent a later download. Neither request is signed, and the server excuses
    // /public.jpg alone.
    for (const bool allowed : {false, true}) {
        script.imageURL = server.Url(allowed ? "/public.jpg" : "/private.jpg");
        script.Download();
        AwaitRequests();
        EXPECT_EQ(button.Interactable(), allowed);
        EXPECT_EQ(button.Owner().Require<Image>().GetTexture() != nullptr, allowed);
        // After a failure the indicator keeps turning and the button stays asleep.
        EXPECT_EQ(indicator.ActiveSelf(), !allowed);
    }
}

TEST_F(Legacy, AnOlderRequestIsAnsweredOnlyByItsTimeOut) {
    // Writes down the calls in the order in which they come, so one comparison covers which were
    // made, how often and in what sequence.
    struct Loader : Referable, IQLLoadingDataDelegate {
        void GameConfigRequestFailure() override { heard += "no configuration;"; }
        void GameConfigRequestSuccess(const Parse::ParseObject&) override { heard += "configuration;"; }
        void MetaDataRequestFailure() override { heard += "no catalogue;"; }
        void MetaDataRequestSuccess(const std::string&) override { heard += "catalogue;"; }
        std::string heard;
    } loader;
    QLNetworkController& network = *Director().Network();
    network.GameConfigRequest(loader);
    network.StartTask(&QLNetworkController::RequestGameConfigResponse);
    network.StartTask(&QLNetworkController::RequestMetaDataResponse);
    player->Wait(1);
    // A second passes without any call, so the failures below can be put down to the time-out
    // check.
    EXPECT_EQ(loader.heard, "");

    network.CheckTimeOut();
    player->Frame();
    EXPECT_EQ(loader.heard, "no configuration;no catalogue;");
}

TEST(LegacyPluginOnASmallDisk, RefusesAnArchiveThatWouldLeaveTooLittleRoomBeforeItsFirstByte) {
    // Mounting needs rights that not every system grants, and without a small disk the test would
    // prove nothing.
    if (!support::HasMountsOfItsOwn()) GTEST_SKIP() << "The system lets this test mount no small disk";
    std::uint64_t room = 0;
    bool isAsked = false;
    // Guards the two variables above, which the server's thread and the test both use.
    std::mutex lock;
    const support::LoopbackServer server([&](const httplib::Request&, httplib::Response& response) {
        const std::lock_guard guard(lock);
        isAsked = true;
        // 32 megabytes smaller than the free room: the archive would fit, so a refusal has to be
        // about what would remain.
        response.set_content(std::string(room - (32 << 20), 'x'), "application/zip");
    });
    support::Player player{{.settings = {{"AWS_S3_URL", server.Url("/")}, {"BUCKET", "packs"}}}};
    const std::string folder = player.File("Woodland");
    ASSERT_TRUE(support::MountSmallDisk(folder, 128));
    support::ReachHome(player);
    {
        const std::lock_guard guard(lock);
        // Measured once the game is running, so that nothing written while it starts is mistaken
        // for part of the download.
        room = platform::FreeSpace(folder);
    }
    QLIOSWrapper::InitAmazonSDK(SECRET, "storage-id", "packs");
    QLStoreKitHandler::Instance()->DownloadImages(*Pack("Woodland"));
    std::uint64_t least = room;
    player.WaitUntil("the transfer's end", [&] {
        // Sampled at every look, because a file written and then deleted would leave no trace in
        // the final figure.
        least = std::min(least, platform::FreeSpace(folder));
        const std::lock_guard guard(lock);
        // Before the request starts nothing is in flight either, so the wait must also know that
        // the server was asked.
        return isAsked && !player->device.http->AnyInFlight();
    });
    // The plug-in reports at its next look.
    player->Wait(0.3);

    EXPECT_TRUE(player.Logged("left free after it"));
    EXPECT_EQ(least, room);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // The game goes first, so that it holds no file open on the disk when that is unmounted.
    player.Kill();
    support::UnmountSmallDisk(folder);
}

TEST(LegacyHeartbeat, FailsAtOnceWithoutAnAddress) {
    support::Player player;
    support::ReachHome(player);
    // Raised by hand, so that finding it lowered afterwards is the heartbeat's doing.
    Director().isServerTimeFetched = true;

    Director().Network()->Heartbeat(false);
    // A single frame is all it gets: without an address the failure must not wait for a time-out.
    player->Frame();

    EXPECT_TRUE(Director().heartbeatCallCompleted);
    EXPECT_FALSE(Director().isServerTimeFetched);
}

}  // namespace
}  // namespace quillory
