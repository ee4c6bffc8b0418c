/// quillory-tour FOLDER [LEG [DEVICE]]: leaves a PNG of every screen in FOLDER. A DEVICE of the form WxH is a
/// tablet of that many pixels at the density of a small one.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>

#include "tour/tour.h"

namespace tour {
namespace {

// The map is built on the first call, so a static Leg in another file can register itself before
// main, whatever order the files are initialised in.
auto& Legs() {
    static std::map<std::string, void (*)(const Album&)> legs;
    return legs;
}

// A failure ends this leg alone: it is printed with the album's prefix, and the false result lets
// main carry on with the rest.
bool Walk(const std::string& leg, const Album& album) {
    try {
        Legs().at(leg)(album);
        std::cout << album.prefix << "*.png\n";
        return true;
    } catch (const std::exception& failure) {
        std::cerr << album.prefix << ": " << failure.what() << '\n';
        return false;
    }
}

constexpr float SMALL_TABLET_DPI = 132;

/// A screen named by its size, as "1024x768".
std::optional<platform::Screen> ScreenNamed(const std::string& name) {
    platform::Screen screen{.dpi = SMALL_TABLET_DPI};
    char end = 0;
    // The extra %c catches trailing text: "1024x768" fills two fields and passes, "1024x768p"
    // fills three and "1024x" one, so both are refused.
    if (std::sscanf(name.c_str(), "%dx%d%c", &screen.width, &screen.height, &end) != 2) return std::nullopt;
    if (screen.width <= 0 || screen.height <= 0) return std::nullopt;
    return screen;
}

}  // namespace

// Names are keys, so a second leg of the same name would replace the first.
Leg::Leg(const char* name, void (*walk)(const Album&)) {
    Legs()[name] = walk;
}

}  // namespace tour

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments.size() > 3) {
        std::cerr << "usage: quillory-tour FOLDER [LEG [tablet|wide|phone|WxH]]\n";
        return 2;
    }
    // An argument left out matches every name, so FOLDER alone walks all legs on all three
    // devices.
    const auto chosen = [&](std::size_t index, const std::string& name) {
        return index >= arguments.size() || arguments[index] == name;
    };
    std::map<std::string, platform::Screen> devices{
        {"tablet", support::TABLET}, {"wide", support::WIDE_TABLET}, {"phone", support::PHONE}};
    if (arguments.size() == 3 && !devices.contains(arguments[2])) {
        const auto screen = tour::ScreenNamed(arguments[2]);
        if (!screen) {
            std::cerr << "quillory-tour: no device " << arguments[2]
                      << "; name one, or give its size as WxH\n";
            return 2;
        }
        // Stored under the text as typed, so that chosen(2, device) picks this entry and skips the
        // built-in ones.
        devices[arguments[2]] = *screen;
    }
    bool whole = true;
    for (const auto& [leg, walk] : tour::Legs()) {
        for (const auto& [device, screen] : devices) {
            if (!chosen(1, leg) || !chosen(2, device)) continue;
            // &= does not short-circuit, so later legs still run after a failure. With FOLDER
            // "out", the prefix is like "out/phone-store-".
            whole &= tour::Walk(leg, {screen, arguments[0] + "/" + device + "-" + leg + "-"});
        }
    }
    return whole ? EXIT_SUCCESS : EXIT_FAILURE;
}
