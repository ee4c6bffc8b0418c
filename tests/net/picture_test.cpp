/*
 * Runs picture downloads against a test host by two routes: the daily-picture download, which
 * reports to an Observer, and PictureFetch, which fills a tile's image and its cache file. The
 * fixture template puts both on one object, over whichever base supplies the host and the player,
 * so the plain tests and the fault-driven ones share their helpers. A test sets how the host
 * answers or breaks, starts a download, waits for the tile or the observer, and then looks at
 * requests, cache and counts. The waiting has to come before the checks, because downloads finish
 * only while the player runs.
 */
#include "net/network_controller.h"
#include "net/picture_fetch.h"
#include "online.h"
#include "support/costly_jpeg.h"

namespace quillory {
namespace {

const std::string WOODLAND = "Packs/Woodland/thumb_s/0.jpg", SKIES = "Packs/Skies/thumb_s/0.jpg";

// Keeps outcomes in the order heard, so that a test can tell one failure from two, or from a
// failure followed by a success.
class Observer : public Component, public IQLDailyFreeImageDelegate {
public:
    void ImageDownloadSuccess(const FetchedPicture& picture) override {
        widths.push_back(static_cast<int>(picture.Size().x));
    }
    void ImageDownloadFailed() override { widths.push_back(FAILED); }
    void UpdateDownloadProgress(float sample) override { progress.push_back(sample); }

    // Shares the list with real widths, so it has to be a number that no downloaded picture has as
    // its width.
    static constexpr int FAILED = 0;
    /// One for each outcome heard.
    std::vector<int> widths;
    std::vector<float> progress;
};

// Base is a template parameter, so what is inherited from it has to be reached through this-> in
// here. Tests on a concrete fixture name the same members plainly.
template <class Base>
class WithPictures : public Base {
protected:
    void SetUp() override {
        this->Start();
        Object& object = CreateObject("Tile");
        observer = object.Add<Observer>();
        tile = object.Add<PictureFetch>();
        tile->image = object.AddChild("Picture").Add<Image>();
        // Tests look this child up by its path, Tile/Spinner, to see whether the tile is still
        // waiting.
        tile->indicator = object.AddChild("Spinner");
        // Drops whatever Start asked of the host, so that the tests' counts begin at nothing.
        this->host.ForgetRequests();
    }

    void Download(const std::string& path) { Director().Network()->DownloadDailyFreeImage(path, observer); }
    void Fetch(PictureAddress address, const std::string& cachePath = "Cache/tile.jpg") {
        tile->ShowWaiting();
        tile->Fetch({std::move(address), cachePath, [this] { ++arrivals; }});
    }
    void WaitForTile() {
        this->player.WaitUntil(
            "the tile", [&] { return !tile->IsFetching(); }, Base::PATIENCE_SECONDS);
    }
    void WaitForOutcome() {
        this->player.WaitUntil(
            "an outcome", [&] { return !observer->widths.empty(); }, Base::PATIENCE_SECONDS);
        // Runs on after the first outcome, so that a second, unwanted one would be in the list
        // before the test compares it.
        this->player->Wait(1);
    }

    /// The picture of the day and a tile of the same picture, over an earlier copy of the tile's.
    void ExpectBothToFailOnceAndLeaveTheCacheAlone() {
        // The earlier copy has known text, so any write by the failed fetch, even a partial one,
        // shows in the comparison at the end.
        platform::ReplaceFile(this->player.File("Cache/tile.jpg"), "earlier");
        Download(WOODLAND);
        Fetch(PictureAddress::OnContentHost(WOODLAND));
        WaitForTile();
        WaitForOutcome();
        EXPECT_THAT(observer->widths, testing::ElementsAre(Observer::FAILED));
        EXPECT_EQ(arrivals, 0);
        EXPECT_TRUE(Player::Has("Tile/Spinner"));
        EXPECT_EQ(this->Stored("Cache/tile.jpg"), "earlier");
    }

    Ref<Observer> observer;
    Ref<PictureFetch> tile;
    int arrivals = 0;
};

using Pictures = WithPictures<Online>;

TEST_F(Pictures, AreShownAndCachedAndThenNotFetchedAgain) {
    host.Reply("Café", platform::EncodePng(platform::Bitmap(7, 5, {9, 9, 9, 255})));
    const PictureFetch::Order order{PictureAddress::OnContentHost("Packs/Café #1?/0.jpg"), "Cache/tile.jpg"};
    tile->ShowCachedOrFetch(order);
    EXPECT_TRUE(Player::Has("Tile/Spinner"));
    WaitForTile();
    // The path is escaped byte by byte as UTF-8, so é becomes %C3%A9. A bare # or ? would begin a
    // fragment or a query and cut the path short.
    EXPECT_EQ(host.Requests("Packs/Caf").at(0).target, "/files/Packs/Caf%C3%A9%20%231%3F/0.jpg");
    EXPECT_FALSE(Player::Has("Tile/Spinner"));
    // The reply was a PNG, yet the cached file must open with FF D8, the start of a JPEG: the
    // cache does not hold the bytes as received.
    EXPECT_THAT(*Stored("Cache/tile.jpg"), testing::StartsWith("\xFF\xD8"));

    tile->Clear();
    tile->ShowCachedOrFetch(order);
    EXPECT_FALSE(tile->IsFetching());
    EXPECT_EQ(tile->image->GetTexture()->Size(), Vec2(7, 5));
}

TEST_F(Pictures, BelongToWhatTheTileShowsNow) {
    host.Break(WOODLAND, Fault::Silent);
    Fetch(PictureAddress::OnContentHost(WOODLAND), "Cache/first.jpg");
    // Makes sure that the first request is really under way before the second fetch takes the tile
    // over.
    player.WaitUntil("the request", [&] { return Asked(WOODLAND) == 1; });
    Fetch(PictureAddress::OnContentHost(SKIES), "Cache/second.jpg");
    WaitForTile();
    // From here the first picture could arrive late. Its callback would make arrivals 2, and its
    // cache file would appear.
    host.Mend();
    player->Wait(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(Stored("Cache/second.jpg") && !Stored("Cache/first.jpg"));
}

TEST_F(Pictures, FromAnywhereGetNoKeyAndMustBeOnTheWeb) {
    host.Reply("banner", platform::EncodeJpeg(platform::Bitmap(8, 8)));
    Fetch(PictureAddress::Anywhere(host.FilesUrl() + "banner"));
    WaitForTile();
    const auto sent = host.Requests("banner").at(0);
    EXPECT_EQ(sent.Header("x-api-key") + sent.Header("authorization"), "");

    // Names the cache file of the fetch above, so that arrivals staying at 1 tells of the refused
    // scheme and not of an absent file.
    Fetch(PictureAddress::Anywhere("file://" + player.File("Cache/tile.jpg")));
    WaitForTile();
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Pictures, FromTheCatalogueCarryTheKeyOnlyToTheFilesHost) {
    host.Reply("banner", platform::EncodeJpeg(platform::Bitmap(8, 8)));
    struct Case {
        std::string address, target;
        bool hasKey;
    };
    // A path from the catalogue gets the key, while an address that is already whole gets none,
    // even when it names the same host.
    const Case cases[]{
        {"Banners/banner.jpg", "/files/Banners/banner.jpg", true},
        // Read as a path, it stays on the files host rather than naming another.
        {"//elsewhere.invalid/banner.jpg", "/files///elsewhere.invalid/banner.jpg", true},
        {"@elsewhere.invalid/banner.jpg", "/files/%40elsewhere.invalid/banner.jpg", true},
        {host.FilesUrl() + "whole/banner.jpg", "/files/whole/banner.jpg", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.address);
        // The rows all match the name banner, so the previous row's request has to go for the
        // count of one to hold.
        host.ForgetRequests();
        Fetch(PictureAddress::FromCatalogue(row.address));
        WaitForTile();
        const auto sent = host.Requests("banner");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].target, row.target);
        EXPECT_EQ(sent[0].Header("x-api-key").empty(), !row.hasKey);
        EXPECT_EQ(sent[0].Header("authorization").empty(), !row.hasKey);
    }
}

TEST_F(Pictures, FromAnywhereAreEscapedOnlyWhereTheirAddressIsNot) {
    // The address is escaped only in part. The bare é and space gain escapes while %20 and %26
    // stay; escaping those again would give %2520 and ask for another file.
    Fetch(PictureAddress::Anywhere(host.FilesUrl() + "Banners/Café au%20lait.jpg?v=1%262"));
    WaitForTile();
    EXPECT_THAT(host.Requests("Banners/Caf").at(0).target,
                testing::StrCaseEq("/files/Banners/Caf%C3%A9%20au%20lait.jpg?v=1%262"));
}

TEST_F(Pictures, ShareOneSignInAndFailWithoutAToken) {
    ExpireToken();
    host.Break("login", Fault::ServerError);
    Download(WOODLAND);
    Fetch(PictureAddress::OnContentHost(SKIES));
    WaitForOutcome();
    EXPECT_THAT(observer->widths, testing::ElementsAre(Observer::FAILED));
    // Only the observer was waited for. The tile must have given up along with it, since both hung
    // on the same sign-in.
    EXPECT_FALSE(tile->IsFetching());
    EXPECT_EQ(Asked("login"), 1);
    EXPECT_EQ(Asked(WOODLAND) + Asked(SKIES), 0);
}

TEST_F(Pictures, ReportProgressWhileSlowAndGiveWayToTheNext) {
    host.Break(WOODLAND, Fault::Stalled);
    Download(WOODLAND);
    player->Wait(1.2);
    EXPECT_THAT(observer->progress, testing::ElementsAre(testing::FloatNear(0.5f, 0.01f)));

    // Takes the place of the stalled download, which must then report neither a failure nor
    // further progress: the one outcome is this picture's width, 675.
    Download("Packs/Skies/thumb_s-hd/0.jpg");
    host.Mend();
    WaitForOutcome();
    EXPECT_THAT(observer->widths, testing::ElementsAre(675));
    EXPECT_EQ(observer->progress.size(), 1u);
}

TEST_F(Pictures, InMoreScansThanEncodersWriteFailOnceAndLeaveTheCacheAlone) {
    host.Reply(WOODLAND, support::JpegInScans(platform::Bitmap(64, 48), platform::MAX_JPEG_SCANS + 1));
    ExpectBothToFailOnceAndLeaveTheCacheAlone();
}

struct PictureRequest {
    const char* name;
};

using PictureFaults = WithPictures<OverFaults<PictureRequest>>;

TEST_P(PictureFaults, FailOnceAndLeaveTheCacheAlone) {
    // Both routes ask for a path with this name in it, so the one fault strikes them both.
    host.Break(request.name, fault);
    ExpectBothToFailOnceAndLeaveTheCacheAlone();
}

INSTANTIATE_TEST_SUITE_P(Each, PictureFaults,
                         testing::Combine(testing::Values(PictureRequest{"Woodland"}),
                                          testing::ValuesIn(FAULTS)),
                         PictureFaults::Name);

}  // namespace
}  // namespace quillory
