#include <filesystem>

#include "figures.h"
#include "frames.h"
#include "net/picture_fetch.h"
#include "platform/files.h"
#include "support/costly_jpeg.h"
#include "support/local_host.h"
#include "support/menu_steps.h"
#include "support/store_steps.h"
#include "support/temp_folder.h"

namespace quillory {
namespace {

namespace fs = std::filesystem;
using support::Player;

constexpr int RUNS = 3;
/// Long after the workers are done with every picture.
constexpr int LEAST_FRAMES = 180;

/// As large as a picture may be, in as many scans as a JPEG can hold, each of which would cost its reader a
/// pass over the whole of it.
std::string CostlyPicture() {
    constexpr int SIDE = 6000, SQUARE = 40;
    platform::Bitmap picture(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const auto check = static_cast<std::uint8_t>((x / SQUARE + y / SQUARE) % 2 * 40);
            picture.At(x, y) = {std::uint8_t(x * 255 / SIDE), std::uint8_t(y * 255 / SIDE),
                                std::uint8_t(64 + check), 255};
        }
    }
    return support::JpegInScans(picture, support::MOST_SCANS);
}

/// The baked content, but for the tiles' and the banners' pictures, which are all the costly one.
void StockWithCostlyPictures(const std::string& folder) {
    const fs::path baked = platform::ContentFolder() + "/host";
    fs::copy(baked, folder, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    const std::string costly = CostlyPicture();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const bool isBanner = entry.path().parent_path().filename() == "Banners" && name.ends_with("-hd.jpg");
        if (name != "cover-hd.jpg" && !isBanner) continue;
        fs::remove(entry.path());
        platform::ReplaceFile(entry.path().string(), costly);
    }
}

bool IsAnyPictureFetched() {
    return std::ranges::any_of(ActiveObjects(), [](const Object* object) {
        const PictureFetch* fetch = object->Get<PictureFetch>();
        return fetch && fetch->IsFetching();
    });
}

/// With the store in place, the pictures that its tiles and banners asked for come at once, and are refused.
void CostlyStorePictures(benchmark::State& state) {
    const support::TempFolder content;
    StockWithCostlyPictures(content / "host");
    support::LocalHost host(content / "host");
    bench::FrameTable frames;
    for ([[maybe_unused]] auto run : state) {
        host.Break("cover-hd.jpg", support::Fault::Silent);
        host.Break("Banners/", support::Fault::Silent);
        Player player({.screen = bench::WINDOW, .settings = host.Settings(), .resultsAtOnce = true});
        support::OpenStore(player);
        for (int frame = 0; frame < LEAST_FRAMES; ++frame) bench::PacedFrame(player);
        if (host.Requests("cover-hd.jpg").empty())
            return state.SkipWithError("no tile asked for its picture");
        host.Mend();
        for (int frame = 0; frame < LEAST_FRAMES || IsAnyPictureFetched(); ++frame)
            frames.Add(bench::PacedFrame(player));
    }
    frames.Report("Store: a frame while tiles of costly pictures arrive");
}
BENCHMARK(CostlyStorePictures)->Iterations(RUNS);

}  // namespace
}  // namespace quillory
