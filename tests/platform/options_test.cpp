/*
 * Runs command lines through the option parser for both programs, the game and its driver.
 * Accepted lines are judged by the options that come back. Mistakes end the process, so those
 * tests let a child process die and read its status and error output.
 */
#include "platform/options.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/files.h"
#include "scoped_variable.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using Arguments = std::vector<const char*>;

// Takes the list by value because it puts a program name in front, where argv has one. Only
// pointers are held, so a string behind a c_str() must outlive the call.
Options Parse(Program program, Arguments arguments) {
    arguments.insert(arguments.begin(), "program");
    return ParseOptionsOrExit(program, static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, OnlyTheGameDefaultsToThePlayersFolder) {
    const support::ScopedVariable data("XDG_DATA_HOME", "/share");
    EXPECT_EQ(Parse(Program::Game, {}).device.dataFolder, "/share/quillory");
    EXPECT_EQ(Parse(Program::Driver, {}).device.dataFolder, "");
}

TEST(Options, AScreenWithoutADensityIsTheDeviceThatItLooksLike) {
    // Divides the diagonal in pixels by the density to get inches. For 1920x1080 the diagonal is
    // about 2203 pixels, so the 200 dpi given in the last check makes 11 inches: no phone, though
    // the same size without a density is one.
    const auto isPhone = [](const Arguments& arguments) {
        const Screen screen = Parse(Program::Driver, arguments).device.screen;
        return std::hypot(screen.width, screen.height) / screen.dpi < 6.5;
    };
    // Shape alone can't decide: 2732x1536 is almost as wide for its height as 1920x1080, yet only
    // the latter counts as a phone.
    for (const char* size : {"2048x1536", "2732x1536", "1024x768", "1280x800"})
        EXPECT_FALSE(isPhone({"--screen", size}));
    for (const char* size : {"1920x1080", "2400x1080", "1280x720"}) EXPECT_TRUE(isPhone({"--screen", size}));
    EXPECT_FALSE(isPhone({"--dpi", "200", "--screen", "1920x1080"}));
}

TEST(Options, SettingsAreNameValueLines) {
    const support::TempFolder folder;
    const std::string path = folder / "settings";
    // Covers the edges of the format: a value keeps its later = and #, a carriage return before
    // the line break is dropped, an empty value still makes an entry, and the last line needs no
    // line break.
    ReplaceFile(path, "# a comment\n\nURL = http://a/?b=c#d\r\nEMPTY=\nLAST=1");
    EXPECT_EQ(Parse(Program::Game, {"--settings", path.c_str()}).device.settings,
              (Settings{{"URL", "http://a/?b=c#d"}, {"EMPTY", ""}, {"LAST", "1"}}));
}

TEST(OptionsDeathTest, AMistakeGetsOneLineAndStatusTwo) {
    const support::TempFolder folder;
    const std::string bad = folder / "settings";
    ReplaceFile(bad, "GOOD=1\nKEY secret\n");
    const std::pair<Arguments, std::string> mistakes[]{
        {{"--open-pack", "art"}, "--open-pack"},
        {{"--screen"}, "--screen"},
        {{"--screen", "2048"}, "like 2048x1536"},
        {{"--screen", "0x99999"}, "like 2048x1536"},
        {{"--dpi", "nan"}, "--dpi takes"},
        {{"--seed", "-1"}, "--seed takes"},
        {{"--settings", "/nowhere"}, "no settings file"},
        {{"--settings", bad.c_str()}, "line 2: expected NAME=value"},
    };
    for (const auto& mistake : mistakes) {
        // The pattern spans the whole error output and admits a single line break at its end, so a
        // second line of any kind fails the test.
        EXPECT_EXIT(Parse(Program::Driver, mistake.first), testing::ExitedWithCode(2),
                    "^quillory-drive: [^\n]*" + mistake.second + "[^\n]*\n$");
    }
}

TEST(OptionsDeathTest, AScreenNarrowerThanFourToThreeIsRefusedByBoth) {
    const std::pair<Program, std::string> programs[]{{Program::Game, "quillory"},
                                                     {Program::Driver, "quillory-drive"}};
    for (const auto& [program, name] : programs) {
        // The limit is exact: 1024x768 is 4:3, as 1024 * 3 = 768 * 4, and is accepted below, while
        // 1023x768 is one column too narrow.
        for (const char* size : {"1536x2048", "1080x1920", "1536x1536", "1280x1024", "1023x768"}) {
            EXPECT_EXIT(Parse(program, {"--screen", size, "--dpi", "264"}), testing::ExitedWithCode(2),
                        "^" + name + ": --screen " + size + ": the game needs a landscape screen[^\n]*\n$");
        }
        const std::pair<const char*, int> accepted[]{
            {"1024x768", 1024}, {"2732x2048", 2732}, {"2400x1080", 2400}};
        for (const auto& [size, width] : accepted)
            EXPECT_EQ(Parse(program, {"--screen", size}).device.screen.width, width) << size;
    }
}

}  // namespace
}  // namespace platform
