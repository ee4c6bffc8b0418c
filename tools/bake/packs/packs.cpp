/*
 * Plans the jobs that turn photographs into the JPEGs of every pack. One job per picture cuts the
 * photograph once and writes all its sizes as work files. A Layout then collects which output
 * shows which work file and becomes a job that links them, so a picture used in several packs is
 * encoded only once. PlanPacks reads the lists and adds all the jobs, including those for the
 * scenery and the catalogues.
 */
#include "bake/packs/packs.h"

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <set>

#include "bake/oven/files.h"
#include "bake/packs/catalogue.h"
#include "bake/packs/pack_list.h"
#include "bake/packs/photograph.h"

namespace bake {
namespace {

/// A class of device, and the sizes in which it gets each picture.
struct Definition {
    /// Ends the names of its files and folders on the host.
    std::string suffix;
    // Put directly before the pack's folder in AddBuiltInCopy, with no separator added.
    std::string archive;
    PictureSize puzzle, collection, store;
};

// All six sizes share one ratio, 75:64 (1800/1536, 750/640 and 450/384 are each 1.171875), so one
// cut serves them all without losing an edge. HD.puzzle must stay the largest, since the others
// are scaled from it.
const Definition HD{"-hd", HD_ASSETS, {1800, 1536}, {1050, 896}, {675, 576}};
const Definition SD{"", SD_ASSETS, {900, 768}, {750, 640}, {450, 384}};
const std::array DEFINITIONS{HD, SD};

// These names serve both for the work files and for the folders and archives in the output.
const std::string PUZZLES = "images";
const std::string COLLECTION_THUMBNAILS = "thumb_c";
const std::string STORE_THUMBNAILS = "thumb_s";
const std::array FORMS{PUZZLES, COLLECTION_THUMBNAILS, STORE_THUMBNAILS};

// Layout asks for a picture's job by this name, so it has to be the one that PlanPicture
// registers.
std::string PictureJob(const std::string& picture) {
    return "picture " + picture;
}

// For a picture "lake" in the form "thumb_c" this is work/pictures/lake/thumb_c-hd.jpg in HD and
// work/pictures/lake/thumb_c.jpg in SD.
std::string WorkFile(const std::string& picture, const std::string& form, const Definition& definition) {
    return fmt::format("work/pictures/{}/{}{}.jpg", picture, form, definition.suffix);
}

// The recipe spells out the crop, which the input file does not show. The lambda captures copies,
// so it does not depend on the PackList that PlanPacks holds locally.
void PlanPicture(Plan& plan, const std::string& name, const Picture& picture) {
    plan.Add({.name = PictureJob(name),
              .inputs = {picture.file},
              .recipe = fmt::format("{} {} {}", picture.crop.x, picture.crop.y, picture.crop.zoom),
              .run = [=](const Workspace& out) {
                  const auto cut = Cut(LoadPhotograph(picture.file), picture.crop, HD.puzzle);
                  for (const auto& each : DEFINITIONS) {
                      out.Write(WorkFile(name, PUZZLES, each), ToJpeg(cut, each.puzzle));
                      out.Write(WorkFile(name, COLLECTION_THUMBNAILS, each), ToJpeg(cut, each.collection));
                      out.Write(WorkFile(name, STORE_THUMBNAILS, each), ToJpeg(cut, each.store));
                  }
              }});
}

/// Which work file each output is. A picture serves in many places, so the outputs are hard links.
class Layout {
public:
    // Placing an output again replaces its source. The picture's job is noted too, because that
    // job writes the work file.
    void Place(const std::string& output, const std::string& picture, const std::string& form,
               const Definition& definition) {
        sources[output] = WorkFile(picture, form, definition);
        needs.insert(PictureJob(picture));
    }

    /// Numbers the pictures from `first` in `folder`.
    void PlaceAll(const std::string& folder, const std::vector<std::string>& pictures,
                  const std::string& form, const Definition& definition, int first = 0) {
        for (const auto& picture : pictures) {
            Place(fmt::format("{}/{}.jpg", folder, first++), picture, form, definition);
        }
    }

    // The recipe lists each output with its source, so moving a picture within a pack changes the
    // text, while the sorted map keeps it the same for the same layout. The lambda takes its own
    // copy of the map, as the Layout is usually a local variable.
    Job ToJob(const std::string& name) const {
        Job job{.name = name, .needs = {needs.begin(), needs.end()}};
        for (const auto& [output, source] : sources) job.recipe += output + " " + source + "\n";
        job.run = [sources = sources](const Workspace& out) {
            for (const auto& [output, source] : sources) Link(out.Needed(source), out.Path(output));
        };
        return job;
    }

private:
    // Falls back to a copy where hard links fail, for instance across file systems. A linked
    // output shares its contents with the work file, so neither may be edited in place.
    static void Link(const std::string& from, const std::string& to) {
        std::error_code noLinks;
        std::filesystem::create_hard_link(from, to, noLinks);
        if (noLinks) std::filesystem::copy_file(from, to);
    }

    std::map<std::string, std::string> sources;
    std::set<std::string> needs;
};

/// Every picture in every form, to be fetched one at a time.
Layout SinglePictures(const std::string& directory, const std::vector<std::string>& pictures, int first) {
    Layout layout;
    const auto root = "host/" + directory + "/";
    for (const auto& each : DEFINITIONS) {
        for (const auto& form : FORMS)
            layout.PlaceAll(root + form + each.suffix, pictures, form, each, first);
        // Taking front() needs at least one picture: Parse refuses empty packs and demands 31
        // daily pictures, and PremiumDays returns 49.
        layout.Place(root + "cover" + each.suffix + ".jpg", pictures.front(), STORE_THUMBNAILS, each);
        layout.Place(root + "newPack" + each.suffix + ".jpg", pictures.front(), STORE_THUMBNAILS, each);
    }
    return layout;
}

void AddDownloads(Layout& layout, const Pack& pack) {
    for (const auto& each : DEFINITIONS) {
        for (const auto& form : {PUZZLES, COLLECTION_THUMBNAILS}) {
            const auto archive = "host/" + pack.Directory() + "/" + form + each.suffix + ".zip/";
            layout.PlaceAll(archive + form, pack.pictures, form, each);
        }
    }
}

// Folder names need no suffix here, since each class of device has its own root. The shop's
// picture is made only once, in HD.
void AddBuiltInCopy(Layout& layout, const Pack& pack) {
    for (const auto& each : DEFINITIONS) {
        const auto root = each.archive + pack.folder + "/";
        for (const auto& form : FORMS) layout.PlaceAll(root + form, pack.pictures, form, each);
        layout.Place(root + "cover.jpg", pack.pictures.front(), STORE_THUMBNAILS, each);
    }
    layout.Place(OTHER_ASSETS + "Shop/" + pack.folder + ".jpg", pack.pictures.front(), STORE_THUMBNAILS, HD);
}

// Built-in packs are laid out for the host as well, not only copied into the game.
void PlanPack(Plan& plan, const Pack& pack) {
    auto layout = SinglePictures(pack.Directory(), pack.pictures, 0);
    AddDownloads(layout, pack);
    if (pack.builtIn) AddBuiltInCopy(layout, pack);
    plan.Add(layout.ToJob("pack " + pack.folder));
}

// The first numbers, 1 and 0, must agree with the imageIds that DailyNode and PremiumNode write.
void PlanDatedPacks(Plan& plan, const PackList& list) {
    plan.Add(SinglePictures(DAILY_DIRECTORY, list.daily, 1).ToJob("pack of the day"));

    std::vector<std::string> premium;
    for (const auto& day : list.PremiumDays()) premium.push_back(day.picture);
    plan.Add(SinglePictures(PREMIUM_DIRECTORY, premium, 0).ToJob("premium pack"));
}

// The folder "packs" is an input because `list` was parsed from the files in it. The configuration
// goes unchanged to both the game and the host.
void PlanDocuments(Plan& plan, const PackList& list) {
    const auto configuration = plan.Asset("gameConfig.json");
    plan.Add({.name = "catalogue",
              .inputs = {plan.Asset("packs"), configuration},
              .run = [=](const Workspace& out) {
                  out.Write("builtin/metaData.json", BuiltInCatalogue(list));
                  out.Write("builtin/gameConfig.json", ReadFile(configuration));
                  out.Write("host/catalogue.json", HostCatalogue(list));
                  out.Write("host/gameConfig.json", ReadFile(configuration));
              }});
}

}  // namespace

// The lists are parsed while planning, so a mistake in them throws before any job is added here.
void PlanPacks(Plan& plan) {
    const auto list = PackList::Parse(ReadFile(plan.Asset("packs/pictures.json")),
                                      ReadFile(plan.Asset("packs/packs.json")));
    for (const auto& [name, picture] : list.pictures) PlanPicture(plan, name, picture);
    PlanScenery(plan, list);
    for (const auto& pack : list.Packs()) PlanPack(plan, pack);
    PlanDatedPacks(plan, list);
    PlanDocuments(plan, list);
}

}  // namespace bake
