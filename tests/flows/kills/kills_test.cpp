/// QUILLORY_KILLS and QUILLORY_SEED make the long form. The victim is this same test in another process.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/profile.h"
#include "core/model/puzzle_states.h"
#include "core/utility.h"
#include "flows/kills/ledger.h"
#include "flows/kills/victim.h"
#include "flows/long_form.h"
#include "platform/random.h"
#include "support/board_soundness.h"
#include "support/local_host.h"
#include "support/menu_steps.h"
#include "support/net_steps.h"
#include "support/puzzle_steps.h"

namespace {

using namespace quillory;
using namespace support;
namespace fs = std::filesystem;

constexpr const char* VICTIM_VARIABLE = "QUILLORY_VICTIM";
constexpr std::string_view JPEG_END = "\xFF\xD9";

/// The kills of one device, one on top of another.
constexpr const char* AIMS[] = {moment::SIGN_IN, moment::INSTALL, moment::SAVE,  moment::UNPACK,
                                moment::SAVE,    moment::WIN,     moment::ORDER, moment::DOWNLOAD,
                                moment::UNPACK,  moment::PLAY};
constexpr int SHORT_FORM_KILLS = 6;

using FileSizes = std::map<std::string, std::uintmax_t>;

/// What an undisturbed first launch unpacks.
FileSizes InstalledFiles() {
    Player player;
    ReachMenus(player);
    FileSizes sizes;
    for (fs::recursive_directory_iterator each(player.setup.dataFolder), end; each != end; ++each) {
        if (each.depth() == 0 || !each->is_regular_file()) continue;
        sizes[each->path().lexically_relative(player.setup.dataFolder)] = each->file_size();
    }
    return sizes;
}

class Device {
public:
    explicit Device(const LocalHost& host) : settings(host.Settings()) {
        for (const auto& [name, value] : settings) ledger.Set(note::SETTING + name, value);
    }

    /// Answers the victim's wait status.
    int RunVictim(int seed, const std::string& aim, double delay) const {
        ledger.Set(note::SEED, std::to_string(seed));
        ledger.Set(note::AIM, aim);
        ledger.Set(note::DELAY, std::to_string(delay));
        std::string program = "env", self = fs::read_symlink("/proc/self/exe"),
                    scratch = "TMPDIR=" + folder.Path(), role = VICTIM_VARIABLE + ("=" + folder.Path()),
                    filter = "--gtest_filter=Kills.*", brief = "--gtest_brief=1";
        char* arguments[] = {program.data(), scratch.data(), role.data(), self.data(),
                             filter.data(),  brief.data(),   nullptr};
        pid_t victim = 0;
        int status = -1;
        if (posix_spawnp(&victim, "env", nullptr, nullptr, arguments, environ) == 0)
            waitpid(victim, &status, 0);
        return status;
    }

    /// On a copy, so that the next victim meets the folder as this one left it.
    void CheckNextLaunch(const FileSizes& installed, bool online) const {
        const TempFolder copy;
        fs::copy(folder.Path() + DATA_FOLDER, copy.Path(), fs::copy_options::recursive);
        Player player({.settings = online ? settings : platform::Settings{}, .dataFolder = copy.Path()});
        ReachHome(player);
        for (const auto& [name, size] : installed)
            ASSERT_EQ(platform::FileSize(player.File(name)), size) << name;
        CheckProfile();
        CheckPacks(player);
        CheckGames(player);
        EXPECT_FALSE(player.Logged(".damaged"));
    }

    const TempFolder folder;
    const Ledger ledger{folder.Path() + LEDGER_FILE};

private:
    void CheckProfile() const {
        if (const std::string user = ledger.Get(note::USER); !user.empty()) {
            EXPECT_EQ(UserOfGame(), user);
        }
        for (const auto& [id, state] : ledger.All(note::PACK)) {
            EXPECT_TRUE(CloudProfile::CurrentProfile->UserModel->userStateModel.IsSubcategoryExistInState(id))
                << id;
            EXPECT_TRUE(state != note::WHOLE || Utility::IsDownloaded(*Pack(id))) << id;
        }
    }

    /// Whatever counts as downloaded is whole.
    static void CheckPacks(const Player& player) {
        for (const PackPtr& pack : Director().MetaDataModel->_subCategoryModelList) {
            if (Utility::IsDatedPack(pack->SubCatName) || !Utility::IsDownloaded(*pack)) continue;
            for (const char* part : {"/images/", "/thumb_c/"}) {
                const std::string pictures = player.File(pack->SubCatName + part);
                const std::vector<std::string> names = platform::ListFiles(pictures);
                EXPECT_EQ(names.size(), pack->GetImageModels().size()) << pictures;
                for (const std::string& name : names) {
                    EXPECT_TRUE(platform::ReadFile(pictures + name)->ends_with(JPEG_END)) << pictures << name;
                }
            }
        }
    }

    void CheckGames(Player& player) const {
        const PuzzleStatesPtr stored = QLPuzzleStatesModel::Load();
        const std::size_t wins = stored->puzzlesCompleted.size();
        EXPECT_GE(wins, std::stoul("0" + ledger.Get(note::WINS)));
        std::istringstream saved(ledger.Get(note::BOARD + std::to_string(wins)));
        const ProgressPtr progress = stored->GetProgressModel(PICTURE_ID);
        // A save that the kill kept out of the ledger may have got to the disk all the same.
        if (saved.str().empty() && !progress) return StartPuzzle(player);

        ASSERT_TRUE(progress && progress->IsPuzzleInProgress(QLPuzzleType::x42, false, false));
        ContinuePuzzle(player);
        EXPECT_TRUE(BoardIsSound());
        for (int id = 0; saved >> id;) {
            const Vec2 home = TheBoard().CentreOf(TheBoard().HomeCell(id));
            EXPECT_TRUE(Piece(id).IsOnBoard() && Piece(id).Position() == home) << "piece " << id;
        }
    }

    const platform::Settings settings;
};

/// By moment, from a life that nothing cuts short.
std::map<std::string, std::string> MeasureMoments(const LocalHost& host) {
    const Device device(host);
    EXPECT_EQ(device.RunVictim(FirstSeed(), "", 0), 0);
    return device.ledger.All(note::TOOK);
}

TEST(Kills, TheNextLaunchWorksAndKeepsWhatWasSaved) {
    if (const char* folder = std::getenv(VICTIM_VARIABLE)) return LiveUntilKilled(folder);

    const LocalHost host;
    const FileSizes installed = InstalledFiles();
    auto seconds = MeasureMoments(host);
    platform::Random random(FirstSeed());
    std::unique_ptr<Device> device;
    std::map<std::string, int> landings;
    const int kills = NumberFromEnvironment("QUILLORY_KILLS", SHORT_FORM_KILLS);
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        const std::size_t turn = static_cast<std::size_t>(kill) % std::size(AIMS);
        if (turn == 0) device = std::make_unique<Device>(host);
        // A kill that was meant for the sign-in may have come only after the install.
        const bool isPast =
            AIMS[turn] == std::string_view(moment::INSTALL) && !device->ledger.Get(note::INSTALLED).empty();
        const std::string aim = isPast ? moment::SIGN_IN : AIMS[turn];
        const double delay = random.Range(0.0f, 1.0f) * std::stod(seconds.at(aim));
        SCOPED_TRACE(fmt::format("Kill {}, {:.4f} s into: {}", kill, delay, aim));

        const int status = device->RunVictim(FirstSeed() + kill, aim, delay);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ++landings[device->ledger.Get(note::MOMENT)];
        for (const auto& [moment, took] : device->ledger.All(note::TOOK)) seconds[moment] = took;
        device->CheckNextLaunch(installed, random.Range(0, 2) == 0);
    }
    for (const auto& [moment, count] : landings) fmt::print("{:>5} kills during: {}\n", count, moment);
}

}  // namespace
