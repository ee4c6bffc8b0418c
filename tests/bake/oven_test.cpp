/*
 * Bakes a small plan of three jobs into a temporary folder and checks which jobs ran and which
 * files came out. The fixture builds a fresh plan, source and content folder for each test. A test
 * then bakes, changes the source, a recipe, the job list or the baker version, and bakes again
 * into the same folder. The job names that BakeInto returns show what the oven took to be out of
 * date.
 */
#include "bake/oven/oven.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "bake/oven/files.h"
#include "bake/oven/program.h"
#include "platform/archive.h"
#include "support/temp_folder.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

/// Three jobs: "copy" reads a source, "shout" needs "copy", and "label" shares an archive with "shout".
class Oven : public testing::Test {
protected:
    Oven() {
        WriteFile(source, "hello");
        const auto copy = [this](const Workspace& out) { out.Write("work/copy", ReadFile(source)); };
        const auto shout = [](const Workspace& out) {
            // A path that goes on after all.zip names an entry inside that archive, here
            // loud/shout.txt.
            out.Write("host/all.zip/loud/shout.txt", ReadFile(out.Needed("work/copy")) + "!");
        };
        const auto label = [](const Workspace& out) {
            out.Write("host/all.zip/label.txt", "inside");
            out.Write("host/label.txt", "outside");
        };
        plan.Add({.name = "copy", .inputs = {source}, .run = copy});
        plan.Add({.name = "shout", .needs = {"copy"}, .run = shout});
        plan.Add({.name = "label", .run = label});
    }

    /// The names of the jobs that ran.
    std::vector<std::string> BakeInto(const std::string& out) {
        // The list has no lock although the bake uses three threads, so it relies on onProgress
        // being called by one thread at a time. Jobs that do not need each other may finish in
        // either order, which is why the tests compare several names unordered.
        std::vector<std::string> ran;
        const auto note = [&](int, int, const std::string& job) { ran.push_back(job); };
        Bake(plan, {.out = out, .bakerVersion = bakerVersion, .threads = 3, .onProgress = note});
        return ran;
    }

    std::string Unpacked() {
        // Without this, entries of an earlier unpacking would stay and hide that the archive has
        // lost them.
        std::filesystem::remove_all(folder / "unpacked");
        platform::ExtractZip(content + "/host/all.zip", folder / "unpacked");
        return folder / "unpacked";
    }

    // The paths below are built from folder, so it must be declared before them.
    support::TempFolder folder;
    std::string source = folder / "source";
    std::string content = folder / "content";
    std::string bakerVersion = "1";
    Plan plan;
};

TEST_F(Oven, PublishesPlainFilesAndSharedArchivesButNoScratchWork) {
    BakeInto(content);

    EXPECT_EQ(ReadFile(content + "/host/label.txt"), "outside");
    EXPECT_THAT(FilesBelow(Unpacked()), ElementsAre("label.txt", "loud/shout.txt"));
    EXPECT_EQ(ReadFile(Unpacked() + "/loud/shout.txt"), "hello!");
    EXPECT_FALSE(std::filesystem::exists(content + "/work"));
}

TEST_F(Oven, RedoesOnlyWhatAChangeReaches) {
    BakeInto(content);
    EXPECT_THAT(BakeInto(content), IsEmpty());

    WriteFile(source, "goodbye");
    // The change reaches "shout" through "copy". "label" stays idle even though the archive it
    // shares with "shout" gets new content.
    EXPECT_THAT(BakeInto(content), UnorderedElementsAre("copy", "shout"));
    EXPECT_EQ(ReadFile(Unpacked() + "/loud/shout.txt"), "goodbye!");

    plan.jobs.back().recipe = "bolder";
    EXPECT_THAT(BakeInto(content), ElementsAre("label"));

    bakerVersion = "2";
    EXPECT_THAT(BakeInto(content), UnorderedElementsAre("copy", "shout", "label"));
}

TEST_F(Oven, RestoresDeletedFilesAndDropsThoseOfARemovedJob) {
    BakeInto(content);
    std::filesystem::remove_all(content + "/host");
    BakeInto(content);
    EXPECT_THAT(FilesBelow(content + "/host"), ElementsAre("all.zip", "label.txt"));

    // Takes away "label". Its plain file must go, and so must its entry in the archive, which
    // stays because "shout" still writes to it.
    plan.jobs.pop_back();
    BakeInto(content);
    EXPECT_THAT(FilesBelow(content + "/host"), ElementsAre("all.zip"));
    EXPECT_THAT(FilesBelow(Unpacked()), ElementsAre("loud/shout.txt"));
}

TEST_F(Oven, MakesTheSameArchiveWhateverTheDatesOfItsFiles) {
    BakeInto(content);
    const auto first = ReadFile(content + "/host/all.zip");

    // ZIP entries carry a modification time, so the files are made 50 hours older. The archive is
    // then deleted, or the last check could compare the old file with itself.
    for (const auto& name : FilesBelow(content)) {
        const auto path = content + "/" + name;
        std::filesystem::last_write_time(path,
                                         std::filesystem::last_write_time(path) - std::chrono::hours(50));
    }
    std::filesystem::remove(content + "/host/all.zip");
    BakeInto(content);

    EXPECT_EQ(ReadFile(content + "/host/all.zip"), first);
}

TEST_F(Oven, AFailedJobIsNamedKeepsTheOldContentAndIsTriedAgain) {
    BakeInto(content);
    // The new recipe makes "copy" out of date, so that its failing replacement really runs.
    plan.jobs.front().recipe = "broken";
    plan.jobs.front().run = [](const Workspace& out) {
        out.Write("work/copy", "half");
        // The shell works out 42 itself. The number is not in the command, so finding it in the
        // message proves that the program's error output was passed on.
        RunProgram({"sh", "-c", "echo $((6 * 7)) >&2; exit 3"});
    };

    // The second attempt must fail in the same way: a failed job may not be recorded as done.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([&] { BakeInto(content); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("copy: "), HasSubstr("42"))));
    }
    EXPECT_EQ(ReadFile(Unpacked() + "/loud/shout.txt"), "hello!");
}

TEST_F(Oven, RefusesTwoJobsThatMakeTheSameFile) {
    // The same function under a second name writes the same two paths as "label".
    plan.Add({.name = "second label", .run = plan.jobs.back().run});

    EXPECT_THAT([&] { BakeInto(content); }, ThrowsMessage<std::runtime_error>(HasSubstr("label.txt")));
}

}  // namespace
}  // namespace bake
