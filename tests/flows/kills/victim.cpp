#include "flows/kills/victim.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <ctime>

#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/profile.h"
#include "core/model/puzzle_states.h"
#include "core/utility.h"
#include "flows/kills/ledger.h"
#include "platform/random.h"
#include "support/menu_steps.h"
#include "support/net_steps.h"
#include "support/overlay_steps.h"
#include "support/puzzle_steps.h"

namespace support {

using namespace quillory;

namespace {

constexpr int MOST_PIECES_A_SAVE = 8;
constexpr int ROUNDS_BEFORE_GIVING_UP = 20;

/// The kernel sends the signal, wherever the process then is.
void ArrangeKill(double seconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const auto nanoseconds = static_cast<long>(seconds * 1e9) + 1;
    const itimerspec when{.it_value = {nanoseconds / std::nano::den, nanoseconds % std::nano::den}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) {
        throw std::runtime_error("cannot set the timer of the kill");
    }
}

PlayerSetup SetupOf(const Ledger& ledger, const std::string& folder) {
    const auto settings = ledger.All(note::SETTING);
    return {.settings = {settings.begin(), settings.end()},
            .seed = std::stoull(ledger.Get(note::SEED)),
            .dataFolder = folder + DATA_FOLDER};
}

class Victim {
public:
    explicit Victim(const std::string& folder)
        : ledger(folder + LEDGER_FILE),
          aim(ledger.Get(note::AIM)),
          delay(std::stod(ledger.Get(note::DELAY))),
          player(SetupOf(ledger, folder)),
          random(player.setup.seed) {}

    void Live() {
        StartUp();
        for (int round = 0; round < (aim.empty() ? 1 : ROUNDS_BEFORE_GIVING_UP); ++round) {
            const bool wantsPack = aim == moment::ORDER || aim == moment::DOWNLOAD || aim == moment::UNPACK;
            if (aim.empty() || wantsPack || random.Range(0, 4) == 0) GetAPack();
            Play();
        }
    }

private:
    template <class Work>
    void During(const std::string& moment, Work work) {
        ledger.Set(note::MOMENT, moment);
        if (moment == aim) ArrangeKill(delay);
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        ledger.Set(note::MOMENT, moment::PLAY);
        ledger.Set(note::TOOK + moment, std::to_string(took.count()));
    }

    void StartUp() {
        During(moment::SIGN_IN, [&] {
            player.WaitUntil("the catalogue",
                             [] { return GameDirector::Instance() && Director().MetaDataModel; });
        });
        ledger.Set(note::USER, UserOfGame());
        if (ledger.Get(note::INSTALLED).empty()) During(moment::INSTALL, [&] { ReachMenus(player); });
        ledger.Set(note::INSTALLED, "yes");
        ReachMenus(player);
    }

    void GetAPack() {
        const PackList& packs = Director().MetaDataModel->_subCategoryModelList;
        const auto found = std::ranges::find_if(packs, [](const PackPtr& each) {
            return !Utility::IsDatedPack(each->SubCatName) && !Utility::IsDownloaded(*each);
        });
        if (found == packs.end()) return;
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the store sorts the list meanwhile.
        const PackPtr pack = *found;
        During(moment::ORDER, [&] { GetPack(pack->SubCatId); });
        ledger.Set(note::PACK + pack->SubCatId, "ordered");
        player.WaitUntil("the transfer", [] { return Director().isPackDownloadRunning; });
        During(moment::DOWNLOAD,
               [&] { player.WaitUntil("the archives", [] { return !Director().isPackDownloadRunning; }); });
        During(moment::UNPACK,
               [&] { player.WaitUntil("the unpacking", [&] { return !pack->IsDownloadinginProgress; }); });
        ledger.Set(note::PACK + pack->SubCatId, note::WHOLE);
    }

    void Play() {
        const PuzzleStatesPtr stored = QLPuzzleStatesModel::Load();
        wins = stored->puzzlesCompleted.size();
        stored->GetProgressModel(PICTURE_ID) ? ContinuePuzzle(player) : StartPuzzle(player);
        // The last kill came between the last join and its record.
        if (TheBoard().IsCompleted()) return LeaveWinnerPanel();

        const bool toTheEnd = aim.empty() || aim == moment::WIN;
        do {
            const int piecesLeft =
                static_cast<int>(TrayPieces().size()) - random.Range(1, MOST_PIECES_A_SAVE + 1);
            During(moment::PLAY, [&] { SolveUntil(player, std::max(piecesLeft, 1)); });
            Save();
        } while (toTheEnd && TrayPieces().size() > 1);
        if (TrayPieces().size() == 1) return Win();
        ChooseInPauseMenu(player, "EXIT");
    }

    void Save() {
        During(moment::SAVE, [&] { player->Pause(); });
        std::vector<int> placed;
        for (const std::vector<int>& group : Groups())
            placed.insert(placed.end(), group.begin(), group.end());
        ledger.Set(note::BOARD + std::to_string(wins), fmt::format("{}", fmt::join(placed, " ")));
        player->Resume();
    }

    void Win() {
        const int last = TrayPieces().front();
        const Vec2 home = CellPoint(TheBoard().HomeCell(last));
        Hold(player, last, home);
        During(moment::WIN, [&] {
            player->Up(0, home);
            player.WaitUntil("the last join", [] { return TheBoard().IsCompleted(); });
        });
        LeaveWinnerPanel();
    }

    void LeaveWinnerPanel() {
        ledger.Set(note::WINS, std::to_string(wins + 1));
        AwaitWinnerPanel(player);
        player->Back();
    }

    const Ledger ledger;
    const std::string aim;
    const double delay;
    Player player;
    platform::Random random;
    std::size_t wins = 0;
};

}  // namespace

void LiveUntilKilled(const std::string& folder) {
    Victim(folder).Live();
}

std::string UserOfGame() {
    const QLUserModel& user = *CloudProfile::CurrentProfile->UserModel;
    return user.Id + " " + user.DisplayName;
}

}  // namespace support
