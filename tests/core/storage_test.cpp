/*
 * Checks that saved boards, cached texts and pack folders survive failed writes, killed saves and
 * bad names. Tests write through the utility functions or plant files directly, then read back,
 * often after a relaunch so that nothing is answered from memory. The disk helpers make a chosen
 * step of a save fail or kill the game there. Names that would lead out of the data folder must be
 * refused before anything is touched.
 */
#include <sys/statvfs.h>

#include <cerrno>

#include "core/device_test.h"
#include "core/model/pack.h"
#include "core/utility.h"
#include "core/utility/legacy.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "services/device_storage_info.h"
#include "support/failing_disk.h"

namespace quillory {
namespace {

using namespace Utility;
using namespace support;
using Storage = DeviceTest;

/// Long enough for its writing to fail.
std::string NewText() {
    std::string text(FAILING_WRITE_BYTES, 'n');
    return text;
}

TEST_F(Storage, AnEmptyOrCutShortSaveLeavesTheOldBoard) {
    SaveCurrentPuzzleLocally("Nature_3_42_rt", "old");

    // An empty board is ignored without an error, whereas a write that fails is thrown to the
    // caller; both leave "old" in place.
    SaveCurrentPuzzleLocally("Nature_3_42_rt", "");
    const auto save = [] { SaveCurrentPuzzleLocally("Nature_3_42_rt", NewText()); };
    EXPECT_THROW(WhileFailing(WRITING, ENOSPC, save), platform::FileError);

    EXPECT_EQ(LoadCurrentPuzzleLocally("Nature_3_42_rt"), "old");
    // A board that was never saved is told apart from an empty one.
    EXPECT_EQ(LoadCurrentPuzzleLocally("Nature_4_42_rt"), std::nullopt);
}

TEST_F(Storage, ACacheIsTrustedOnlyWithItsHash) {
    SaveMetaDataLocally("catalogue");
    SaveConfigurationsLocally("settings");
    Relaunch();
    EXPECT_EQ(GetLocalMetaData(), "catalogue");
    EXPECT_EQ(GetLocalConfigurations(), "settings");

    // One cache now has a text that does not match its hash, the other a good text with no hash.
    // Both must read as absent.
    WriteDocument("metadata.txt", "edited");
    platform::Prefs().DeleteKey("ConfigSHA-1Hash");
    EXPECT_EQ(GetLocalMetaData(), std::nullopt);
    EXPECT_EQ(GetLocalConfigurations(), std::nullopt);

    SaveMetaDataLocally("catalogue");
    SaveMetaDataLocally("");
    EXPECT_EQ(GetLocalMetaData(), std::nullopt);
    // Saving an empty text withdraws the trust but leaves the file, so the text is still on disk
    // though the getter no longer returns it.
    EXPECT_EQ(ReadDocument("metadata.txt"), "catalogue");
}

TEST_F(Storage, ACacheSaveStoppedAtAnyStepLeavesTheOldTextOrTheNew) {
    const auto save = [] { SaveMetaDataLocally(NewText()); };
    SaveMetaDataLocally("old");
    for (const DiskStep& step : {CREATING, SYNCING, RENAMING, WRITING}) {
        // Unlike a board, a cache that cannot be saved throws nothing; an exception here would end
        // the test.
        WhileFailing(step, ENOSPC, save);
        Relaunch();
        EXPECT_EQ(GetLocalMetaData(), "old") << step.name;
        EXPECT_TRUE(KilledAt(step, save));
        Relaunch();
        EXPECT_EQ(GetLocalMetaData(), "old") << step.name;
    }

    // The last of those saves, had it been killed just after the file was replaced.
    WriteDocument("metadata.txt", NewText());
    Relaunch();
    // No save of the new text ever finished, yet it is accepted. The save must therefore record
    // the new hash before it replaces the file, and keep the old hash valid until then.
    EXPECT_TRUE(GetLocalMetaData() == NewText());
}

TEST_F(Storage, NoNameLeadsOutOfTheDataFolder) {
    // This file lies beside the data folder, where "../images/1.jpg" would lead.
    platform::ReplaceFile(folder / "images/1.jpg", "theirs");

    EXPECT_THROW(RemoveSubCatImagesAndThumbC(".."), platform::FileError);
    EXPECT_THROW(RemoveAllFileInDirectory("../images"), platform::FileError);
    EXPECT_THROW(GetDirPathInDocument("a/../../made"), platform::FileError);
    // An absolute path is refused too, even without any ".." in it.
    EXPECT_THROW(GetDocumentPath(folder / "made"), platform::FileError);
    EXPECT_THROW(SaveCurrentPuzzleLocally("../images/1.jpg", "ours"), platform::FileError);
    EXPECT_THROW(LoadCurrentPuzzleLocally("../images/1.jpg"), platform::FileError);

    EXPECT_EQ(platform::ReadFile(folder / "images/1.jpg"), "theirs");
}

TEST_F(Storage, DeletingAPackKeepsItsStoreThumbnails) {
    QLDataModel::QLSubCategoryModel pack;
    pack.SubCatName = "Art";
    WriteDocument("Art/thumb_s/0.jpg", "x");
    WriteDocument("Art/images/0.jpg", "x");
    // Store thumbnails and pictures are not enough: the pack counts as downloaded only once
    // thumb_c is filled as well.
    EXPECT_FALSE(IsDownloaded(pack));
    WriteDocument("Art/thumb_c/0.jpg", "x");
    EXPECT_TRUE(IsDownloaded(pack));

    RemoveSubCatImagesAndThumbC("Art");

    EXPECT_FALSE(IsDownloaded(pack));
    EXPECT_TRUE(IsPicturePresent("Art/thumb_s/0.jpg"));
}

TEST_F(Storage, APackWhoseFolderCannotBeMadeIsNotDownloaded) {
    QLDataModel::QLSubCategoryModel pack;
    pack.SubCatName = "Art";
    // A plain file takes the name that the pack's folder needs. The question must be answered with
    // false, not with an exception.
    WriteDocument("Art", "in the way");

    EXPECT_FALSE(IsDownloaded(pack));
}

TEST_F(Storage, FreeSpaceIsNotCutTo32Bits) {
    struct statvfs disk {};
    ASSERT_EQ(statvfs(FullPath().c_str(), &disk), 0);
    const double free = static_cast<double>(disk.f_bavail) * static_cast<double>(disk.f_frsize);
    constexpr double GIB = 1 << 30;
    // A byte count cut to 32 bits stays below 4 GiB, so with less free space than that a cut would
    // go unnoticed.
    if (free < 4 * GIB) GTEST_SKIP() << "The disk has under 4 GiB free";

    // Other programs write meanwhile.
    EXPECT_NEAR(static_cast<double>(GetFreeSpaceAndroid()), free, GIB);
    EXPECT_NEAR(std::stod(QLDeviceStorageInfo::GetFreeSpaceAndroid()), free, GIB);
}

TEST_F(Storage, OnlyADatedPacksOwnBoardsAreRemoved) {
    for (const char* name : {"Premium Pack_1_42_rt", "Premium Packs_1_42_rt", "Art_1_42_rt"})
        WriteDocument(name, "x");

    RemoveAllFileWithPrefix("Premium Pack");
    // "Art" is no dated pack, so this call must remove nothing. The call before it must stop at
    // the end of the pack's name, or "Premium Packs" would lose its board too.
    RemoveAllFileWithPrefix("Art");

    EXPECT_FALSE(ReadDocument("Premium Pack_1_42_rt"));
    EXPECT_TRUE(ReadDocument("Premium Packs_1_42_rt"));
    EXPECT_TRUE(ReadDocument("Art_1_42_rt"));
}

TEST_F(Storage, AnEmptyFileIsNoPicture) {
    // Asking for the path is enough to create the file, with nothing in it.
    GetDocumentPath("FB.png");

    EXPECT_TRUE(IsFileExistInDocumentDirectory("FB.png"));
    EXPECT_FALSE(IsPicturePresent("FB.png"));
}

}  // namespace
}  // namespace quillory
