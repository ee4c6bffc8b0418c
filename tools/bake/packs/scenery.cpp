#include <fmt/format.h>

#include <array>

#include "bake/packs/pack_list.h"
#include "bake/packs/packs.h"
#include "bake/packs/photograph.h"

namespace bake {
namespace {

using platform::Bitmap;

constexpr PictureSize HD_BANNER{1900, 560};
constexpr PictureSize SD_BANNER{1425, 420};
/// The store writes the pack's name over the left of a banner.
constexpr double BANNER_SHADE = 0.55;

constexpr PictureSize THEME{1366, 300};
constexpr double THEME_SHADE = 0.7;

/// Shaped for the widest screen plus the distance of the pan, with fewer pixels than that so as to load fast.
constexpr PictureSize ZOOMING{2560, 1440};
constexpr PictureSize PANNING_ACROSS{2820, 1152};
constexpr PictureSize PANNING_UP{2049, 1980};
constexpr std::array HOME_SIZES{ZOOMING, PANNING_ACROSS, PANNING_UP, ZOOMING, PANNING_ACROSS};

/// A job that cuts a view out of its photograph and hands it to `finish`.
Job ViewJob(const std::string& name, const PackList& list, const View& view, PictureSize size,
            std::function<void(Bitmap, const Workspace&)> finish) {
    const auto file = list.pictures.at(view.picture).file;
    return {.name = name,
            .inputs = {file},
            .recipe = fmt::format("{} {} {}", view.crop.x, view.crop.y, view.crop.zoom),
            .run = [=](const Workspace& out) { finish(Cut(LoadPhotograph(file), view.crop, size), out); }};
}

void PlanBanner(Plan& plan, const PackList& list, const Banner& banner) {
    const bool builtIn = list.PackIn(banner.pack).builtIn;
    const auto name = (builtIn ? "built-in banner " : "banner ") + banner.pack;
    plan.Add(ViewJob(name, list, banner.view, HD_BANNER, [=](Bitmap picture, const Workspace& out) {
        Shade(picture, BANNER_SHADE, 0);
        const auto jpeg = ToJpeg(picture, HD_BANNER);
        out.Write("host/" + banner.HdPath(), jpeg);
        out.Write("host/" + banner.SdPath(), ToJpeg(picture, SD_BANNER));
        if (!builtIn) return;
        // Installed as the first cached banner, and kept apart for when the cache is emptied.
        out.Write(OTHER_ASSETS + "Promotion/" + banner.pack + ".jpg", jpeg);
        out.Write("builtin/Promotion/" + banner.pack + ".jpg", jpeg);
    }));
}

void PlanHomePicture(Plan& plan, const PackList& list, std::size_t index) {
    const auto size = HOME_SIZES[index];
    const auto number = std::to_string(index + 1);
    plan.Add(
        ViewJob("home " + number, list, list.home.at(index), size, [=](Bitmap picture, const Workspace& out) {
            out.Write(OTHER_ASSETS + "Home/" + number + ".jpg", ToJpeg(picture, size));
        }));
}

void PlanTheme(Plan& plan, const PackList& list, const std::string& word, const View& view) {
    plan.Add(ViewJob("theme " + word, list, view, THEME, [=](Bitmap picture, const Workspace& out) {
        Shade(picture, THEME_SHADE, THEME_SHADE);
        out.Write(OTHER_ASSETS + "RecommendedBG/" + word + ".png", platform::EncodePng(picture));
    }));
}

}  // namespace

void PlanScenery(Plan& plan, const PackList& list) {
    for (const auto& banner : list.banners) PlanBanner(plan, list, banner);
    for (std::size_t index = 0; index < HOME_SIZES.size(); ++index) PlanHomePicture(plan, list, index);
    for (const auto& [word, view] : list.themes) PlanTheme(plan, list, word, view);
}

}  // namespace bake
