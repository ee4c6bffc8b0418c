/// The baked packs and documents, as a game gets them from the host or finds them built in.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "client.h"
#include "platform/archive.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/unicode.h"
#include "support/temp_folder.h"

namespace {

using nlohmann::json;

// Flattens the categories into one list in catalogue order. An empty flag takes every pack, and a
// pack that lacks the flag counts as not having it.
std::vector<json> Packs(const json& catalogue, const std::string& flag = "") {
    std::vector<json> packs;
    for (const auto& category : catalogue.at("Categories")) {
        for (const auto& pack : category.at("subcategories")) {
            if (flag.empty() || pack.value(flag, false)) packs.push_back(pack);
        }
    }
    return packs;
}

std::string Text(const json& node, const std::string& key) {
    return node.at(key);
}

// Relies on imageId being a number: 7 gives "7.jpg", while a string would bring its quotes into
// the name.
std::string FileOf(const json& picture) {
    return picture.at("imageId").dump() + ".jpg";
}

// A file that is missing or does not decode gives 0 by 0, so a comparison fails with a readable
// message and nothing throws.
std::pair<int, int> SizeOf(const std::string& path) {
    const auto picture = platform::DecodePicture(platform::ReadFile(path).value_or(""));
    return picture ? std::pair(picture->width, picture->height) : std::pair(0, 0);
}

// The suffix belongs to the names on the host and in the baked host folder. Once unpacked, the
// folders are plain "images" and "thumb_c" for both devices, and only the picture size tells them
// apart.
const struct {
    std::string suffix, builtInArchive;
    std::pair<int, int> puzzleSize;
} DEVICES[] = {{"-hd", "assets-HD.zip", {1800, 1536}}, {"", "assets-NHD.zip", {900, 768}}};

class Content : public testing::Test {
protected:
    // Catalogues and packs are served only to a client with a token, so each test starts logged
    // in.
    Content() { client.Join(); }

    std::string Version() { return client.Configuration().at("metaDataVersionAndroid"); }

    // Undoes the packing in turn: LZMA, then UTF-16 with the low byte first, then JSON. The file
    // name carries the current version, so the date must be set before this is called.
    json DownloadCatalogue() {
        const auto file = client.Fetch("Metadata/" + client.appId + "_Android_" + Version()).body;
        const auto bytes = platform::LzmaDecompress(file, 1 << 24).value();
        std::u16string text;
        // The bytes 0x41 0x00 make the one unit 'A'. The casts to unsigned keep a byte such as
        // 0xE9 from turning negative and filling the high half with ones. Testing at + 1 leaves
        // out an odd last byte and also copes with an empty buffer.
        for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
            text += static_cast<char16_t>(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
        }
        return json::parse(platform::ToUtf8(text));
    }

    // Looks for each picture and its thumbnail, but measures only 0.jpg, so the pack must have a
    // picture numbered 0.
    void ExpectPlayable(const json& pack, const std::string& folder, std::pair<int, int> puzzleSize) {
        for (const auto& picture : pack.at("imagesData")) {
            EXPECT_TRUE(platform::IsFile(folder + "/images/" + FileOf(picture))) << folder;
            EXPECT_TRUE(platform::IsFile(folder + "/thumb_c/" + FileOf(picture))) << folder;
        }
        EXPECT_EQ(SizeOf(folder + "/images/0.jpg"), puzzleSize) << folder;
    }

    const std::string baked = platform::ContentFolder();
    support::TempFolder scratch;
    // Declared before the client, which reads the host's settings while it is constructed.
    support::LocalHost host;
    Client client{host};
};

TEST_F(Content, EveryDateHasItsDailyPictureAndAPremiumReleaseWithNeighbours) {
    // The first and last day of a year, a leap day, and a day in mid-year.
    const int dates[][3] = {{2027, 1, 1}, {2027, 12, 31}, {2028, 2, 29}, {2031, 6, 15}};
    for (const auto& [year, month, day] : dates) {
        SCOPED_TRACE(fmt::format("{}-{}-{}", year, month, day));
        host.SetDate(year, month, day);
        const auto catalogue = DownloadCatalogue();

        const auto daily = Packs(catalogue, "isDailyFree").at(0);
        EXPECT_EQ(daily.at("year"), year);
        EXPECT_EQ(daily.at("month"), month);
        // Days count from 1 and the list from 0: for 29 February the entry at index 28 must have
        // the id 29.
        EXPECT_EQ(daily.at("imagesData").at(day - 1).at("imageId"), day);

        const auto releases = Packs(catalogue, "isPremium").at(0).at("imagesData");
        // Month first and padded, for example "02/29/2028 00:00:00". The comparison is of text, so
        // the form must match to the character.
        const auto date = fmt::format("{:02}/{:02}/{} 00:00:00", month, day, year);
        const auto today = std::find_if(releases.begin(), releases.end(),
                                        [&](const json& each) { return each.at("availableDate") == date; });
        // At least fifteen releases come before today's, and at least two after it, since the
        // distance to the end counts today's own. A date that is not found gives end(), which
        // fails the second check with 0.
        EXPECT_GE(today - releases.begin(), 15);
        EXPECT_GE(releases.end() - today, 3);
    }
}

TEST_F(Content, TheVersionChangesExactlyWhenTheCatalogueDoes) {
    host.SetDate(2027, 3, 1);
    const auto march = Version();
    // The last day of the same month must still give the version of the first.
    host.SetDate(2027, 3, 31);
    EXPECT_EQ(Version(), march);

    host.SetDate(2027, 4, 1);

    EXPECT_NE(Version(), march);
    // The new version replaces the old one: the March file is no longer to be had, even with a
    // valid token.
    EXPECT_EQ(client.Fetch("Metadata/" + client.appId + "_Android_" + march).status, 404);
}

TEST_F(Content, EveryPictureThatTheCatalogueNamesIsThere) {
    const auto catalogue = DownloadCatalogue();
    for (const auto& pack : Packs(catalogue)) {
        // Reads the baked folder directly, which spares a request for each of the many pictures. A
        // path looks like root + "images-hd/0.jpg".
        const auto root = baked + "/host/" + Text(pack, "directoryURL") + "/";
        for (const auto& device : DEVICES) {
            EXPECT_TRUE(platform::IsFile(root + Text(pack, "thumbURL") + device.suffix + ".jpg")) << root;
            for (const auto& picture : pack.at("imagesData")) {
                for (const auto* form : {"images", "thumb_c", "thumb_s"}) {
                    const auto path = root + form + device.suffix + "/" + FileOf(picture);
                    EXPECT_TRUE(platform::IsFile(path)) << path;
                }
            }
        }
    }
    // Without this minimum, an empty list would pass the loop below unchecked.
    EXPECT_GE(catalogue.at("Promotions").size(), 3u);
    for (const auto& banner : catalogue.at("Promotions")) {
        // Banners are named by whole URLs, so they go through Send and not through Fetch, which
        // would put the files URL in front.
        for (const auto* key : {"image", "image_NHD"}) EXPECT_EQ(client.Send(banner.at(key)).status, 200);
    }
}

TEST_F(Content, APremiumPictureIsTheOneInItsSourcePack) {
    const auto catalogue = DownloadCatalogue();
    std::map<std::string, std::string> directories;
    // Maps each pack's id to its directory, so that a premium picture can be traced to its source.
    // An id that no pack has makes at() throw below.
    for (const auto& pack : Packs(catalogue)) directories[pack.at("objectId")] = pack.at("directoryURL");
    const auto premium = Packs(catalogue, "isPremium").at(0);

    for (const auto& picture : premium.at("imagesData")) {
        const auto original = fmt::format("{}/thumb_s/{}.jpg", directories.at(picture.at("premiumSubCatId")),
                                          picture.at("originalImageId").dump());
        const auto own = Text(premium, "directoryURL") + "/thumb_s/" + FileOf(picture);
        // Compares with == inside EXPECT_TRUE, so that a failure does not print the bytes of two
        // pictures.
        EXPECT_TRUE(client.Fetch(own).body == client.Fetch(original).body) << own;
    }
}

TEST_F(Content, ADownloadedPackUnpacksIntoPlayablePictures) {
    const auto pack = Packs(DownloadCatalogue()).back();
    for (const auto& device : DEVICES) {
        const auto folder = scratch / ("pack" + device.suffix);
        // Two archives, such as images-hd.zip and thumb_c-hd.zip, unpack into the same folder and
        // together make a playable pack. The temporary zip is overwritten each time.
        for (const auto* form : {"/images", "/thumb_c"}) {
            const auto archive = client.Fetch(Text(pack, "directoryURL") + form + device.suffix + ".zip");
            platform::ReplaceFile(scratch / "temp.zip", archive.body, platform::Durability::Cached);
            platform::ExtractZip(scratch / "temp.zip", folder);
        }
        ExpectPlayable(pack, folder, device.puzzleSize);
    }
}

TEST_F(Content, TheBuiltInCatalogueNeedsNothingButTheBuiltInArchives) {
    const auto catalogue = json::parse(platform::ReadFile(baked + "/builtin/metaData.json").value());
    // Guards the loops below, which would check nothing if the catalogue were empty.
    ASSERT_GE(Packs(catalogue).size(), 2u);
    // Holds what both devices share, the Shop and Promotion pictures, so it is unpacked once,
    // outside the loop.
    platform::ExtractZip(baked + "/builtin/otherAssets.zip", scratch.Path());

    for (const auto& device : DEVICES) {
        // Each device has a folder of its own, so files from one archive cannot hide a gap in the
        // other.
        const auto data = scratch / ("data" + device.suffix);
        platform::ExtractZip(baked + "/builtin/" + device.builtInArchive, data);
        for (const auto& pack : Packs(catalogue)) {
            const auto name = Text(pack, "subCatname");
            ExpectPlayable(pack, data + "/" + name, device.puzzleSize);
            EXPECT_TRUE(platform::IsFile(data + "/" + name + "/" + Text(pack, "thumbURL") + ".jpg"));
            EXPECT_TRUE(platform::IsFile(scratch / ("Shop/" + name + ".jpg")));
            EXPECT_TRUE(platform::IsFile(scratch / ("Promotion/" + name + ".jpg")));
        }
    }
}

}  // namespace
