/*
 * Checks the file layer against real files in temporary folders. Replacing a file goes through a
 * hidden draft beside it, named like `.version.txt.0.draft`, which a rename turns into the target.
 * The tests break that path at each step, let two writers overlap and sweep up what a kill leaves
 * behind. Preferences and damaged copies are then tested through the same calls. EntriesIn sees
 * drafts and ListFiles leaves them out, so the choice between the two matters.
 */
#include "platform/files.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/damaged_copies.h"
#include "platform/preferences.h"
#include "platform/replacement.h"
#include "support/failing_disk.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace support;
using testing::ElementsAre;

auto EntriesIn(const TempFolder& folder) {
    return std::distance(fs::directory_iterator(folder.Path()), {});
}

TEST(ReplaceFile, KeepsTheOldFileWhenAnyStepFailsOrIsKilled) {
    for (const DiskStep& step : {CREATING, WRITING, SYNCING, RENAMING}) {
        SCOPED_TRACE(step.name);
        const TempFolder folder;
        const std::string path = folder / "progress";
        const auto save = [&] { ReplaceFile(path, std::string(FAILING_WRITE_BYTES, 'n')); };
        ReplaceFile(path, "old");

        // The first two mean that no room is left, so IsDiskFull must hold for them and not for
        // EIO.
        for (const int fault : {ENOSPC, EDQUOT, EIO}) {
            EXPECT_THAT([&] { WhileFailing(step, fault, save); },
                        testing::Throws<FileError>(testing::Property(&FileError::IsDiskFull, fault != EIO)));
            EXPECT_EQ(EntriesIn(folder), 1);
        }
        EXPECT_TRUE(KilledAt(step, save));
        EXPECT_EQ(ReadFile(path), "old");
        // A killed process cannot clean up, so a draft may remain at this point, which ListFiles
        // passes over. The next save has to succeed despite it and leave a single entry.
        EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("progress"));

        ReplaceFile(path, "next");
        EXPECT_EQ(ReadFile(path), "next");
        EXPECT_EQ(EntriesIn(folder), 1);
    }
}

TEST(ReplaceFile, KeepsTwoWritersOfOneFileApart) {
    const TempFolder folder;
    // This draft stays open across the quick save, so the two writers need separate drafts.
    // Whichever commits last wins.
    Replacement slow(folder / "picture");
    slow.Write("the slow ");
    ReplaceFile(folder / "picture", "quick");
    slow.Write("one");
    EXPECT_EQ(ReadFile(folder / "picture"), "quick");
    slow.Commit(Durability::Cached);
    EXPECT_EQ(ReadFile(folder / "picture"), "the slow one");
}

TEST(Files, TreatWhatIsMissingAsEmptyAndCreateNothing) {
    const TempFolder folder;
    EXPECT_EQ(ReadFile(folder / "a/b"), std::nullopt);
    EXPECT_EQ(FileSize(folder / "a/b"), 0U);
    EXPECT_TRUE(ListFiles(folder / "a").empty());
    RemoveFile(folder / "a/b");
    RemoveFolder(folder / "a");
    EXPECT_EQ(EntriesIn(folder), 0);
    // A folder is there but is no file, so reading it is an error and not an absence.
    EXPECT_THROW(ReadFile(folder.Path()), FileError);
}

TEST(Paths, NeverLeadOutside) {
    // The s suffix keeps the bytes after the NUL: the last name has five characters, though a C
    // string would end at `..`. `a/..` is refused as well, even though it comes out at /data
    // itself.
    for (const auto& name : {".."s, "../x"s, "a/../../x"s, "a/.."s, "/etc/passwd"s, "..\0/x"s}) {
        EXPECT_THROW(PathInside("/data", name), FileError) << name;
        EXPECT_FALSE(IsPlainName(name)) << name;
    }
    for (const char* name : {"Puzzle of the Day", "Café", "..a", "a..", "1.jpg"}) {
        EXPECT_EQ(PathInside("/data", name), "/data/"s + name);
        EXPECT_TRUE(IsPlainName(name)) << name;
    }
    for (const auto& name : {""s, "."s, "a/b"s, std::string(256, 'a')})
        EXPECT_FALSE(IsPlainName(name)) << name;
}

TEST(DataFolder, BelongsToItsOwnerAndToOneGameAtATime) {
    const TempFolder folder;
    {
        const DataFolder data(folder / "share/game");
        ReplaceFile(data.Path("Profile.cloud"), "token");
        EXPECT_EQ(fs::status(data.Root()).permissions(), fs::perms::owner_all);
        EXPECT_EQ(fs::status(data.Path("Profile.cloud")).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
        // A second owner is refused even within one process while `data` lives. The closing brace
        // releases the folder for the check that follows.
        EXPECT_THROW(DataFolder{data.Root()}, FileError);
    }
    EXPECT_NO_THROW(DataFolder{folder / "share/game"});
}

TEST(Replacement, RemovesTheDraftsThatAKillLeftWhereAskedAndNoOthers) {
    const TempFolder folder, outside;
    const std::string root = folder / "game", pack = root + "/Woodland/thumb_s";
    for (const std::string& path : {root + "/puzzleStates", pack + "/version.txt", root + "/bashrc"}) {
        EXPECT_TRUE(KilledAt(RENAMING, [&] { ReplaceFile(path, std::string(FAILING_WRITE_BYTES, 'n')); }));
    }
    ASSERT_EQ(ListFiles(pack).size(), 0U);
    ASSERT_TRUE(fs::exists(pack + "/.version.txt.0.draft"));
    // Its target is in `games`, yet this draft must survive the sweep because its writer still has
    // it open.
    Replacement held(root + "/Profile.cloud");
    held.Write("token");
    ReplaceFile(outside / "elsewhere", "theirs");
    ReplaceFile(outside / ".puzzleStates.0.draft", "theirs");
    // One link bears a draft's name and the other leads to a folder that holds a matching draft.
    // The sweep may remove neither the links nor what lies behind them.
    fs::create_symlink(outside / "elsewhere", root + "/.puzzleStates.1.draft");
    fs::create_symlink(outside.Path(), root + "/Linked");
    // The first four are not of the form dot, name, number, `.draft`. The last one is, but it sits
    // in a folder that is not swept, since a sweep does not descend.
    const std::vector<std::string> others = {"notes.draft", ".notes.draft", ".a.b.draft", ".hidden",
                                             "Woodland/.version.txt.0.draft"};
    for (const std::string& name : others) ReplaceFile(root + "/" + name, "kept");

    const std::vector<std::string> games = {"puzzleStates", "Profile.cloud", "version.txt"};
    const auto isGames = [&](std::string_view name) { return std::ranges::find(games, name) != games.end(); };
    for (const std::string& place : {root, pack, root + "/Linked"})
        Replacement::RemoveAbandonedDrafts(place, isGames);

    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // is_directory follows links, so Linked has to be caught as a link first or it would be
        // missing from the list.
        if (entry.is_symlink() || !entry.is_directory())
            left.push_back(entry.path().lexically_relative(root));
    }
    EXPECT_THAT(
        left, testing::UnorderedElementsAre(".Profile.cloud.0.draft", ".bashrc.0.draft",
                                            ".puzzleStates.1.draft", "Linked", "notes.draft", ".notes.draft",
                                            ".a.b.draft", ".hidden", "Woodland/.version.txt.0.draft"));
    EXPECT_EQ(ReadFile(outside / "elsewhere"), "theirs");
    EXPECT_EQ(ReadFile(outside / ".puzzleStates.0.draft"), "theirs");
    held.Commit(Durability::Synced);
    EXPECT_EQ(ReadFile(root + "/Profile.cloud"), "token");
}

TEST(Replacement, NamesTheFileThatADraftWouldReplace) {
    EXPECT_EQ(Replacement::DraftTarget(".temp.zip.0.draft"), "temp.zip");
    EXPECT_EQ(Replacement::DraftTarget(".puzzleStates.12.draft"), "puzzleStates");
    // In turn: no draft name at all, no number, a number that is not digits, an empty target and
    // no leading dot.
    for (const char* other : {"temp.zip", ".temp.zip.draft", ".temp.zip.x.draft", "..0.draft", "a.0.draft"})
        EXPECT_EQ(Replacement::DraftTarget(other), std::nullopt) << other;
}

TEST(Preferences, ComeBackAsTheyWereLastSaved) {
    const TempFolder folder;
    // `slash\\n` is a backslash and an n, which must not come back as a newline. The s suffix
    // carries the NUL and what follows it.
    const std::string awkward = "tab\t line\nend\n slash\\n é \0 nul\\"s;
    {
        Preferences before(folder / "prefs");
        before.SetInt("number", -7);
        before.SetString(awkward, awkward);
        before.SetString("empty", "");
        before.SetInt("deleted", 1);
        before.Save();
        before.DeleteKey("deleted");
        before.Save();
        before.SetInt("unsaved", 1);
    }
    const Preferences after(folder / "prefs");
    EXPECT_EQ(after.GetInt("number"), -7);
    EXPECT_EQ(after.GetString("number", "other type"), "other type");
    EXPECT_EQ(after.GetString(awkward), awkward);
    EXPECT_EQ(after.GetString("empty", "absent"), "");
    EXPECT_FALSE(after.HasKey("deleted"));
    EXPECT_FALSE(after.HasKey("unsaved"));
}

TEST(Preferences, SetADamagedFileAside) {
    // A single bad line or a missing `end` condemns the whole file, so even the sound line for
    // `good` is not used.
    for (const char* text :
         {"", "good\tint\t1\n", "good\tint\t1\nbad\tint\tx\nend\n", "good\tint\t1\n\nend\n"}) {
        const TempFolder folder;
        ReplaceFile(folder / "prefs", text);
        EXPECT_FALSE(Preferences(folder / "prefs").HasKey("good"));
        EXPECT_EQ(ReadFile(folder / "prefs.damaged"), text);
    }
}

TEST(DamagedCopies, KeepTheNewestFewAndNeverReplaceOne) {
    const TempFolder folder;
    const std::string path = folder / "prefs";
    EXPECT_THROW(KeepDamagedCopy(path), FileError);
    // Two more than are kept, so the two oldest must go. If the limit were 3, `damages` would be 5
    // and ages 1, 2 and 3 would hold "5", "4" and "3".
    const int damages = KEPT_DAMAGED_COPIES + 2;
    for (int damage = 1; damage <= damages; ++damage) {
        ReplaceFile(path, std::to_string(damage));
        KeepDamagedCopy(path);
        EXPECT_FALSE(IsFile(path));
    }
    for (int age = 1; age <= KEPT_DAMAGED_COPIES; ++age) {
        EXPECT_EQ(ReadFile(DamagedCopy(path, age)), std::to_string(damages + 1 - age)) << age;
    }
    EXPECT_EQ(ListFiles(folder.Path()).size(), static_cast<std::size_t>(KEPT_DAMAGED_COPIES));
    EXPECT_EQ(DamagedCopy(path, 2), path + ".2.damaged");
}

TEST(Preferences, TryAgainAfterAFailedSave) {
    const TempFolder folder;
    Preferences preferences(folder / "prefs");
    preferences.SetInt("number", 1);
    // A folder in the file's place makes the first save fail. Save does not throw, and the change
    // must stay pending for the second one.
    MakeFolder(folder / "prefs");
    preferences.Save();
    RemoveFolder(folder / "prefs");
    preferences.Save();
    EXPECT_EQ(Preferences(folder / "prefs").GetInt("number"), 1);
}

}  // namespace
}  // namespace platform
