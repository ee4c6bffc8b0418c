#include "layers/layers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"

namespace {

void Write(const support::TempFolder& source, const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(source / name).parent_path());
    std::ofstream(source / name) << text;
}

TEST(Layers, PassesATreeWhoseIncludesPointDown) {
    support::TempFolder source;
    Write(source, "main.cpp", "#include \"scenes/launch.h\"\n");
    Write(source, "scenes/launch.cpp", "#include \"app/start.h\"\n#include \"scenes/kit/button.h\"\n");
    Write(source, "store/shop.cpp", "#include \"menus/hub.h\"\n#include \"net/client.h\"\n");
    Write(source, "menus/hub.h", "#include \"store/shop.h\"\n#include <vector>\n#include \"hub_parts.h\"\n");
    Write(source, "core/model/pack.h", "#include \"engine/ref.h\"\n");
    Write(source, "core/notes.txt", "#include \"store/shop.h\"\n");
    EXPECT_TRUE(layers::FindUpwardIncludes(source.Path()).empty());
}

TEST(Layers, NamesEveryUpwardIncludeByFileLineAndLayers) {
    support::TempFolder source;
    Write(source, "core/model/pack.cpp", "#include \"core/model/pack.h\"\n\n  #  include \"store/shop.h\"\n");
    Write(source, "net/heartbeat.cpp", "#include \"net/client.h\"\n#include \"menus/hub.h\"\n");
    Write(source, "platform/files.h", "#include \"engine/ref.h\"\n");
    const auto found = layers::FindUpwardIncludes(source.Path());
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].Describe(), "core/model/pack.cpp:3: core includes store, a layer above it");
    EXPECT_EQ(found[1].Describe(), "net/heartbeat.cpp:2: net includes menus, a layer above it");
    EXPECT_EQ(found[2].Describe(), "platform/files.h:1: platform includes engine, a layer above it");
}

TEST(Layers, FollowsAnIncludeToWhereTheCompilerFindsIt) {
    support::TempFolder source;
    Write(source, "main.h", "");
    Write(source, "menus/hub_parts.h", "");
    Write(source, "menus/hub.cpp", "#include \"hub_parts.h\"\n#include \"../core/prelude.h\"\n");
    Write(source, "net/heartbeat.cpp", "#include \"../menus/hub.h\"\n#include <store/shop.h>\n");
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
    Write(source, "widgets/button.cpp", "#include \"engine/ref.h\"\n");
    EXPECT_THROW(layers::FindUpwardIncludes(source.Path()), std::runtime_error);
}

}  // namespace
