/// quillory-bake: makes the game's content from the sources in assets/ and the installed photographs.
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <regex>
#include <thread>

#include "bake/art/art.h"
#include "bake/backgrounds/backgrounds.h"
#include "bake/masks/masks.h"
#include "bake/oven/files.h"
#include "bake/oven/oven.h"
#include "bake/packs/packs.h"
#include "bake/sound/sound.h"

namespace {

constexpr int BAD_USAGE = 2;

/// The longest jobs come first, so that no core is left waiting for them at the end.
bake::Plan PlanEverything(const std::string& assets) {
    bake::Plan plan{.assets = assets};
    // Sound and art.
    bake::PlanSounds(plan);
    bake::PlanArt(plan);

    // Pictures and packs.
    bake::PlanPacks(plan);

    // The board.
    bake::PlanBackgrounds(plan);
    bake::PlanMasks(plan);
    return plan;
}

/// One line that rewrites itself on a terminal; a line a job in a log.
void ShowProgress(int done, int total, const std::string& job) {
    const bool isTerminal = isatty(STDOUT_FILENO);
    fmt::print("{}[{}/{}] Baking {}{}", isTerminal ? "\r\033[K" : "", done, total, job,
               isTerminal && done < total ? "" : "\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string assets;
    std::string only;
    bake::OvenSettings settings{.threads = std::thread::hardware_concurrency(), .onProgress = ShowProgress};

    CLI::App options("Bakes Quillory's content.");
    options.add_option("--assets", assets, "The folder of sources")->required();
    options.add_option("--out", settings.out, "The content folder to fill")->required();
    options.add_option("--only", only, "Leave out every job whose name does not match this pattern");
    options.add_option("-j,--jobs", settings.threads, "How many jobs run at once");
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return options.exit(error) == 0 ? 0 : BAD_USAGE;
    }

    auto plan = PlanEverything(assets);
    const std::regex wanted(only);
    std::erase_if(plan.jobs, [&](const bake::Job& job) { return !std::regex_search(job.name, wanted); });
    settings.bakerVersion = bake::Fingerprint(bake::ReadFile("/proc/self/exe"));
    if (bake::Bake(plan, settings) == 0) fmt::print("The content is up to date.\n");
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "\nquillory-bake: {}\n", error.what());
    return 1;
}
