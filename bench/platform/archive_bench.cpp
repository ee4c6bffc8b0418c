/*
 * Compares two ways of unpacking one archive of pictures: plain extraction, and unpacking that is
 * also given the names of the pictures to check. The archive is built once, before the timing, and
 * both ways run in every iteration, so the two means come from the same input.
 */
#include <fmt/core.h>

#include <map>
#include <thread>

#include "figures.h"
#include "platform/archive.h"
#include "platform/device.h"
#include "platform/files.h"
#include "support/temp_folder.h"
#include "support/zip_bytes.h"

namespace {

constexpr int PICTURES = 30;
constexpr int RUNS = 5;

/// A pack's true pictures, taken in turn.
std::string ThirtyPictures(std::vector<std::string>& names) {
    const std::string source = platform::ContentFolder() + "/host/Packs/Woodland/images-hd";
    const std::vector<std::string> originals = platform::ListFiles(source);
    std::map<std::string, std::string> files;
    for (int i = 0; i < PICTURES; ++i) {
        names.push_back(fmt::format("images/{}.jpg", i));
        // With 6 originals, picture 7 would be a copy of original 1. The folder must hold at least
        // one file, and a file that cannot be read ends the benchmark with an exception.
        files[names.back()] = platform::ReadFile(source + "/" + originals[i % originals.size()]).value();
    }
    return support::ZipOf(files);
}

/// What decoding every picture adds to the unpacking of a pack: once unpacked alone, once unpacked and
/// checked.
void PackCheck(benchmark::State& state) {
    const support::TempFolder folder;
    std::vector<std::string> names;
    platform::ReplaceFile(folder / "temp.zip", ThirtyPictures(names));
    double unpacked = 0, checked = 0;
    for ([[maybe_unused]] auto run : state) {
        // Clearing the folder before each way, outside the timing, keeps either from meeting files
        // that the other has written.
        platform::RemoveFolder(folder / "out");
        unpacked += bench::Milliseconds([&] { platform::ExtractZip(folder / "temp.zip", folder / "out"); });
        platform::RemoveFolder(folder / "out");
        checked += bench::Milliseconds([&] {
            // The timing covers setting up, waiting and finishing. Yielding between the checks
            // leaves the processor to other threads without adding the delay of a sleep.
            const platform::ZipUnpacking unpacking(
                {.archives = {folder / "temp.zip"}, .folder = folder / "out", .pictures = names});
            while (!unpacking.IsDone()) std::this_thread::yield();
            unpacking.Finish();
        });
    }
    const auto runs = static_cast<double>(state.iterations());
    bench::Report({"Unpacking: 30 pictures of 1800 x 1536, written", unpacked / runs, "ms", std::nullopt});
    bench::Report({"Unpacking: the same, written and decoded", checked / runs, "ms", std::nullopt});
}
BENCHMARK(PackCheck)->Iterations(RUNS);

}  // namespace
