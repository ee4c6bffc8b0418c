/*
 * Tours the store in one leg: browsing and searching, downloading packs, moving between tabs, then
 * two relaunches under changed conditions. Collect supplies the packs that VisitTabs shows and
 * archives, so it has to run first. The host is altered between steps to hold a download still,
 * turn on a setting and finally go offline. Pictures go through the local Shoot, which waits
 * before each one.
 */
#include "store/shop_subcategory.h"
#include "support/local_host.h"
#include "support/menu_steps.h"
#include "support/store_steps.h"
#include "tour.h"

namespace tour {
namespace {

using namespace support;

constexpr double PICTURES_SECONDS = 2;

// The wait gives pictures time to arrive, so callers need no pause of their own.
void Shoot(const Album& album, Player& player, const std::string& name) {
    player->Wait(PICTURES_SECONDS);
    album.Shoot(player, name);
}

// The name gains a suffix: "all" is saved as "all_end" beside the shot of the top.
void ShootEnd(const Album& album, Player& player, const std::string& name) {
    ScrollToEnd(player);
    Shoot(album, player, name + "_end");
}

void Download(Player& player, const std::string& packId) {
    quillory::ShopSubcategory& tile = TileOf(player, packId);
    UseTileButton(player, tile, "Download");
    // The delete tag showing on the tile is taken as the sign that the download is done.
    player.WaitUntil("the pack is there", [&] { return tile.deleteTag->ActiveSelf(); });
}

void Browse(const Album& album, Player& player) {
    OpenStore(player);
    Shoot(album, player, "all");
    TileOf(player, "premium");
    ScrollTo(player, player.WaitFor("Rate Us"));
    Shoot(album, player, "rate_us");
    ShootEnd(album, player, "all");
    SearchFor(player, "water");
    Shoot(album, player, "search");
    ShootEnd(album, player, "search");
    player.Tap("Button - Clear");
    player->Type("dinosaurs");
    // Taken before Enter, so it shows the text typed but not yet submitted.
    Shoot(album, player, "search_typing");
    player->Enter();
    Shoot(album, player, "search_nothing");
    player.Tap("Button - Clear");
    // Submits the cleared field, so that the fruitless search does not carry over into Collect.
    player->Enter();
}

void Collect(const Album& album, Player& player, LocalHost& host) {
    Download(player, "woodland");
    Download(player, "highlands");
    // Stalling the images keeps this download unfinished for its picture. Mending the host lets it
    // complete, which VisitTabs relies on to archive the pack.
    host.Break("Waterside/images", Fault::Stalled);
    UseTileButton(player, TileOf(player, "waterside", "Nature"), "Download");
    Shoot(album, player, "downloading");
    host.Mend();
    player.WaitUntil("the download is over", [] { return Player::Sees("Download Complete"); });
}

// The archive is photographed empty first, which works only before "waterside" is moved there.
void VisitTabs(const Album& album, Player& player) {
    ChooseTab(player, "My Packs");
    ChooseTab(player, "Archive");
    Shoot(album, player, "archive_empty");
    ChooseTab(player, "My Packs");
    UseTileButton(player, TileOf(player, "waterside"), "Archive");
    Shoot(album, player, "archiving");
    ChooseTab(player, "Archive");
    Shoot(album, player, "archive");
    ShootEnd(album, player, "archive");
    ChooseTab(player, "My Packs");
    TileOf(player, "premium");
    Shoot(album, player, "my_packs");
    ShootEnd(album, player, "my_packs");
}

const Leg STORE("store", [](const Album& album) {
    LocalHost host;
    Player player({album.screen, host.Settings()});
    Browse(album, player);
    Collect(album, player, host);
    VisitTabs(album, player);

    host.Configure("showSnowInGame", "true");
    player.KillAndRelaunch();
    ReachHome(player);
    // Games are saved before the store opens, so that In Progress has pictures to list.
    for (const char* picture : {"Blossom_0", "Woodland_2"})
        SaveGames(picture, {{quillory::QLPuzzleType::x72}});
    OpenStore(player);
    ScrollTo(player, player.WaitFor("Recommended"));
    Shoot(album, player, "recommended_in_winter");
    ChooseTab(player, "In Progress");
    player.Tap("Search Field");
    Shoot(album, player, "in_progress");
    ShootEnd(album, player, "in_progress");

    // The host stops before the relaunch, so the app starts with no server. "skies" is not one of
    // the packs Collect downloaded.
    host.Stop();
    player.KillAndRelaunch();
    OpenStore(player);
    TapTile(player, "skies");
    Shoot(album, player, "offline");
});

}  // namespace
}  // namespace tour
