/*
 * Takes the static list of archived pack ids through its file, archive.data: what a change writes,
 * what a relaunch forgets until the list is read again, and what becomes of a file that was cut
 * short.
 */
#include "core/model/archived_packs.h"

#include "core/device_test.h"

namespace quillory {
namespace {

using Archive = ArchivedSubcategoriesController;
using ArchivedPacks = DeviceTest;

TEST_F(ArchivedPacks, EveryChangeIsSavedAtOnce) {
    Archive::GetArchivedSubcategories();
    // File gives an optional, so this asks for a file that exists and is empty; a missing one
    // would not compare equal to an empty text.
    EXPECT_EQ(File("archive.data"), "");
    for (const char* id : {"A", "B", "A"}) Archive::AddSubcategoryToArchive(id);
    EXPECT_EQ(File("archive.data"), R"({"Subcategories":[ "A", "B" ]})");
    Archive::RemoveSubcategoryFromArchive("A");
    // Ids match by exact case, so the lower-case b leaves B in the list, as the checks after the
    // relaunch show.
    Archive::RemoveSubcategoryFromArchive("b");

    Relaunch();
    EXPECT_FALSE(Archive::ContainsSubcategory("B"));
    Archive::GetArchivedSubcategories();
    EXPECT_TRUE(Archive::ContainsSubcategory("B"));
    EXPECT_FALSE(Archive::ContainsSubcategory("A"));
}

TEST_F(ArchivedPacks, AnUnreadableFileIsKeptBesideAndStartsAfresh) {
    const std::string cutShort = R"({"Subcategories":[ "A", "B)";
    PutFile("archive.data", cutShort);
    Archive::GetArchivedSubcategories();
    Archive::AddSubcategoryToArchive("C");
    EXPECT_EQ(File("archive.data"), R"({"Subcategories":[ "C" ]})");
    EXPECT_EQ(File("archive.data.damaged"), cutShort);
}

}  // namespace
}  // namespace quillory
