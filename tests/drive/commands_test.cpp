#include "drive/commands.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace drive {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(Commands, ABadOneIsRefusedAndTheGameGoesOn) {
    const support::TempFolder folder;
    Driver driver({folder / "data"});
    for (const char* line : {"", "dance", "wait", "wait -1", "wait soon", "tap 1", "tap 1 2 3", "down -1 2 3",
                             "type", "back now"}) {
        EXPECT_THAT(Execute(driver, line), StartsWith(R"({"ok":false,"error":")")) << line;
    }
    EXPECT_THAT(Execute(driver, "tree"),
                HasSubstr(R"("components":["Text"],"rect":[1680.0,1456.0,320.0,48.0],"text":"v5.0.4")"));

    EXPECT_EQ(Execute(driver, "shot " + folder / "a shot.png"), R"({"ok":true})");
    EXPECT_EQ(platform::DecodePicture(*platform::ReadFile(folder / "a shot.png"))->width, 2048);

    Execute(driver, "quit");
    EXPECT_THAT(Execute(driver, "events"), HasSubstr(R"({"kind":"quit","name":"quit"})"));
    EXPECT_EQ(Execute(driver, "events"), R"({"ok":true,"events":[]})");
}

}  // namespace
}  // namespace drive
