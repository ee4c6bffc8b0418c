/*
 * Writes small source trees into a temporary folder and checks what the layer rules make of their
 * includes. Nothing in the trees is compiled, so a file holds only the include lines that matter.
 * The tests cover includes that point to a layer above, folders that include each other in a ring,
 * and a folder that has no layer. The last one compares the layers with the table in the
 * architecture map, so that the two cannot drift apart.
 */
#include "layers/layers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "support/temp_folder.h"

namespace {

// Creates the parent folders first, since an ofstream does not. The stream is a temporary that
// closes at the end of its statement, so the text is on the disk before a scan begins.
void Write(const support::TempFolder& source, const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(source / name).parent_path());
    std::ofstream(source / name) << text;
}

TEST(Layers, PassesATreeWhoseIncludesPointDown) {
    support::TempFolder source;
    Write(source, "main.cpp", "#include \"scenes/launch.h\"\n");
    Write(source, "scenes/launch.cpp", "#include \"app/start.h\"\n#include \"scenes/kit/button.h\"\n");
    Write(source, "store/shop.cpp", "#include \"store/shop.h\"\n#include \"net/client.h\"\n");
    // Besides a downward include, this has a system header and a neighbour that is not in the
    // tree. Neither may be reported.
    Write(source, "menus/hub.h", "#include \"store/shop.h\"\n#include <vector>\n#include \"hub_parts.h\"\n");
    Write(source, "core/model/pack.h", "#include \"engine/ref.h\"\n");
    // The same line in a source file of core would point upward, but a .txt file is not read as
    // source.
    Write(source, "core/notes.txt", "#include \"store/shop.h\"\n");
    EXPECT_TRUE(layers::FindUpwardIncludes(source.Path()).empty());
    EXPECT_TRUE(layers::FindRings(source.Path()).empty());
}

TEST(Layers, TellsAnAreaThatIncludesTheOneAboveIt) {
    support::TempFolder source;
    Write(source, "menus/hub.h", "#include \"store/shop.h\"\n");
    // The two files include each other, yet only this direction is a fault, as menus lies above
    // store.
    Write(source, "store/shop.cpp", "#include \"menus/hub.h\"\n");
    const auto found = layers::FindUpwardIncludes(source.Path());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Describe(), "store/shop.cpp:1: store includes menus, a layer above it");
}

TEST(Layers, NamesEveryUpwardIncludeByFileLineAndLayers) {
    support::TempFolder source;
    Write(source, "core/model/pack.cpp", "#include \"core/model/pack.h\"\n\n  #  include \"store/shop.h\"\n");
    Write(source, "net/heartbeat.cpp", "#include \"net/client.h\"\n#include \"menus/hub.h\"\n");
    Write(source, "platform/files.h", "#include \"engine/ref.h\"\n");
    const auto found = layers::FindUpwardIncludes(source.Path());
    // Asserted, because the lines below index into the list. The findings are expected in order of
    // path.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].Describe(), "core/model/pack.cpp:3: core includes store, a layer above it");
    EXPECT_EQ(found[1].Describe(), "net/heartbeat.cpp:2: net includes menus, a layer above it");
    EXPECT_EQ(found[2].Describe(), "platform/files.h:1: platform includes engine, a layer above it");
}

TEST(Layers, FollowsAnIncludeToWhereTheCompilerFindsIt) {
    support::TempFolder source;
    Write(source, "main.h", "");
    Write(source, "menus/hub_parts.h", "");
    // Both are allowed: the first is found beside the file, in menus itself, and the second leads
    // down to core.
    Write(source, "menus/hub.cpp", "#include \"hub_parts.h\"\n#include \"../core/prelude.h\"\n");
    // A relative path and angle brackets are no way round the rule. Neither header exists in this
    // tree, so the path alone decides the layer.
    Write(source, "net/heartbeat.cpp", "#include \"../menus/hub.h\"\n#include <store/shop.h>\n");
    // From core/model, two steps up reach the root, so the first include means scenes. Three steps
    // leave the tree, and that one is not reported. The third is not beside the file but at the
    // root, where main.h stands as a layer under its own name.
    Write(source, "core/model/pack.cpp",
          "#include \"../../scenes/launch.h\"\n#include \"../../../outside.h\"\n#include \"main.h\"\n");
    const auto found = layers::FindUpwardIncludes(source.Path());
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].Describe(), "core/model/pack.cpp:1: core includes scenes, a layer above it");
    EXPECT_EQ(found[1].Describe(), "core/model/pack.cpp:3: core includes main.h, a layer above it");
    EXPECT_EQ(found[2].Describe(), "net/heartbeat.cpp:1: net includes menus, a layer above it");
    EXPECT_EQ(found[3].Describe(), "net/heartbeat.cpp:2: net includes store, a layer above it");
}

TEST(Layers, RefusesAFolderThatHasNoRow) {
    support::TempFolder source;
    Write(source, "gadgets/button.cpp", "#include \"engine/ref.h\"\n");
    // A folder without a layer has to be an error, since otherwise its includes would go
    // unchecked.
    EXPECT_THROW(layers::FindUpwardIncludes(source.Path()), std::runtime_error);
}

TEST(Layers, FindsFoldersThatIncludeEachOtherHoweverFarRoundTheRing) {
    support::TempFolder source;
    // The ring runs from core to net to store and back to core. It is one of folders and not of
    // files: a.cpp begins it, but c.h closes it through a.h.
    Write(source, "core/a.cpp", "#include \"net/b.h\"\n#include <vector>\n#include <gtest/gtest.h>\n");
    Write(source, "net/b.h", "#include \"store/c.h\"\n");
    Write(source, "store/c.h", "#include \"../core/a.h\"\n");
    // Includes members of both rings, but nothing includes menus, so it belongs to neither.
    Write(source, "menus/d.cpp", "#include \"store/c.h\"\n#include \"engine/e.h\"\n");
    Write(source, "engine/e.h", "#include \"platform/f.h\"\n");
    Write(source, "platform/f.h", "#include \"engine/e.h\"\n");
    // Names are in alphabetical order within a ring, and so are the rings.
    const std::vector<std::vector<std::string>> expected = {{"core", "net", "store"}, {"engine", "platform"}};
    EXPECT_EQ(layers::FindRings(source.Path()), expected);
}

/// The folders of the map's rows, top first: each row of its table that names one folder of src/.
std::vector<std::string> RowsOfTheMap(const std::filesystem::path& map) {
    // Takes "core" from a line that starts with "| `src/core/` |". A row for a deeper folder, such
    // as `src/core/model/`, does not match, as the name may not contain a slash.
    static const std::regex row(R"(^\| `src/([a-z_]+)/` \|)");
    std::ifstream in(map);
    std::vector<std::string> rows;
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, match, row)) rows.push_back(match[1].str());
    }
    return rows;
}

TEST(Layers, AreTheRowsOfTheMap) {
    // Compares two lists, so the order from top to bottom must agree as well as the names.
    EXPECT_EQ(RowsOfTheMap(ARCHITECTURE_MAP), layers::Rows());
}

}  // namespace
