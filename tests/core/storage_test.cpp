#include <sys/resource.h>

#include <csignal>

#include "core/device_test.h"
#include "core/model/pack.h"
#include "core/utility.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace quillory {
namespace {

using namespace Utility;
using Storage = DeviceTest;

/// While it lives, no file can grow beyond `bytes`.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        const rlimit limit{bytes, oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    void (*oldHandler)(int);
    rlimit oldLimit{};
};

constexpr rlim_t ROOM = 1 << 20;

TEST_F(Storage, AnEmptyOrCutShortSaveLeavesTheOldBoard) {
    SaveCurrentPuzzleLocally("Nature_3_42_rt", "old");

    SaveCurrentPuzzleLocally("Nature_3_42_rt", "");
    {
        const FullDisk disk(ROOM);
        EXPECT_THROW(SaveCurrentPuzzleLocally("Nature_3_42_rt", std::string(2 * ROOM, 'x')),
                     platform::FileError);
    }

    EXPECT_EQ(LoadCurrentPuzzleLocally("Nature_3_42_rt"), "old");
    EXPECT_EQ(LoadCurrentPuzzleLocally("Nature_4_42_rt"), std::nullopt);
}

TEST_F(Storage, ACacheIsTrustedOnlyWithItsHash) {
    SaveMetaDataLocally("catalogue");
    SaveConfigurationsLocally("settings");
    Relaunch();
    EXPECT_EQ(GetLocalMetaData(), "catalogue");
    EXPECT_EQ(GetLocalConfigurations(), "settings");

    WriteDocument("metadata.txt", "edited");
    platform::Prefs().DeleteKey("ConfigSHA-1Hash");
    EXPECT_EQ(GetLocalMetaData(), std::nullopt);
    EXPECT_EQ(GetLocalConfigurations(), std::nullopt);

    SaveMetaDataLocally("catalogue");
    SaveMetaDataLocally("");
    EXPECT_EQ(GetLocalMetaData(), std::nullopt);
    EXPECT_EQ(ReadDocument("metadata.txt"), "catalogue");
}

TEST_F(Storage, ACacheSaveStoppedAtAnyStepLeavesTheOldTextOrTheNew) {
    const std::string large(2 * ROOM, 'x');
    SaveMetaDataLocally("old");
    {
        const FullDisk disk(ROOM);
        SaveMetaDataLocally(large);
    }
    Relaunch();
    EXPECT_EQ(GetLocalMetaData(), "old");

    // The same save, killed just after the file was replaced.
    WriteDocument("metadata.txt", large);
    Relaunch();
    EXPECT_TRUE(GetLocalMetaData() == large);
}

TEST_F(Storage, NoNameLeadsOutOfTheDataFolder) {
    platform::ReplaceFile(folder / "images/1.jpg", "theirs");

    EXPECT_THROW(RemoveSubCatImagesAndThumbC(".."), platform::FileError);
    EXPECT_THROW(RemoveAllFileInDirectory("../images"), platform::FileError);
    EXPECT_THROW(GetDirPathInDocument("a/../../made"), platform::FileError);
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
    EXPECT_FALSE(IsDownloaded(pack));
    WriteDocument("Art/thumb_c/0.jpg", "x");
    EXPECT_TRUE(IsDownloaded(pack));

    RemoveSubCatImagesAndThumbC("Art");

    EXPECT_FALSE(IsDownloaded(pack));
    EXPECT_TRUE(IsPicturePresent("Art/thumb_s/0.jpg"));
}

TEST_F(Storage, OnlyADatedPacksOwnBoardsAreRemoved) {
    for (const char* name : {"Premium Pack_1_42_rt", "Premium Packs_1_42_rt", "Art_1_42_rt"})
        WriteDocument(name, "x");

    RemoveAllFileWithPrefix("Premium Pack");
    RemoveAllFileWithPrefix("Art");

    EXPECT_FALSE(ReadDocument("Premium Pack_1_42_rt"));
    EXPECT_TRUE(ReadDocument("Premium Packs_1_42_rt"));
    EXPECT_TRUE(ReadDocument("Art_1_42_rt"));
}

TEST_F(Storage, AnEmptyFileIsNoPicture) {
    GetDocumentPath("FB.png");

    EXPECT_TRUE(IsFileExistInDocumentDirectory("FB.png"));
    EXPECT_FALSE(IsPicturePresent("FB.png"));
}

}  // namespace
}  // namespace quillory
