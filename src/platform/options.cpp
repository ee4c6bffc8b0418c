/*
 * Turns the command line into `Options`. CLI11 only collects raw strings into `Arguments`;
 * `Interpret` then checks and converts them, and reads the settings file if one is named.
 * `ParseOptionsOrExit` runs both steps in one try block, so that a runtime error from either is
 * printed under the program's name and ends the process. `ReadSettingsFile` can also be called by
 * itself, and then its errors reach the caller.
 */
#include "platform/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <random>
#include <sstream>

#include "platform/desktop/services.h"
#include "platform/files.h"

namespace platform {
namespace {

constexpr int MIN_SCREEN_SIDE = 240;
constexpr int MAX_SCREEN_SIDE = 8192;
constexpr float MIN_DPI = 20;
constexpr float MAX_DPI = 2000;

// The whole text must be the number: `from_chars` skips no leading blanks, and the test against
// `end` turns away a tail, so "240px" and "" both give nothing. A NaN fails the range test, since
// it compares false with both bounds.
template <class Number>
std::optional<Number> NumberWithin(std::string_view text, Number min, Number max) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec == std::errc{} && result.ptr == end && number >= min && number <= max) return number;
    return std::nullopt;
}

template <class Number>
Number ParseNumber(std::string_view option, std::string_view text, Number min, Number max) {
    if (const auto number = NumberWithin(text, min, max)) return *number;
    throw OptionError(fmt::format("{} takes a number from {} to {}, not \"{}\"", option, min, max, text));
}

/// A wide screen with few lines is taken for a phone, and any other for a tablet.
float LikelyDpi(int width, int height) {
    constexpr int PHONE_MAX_HEIGHT = 1440;
    constexpr float PHONE_MIN_ASPECT = 1.65F;
    constexpr float PHONE_INCHES = 5.5F;
    constexpr float TABLET_INCHES = 9.7F;
    // For example, 1920x1080 is a phone, as 1080 * 1.65 = 1782, and gets 2203 / 5.5, about 401
    // dpi. 2048x1536 has too many lines for one, and gets 2560 / 9.7, about 264.
    const bool phone = height <= PHONE_MAX_HEIGHT && width >= height * PHONE_MIN_ASPECT;
    return std::round(std::hypot(width, height) / (phone ? PHONE_INCHES : TABLET_INCHES));
}

Screen ParseScreen(std::string_view text) {
    // The split is at the first "x", so in "800x600x2" the height would be "600x2", which is no
    // number.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = NumberWithin(text.substr(0, cross), MIN_SCREEN_SIDE, MAX_SCREEN_SIDE);
        const auto height = NumberWithin(text.substr(cross + 1), MIN_SCREEN_SIDE, MAX_SCREEN_SIDE);
        // Compares the two aspect ratios by cross-multiplying, which needs no division and so no
        // rounding; a screen of exactly the narrowest shape passes.
        if (width && height && *width * Screen::NARROWEST_HEIGHT < *height * Screen::NARROWEST_WIDTH) {
            throw OptionError(
                fmt::format("--screen {}: the game needs a landscape screen, at least {} wide to {} high",
                            text, Screen::NARROWEST_WIDTH, Screen::NARROWEST_HEIGHT));
        }
        if (width && height) return {*width, *height, LikelyDpi(*width, *height)};
    }
    throw OptionError(fmt::format("--screen takes a size like 2048x1536, each side from {} to {}, not \"{}\"",
                                  MIN_SCREEN_SIDE, MAX_SCREEN_SIDE, text));
}

/// The options as they were typed.
struct Arguments {
    std::optional<std::string> dataFolder, screen, dpi, settings, seed, openPack;
};

// CLI11 keeps references to the fields of `given` and fills them while parsing, so `given` must
// outlive the parse. An option declared for one program only is an unknown argument to the other,
// and an error there.
void Declare(CLI::App& app, Program program, Arguments& given) {
    app.add_option("--data-dir", given.dataFolder, "Where progress and packs are kept")->type_name("DIR");
    app.add_option("--screen", given.screen, "The screen in pixels; an HD tablet by default")
        ->type_name("WxH");
    app.add_option("--dpi", given.dpi, "Pixels an inch; under 6.5 inches across is a phone")->type_name("N");
    app.add_option("--settings", given.settings, "Addresses and keys, as NAME=value lines")
        ->type_name("FILE");
    if (program == Program::Driver) {
        app.add_option("--seed", given.seed, "The same seed and commands play the same game")->type_name("N");
    } else {
        app.add_option("--open-pack", given.openPack, "Start as from a notification of this pack")
            ->type_name("ID");
    }
}

Options Interpret(Program program, const Arguments& given) {
    Options options{.screenGiven = given.screen.has_value(),
                    .dpiGiven = given.dpi.has_value(),
                    .openPack = given.openPack.value_or("")};
    DeviceOptions& device = options.device;
    device.dataFolder = given.dataFolder.value_or("");
    if (given.screen) device.screen = ParseScreen(*given.screen);
    // Must follow `--screen`, which replaces the whole screen along with its guessed dpi:
    // `--screen 2048x1536 --dpi 300` gives 300, not 264.
    if (given.dpi) device.screen.dpi = ParseNumber("--dpi", *given.dpi, MIN_DPI, MAX_DPI);
    if (given.settings) device.settings = ReadSettingsFile(*given.settings);
    // The type is spelled out because 0 and `UINT64_MAX` would each deduce a different one.
    if (given.seed) device.seed = ParseNumber<std::uint64_t>("--seed", *given.seed, 0, UINT64_MAX);
    // The game draws a new seed at each start and fills in a missing data folder. The driver does
    // neither, so that a run without `--seed` does not vary by chance, and its data folder may
    // stay empty.
    if (program == Program::Game) {
        device.seed = std::random_device()();
        if (device.dataFolder.empty()) device.dataFolder = DefaultDataFolder();
    }
    return options;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r";
    // For a blank line the search gives `npos`, which is cut down to the size and leaves an empty
    // view. Below, `npos + 1` then wraps to 0, so the result is empty too.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

bool IsSettingName(std::string_view name) {
    // Taken as `unsigned char`, because `std::isalnum` is undefined for the negative values that a
    // plain `char` may have.
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::string SettingsText(const std::string& path) {
    try {
        // An empty result falls through to the last throw, as a missing file, while a `FileError`
        // becomes an `OptionError`, so both come out as the same type.
        if (auto text = ReadFile(path)) return *text;
    } catch (const FileError& error) {
        throw OptionError(error.what());
    }
    throw OptionError(fmt::format("There is no settings file \"{}\"", path));
}

}  // namespace

Options ParseOptionsOrExit(Program program, int argc, const char* const* argv) {
    CLI::App app = program == Program::Game
                       ? CLI::App("A touch jigsaw game.", "quillory")
                       : CLI::App("Plays Quillory without a window, one command a line.", "quillory-drive");
    Arguments given;
    Declare(app, program, given);
    try {
        app.parse(argc, argv);
        return Interpret(program, given);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        std::exit(EXIT_SUCCESS);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        std::exit(OptionError::EXIT_STATUS);
    }
}

Settings ReadSettingsFile(const std::string& path) {
    Settings settings;
    std::istringstream lines(SettingsText(path));
    std::string text;
    for (int number = 1; std::getline(lines, text); ++number) {
        const std::string_view line = Trimmed(text);
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t equals = line.find('=');
        const std::string_view name = Trimmed(line.substr(0, equals));
        // The line is not quoted: it may hold a key.
        if (equals == std::string_view::npos || !IsSettingName(name)) {
            throw OptionError(fmt::format("{}, line {}: expected NAME=value", path, number));
        }
        // Only the first "=" divides the line, so `NAME=a=b` stores "a=b". The value may be empty,
        // a "#" inside it is kept, and a repeated name takes its last value.
        settings[std::string(name)] = Trimmed(line.substr(equals + 1));
    }
    return settings;
}

}  // namespace platform
