/*
 * Plays the game against a local content host and checks how a pack of pictures is fetched,
 * unpacked, cancelled, refused and recovered. A typical test plants a fault or a replacement
 * archive on the host, gets the pack, waits for the bar's text, then compares the pack's state and
 * the files on disk with what they were before. HostileArchives builds the bad archives, which are
 * served once over an earlier copy and, for some of them, as a first get. The kill tests run this
 * same program again in a child process, which an environment variable turns into the game that
 * dies; parent and child share only a folder and the host. The small-disk tests mount a disk of
 * their own and are skipped where that is not allowed.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "core/constants.h"
#include "core/model/pack.h"
#include "core/utility.h"
#include "engine/ui/slider.h"
#include "net/pack_archives.h"
#include "net/store_kit_handler.h"
#include "online.h"
#include "platform/archive.h"
#include "platform/bitmap.h"
#include "platform/crypto.h"
#include "platform/options.h"
#include "platform/pacing.h"
#include "platform/replacement.h"
#include "platform/unicode.h"
#include "store/shop_subcategory.h"
#include "store/shop_view_controller.h"
#include "support/costly_jpeg.h"
#include "support/failing_disk.h"
#include "support/failing_threads.h"
#include "support/menu_steps.h"
#include "support/puzzle_steps.h"
#include "support/small_disk.h"
#include "support/store_steps.h"
#include "support/zip_bytes.h"

namespace quillory {
namespace {

using support::DeflatedZipOf;
using support::GetPack;
using support::Pack;
using support::ZipOf;
using support::ZipPart;
using Files = std::map<std::string, std::string>;

constexpr const char* IMAGES = "Woodland/images-hd.zip";
constexpr const char* THUMBNAILS = "Woodland/thumb_c-hd.zip";
constexpr const char* COMPLETE = "Download Complete";
constexpr const char* FAILURE = "Download failure";
constexpr const char* DIAGNOSTICS = "[AmazonIssue]Downloading";
/// The saved board of the game that the puzzle steps begin.
constexpr const char* BOARD = "Wanderlust_0_42_snt";

/// What the content host holds in the archive, by entry name.
Files TrueEntries(const std::string& archive) {
    // The archive is unpacked into a folder that goes when this function returns, so the bytes are
    // read into the map first. The keys, such as images/0.jpg, have the form of entry names, so a
    // changed map can go straight back into ZipOf.
    const support::TempFolder folder;
    platform::ExtractZip(platform::ContentFolder() + "/host/Packs/" + archive, folder.Path());
    Files files;
    for (const char* part : {"images", "thumb_c"}) {
        for (const std::string& name : platform::ListFiles(folder / part))
            files[fmt::format("{}/{}", part, name)] = *platform::ReadFile(folder / part + "/" + name);
    }
    return files;
}

/// Whatever else comes and goes meanwhile.
std::vector<std::string> FilesNamed(const std::string& name, const std::filesystem::path& below) {
    // The overloads that take an error code do not throw when a folder vanishes during the walk.
    // On an error the iterator becomes the end, and the search answers what it had found so far.
    std::vector<std::string> found;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(below, error), end; entry != end;
         entry.increment(error)) {
        if (entry->path().filename() == name) found.push_back(entry->path());
    }
    return found;
}

// The pack is looked up anew at each call and dereferenced unchecked, so the id must be one that
// the game knows at that moment.
bool IsDownloaded(const std::string& id) {
    return Utility::IsDownloaded(*Pack(id));
}

bool IsBarShown() {
    return Player::Has("Download Bar");
}

// The fixture for a game that has started before the test's body runs. A test that needs other
// settings changes player.setup and calls Restart.
class PackDownload : public Online {
protected:
    void SetUp() override { Start(); }

    // The blocking view serves as the sign of unpacking. It is up a frame before the unpacking
    // begins, which leaves a test room to arrange a failure for it.
    void WaitForUnpacking() { player.WaitFor("Blocking View"); }
    /// The hashes of the pictures and thumbnails in a pack's folder, by path in it.
    Files PackFiles(const std::string& pack) const {
        // The keys begin with a slash, as in /images/1.jpg, unlike those of TrueEntries, so the
        // two maps cannot be compared with each other. Two results of this function can, and are
        // equal only when no picture was added, lost or changed.
        Files files;
        for (const char* part : {"/images/", "/thumb_c/"}) {
            for (const std::string& name : platform::ListFiles(player.File(pack + part)))
                files[part + name] = platform::ToHex(platform::Sha1(*Stored(pack + part + name)));
        }
        return files;
    }
    /// What an attempt at the pack leaves in its folder until it has done.
    std::vector<std::string> Leftovers(const std::string& pack) const {
        // It asks only whether the name exists, so an empty unpacking folder counts as a leftover
        // too.
        std::vector<std::string> found;
        for (const char* name : {"temp.zip", "temp1.zip", "unpacking", PACK_ATTEMPT_MARK}) {
            if (std::filesystem::exists(player.File(pack + "/" + name))) found.emplace_back(name);
        }
        return found;
    }
    /// Leaves a board with two pieces placed, and answers it as saved.
    std::optional<std::string> SaveABoardInProgress() {
        // Leaving the puzzle through the popup is what gets the board written, so the document is
        // read only once the collection is back on screen. Callers must assert that the answer
        // holds a value; otherwise two missing boards would later compare as equal.
        support::StartPuzzle(player);
        support::PlaceAtHome(player, {0, 1});
        player->Back();
        player.TapText("YES");
        player.WaitFor("/Canvas - Collection");
        return Utility::ReadDocument(BOARD);
    }
    void WaitForPopupToGo() {
        player.WaitUntil("the popup to go", [] { return !Player::Has("General - Popup"); });
    }
};

// The three packs are queued at once, and the bar's count is used to stop at the moment when one
// pack hands over to the next.
TEST_F(PackDownload, TakesAQueueOfThreeInTurnAndPlayOpensTheLast) {
    support::PressShop(player);
    for (const char* id : {"woodland", "skies", "indigo"}) GetPack(id);
    EXPECT_TRUE(Player::Sees("Downloading... 1 of 3"));
    WaitToSee("Downloading... 2 of 3");
    // At the change to the second pack the first is already usable, and nothing of the third has
    // been requested: packs are transferred one after another, not side by side.
    EXPECT_TRUE(IsDownloaded("woodland") && !IsDownloaded("skies"));
    EXPECT_EQ(Asked("Indigo/images"), 0);
    WaitToSee("Downloading... 3 of 3");
    WaitToSee(COMPLETE);

    for (const char* id : {"woodland", "skies", "indigo"}) {
        EXPECT_TRUE(IsDownloaded(id) && !Pack(id)->IsDownloadinginProgress) << id;
        // Progress is a fraction from 0 to 1 during a transfer but 100 once the pack is there. The
        // other resting values tested below are -1 after a cancel and 0 for a queued pack whose
        // turn never came.
        EXPECT_EQ(Pack(id)->Progress, 100);
        EXPECT_THAT(*Stored("Profile.cloud"), testing::HasSubstr(id));
    }
    // The pictures lie in subfolders, so a file directly in the pack's folder would be an archive
    // that was not cleared away.
    EXPECT_THAT(platform::ListFiles(player.File("Woodland")), testing::IsEmpty());
    EXPECT_FALSE(Director().isPackDownloadRunning);

    player.Tap("Button - Play Download");
    EXPECT_FALSE(IsBarShown() || player->device.keptAwake);
    player.WaitFor("Panel - MyCollection");
    WaitToSee(platform::ToUpper(Pack("indigo")->SubCatDisplayName));
}

// The screen is read at the start of the game, and SetUp has already started one, so the new size
// needs a restart. The sum of 2 stands for one request for each of the two small archives.
TEST_F(PackDownload, FetchesTheSmallArchivesOnAPhone) {
    player.setup.screen = support::PHONE;
    Restart();
    support::DownloadPack(player, "woodland");
    EXPECT_EQ(Asked("Woodland/images.zip") + Asked("Woodland/thumb_c.zip"), 2);
}

TEST_F(PackDownload, LeavesTheStoresLastRowClearOfItsBar) {
    support::PressShop(player);
    GetPack("woodland");
    WaitToSee(COMPLETE);
    support::ScrollToEnd(player);
    float bottom = 0;
    // Y grows downwards here, so the largest max.y belongs to the lowest edge of the lowest tile,
    // and the bar's min.y is its upper edge.
    for (const ShopSubcategory* tile : support::Store().mainScrollGrid->GetAllInChildren<ShopSubcategory>())
        bottom = std::max(bottom, drive::RectOf(tile->Owner()).max.y);
    // The room that the rows leave below them when the bar is down.
    EXPECT_GE(drive::RectOf(player.WaitFor("Download Bar")).min.y - bottom, 64);
}

// The stall keeps the first pack under way for as long as the popup is open, so neither answer
// races against the end of the download.
TEST_F(PackDownload, GoesOnAfterNoAndEndsAfterYes) {
    host.Break(IMAGES, Fault::Stalled);
    GetPack("woodland");
    GetPack("skies");
    player.Tap("Button - Cancel Download");
    player.TapText("NO");
    WaitForPopupToGo();
    // The thumbnails make up a third of the progress and the pictures two thirds. With the
    // thumbnails whole and the pictures stalled half way, that is 1/3 + 0.5 * 2/3, or about 0.667.
    EXPECT_NEAR(Pack("woodland")->Progress, 0.5 * 2 / 3 + 1.0 / 3, 0.01);
    EXPECT_TRUE(Director().isPackDownloadRunning);

    player.Tap("Button - Cancel Download");
    player.TapText("YES");
    WaitForPopupToGo();
    // The host works again before the wait, so a transfer that had outlived the cancel would get
    // its chance to finish and be caught by the checks below.
    host.Mend();
    player->Wait(2);
    for (const char* id : {"woodland", "skies"}) {
        EXPECT_FALSE(IsDownloaded(id) || Pack(id)->IsDownloadinginProgress) << id;
        EXPECT_EQ(Pack(id)->Progress, -1);
    }
    // Stored answers an optional, which as a condition tells whether the file exists. The
    // thumbnails had come whole before the cancel, so their archive is the one that could have
    // stayed behind.
    EXPECT_FALSE(IsBarShown() || Director().isPackDownloadRunning || Stored("Woodland/temp1.zip"));
}

TEST_F(PackDownload, AsksOnceHoweverOftenCancelIsTapped) {
    support::OpenStore(player);
    host.Break(IMAGES, Fault::Stalled);
    GetPack("woodland");
    // The centre is taken once, before the popup opens. The later taps go to that point on the
    // screen whatever lies there by then, which a tap by name would not ensure.
    const Vec2 cancel = support::CentreOf(player.WaitFor("Button - Cancel Download"));
    for (int taps = 0; taps < 3; ++taps) player->Tap(cancel);
    // A single answer must be enough. Were there a second popup under the first, the wait for the
    // popup to go would not end.
    player.TapText("NO");
    WaitForPopupToGo();
    host.Mend();
    WaitToSee(COMPLETE);
    player.Tap("Button - Play Download");
    player.WaitFor("Panel - MyCollection");
}

TEST_F(PackDownload, OffersPlayAgainOnlyWhileThePackIsThere) {
    // An assertion that fails in here leaves only the lambda, not the test, which then goes on
    // with its failure recorded.
    const auto leaveStore = [&] {
        player->Back();
        player->Wait(1);
        ASSERT_FALSE(IsBarShown());
    };
    support::OpenStore(player);
    support::DownloadPack(player, "woodland");
    leaveStore();
    support::OpenStore(player);
    EXPECT_TRUE(Player::Has("Button - Play Download"));

    leaveStore();
    // The pictures go while the store is closed, so the store has to look at the pack's state when
    // it opens and cannot rely on having shown the button before.
    Utility::RemoveSubCatImagesAndThumbC("Woodland");
    support::OpenStore(player);
    EXPECT_FALSE(IsBarShown());
}

// The stall gives time to open the cancel popup during the transfer. The popup then stays open
// while the host mends and the unpacking starts, so the confirmation arrives in a later stage than
// the question.
TEST_F(PackDownload, CanBeCancelledWhileItIsUnpacked) {
    host.Break(IMAGES, Fault::Stalled);
    GetPack("woodland");
    player.Tap("Button - Cancel Download");
    host.Mend();
    WaitForUnpacking();
    // The handler is called directly, since the blocking view is up at this point.
    QLStoreKitHandler::Instance()->OKButtonPressed();
    player->Wait(2);
    EXPECT_FALSE(IsDownloaded("woodland") || IsBarShown());
    // A whole download afterwards shows that the cancelled unpacking left no state that holds up
    // the next one.
    support::DownloadPack(player, "skies");
}

TEST_F(PackDownload, RestartsFourEarlyFailuresThenOffersRetry) {
    host.Break("Woodland/", Fault::ServerError);
    GetPack("woodland");
    WaitToSee(FAILURE);
    // Five requests are the first attempt and four automatic restarts.
    EXPECT_EQ(Asked(IMAGES), 5);

    host.Mend();
    // Only two failures are planted this time, fewer than the four that the game restarts by
    // itself, so one press of Retry has to be enough.
    host.Break("Woodland/", Fault::ServerError, 2);
    player.Tap("Button - Retry Download");
    WaitToSee(COMPLETE);
    // A failure's display goes away about 25 seconds after it came. Waiting 30 shows that the
    // timer of the failure before the retry does not take down the bar of the success.
    player->Wait(30);
    EXPECT_TRUE(Player::Sees(COMPLETE) && IsDownloaded("woodland"));
}

TEST_F(PackDownload, GivesUpOnAStalledTransferAndThenOnTheQueue) {
    host.Break(IMAGES, Fault::Stalled);
    GetPack("woodland");
    GetPack("skies");
    WaitToSee(FAILURE);
    // A transfer that stalled after it had begun is not restarted by itself, unlike the early
    // failures that are tried five times.
    EXPECT_EQ(Asked(IMAGES), 1);
    // The two waits bracket the moment at which the failed download is given up: the bar still
    // stands after 24 seconds and is gone after 26. The queued second pack is dropped with it.
    player->Wait(24);
    EXPECT_TRUE(IsBarShown());
    player->Wait(2);
    EXPECT_FALSE(IsBarShown() || Pack("skies")->IsDownloadinginProgress);
    EXPECT_EQ(Pack("skies")->Progress, 0);
}

TEST_F(PackDownload, FailsWithoutAToken) {
    // Both steps are needed: the token is made invalid and the login that would bring a new one
    // fails. The archives must then not be requested at all.
    ExpireToken();
    host.Break("login", Fault::ServerError);
    GetPack("woodland");
    WaitToSee(FAILURE);
    EXPECT_EQ(Asked(IMAGES), 0);
    EXPECT_FALSE(Director().isPackDownloadRunning);
}

TEST_F(PackDownload, GoesOnUnseenDuringAPuzzle) {
    // Stalled, the first pack cannot finish before the puzzle is open, so its unpacking is sure to
    // fall into the puzzle.
    host.Break(IMAGES, Fault::Stalled);
    GetPack("woodland");
    GetPack("skies");
    support::StartPuzzle(player);
    host.Mend();
    // The second pack is held half way in turn, so it is still under way when the player comes
    // back to the menus.
    host.Break("Skies/images", Fault::Stalled);
    // The expectation stands inside the condition, so it is checked at each poll and not only at
    // the end of the wait.
    player.WaitUntil("the second pack", [] {
        EXPECT_FALSE(IsBarShown() || Player::Has("Blocking View"));
        // Neither the whole thumbnails nor half of the pictures gives more than a third. Passing
        // 0.5 needs both, which makes about 0.667.
        return Pack("skies")->Progress > 0.5f;
    });
    EXPECT_TRUE(IsDownloaded("woodland"));

    player->Back();
    player.TapText("YES");
    WaitToSee("Downloading... 2 of 2");
    player->Wait(0.1);
    // The values can be compared exactly because the stalled transfer no longer moves the
    // progress; the short wait before lets the returned bar take it over.
    EXPECT_EQ(FindObject("Download Progress")->Require<Slider>().Value(), Pack("skies")->Progress);
    host.Mend();
    WaitToSee(COMPLETE);
}

// An earlier copy is changed by hand and the host is given a different first picture, so that old,
// new and untouched files can be told apart afterwards.
TEST_F(PackDownload, ReplacesAnEarlierCopyOnlyWithAWholeOne) {
    support::DownloadPack(player, "woodland");
    // No picture of the archive has this name. That it survives the successful get shows that the
    // new pictures are laid over the old folder, which is not emptied first.
    platform::ReplaceFile(player.File("Woodland/images/9.jpg"), "kept");
    Files pictures = TrueEntries(IMAGES);
    const std::string second = *Stored("Woodland/images/1.jpg");
    pictures["images/0.jpg"] = platform::EncodeJpeg(platform::Bitmap(90, 60, {1, 2, 3, 255}));

    host.Reply(IMAGES, ZipOf(pictures));
    // The pictures' archive is whole, but the thumbnails come broken once. The pack counts as one
    // unit, so the good half must not be put in place by itself.
    host.Break(THUMBNAILS, Fault::Garbage, 1);
    GetPack("woodland");
    WaitToSee(FAILURE);
    EXPECT_NE(Stored("Woodland/images/0.jpg"), pictures["images/0.jpg"]);

    player.Tap("Button - Retry Download");
    WaitToSee(COMPLETE);
    EXPECT_EQ(Stored("Woodland/images/0.jpg"), pictures["images/0.jpg"]);
    EXPECT_TRUE(Stored("Woodland/images/1.jpg") == second && Stored("Woodland/images/9.jpg") == "kept");
}

// One bad archive, the archive of the pack that it stands in for, and how the get should end.
struct HostileArchive {
    const char* name;
    const char* path;
    std::string bytes;
    /// What the bar says at the end. Entries that the pack does not list are passed over unread, so an
    /// archive whose pictures are whole arrives with nothing more.
    const char* ending = FAILURE;
};

/// A PNG in place of a JPEG is read all the same; this one's pixels are whole but for the checksum of
/// their chunk.
std::string PngWithABadChecksum() {
    // The picture's colours vary with the position; x passes 255 and wraps to 0 in the cast.
    platform::Bitmap bitmap(300, 200);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.At(x, y) = {std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y), 255};
    }
    std::string png = platform::EncodePng(bitmap);
    // The four letters are the type field of the first data chunk. In a PNG the chunk's length
    // stands in the four bytes before it, highest byte first, and its data begins right after it.
    const std::size_t type = png.find("IDAT");
    // A char may be signed, so it goes through uint8_t first. Otherwise a byte such as 0xF0 would
    // widen to 0xFFFFFFF0 and spoil the other bytes of the length.
    const auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(std::uint8_t(png[at])); };
    const std::uint32_t length =
        byte(type - 4) << 24 | byte(type - 3) << 16 | byte(type - 2) << 8 | byte(type - 1);
    // Four bytes of type and the data lie between the type's position and the checksum. With the
    // type at 37 and a length of 100, the flipped bit is in byte 141, the first of the checksum.
    png[type + 4 + length] ^= 1;
    return png;
}

/// Its markers are whole, but the middle of its scan is a long run of one bits, each 0xFF with its stuffed
/// zero, in which no Huffman code ends.
std::string JpegWithGarbledScans(std::string jpeg) {
    // The run is 512 bytes, or 256 pairs. It must be even, since the replacement goes on in steps
    // of two.
    constexpr std::size_t GARBLED = 512;
    // The length is given because a string built from the literal alone would end at its zero
    // byte.
    const std::string ones("\xFF\0", 2);
    // It starts in the middle, away from the headers. With 10,000 bytes it overwrites 5,000 to
    // 5,511 and moves on a byte at a time while the byte before the run or the last one in it is
    // 0xFF: such a byte would lose its partner and read as a marker with whatever follows. The
    // picture has to be large enough that the run stays inside its scan.
    std::size_t at = jpeg.size() / 2;
    // Splitting no pair that begins with 0xFF.
    while (jpeg[at - 1] == '\xFF' || jpeg[at + GARBLED - 1] == '\xFF') ++at;
    // Each pair replaces as many bytes as it has, so the length of the picture does not change.
    for (std::size_t pair = 0; pair < GARBLED; pair += ones.size())
        jpeg.replace(at + pair, ones.size(), ones);
    return jpeg;
}

/// Whole and valid, but in as many scans as its reader will read and more.
std::string JpegInMoreScansThanEncodersWrite(int scans) {
    // A smooth picture serves here, since the number of scans and not the content is what matters.
    platform::Bitmap bitmap(320, 240);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) bitmap.At(x, y) = {std::uint8_t(x), std::uint8_t(y), 90, 255};
    }
    return support::JpegInScans(bitmap, scans);
}

/// One-byte files that the pack does not list.
std::string WithUnlistedFiles(Files files, int count) {
    // The map is a copy, so the caller's entries stay as they were. The names lie in a folder
    // below images and so clash with no picture of the pack.
    for (int i = 0; i < count; ++i) files[fmt::format("images/extra/{}", i)] = "x";
    return ZipOf(files);
}

/// Each is served in place of one of the two archives of a pack that is already there.
std::vector<HostileArchive> HostileArchives(const std::string& outside) {
    // The type has 64 bits, so products such as 400 * MEGABYTE, which is 419,430,400, are worked
    // out without a narrower type on the way.
    constexpr std::uint64_t MEGABYTE = 1 << 20;
    constexpr std::uint32_t A_KILOBYTE = 1024;
    const Files pictures = TrueEntries(IMAGES), thumbnails = TrueEntries(THUMBNAILS);
    // Takes the entries by value, so each case starts from the true ones and differs from them in
    // its own change alone.
    const auto changed = [](Files files, const std::function<void(Files&)>& change) {
        change(files);
        return ZipOf(files);
    };
    // Together these entries unpack to 4,000 MB, though none is larger than 20. Without a declared
    // size the archive states the true one; with it, each entry claims less than it holds.
    const auto manyZeros = [](std::optional<std::uint32_t> declared) {
        std::vector<ZipPart> parts;
        for (int i = 0; i < 200; ++i)
            parts.push_back(
                {.name = fmt::format("images/{}.jpg", i), .zeros = 20 * MEGABYTE, .declaredSize = declared});
        return DeflatedZipOf(parts);
    };
    // The entries are kept in a list here because the map could not hold one name twice.
    std::vector<ZipPart> twice;
    for (const auto& [name, bytes] : pictures) twice.push_back({.name = name, .bytes = bytes});
    // Both copies must be taken before the duplicate entry is added to the list below, or they
    // would be refused for that instead of being tested for their own peculiarity.
    std::vector<ZipPart> withLink = twice, withLargeOnes = twice;
    // The link points to the parent folder and the next entry goes through it. If the link were
    // made and followed, the file would land outside the folder of the unpacking.
    withLink.push_back({.name = "link", .bytes = "..", .isLink = true});
    withLink.push_back({.name = "link/escaped", .bytes = "x"});
    for (int i = 0; i < 40; ++i)
        withLargeOnes.push_back({.name = fmt::format("images/large/{}.jpg", i), .zeros = 20 * MEGABYTE});
    // Repeats the third entry, so the pictures' archive must have at least three.
    twice.push_back(twice[2]);
    const std::string whole = ZipOf(pictures);
    std::string flipped = whole;
    // One bit changes a quarter of the way in, while the length and the directory at the archive's
    // end stay as they were.
    flipped[whole.size() / 4] ^= 1;

    return {
        {"OneEntryOf400MBOfZeros", IMAGES,
         DeflatedZipOf({{.name = "images/0.jpg", .zeros = 400 * MEGABYTE}})},
        {"OneEntryOf400MBThatClaimsAKilobyte", IMAGES,
         DeflatedZipOf({{.name = "images/0.jpg", .zeros = 400 * MEGABYTE, .declaredSize = A_KILOBYTE}})},
        {"TwoHundredEntriesOf20MB", IMAGES, manyZeros(std::nullopt)},
        {"TwoHundredEntriesOf20MBThatClaimAKilobyte", IMAGES, manyZeros(A_KILOBYTE)},
        {"FortyUnlistedEntriesOf20MB", IMAGES, DeflatedZipOf(withLargeOnes), COMPLETE},
        {"TwentyThousandUnlistedBytes", IMAGES, WithUnlistedFiles(pictures, 20'000)},
        {"AHundredThousandUnlistedBytes", THUMBNAILS, WithUnlistedFiles(thumbnails, 100'000)},
        {"APictureMissing", IMAGES, changed(pictures, [](Files& files) { files.erase("images/3.jpg"); })},
        {"NoThumbnails", THUMBNAILS, ZipOf({{"something/else", "x"}})},
        {"TwoEntriesOfOneName", IMAGES, DeflatedZipOf(twice)},
        {"AThumbnailAmongThePictures", IMAGES,
         changed(pictures, [&](Files& files) { files["thumb_c/1.jpg"] = thumbnails.at("thumb_c/1.jpg"); })},
        {"ThirteenBytesOfText", IMAGES,
         changed(pictures, [](Files& files) { files["images/4.jpg"] = "Hello, world!"; })},
        {"AJpegCutShort", IMAGES,
         changed(pictures, [](Files& files) { files["images/4.jpg"].resize(100'000); })},
        {"AJpegWithGarbledScans", IMAGES,
         changed(pictures,
                 [](Files& files) { files["images/2.jpg"] = JpegWithGarbledScans(files["images/2.jpg"]); })},
        {"APngWithABadChecksum", IMAGES,
         changed(pictures, [](Files& files) { files["images/1.jpg"] = PngWithABadChecksum(); })},
        {"TwoJpegsInMoreScansThanEncodersWrite", IMAGES,
         changed(pictures,
                 [](Files& files) {
                     // One picture is a single scan over the limit and the other has as many as
                     // the helper writes, so both the edge and the extreme are covered.
                     files["images/2.jpg"] = JpegInMoreScansThanEncodersWrite(platform::MAX_JPEG_SCANS + 1);
                     files["images/5.jpg"] = JpegInMoreScansThanEncodersWrite(support::MOST_SCANS);
                 })},
        {"AThumbnailWithGarbledScans", THUMBNAILS,
         changed(
             thumbnails,
             [](Files& files) { files["thumb_c/5.jpg"] = JpegWithGarbledScans(files["thumb_c/5.jpg"]); })},
        {"AnEmptyThumbnail", THUMBNAILS,
         changed(thumbnails, [](Files& files) { files["thumb_c/1.jpg"] = ""; })},
        {"ClimbingOut", THUMBNAILS,
         changed(thumbnails, [](Files& files) { files["thumb_c/../../../escaped"] = "x"; })},
        {"AnAbsoluteName", IMAGES,
         changed(pictures, [&](Files& files) { files[outside + "/escaped"] = "x"; })},
        {"AnUnlistedLink", IMAGES, DeflatedZipOf(withLink), COMPLETE},
        {"AWrongChecksum", IMAGES, flipped},
        {"CutShort", IMAGES, whole.substr(0, whole.size() / 2)},
        {"Empty", THUMBNAILS, ""},
    };
}

/// What a folder holds, below it.
struct Footprint {
    int files = 0;
    std::uint64_t bytes = 0;
};

// This walk throws if something vanishes under it, so it is meant for a folder at rest. Only
// regular files count: an empty folder left behind shows in neither number, which is why the tests
// look for leftovers separately.
Footprint FootprintOf(const std::string& folder) {
    Footprint footprint;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        ++footprint.files;
        footprint.bytes += entry.file_size();
    }
    return footprint;
}

// Proves the two damaged pictures before archives are built on them: the quick check of header and
// ending lets them through, and only a full decoding finds the damage. If the quick check caught
// them, the archive cases would no longer reach the decoder.
TEST(HostileArchiveParts, AreWhatTheyClaim) {
    const Files pictures = TrueEntries(IMAGES);
    for (const std::string& damaged :
         {PngWithABadChecksum(), JpegWithGarbledScans(pictures.at("images/2.jpg"))}) {
        EXPECT_NO_THROW(platform::CheckPicture(damaged)) << "its header and ending are whole";
        EXPECT_THROW(platform::DecodePictureOrThrow(damaged), std::runtime_error);
    }
}

// Serves each bad archive over a pack that is already there, and after each one compares pictures,
// saved game, leftovers and disk use with the state before the first.
TEST_F(PackDownload, RefusesHostileArchivesAndKeepsTheEarlierCopy) {
    const auto board = SaveABoardInProgress();
    const auto progress = Utility::ReadDocument("puzzleStates");
    ASSERT_TRUE(board && progress);

    support::DownloadPack(player, "woodland");
    const Files before = PackFiles("Woodland");
    // Measured after the first download, so the files of the pack are part of the baseline and no
    // round may add to it.
    const Footprint data = FootprintOf(player.setup.dataFolder);
    const support::TempFolder outside;
    int reported = player.Count("analytics", DIAGNOSTICS);
    for (const HostileArchive& archive : HostileArchives(outside.Path())) {
        SCOPED_TRACE(archive.name);
        host.Mend();
        host.Reply(archive.path, archive.bytes);
        GetPack("woodland");
        // Waits for either ending, so the wrong one fails the expectation below at once instead of
        // running out the patience.
        player.WaitUntil(
            "the end", [] { return Player::Sees(FAILURE) || Player::Sees(COMPLETE); }, PATIENCE_SECONDS);

        // This compares the pointers and not the text, so an ending in the table has to be one of
        // the constants themselves.
        const bool refused = archive.ending == FAILURE;
        EXPECT_TRUE(Player::Sees(archive.ending));
        EXPECT_EQ(Player::Has("Button - Retry Download"), refused);
        EXPECT_FALSE(Player::Has("Blocking View"));
        // A refusal must add exactly one report and a success none, so the expected count is
        // carried from round to round.
        if (refused) ++reported;
        EXPECT_EQ(player.Count("analytics", DIAGNOSTICS), reported);
        // This holds for the archives that succeed as well, since their listed pictures are the
        // true ones and replace the old by the same bytes.
        EXPECT_EQ(PackFiles("Woodland"), before);
        EXPECT_THAT(Leftovers("Woodland"), testing::IsEmpty());
        const Footprint now = FootprintOf(player.setup.dataFolder);
        EXPECT_EQ(now.files, data.files);
        // The number of files must match exactly, while their total may differ by 65,536 bytes.
        // That is far below the 20 MB of a single large entry, so one that stayed on the disk
        // would show.
        EXPECT_NEAR(static_cast<double>(now.bytes), static_cast<double>(data.bytes), 64 << 10);
        EXPECT_EQ(Utility::ReadDocument(BOARD), board);
        EXPECT_EQ(Utility::ReadDocument("puzzleStates"), progress);
        // The search starts one level above the data folder, so it also finds an entry that
        // climbed out of it.
        EXPECT_THAT(FilesNamed("escaped", std::filesystem::path(player.setup.dataFolder).parent_path()),
                    testing::IsEmpty());
        EXPECT_FALSE(platform::IsFile(outside / "escaped"));
        // Outlasts the display of a failure, so that the next round cannot take the old text for
        // its own ending.
        player->Wait(26);
    }
}

// The same archives, but with no earlier copy: a refusal must leave the disk as it was, and a
// success may add the files of the pack and no others.
TEST_F(PackDownload, TheIssuesOfAFirstGetByTouchEndInThePackAloneOrInAFailure) {
    const auto board = SaveABoardInProgress();
    ASSERT_TRUE(board);
    Restart();
    support::OpenStore(player);
    // Its picture on the store's tile has come and been kept.
    support::TileOf(player, "woodland");
    player->Wait(2);
    // Measured once, after the store has fetched its own picture, so that the tile's file is not
    // counted against the pack.
    const Footprint data = FootprintOf(player.setup.dataFolder);
    // A get also writes the recommendations, once.
    const int recommendations = platform::IsFile(player.File("RecommendedPacks")) ? 0 : 1;
    const int packFiles = static_cast<int>(TrueEntries(IMAGES).size() + TrueEntries(THUMBNAILS).size());
    // The archives with which the fault was found, each served at a player's first get of the pack.
    const std::string ISSUES[] = {"FortyUnlistedEntriesOf20MB",    "TwentyThousandUnlistedBytes",
                                  "AHundredThousandUnlistedBytes", "AJpegWithGarbledScans",
                                  "APngWithABadChecksum",          "TwoJpegsInMoreScansThanEncodersWrite"};
    const support::TempFolder outside;
    for (const HostileArchive& archive : HostileArchives(outside.Path())) {
        // A string and not the bare pointer, so that the names are compared by their text.
        const std::string name = archive.name;
        if (!std::ranges::count(ISSUES, name)) continue;
        SCOPED_TRACE(name);
        host.Mend();
        host.Reply(archive.path, archive.bytes);
        support::UseTileButton(player, support::TileOf(player, "woodland"), "Download");
        player.WaitUntil(
            "the end", [] { return Player::Sees(FAILURE) || Player::Sees(COMPLETE); }, PATIENCE_SECONDS);

        const bool refused = archive.ending == FAILURE;
        EXPECT_TRUE(Player::Sees(archive.ending));
        EXPECT_EQ(IsDownloaded("woodland"), !refused);
        const Footprint now = FootprintOf(player.setup.dataFolder);
        // The baseline is never measured again, so the recommendations, written at the first get
        // and then kept, count in each round. The files of the pack count only in a round that
        // succeeds.
        EXPECT_EQ(now.files, data.files + recommendations + (refused ? 0 : packFiles));
        // The allowance is 8,388,608 bytes, less than one unlisted entry of 20 MB.
        EXPECT_LT(now.bytes, data.bytes + (8 << 20));
        EXPECT_THAT(Leftovers("Woodland"), testing::IsEmpty());
        EXPECT_EQ(Utility::ReadDocument(BOARD), board);
        if (refused) {
            player->Wait(26);
        } else {
            // The pack is deleted after a success, so that the tile offers Download again and the
            // next round is a first get too. After a refusal it is enough to wait until the
            // failure's display has gone.
            support::UseTileButton(player, support::TileOf(player, "woodland"), "Delete");
        }
    }
}

TEST_F(PackDownload, KilledHalfWayDoesNotCountAsDownloaded) {
    // Large enough to take a while to unpack, even paced, and incompressible, so that its archive is large.
    std::string large(8 << 20, '\0');
    std::uint32_t noise = 1;
    // The product wraps at 32 bits, as unsigned numbers may, and the highest byte is used. From 1
    // the first value is 1,015,568,748, whose highest byte is 60.
    for (char& byte : large) byte = static_cast<char>((noise = noise * 1664525 + 1013904223) >> 24);
    // Served with status 200 and only once, so the download after the restart gets the true
    // thumbnails again.
    host.Reply(THUMBNAILS, ZipOf({{"thumb_c/0.jpg", large}, {"thumb_c/1.jpg", large}}), 200, 1);
    GetPack("woodland");
    WaitForUnpacking();
    player->Wait(0.2);
    // No frame runs meanwhile, so the game cannot have taken in what the thread unpacked.
    platform::AwaitResult([&] { return platform::IsFolder(player.File("Woodland/unpacking/thumb_c")); },
                          [] { return "Unpacking the thumbnails"; });
    // Makes sure that the restart has something to clear away; without this the checks after it
    // could pass with nothing to show.
    ASSERT_THAT(Leftovers("Woodland"), testing::Not(testing::IsEmpty()));
    Restart();
    EXPECT_FALSE(IsDownloaded("woodland"));
    EXPECT_THAT(Leftovers("Woodland"), testing::IsEmpty());

    support::DownloadPack(player, "woodland");
    EXPECT_TRUE(IsDownloaded("woodland"));
    EXPECT_EQ(Stored("Woodland/thumb_c/0.jpg"), TrueEntries(THUMBNAILS).at("thumb_c/0.jpg"));
}

// The stall keeps the progress at a value that can be compared exactly. The short wait before
// reading it lets the last bytes be counted.
TEST_F(PackDownload, AHangingTransferHoldsTheBarStillAndEndsWithTheGame) {
    host.Break(IMAGES, Fault::Stalled);
    GetPack("woodland");
    player.WaitUntil("half of the pictures", [] { return Pack("woodland")->Progress > 0.3f; });
    player->Wait(0.2);
    const float progress = Pack("woodland")->Progress;

    player->Wait(0.5);
    EXPECT_EQ(Pack("woodland")->Progress, progress);
    EXPECT_TRUE(Pack("woodland")->IsDownloadinginProgress);

    Restart();
    // The archive that had come whole may stay for a later attempt, while the broken one and the
    // marks of the attempt may not. The loop would accept an empty folder too.
    for (const auto& entry : std::filesystem::directory_iterator(player.File("Woodland"))) {
        EXPECT_EQ(entry.path().filename(), "temp1.zip") << "only the thumbnails had come whole";
    }
    EXPECT_FALSE(IsDownloaded("woodland"));
}

TEST_F(PackDownload, OnAFullDiskAsksForRoom) {
    // The first round runs out of space during the transfer and the second meets an exceeded quota
    // during the unpacking, so both stages and both error codes lead to the same popup.
    for (const auto& [error, whileUnpacking] : {std::pair(ENOSPC, false), std::pair(EDQUOT, true)}) {
        // The count of requests starts anew in each round, as each expects exactly one.
        host.ForgetRequests();
        GetPack("woodland");
        if (whileUnpacking) WaitForUnpacking();
        // Writing fails only until the failure is shown. The popup that explains it is looked for
        // with the disk working again.
        support::WhileFailing(support::WRITING, error, [&] { WaitToSee(FAILURE); });
        WaitToSee(QLConstants::DISK_FULL_ERROR);
        EXPECT_EQ(Asked(IMAGES), 1);
        player.TapText("OK");
        WaitForPopupToGo();
        // Closing the popup must leave the failure display standing, so the player can still
        // retry.
        EXPECT_TRUE(Player::Sees(FAILURE) && !IsDownloaded("woodland"));
        player->Wait(26);
    }
}

TEST_F(PackDownload, AnUnpackingWhoseThreadCannotStartFailsAndKeepsTheEarlierCopy) {
    const auto board = SaveABoardInProgress();
    const auto progress = Utility::ReadDocument("puzzleStates");
    support::DownloadPack(player, "woodland");
    const Files before = PackFiles("Woodland");
    const int reported = player.Count("analytics", DIAGNOSTICS);
    GetPack("woodland");
    WaitForUnpacking();
    {
        // From the frame before the unpacking begins until its end.
        const support::ThreadsCannotStart threadsCannotStart;
        // The block ends with the unpacking, and threads can start again from there on; the retry
        // below needs them.
        player.WaitUntil("the unpacking's end", [] { return !Player::Has("Blocking View"); });
    }

    // This is the system's text for EAGAIN, the error with which a thread fails to start for want
    // of resources.
    EXPECT_TRUE(player.Logged("Resource temporarily unavailable"));
    EXPECT_TRUE(Player::Sees(FAILURE) && Player::Has("Button - Retry Download"));
    // The unpacking that never got its thread must not stay registered as under way, or the retry
    // would have an unfinished one before it.
    EXPECT_FALSE(Player::Has("Button - Cancel Download") || platform::ZipUnpacking::AnyUnderWay());
    EXPECT_EQ(player.Count("analytics", DIAGNOSTICS), reported + 1);
    EXPECT_THAT(Leftovers("Woodland"), testing::IsEmpty());
    EXPECT_EQ(PackFiles("Woodland"), before);
    EXPECT_EQ(Utility::ReadDocument(BOARD), board);
    EXPECT_EQ(Utility::ReadDocument("puzzleStates"), progress);

    player.Tap("Button - Retry Download");
    WaitToSee(COMPLETE);
    EXPECT_EQ(PackFiles("Woodland"), before);
}

/// The game on its menus, with the pack's folder on a disk of 128 MiB of its own.
class PackOnASmallDisk : public testing::Test {
protected:
    // Without permission to mount, the test is skipped; with it, a mount that fails is an error.
    // The disk is mounted before the game reaches its menus, so whatever the game writes to the
    // folder goes there.
    void SetUp() override {
        if (!hasMounts) GTEST_SKIP() << "The system lets this test mount no small disk";
        isMounted = support::MountSmallDisk(folder, 128);
        ASSERT_TRUE(isMounted);
        support::ReachMenus(player, 120);
    }

    // TearDown also runs after a skip or a failed SetUp, so it must first ask whether there is a
    // disk. The game ends before the disk is unmounted, because files open on it would keep it
    // busy.
    void TearDown() override {
        if (!isMounted) return;
        player.Kill();
        support::UnmountSmallDisk(folder);
    }

    /// First, before the host and the game start threads, as mounts of their own ask.
    const bool hasMounts = support::HasMountsOfItsOwn();
    // Members are built in the order in which they stand here: the player needs the host's
    // settings, and the folder's path needs the player.
    support::LocalHost host;
    Player player{{.settings = host.Settings()}};
    const std::string folder = player.File("Woodland");
    bool isMounted = false;
};

TEST_F(PackOnASmallDisk, IsRefusedBeforeItFillsTheDisk) {
    // The earlier copy takes its room first and must still count as downloaded after the refusal.
    support::DownloadPack(player, "woodland");

    std::vector<ZipPart> parts;
    for (const auto& [name, bytes] : TrueEntries(IMAGES)) parts.push_back({.name = name, .bytes = bytes});
    // Three of its pictures grow to 100 MB each.
    for (int i = 0; i < 3; ++i) parts[i] = {.name = parts[i].name, .zeros = 100 << 20};
    // The three pictures unpack to 314,572,800 bytes, more than twice the 134,217,728 of the whole
    // disk, while zeros deflate to so little that the archive itself fits easily.
    host.Reply(IMAGES, DeflatedZipOf(parts));
    const std::uint64_t spare = platform::FreeSpace(folder);
    std::uint64_t least = spare;
    // Takes away the events so far, so that those read at the end belong to this get alone.
    player->TakeEvents();
    GetPack("woodland");
    player.WaitUntil("the popup", [&] {
        // The free space is sampled at each poll, since it would be back to normal by the end even
        // if the disk had been nearly full in between.
        least = std::min(least, platform::FreeSpace(folder));
        return Player::Sees(QLConstants::DISK_FULL_ERROR);
    });

    EXPECT_TRUE(Player::Sees(FAILURE));
    // The least free space seen stays above half of what there was, so the refusal came before the
    // large pictures were written out.
    EXPECT_GT(least, spare / 2);
    const auto saysSo = [](const platform::JournalEntry& event) {
        return event.name == DIAGNOSTICS && std::ranges::any_of(event.details, [](const auto& detail) {
                   return detail.second.find("the disk has") != std::string::npos;
               });
    };
    EXPECT_TRUE(std::ranges::any_of(player->TakeEvents(), saysSo));
    EXPECT_THAT(platform::ListFiles(folder), testing::IsEmpty());
    EXPECT_TRUE(IsDownloaded("woodland"));
}

TEST_F(PackOnASmallDisk, WhoseArchiveIsLargerThanTheRoomIsRefusedBeforeItsFirstByte) {
    const std::uint64_t room = platform::FreeSpace(folder);
    // The body is 33,554,432 bytes larger than the free room. It is no archive at all, which does
    // not matter when its size alone decides.
    host.Reply(IMAGES, std::string(room + (32 << 20), 'x'));
    std::uint64_t least = room;
    GetPack("woodland");
    player.WaitUntil("the popup", [&] {
        least = std::min(least, platform::FreeSpace(folder));
        return Player::Sees(QLConstants::DISK_FULL_ERROR);
    });

    EXPECT_TRUE(player.Logged("left free after it"));
    EXPECT_TRUE(Player::Sees(FAILURE));
    EXPECT_EQ(host.Requests(IMAGES).size(), 1U) << "a refusal is not tried again unasked";
    EXPECT_GT(least, PACK_SPARE_BYTES);
    EXPECT_THAT(platform::ListFiles(folder), testing::IsEmpty());
    EXPECT_EQ(platform::FreeSpace(folder), room);
}

/// Names the folder of a game that a kill ends, in a process of its own: the test run again.
constexpr const char* KILLED_GAME_VARIABLE = "QUILLORY_KILLED_GAME";

/// Every file below the folder, by path in it, with its size; none for a missing folder.
std::map<std::string, std::uintmax_t> FilesBelow(const std::string& folder) {
    // A missing folder sets the error and gives the end iterator, hence an empty map. The paths
    // are relative, so data/Woodland/images/0.jpg becomes images/0.jpg when the walk begins at
    // data/Woodland.
    std::map<std::string, std::uintmax_t> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file()) files[entry->path().lexically_relative(folder)] = entry->file_size();
    }
    return files;
}

// The file's name alone decides whether it is a draft; the folders above it play no part.
std::vector<std::string> DraftsBelow(const std::string& folder) {
    std::vector<std::string> drafts;
    for (const auto& [path, size] : FilesBelow(folder)) {
        if (platform::Replacement::IsDraft(std::filesystem::path(path).filename().native()))
            drafts.push_back(path);
    }
    return drafts;
}

/// Gets the pack and dies, as a kill -9 has it, once half of its pictures have come. The host that holds the
/// rest back is in another process, and so cannot tell the game's pacing that it does.
[[noreturn]] void PlayUntilKilledDuringTheTransfer(const std::string& folder) {
    // The settings come from the file that the parent wrote, because they tell where its host
    // listens and this process has no host of its own.
    Player player({.settings = platform::ReadSettingsFile(folder + "/settings"),
                   .dataFolder = folder + "/data",
                   .resultsAtOnce = true});
    support::ReachMenus(player, 120);
    GetPack("woodland");
    player.WaitUntil("half of the pictures", [] { return Pack("woodland")->Progress > 0.3f; });
    // SIGKILL cannot be caught, so no destructor runs and nothing is tidied up. The abort is there
    // because the function promises not to return.
    raise(SIGKILL);
    std::abort();
}

/// Answers whether the game was killed.
bool RunGameUntilKilled(const std::string& folder) {
    // The child gets the name of the running test as its filter, so it enters the same test, whose
    // first line finds the variable and plays the game instead.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The strings are held in variables because the argument array points into them until the
    // spawn is done. The program env sets the two variables for the child alone and then becomes
    // the test program in the same process, so the id waited for below is the game's own.
    std::string program = "env", self = std::filesystem::read_symlink("/proc/self/exe"),
                scratch = "TMPDIR=" + folder, role = KILLED_GAME_VARIABLE + ("=" + folder),
                filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    char* arguments[] = {program.data(), scratch.data(), role.data(), self.data(), filter.data(), nullptr};
    pid_t game = 0;
    int status = 0;
    if (posix_spawnp(&game, "env", nullptr, nullptr, arguments, environ) != 0) return false;
    // Only a death by SIGKILL counts. A game that fails its wait and exits, or that crashes with
    // another signal, answers false.
    return waitpid(game, &status, 0) == game && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// Plays the game to its menus in the test's folder, with the host's settings written where the game that is
/// killed reads them, and answers the files of the pack's folder.
std::map<std::string, std::uintmax_t> PrepareAKilledDownload(const support::LocalHost& host,
                                                             const support::TempFolder& folder) {
    {
        // The block ends this game before its files are listed and before another game uses the
        // same folder.
        Player player({.settings = host.Settings(), .dataFolder = folder / "data"});
        support::ReachMenus(player, 120);
    }
    std::string settings;
    // One line for each setting, name=value, as ReadSettingsFile takes them in the child.
    for (const auto& [name, value] : host.Settings()) settings += fmt::format("{}={}\n", name, value);
    platform::ReplaceFile(folder / "settings", settings);
    return FilesBelow(folder / "data/Woodland");
}

TEST(PackKilledDuringItsTransfer, LeavesNoDraftAndItsFolderAsBeforeAtTheNextLaunch) {
    // This must come first: in the child it never returns, so no second host or folder is set up
    // there.
    if (const char* folder = std::getenv(KILLED_GAME_VARIABLE)) PlayUntilKilledDuringTheTransfer(folder);
    support::LocalHost host;
    const support::TempFolder folder;
    const std::string data = folder / "data", pack = data + "/Woodland";
    const auto before = PrepareAKilledDownload(host, folder);
    // Stalled only after the first game has reached its menus, so the fault meets the child's
    // download alone.
    host.Break(IMAGES, Fault::Stalled);

    ASSERT_TRUE(RunGameUntilKilled(folder.Path()));
    // Checks the premise. Without a draft on the disk at the kill, finding none after the next
    // launch would prove nothing.
    ASSERT_THAT(DraftsBelow(pack), testing::Not(testing::IsEmpty())) << "the kill came during the transfer";
    host.Mend();
    Player player({.settings = host.Settings(), .dataFolder = data});
    support::ReachMenus(player, 120);
    EXPECT_THAT(DraftsBelow(data), testing::IsEmpty());
    // Both paths and sizes must match, so nothing of the half download stays, under whatever name.
    EXPECT_EQ(FilesBelow(pack), before);
    EXPECT_FALSE(IsDownloaded("woodland"));
}

/// Another program's files in a data folder that the player chose, named as the game names its own.
const Files THEIRS = {
    {"Downloads/temp.zip", "an archive"},
    {"Downloads/temp1.zip", "another"},
    {"Downloads/unpacking/notes.txt", "notes"},
    {"Music/temp1.zip", "songs"},
    {"Music/song.txt", "la"},
    {"Music/thumb_s/.1.jpg.0.draft", "a cover"},
    {"Music/.temp.zip.0.draft", "half of it"},
    {".bashrc.0.draft", "export A=1"},
    {".settings.0.draft", "theirs"},
    {"Projects/.report.3.draft", "report"},
    {"Projects/x/.notes.txt.0.draft", "notes"},
    {"Projects/x/y/.deeper.0.draft", "deeper"},
    {"Shop/.notes.txt.0.draft", "not a picture"},
};

/// What a killed game leaves that the next launch removes: a draft of a document and of a store thumbnail,
/// and the attempt at a pack that the catalogue no longer names.
const std::vector<std::string> ABANDONED = {
    ".puzzleStates.0.draft",
    ".metaServer.lzma.0.draft",
    "Woodland/thumb_s/.0.jpg.0.draft",
    std::string("Gone/") + PACK_ATTEMPT_MARK,
    "Gone/temp.zip",
    "Gone/.temp1.zip.0.draft",
    "Gone/unpacking/images/0.jpg",
};

TEST(PackKilledDuringItsTransfer, LeavesEveryFileThatIsNotTheGamesAsItWas) {
    if (const char* folder = std::getenv(KILLED_GAME_VARIABLE)) PlayUntilKilledDuringTheTransfer(folder);
    support::LocalHost host;
    const support::TempFolder folder;
    const std::string data = folder / "data", pack = data + "/Woodland";
    // These files are there before the first launch, so all three runs of the game, the killed one
    // among them, must leave them alone.
    for (const auto& [path, bytes] : THEIRS) platform::ReplaceFile(data + "/" + path, bytes);
    // This lies in the folder of the abandoned attempt but has none of an attempt's names, so
    // clearing the attempt must spare it.
    platform::ReplaceFile(data + "/Gone/cover.jpg", "kept");
    const auto before = PrepareAKilledDownload(host, folder);
    host.Break(IMAGES, Fault::Stalled);

    ASSERT_TRUE(RunGameUntilKilled(folder.Path()));
    ASSERT_THAT(DraftsBelow(pack), testing::Not(testing::IsEmpty())) << "the kill came during the transfer";
    // The next launch knows the pack's folder by the attempt's mark alone, as after a catalogue without it.
    platform::RemoveFile(data + "/metadata.txt");
    // Written after the kill, so that the last launch is the one that has to remove them and
    // neither earlier run can have done so.
    for (const std::string& path : ABANDONED) platform::ReplaceFile(data + "/" + path, "left");
    host.Mend();
    Player player({.settings = host.Settings(), .dataFolder = data});
    support::ReachMenus(player, 120);

    for (const auto& [path, bytes] : THEIRS) EXPECT_EQ(platform::ReadFile(data + "/" + path), bytes) << path;
    for (const std::string& path : ABANDONED) EXPECT_FALSE(platform::IsFile(data + "/" + path)) << path;
    // The folder of the unpacking has to go as well, not only the picture in it.
    EXPECT_FALSE(platform::IsFolder(data + "/Gone/unpacking"));
    EXPECT_TRUE(platform::IsFile(data + "/Gone/cover.jpg"));
    EXPECT_EQ(FilesBelow(pack), before);
    EXPECT_FALSE(IsDownloaded("woodland"));
}

TEST_F(PackDownload, AnArchiveLargerThanAPackMayBeIsRefusedOnceAndLeavesTheEarlierCopy) {
    support::DownloadPack(player, "woodland");
    const Files before = PackFiles("Woodland");
    // The first download has asked for this archive already; without this the count below would
    // include that request.
    host.ForgetRequests();
    host.Break(IMAGES, Fault::Oversized);
    GetPack("woodland");
    WaitToSee(FAILURE);

    EXPECT_TRUE(player.Logged("larger than"));
    EXPECT_EQ(Asked(IMAGES), 1) << "a refusal is not tried again unasked";
    // The refusal is about the size of the archive and not the room on the disk, so the popup that
    // asks for room must not appear.
    EXPECT_FALSE(Player::Sees(QLConstants::DISK_FULL_ERROR));
    EXPECT_THAT(Leftovers("Woodland"), testing::IsEmpty());
    EXPECT_THAT(DraftsBelow(player.File("Woodland")), testing::IsEmpty());
    EXPECT_EQ(PackFiles("Woodland"), before);
}

// One of the two archives, as a parameter for the tests below.
struct ArchiveRequest {
    const char *name, *path;
};

using ArchiveFaults = OverFaults<ArchiveRequest>;

TEST_P(ArchiveFaults, EndInTheFailureDisplayAndRetryMendsThem) {
    // Starts the game itself and then breaks one archive with one fault. The ending must be the
    // same whichever archive and fault it is, and a retry after the host mends must bring the
    // whole pack.
    Start();
    host.Break(request.path, fault);
    GetPack("woodland");
    WaitToSee(FAILURE);
    EXPECT_FALSE(IsDownloaded("woodland") || Director().isPackDownloadRunning);

    host.Mend();
    player.Tap("Button - Retry Download");
    WaitToSee(COMPLETE);
    EXPECT_TRUE(IsDownloaded("woodland"));
}

// Combine pairs each of the two archives with each fault in FAULTS, so a fault added there gives
// two more tests here.
INSTANTIATE_TEST_SUITE_P(Each, ArchiveFaults,
                         testing::Combine(testing::Values(ArchiveRequest{"Images", IMAGES},
                                                          ArchiveRequest{"Thumbnails", THUMBNAILS}),
                                          testing::ValuesIn(FAULTS)),
                         ArchiveFaults::Name);

}  // namespace
}  // namespace quillory
