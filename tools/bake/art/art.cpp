#include "bake/art/art.h"

#include <map>

#include "bake/oven/files.h"
#include "bake/oven/program.h"
#include "platform/bitmap.h"

namespace bake {
namespace {

constexpr std::string_view SVG = ".svg";
constexpr int JPEG_QUALITY = 92;

/// The drawings that the game loads from its data folder, and their places in the archive that fills it.
const std::map<std::string, std::string> PLACEHOLDERS = {
    {"comingsoon", "comingsoon.jpg"},
    {"comingsoon_small", "comingsoon_small.jpg"},
    {"free_image_bg", "otherAssets/free_image_bg.png"},
    {"gift_bg", "otherAssets/gift_bg.png"},
    {"rateus_bg", "rateus_bg.png"},
};

std::string OutputName(const std::string& drawing) {
    const auto placeholder = PLACEHOLDERS.find(drawing);
    return placeholder == PLACEHOLDERS.end() ? "builtin/art/" + drawing + ".png"
                                             : OTHER_ASSETS + placeholder->second;
}

void Draw(const std::string& source, const std::string& name, const Workspace& out) {
    const auto png = out.Path(name.ends_with(".png") ? name : "work/drawing.png");
    RunProgram({"rsvg-convert", "--output", png, source});
    if (name.ends_with(".jpg")) {
        out.Write(name, platform::EncodeJpeg(platform::DecodePicture(ReadFile(png)).value(), JPEG_QUALITY));
    }
}

}  // namespace

void PlanArt(Plan& plan) {
    const auto folder = plan.Asset("art");
    for (const auto& file : FilesBelow(folder)) {
        if (!file.ends_with(SVG)) continue;
        const auto drawing = file.substr(0, file.size() - SVG.size());
        // Drawings borrow shapes from one another, so each depends on the whole folder.
        plan.Add({.name = "art " + drawing, .inputs = {folder}, .run = [=](const Workspace& out) {
                      Draw(folder + "/" + file, OutputName(drawing), out);
                  }});
    }
}

}  // namespace bake
