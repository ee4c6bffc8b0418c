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

constexpr int SIDE = 6000;

platform::Bitmap LargePicture() {
    constexpr int SQUARE = 40;
    platform::Bitmap picture(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const auto check = static_cast<std::uint8_t>((x / SQUARE + y / SQUARE) % 2 * 40);
            picture.At(x, y) = {std::uint8_t(x * 255 / SIDE), std::uint8_t(y * 255 / SIDE),
                                std::uint8_t(64 + check), 255};
        }
    }
    return picture;
}

/// As large as a picture may be, in as many scans as a JPEG can hold, each of which would cost its reader a
/// pass over the whole of it. It is refused.
std::string CostlyPicture() {
    return support::JpegInScans(LargePicture(), support::MOST_SCANS);
}

/// As large, but in the one scan of an ordinary JPEG, so that the workers decode it whole.
std::string LargeOrdinaryPicture() {
    return platform::EncodeJpeg(LargePicture(), 90);
}

/// The baked content, but for the tiles' and the banners' pictures, which are all the costly one.
void StockWithCostlyPictures(const std::string& folder, const std::string& costly) {
    const fs::path baked = platform::ContentFolder() + "/host";
    fs::copy(baked, folder, fs::copy_options::recursive | fs::copy_options::create_hard_links);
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

/// With the store in place, the pictures that its tiles and banners asked for come at once.
void StorePicturesArrive(benchmark::State& state, const std::string& picture, const std::string& name,
                         std::optional<double> atMost) {
    const support::TempFolder content;
    StockWithCostlyPictures(content / "host", picture);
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
    frames.Report(name, atMost);
}

/// They are all refused for their scans.
void CostlyStorePictures(benchmark::State& state) {
    StorePicturesArrive(state, CostlyPicture(), "Store: a frame while tiles of costly pictures arrive",
                        bench::FRAME_BUDGET_MILLISECONDS);
}
BENCHMARK(CostlyStorePictures)->Iterations(RUNS);

/// They are all decoded, each as large as a picture may be; for information.
void LargeStorePictures(benchmark::State& state) {
    StorePicturesArrive(state, LargeOrdinaryPicture(), "Store: a frame while tiles of large pictures arrive",
                        std::nullopt);
}
BENCHMARK(LargeStorePictures)->Iterations(RUNS);

}  // namespace
}  // namespace quillory
