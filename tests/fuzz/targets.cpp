/*
 * Wraps each reader of outside data as a target that takes raw bytes and says whether they were
 * accepted. A refusal is an ordinary answer, while a broken rule throws out of Try, which is how
 * callers tell a fault from bad input. Samples supply sound inputs to start from, and Targets
 * hands out a maker for each reader by name. Several targets keep one player or folder for all
 * their inputs, so Try first clears what the previous input left behind.
 */
#include "fuzz/targets.h"

#include <filesystem>
#include <stdexcept>
#include <thread>

#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/json.h"
#include "core/model/profile.h"
#include "core/model/progress.h"
#include "core/model/user.h"
#include "platform/archive.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "puzzle/game_play_manager.h"
#include "puzzle/game_state_manager.h"
#include "support/costly_jpeg.h"
#include "support/jpeg_writing.h"
#include "support/puzzle_steps.h"
#include "support/zip_bytes.h"

namespace fuzz {
namespace {

using namespace quillory;
using platform::Durability;

// Throws a logic_error, which the handlers for runtime_error below do not catch, so a broken rule
// is not mistaken for a refused input.
void Require(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

/// A device with no game on it.
class OnADevice : public Target {
protected:
    support::Player player{{.launch = [] {}}};
};

class Json : public Target {
    std::vector<std::string> Samples() override {
        return {R"({"a":"1", "b":[ "x\n\u00e9\ud83d\ude00", {"c":true}, -2.5e3, null ], d: 1,5})"};
    }

    bool Try(const std::string& input) override {
        JsonNode read;
        try {
            read = JsonNode::ParseDocument(input);
        } catch (const JsonError&) {
            return false;
        }
        // Whatever was read can be stored and read again, as it was; cut short, it cannot.
        const std::string written = read.ToString();
        // Texts are compared rather than the input itself, whose spacing and loose syntax need not
        // survive the first reading.
        Require(JsonNode::Parse(written).ToString() == written, "a stored text reads back otherwise");
        try {
            // The input's size picks the place of the cut: 100 bytes read and 60 written cut the
            // text to 40. When the remainder is 0 the text is empty, and reading that is allowed
            // to succeed.
            JsonNode::Parse(written.substr(0, input.size() % written.size()));
            Require(input.size() % written.size() == 0, "a stored text cut short reads as sound");
        } catch (const JsonError&) {
        }
        return true;
    }
};

class Catalogue : public OnADevice {
    std::vector<std::string> Samples() override {
        return {player->device.ReadResource("metaData.json").value()};
    }

    bool Try(const std::string& input) override {
        // The log then holds messages about this input only, and does not grow over a long run.
        player.log.clear();
        try {
            const QLMetaDataModel catalogue(input);
            for (const PackPtr& pack : catalogue._subCategoryModelList) {
                Require(platform::IsPlainName(pack->SubCatName), "a pack's folder name is no plain name");
            }
            // The results are dropped: the calls are made to see that they cope with whatever list
            // was read.
            catalogue.GetPremiumSubcategory();
            catalogue.GetRandomFreeSubcategory();
            return true;
        } catch (const JsonError&) {
            return false;
        }
    }
};

class Profile : public OnADevice {
    std::vector<std::string> Samples() override {
        // There has to be a current profile before a pack can be added to it. The added pack gives
        // the sample some state for mutants to damage.
        CloudProfile::LoadProfile();
        CloudProfile::CurrentProfile->UserModel->userStateModel.AddSubcategoryToState("woodland");
        CloudProfile::CurrentProfile->Save();
        return {platform::ReadFile(player.File(CloudProfile::CloudFileName)).value()};
    }

    /// The input is tried as the older settings file, and then as the profile.
    bool Try(const std::string& input) override {
        const std::string profile = player.File(CloudProfile::CloudFileName);
        player.log.clear();
        platform::RemoveFile(profile);
        // A damaged copy left by the last input would otherwise make this one look refused, as its
        // presence is what the result is read from.
        platform::RemoveFile(profile + ".damaged");
        for (const char* file : {CloudProfile::ParseFileName, CloudProfile::CloudFileName}) {
            platform::ReplaceFile(player.File(file), input, Durability::Cached);
            CloudProfile::LoadProfile();
            Require(CloudProfile::CurrentProfile->UserModel != nullptr, "the profile has no player");
            CloudProfile::CurrentProfile->TokenValid();
        }
        return !platform::IsFile(profile + ".damaged");
    }
};

/// Unpacked as a pack's pictures are, with their limits and the check of the pictures that it must hold.
class Archive : public Target {
    std::vector<std::string> Samples() override {
        const std::string picture = platform::EncodeJpeg(platform::Bitmap(16, 8, {200, 90, 20, 255}));
        const std::string thumbnail = platform::EncodePng(platform::Bitmap(4, 2, {20, 90, 200, 255}));
        // The second name must come out as "thumb_c/1.jpg" although it passes through another
        // folder and back, and the third must not be written. The thumbnail holds PNG data under a
        // name ending in jpg.
        return {support::ZipOf({{PICTURE, picture}, {"thumb_c/é/../1.jpg", thumbnail}, {"unlisted", "x"}})};
    }

    bool Try(const std::string& input) override {
        // The folder lies three levels down, so an entry that climbs out by up to three levels
        // still lands where the walk below finds it.
        const std::string inside = folder / "a/b/pack";
        platform::RemoveFolder(folder / "a");
        platform::ReplaceFile(folder / "temp.zip", input, Durability::Cached);
        bool unpacked = true;
        try {
            // The unpacking is waited for by polling, then Finish is called. A FileError from
            // either stage counts as a refusal.
            const platform::ZipUnpacking unpacking(
                {.archives = {folder / "temp.zip"},
                 .folder = inside,
                 .limits = {platform::MAX_PICTURE_FILE_BYTES, LIMIT_BYTES, LIMIT_ENTRIES},
                 .pictures = {PICTURE, THUMBNAIL}});
            while (!unpacking.IsDone()) std::this_thread::yield();
            unpacking.Finish();
        } catch (const platform::FileError&) {
            unpacked = false;
        }
        std::uint64_t written = 0;
        // These checks also follow a refusal, since an archive that fails halfway must not leave
        // anything stray behind either.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            const std::string path = entry.path();
            Require(!entry.is_symlink(), "an entry became a link");
            // The last condition lets through the folders leading down to the pack: a, a/b and
            // a/b/pack.
            Require(path == folder / "temp.zip" || path.starts_with(inside + "/") || inside.starts_with(path),
                    "an entry was written outside its folder");
            if (!entry.is_regular_file() || path == folder / "temp.zip") continue;
            Require(path == inside + "/" + PICTURE || path == inside + "/" + THUMBNAIL,
                    "an entry that was not asked for was written");
            written += entry.file_size();
        }
        Require(written <= LIMIT_BYTES, "the archive unpacked to more than its limit");
        if (unpacked) {
            for (const char* picture : {PICTURE, THUMBNAIL})
                Require(Decodes(inside + "/" + picture), "a picture that passed does not decode");
        }
        return unpacked;
    }

    static bool Decodes(const std::string& path) {
        try {
            platform::DecodePictureOrThrow(platform::ReadFile(path).value());
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    static constexpr const char* PICTURE = "images/0.jpg";
    static constexpr const char* THUMBNAIL = "thumb_c/1.jpg";
    /// Far below a pack's, so that a run is not spent writing.
    static constexpr std::uint64_t LIMIT_BYTES = 64 << 20;
    static constexpr std::uint64_t LIMIT_ENTRIES = 68;

    support::TempFolder folder;
};

/// Restores onto the real board of a running game.
class SavedBoard : public Target {
public:
    // The game is started once and its board reused, as a launch for each input would be slow.
    SavedBoard() { support::StartPuzzle(player, CHOICE); }

private:
    static constexpr PuzzleChoice CHOICE{QLPuzzleType::x42, true, true};

    std::string File() const { return player.File(Game().progressModel->GetFileNameForPuzzle(CHOICE)); }

    std::vector<std::string> Samples() override {
        // Four pieces at home and one elsewhere give the saved file both kinds of position.
        support::PlaceAtHome(player, {0, 1, 7, 20});
        support::Place(player, 30, {4, 1});
        Director().SaveGameState();
        return {platform::ReadFile(File()).value()};
    }

    bool Try(const std::string& input) override {
        // Groups left from the last input would make this one count as accepted even if nothing
        // was restored.
        if (!support::Groups().empty()) Game().RestartBoard();
        player.log.clear();
        player->TakeEvents();
        // The name comes from the same choice that the game was started with, so this replaces the
        // file that the load reads.
        platform::ReplaceFile(File(), input, Durability::Cached);
        Director().GameStateManager()->LoadGameState(support::TheBoard(), *Game().progressModel);
        player->Frame();

        const Board& board = support::TheBoard();
        for (const std::vector<int>& group : support::Groups()) {
            const Tile& first = support::Piece(group.front());
            for (const int id : group) {
                // Each piece must lie exactly where the board puts it relative to the group's
                // first, turned by that piece's rotation. The first is compared with itself as
                // well, at no offset.
                const Vec2 offset = support::Piece(id).Position() - first.Position();
                Require(offset == board.OffsetBetween(first.id, id, first.rotation),
                        "a group lost its shape");
            }
        }
        // Input counts as accepted if at least one group is on the board afterwards.
        return !support::Groups().empty();
    }

    support::Player player;
};

/// The pictures' readers from memory: the decoder, and the check that reads no more than a picture's header,
/// ending and markers before a picture is kept.
class Picture : public Target {
    std::vector<std::string> Samples() override {
        const platform::Bitmap picture = Stripes(16, 16);
        platform::Bitmap clear = picture;
        // One clear pixel makes the PNG carry transparency, which the JPEG samples cannot.
        clear.At(3, 2).a = 0;
        return {platform::EncodeJpeg(picture), platform::EncodePng(clear), Progressive(picture),
                support::WithFillsBeforeMarkers(Progressive(picture)),
                support::WithFillInScanData(support::JpegInScans(picture, platform::MAX_JPEG_SCANS, 1))};
    }

    /// Tricks that would get a picture in too many scans past a careless count of its markers.
    std::vector<std::string> Refusals() override {
        const platform::Bitmap picture = Stripes(16, 16);
        const int tooMany = platform::MAX_JPEG_SCANS + 1;
        return {support::JpegInScans(picture, tooMany),
                support::WithEmptyComment(support::JpegInScans(picture, tooMany)),
                support::WithFillInScanData(support::JpegInScans(picture, tooMany, 1)),
                support::WithReservedMarkerInScanData(support::JpegInScans(picture, tooMany, 1))};
    }

    // The check and the decoder both see the input. Whatever decodes must also have passed the
    // check, but the check may pass a picture that the decoder then refuses, unless the reason is
    // the number of scans.
    bool Try(const std::string& input) override {
        const std::string checked = Refusal([&] { platform::CheckPicture(input); });
        platform::Bitmap decoded;
        const std::string refused = Refusal([&] { decoded = platform::DecodePictureOrThrow(input); });
        if (!refused.empty()) {
            // Else libjpeg's own limit caught what the count of the markers let through, after making room.
            Require(!checked.empty() || refused.find(tooManyScans) == std::string::npos,
                    "a count of the scans was fooled");
            return false;
        }
        Require(checked.empty(), "a picture that the check refuses decodes");
        Require(decoded.width > 0 && decoded.height > 0 &&
                    decoded.pixels.size() == static_cast<std::size_t>(decoded.width) * decoded.height,
                "a decoded picture's pixels do not fill it");
        // Widened before multiplying, as the product of two large ints could overflow.
        Require(static_cast<std::uint64_t>(decoded.width) * decoded.height <= platform::MAX_PICTURE_PIXELS,
                "a picture larger than the limit decodes");
        TryHalved(input, decoded);
        return true;
    }

    /// Decoded smaller, as a small place asks: by libjpeg's own scaling and then by halving, as often as the
    /// input's last byte says. It reads the same picture as the whole one.
    static void TryHalved(const std::string& input, const platform::Bitmap& whole) {
        // The result runs from 0 to 5: a last byte of 200 asks for 2 halvings. The input has
        // decoded by now, so it is not empty.
        const int wanted = static_cast<std::uint8_t>(input.back()) % (MOST_HALVINGS + 1);
        platform::HalvedPicture halved;
        const std::string refused = Refusal([&] {
            halved = platform::DecodeHalvedOrThrow(input, [&](int width, int height) {
                Require(width == whole.width && height == whole.height,
                        "the halvings are asked at another size");
                return wanted;
            });
        });
        Require(refused.empty(), "a picture that decodes whole is refused smaller");
        Require(halved.width == whole.width && halved.height == whole.height,
                "a picture decoded smaller reports another size of its own");
        // Sizes round up: a width of 17 halved twice gives (17 + 3) / 4, or 5.
        const int step = 1 << halved.halvings;
        Require(halved.bitmap.width == (whole.width + step - 1) / step &&
                    halved.bitmap.height == (whole.height + step - 1) / step &&
                    halved.bitmap.pixels.size() ==
                        static_cast<std::size_t>(halved.bitmap.width) * halved.bitmap.height,
                "a picture decoded smaller is not its halvings' size");
        // Fewer halvings are accepted only once a single pixel is left: a picture of 16 by 16
        // asked for 5 may stop at 4.
        Require(halved.halvings == wanted || (halved.halvings < wanted && halved.bitmap.pixels.size() == 1),
                "a picture is halved otherwise than asked");
    }

    // Turns a refusal into its message, with an empty text meaning that the read succeeded. Other
    // exceptions pass through, among them those from Require inside the halving callback.
    static std::string Refusal(const std::function<void()>& read) {
        try {
            read();
            return {};
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }

    // Red rises by 16 with each column, reaching 240 at the sixteenth, and would wrap in a wider
    // picture. Green alternates between 0 and 255 by row.
    static platform::Bitmap Stripes(int width, int height) {
        platform::Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                bitmap.At(x, y) = {std::uint8_t(x * 16), std::uint8_t(y % 2 * 255), 90, 255};
        }
        return bitmap;
    }

    static std::string Progressive(const platform::Bitmap& picture) {
        // The rows are handed over as raw bytes, so a Pixel must be laid out in memory as red,
        // green, blue, alpha.
        const auto row = [&](int y) { return reinterpret_cast<const std::uint8_t*>(&picture.At(0, y)); };
        const auto progressive = [](jpeg_compress_struct& jpeg) { jpeg_simple_progression(&jpeg); };
        return support::WriteJpeg({picture.width, picture.height, sizeof(platform::Pixel), JCS_EXT_RGBA},
                                  progressive, row);
    }

    /// Beyond libjpeg's eighth, so that halving on the workers is tried too.
    static constexpr int MOST_HALVINGS = 5;
    // Has to match the decoder's own wording, or the search for it in Try would find nothing and
    // let a fooled count pass.
    const std::string tooManyScans = fmt::format("more than {} scans", platform::MAX_JPEG_SCANS);
};

// Gives each type a plain function to store in the map, so a target, and any game it launches, is
// built only when asked for.
template <class T>
std::unique_ptr<Target> Make() {
    return std::make_unique<T>();
}

}  // namespace

const std::map<std::string, std::function<std::unique_ptr<Target>()>>& Targets() {
    // Built on the first call and kept, so the returned reference stays valid. The replay test
    // looks its parameters up here, and a name missing from the map makes that lookup throw.
    static const std::map<std::string, std::function<std::unique_ptr<Target>()>> TARGETS{
        {"json", Make<Json>},       {"catalogue", Make<Catalogue>},    {"profile", Make<Profile>},
        {"archive", Make<Archive>}, {"saved_board", Make<SavedBoard>}, {"picture", Make<Picture>},
    };
    return TARGETS;
}

}  // namespace fuzz
