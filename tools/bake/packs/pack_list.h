/// The pictures and packs that assets/packs/ describes, read and checked.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake {

/// The centre of a window on a photograph, in fractions from its top left, and how far it is zoomed in.
struct Crop {
    double x = 0.5;
    double y = 0.5;
    double zoom = 1;
};

struct Picture {
    std::string title, file, author, licence, source;
    Crop crop;
    std::vector<std::string> tags;
};

struct Pack {
    std::string folder, title;
    bool builtIn = false, popular = false, isNew = false, surprise = false;
    /// Names of pictures; the first is the cover.
    std::vector<std::string> pictures;
    std::vector<std::string> tags;

    std::string Id() const;
    /// Its folder on the content host.
    std::string Directory() const { return "Packs/" + folder; }
};

struct Category {
    std::string id, name;
    std::vector<Pack> packs;
};

/// Another cut of a picture's photograph.
struct View {
    std::string picture;
    Crop crop;
};

struct Banner {
    /// The folder of the pack that it promotes.
    std::string pack;
    /// The word on its badge, and the line below the pack's name.
    std::string label, tagline;
    View view;

    std::string HdPath() const { return "Banners/" + pack + "-hd.jpg"; }
    std::string SdPath() const { return "Banners/" + pack + ".jpg"; }
};

/// A day of the premium pack, which shows off one picture of an ordinary pack.
struct PremiumDay {
    std::string picture;
    std::string packId;
    int numberInPack = 0;
};

inline const std::string DAILY_DIRECTORY = "DailyFree";
inline const std::string PREMIUM_DIRECTORY = "Premium";

struct PackList {
    /// Throws, naming the mistake, when the lists do not hold together.
    static PackList Parse(const std::string& picturesText, const std::string& packsText);

    std::vector<Pack> Packs() const;
    Pack PackIn(const std::string& folder) const;
    /// Takes a picture from each downloadable pack in turn.
    std::vector<PremiumDay> PremiumDays() const;

    std::map<std::string, Picture> pictures;
    std::vector<Category> categories;
    std::vector<std::string> daily;
    std::vector<Banner> banners;
    std::vector<View> home;
    std::map<std::string, View> themes;
};

}  // namespace bake
