/// quillory-tour FOLDER [LEG [DEVICE]]: leaves a PNG of every screen in FOLDER.
#include <cstdlib>
#include <iostream>
#include <map>

#include "tour/tour.h"

namespace tour {
namespace {

auto& Legs() {
    static std::map<std::string, void (*)(const Album&)> legs;
    return legs;
}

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

}  // namespace

Leg::Leg(const char* name, void (*walk)(const Album&)) {
    Legs()[name] = walk;
}

}  // namespace tour

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments.size() > 3) {
        std::cerr << "usage: quillory-tour FOLDER [LEG [tablet|wide|phone]]\n";
        return 2;
    }
    const auto chosen = [&](std::size_t index, const std::string& name) {
        return index >= arguments.size() || arguments[index] == name;
    };
    const std::map<std::string, platform::Screen> devices{
        {"tablet", support::TABLET}, {"wide", support::WIDE_TABLET}, {"phone", support::PHONE}};
    bool whole = true;
    for (const auto& [leg, walk] : tour::Legs()) {
        for (const auto& [device, screen] : devices) {
            if (!chosen(1, leg) || !chosen(2, device)) continue;
            whole &= tour::Walk(leg, {screen, arguments[0] + "/" + device + "-" + leg + "-"});
        }
    }
    return whole ? EXIT_SUCCESS : EXIT_FAILURE;
}
