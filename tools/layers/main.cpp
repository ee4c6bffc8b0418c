/// quillory-layers SOURCE: lists every include below SOURCE that runs up a layer, and every ring of folders
/// that include each other, and fails if there is one.
#include <cstdlib>
#include <iostream>

#include "layers/layers.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quillory-layers SOURCE-FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        const auto upward = layers::FindUpwardIncludes(argv[1]);
        for (const auto& include : upward) std::cerr << include.Describe() << '\n';
        const auto rings = layers::FindRings(argv[1]);
        for (const auto& ring : rings) {
            std::cerr << "these folders include each other:";
            for (const auto& folder : ring) std::cerr << ' ' << folder;
            std::cerr << '\n';
        }
        if (!upward.empty() || !rings.empty()) {
            std::cerr << upward.size() << " includes run up a layer, and " << rings.size() << " rings\n";
            return EXIT_FAILURE;
        }
    } catch (const std::exception& failure) {
        std::cerr << "quillory-layers: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
