#include "core/game_director.h"
#include "core/model/puzzle_states.h"
#include "support/collection_steps.h"
#include "support/local_host.h"
#include "support/menu_steps.h"
#include "support/net_steps.h"
#include "support/store_steps.h"
#include "tour.h"

namespace tour {
namespace {

using namespace quillory;
using namespace support;

void RecordEarlierGames() {
    QLPuzzleStatesModel& states = *Director().puzzleStates;
    states.MarkAsCompleted({QLPuzzleType::x143, "Wanderlust_0", false, 600});
    const auto record = std::make_shared<QLProgressModel>("Wanderlust_2");
    for (int joins = 0; joins < 30; ++joins) {
        record->UpdateProgress(QLPuzzleType::x42, false, false);
        record->UpdateProgress(QLPuzzleType::x288, true, true);
    }
    states.ReplaceProgressModel(record);
}

void Rest(const Album& album, Player& player, const std::string& name) {
    player->Wait(1);
    album.Shoot(player, name);
}

const Leg COLLECTION("collection", [](const Album& album) {
    Player player({album.screen});
    ReachHome(player);
    RecordEarlierGames();
    OpenCollection(player);
    BrowseTo(player, 2);
    Rest(album, player, "strip");
    BrowseTo(player, 0);
    Rest(album, player, "completed");
    player.Tap("Button - Zoom");
    Rest(album, player, "zoom");
    player->Back();
    player.TapText("IN PROGRESS");
    Rest(album, player, "in-progress");
});

const Leg DATED_PACKS("dated-packs", [](const Album& album) {
    LocalHost host;
    host.SetDate(2031, 3, 5, 9, 12);
    Player player({album.screen, host.Settings()});
    OpenPack(player, "daily-2031-03");
    Rest(album, player, "daily");
    host.Break("DailyFree/images", Fault::Stalled);
    player.Tap("Button - Download");
    Rest(album, player, "daily-download");
    host.Mend();
    player.WaitFor("Button - Zoom");

    OpenPack(player, "premium");
    Rest(album, player, "premium-today");
    BrowseTo(player, 15);
    Rest(album, player, "premium-coming-soon");
    BrowseTo(player, 9);
    Rest(album, player, "premium-locked");
    DownloadPack(player, "woodland");
    OpenPack(player, "premium");
    BrowseTo(player, 9);
    Rest(album, player, "premium-playable");
});

const Leg WAITING("collection-waiting", [](const Album& album) {
    LocalHost host;
    host.SetDate(2031, 12, 20);
    host.Configure("showSnowInGame", "true");
    host.Break("/thumb_c", Fault::ServerError);
    Player player({album.screen, host.Settings()});
    OpenPack(player, "daily-2031-12");
    player->Wait(8);
    Rest(album, player, "daily");
    OpenPack(player, "premium");
    Rest(album, player, "premium");
});

const Leg FILLING("collection-filling", [](const Album& album) {
    LocalHost host;
    host.SetDate(2031, 2, 14);
    host.Configure("showHeartsInGame", "true");
    Player player({album.screen, host.Settings()});
    OpenPack(player, "daily-2031-02");
    player->Wait(8);
    album.Shoot(player, "hearts");

    player->Back();
    AwaitStore(player);
    TapTile(player, "premium");
    player.WaitFor("Loading Progress");
    player->Wait(0.07);
    album.Shoot(player, "bar");

    // A day that the pack has no picture for.
    player.Tap("Panel - MyCollection/Top Bar/Button - Back");
    AwaitStore(player);
    Director().day = 0;
    TapTile(player, "daily-2031-02");
    player.WaitFor("Empty Note");
    Rest(album, player, "empty");
});

}  // namespace
}  // namespace tour
