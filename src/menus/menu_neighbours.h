/// What the menus' screens ask of the screens of other areas beside them in the menu scene: the store, the
/// pack detail view and the puzzle set-up popup, each held by a field of the screen that asks.
/// `app/menu_neighbours_in_areas.h` implements it, and is registered as the services are built.
#pragma once

#include <memory>

#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/geometry.h"
#include "engine/scene/object.h"
#include "engine/statics.h"

namespace quillory {

class HomeScreenViewController;
class QLMainMenuHudController;
class QLMyCollectionMenu;
class QLProfileViewController;

class MenuNeighbours {
public:
    virtual ~MenuNeighbours() = default;

    // The collection's ways into the pack detail view and back to the store.
    /// The detail view's panel, which the collection slides in and whose being shown the back key reads.
    virtual Object& DetailViewPanel(QLMyCollectionMenu& collection) = 0;
    /// Where the detail view's panel waits below the screen.
    virtual Vec2 DetailViewHiddenPosition() const = 0;
    /// Fills the detail view with `pack`, with no pack before it.
    virtual void ShowPackInDetailView(QLMyCollectionMenu& collection, const PackPtr& pack) = 0;
    /// Shows the store again as the view that it showed when the collection opened.
    virtual void ReturnToStore(QLMyCollectionMenu& collection) = 0;
    /// The back key, on the detail view and on the store.
    virtual void DetailViewBackPressed(QLMyCollectionMenu& collection) = 0;
    virtual void StoreBackPressed(QLMyCollectionMenu& collection) = 0;

    // The home screen's ways into the store, and into the detail view of a pack that a push named.
    /// The store's panel, which the home screen slides in.
    virtual Object& StorePanel(HomeScreenViewController& home) = 0;
    /// Builds the store's All view as its panel starts to slide in, and shows its premium pack once it has.
    virtual void BuildStore(HomeScreenViewController& home) = 0;
    virtual void StoreShown(HomeScreenViewController& home) = 0;
    virtual Object& DetailViewPanel(HomeScreenViewController& home) = 0;
    virtual void ShowPackInDetailView(HomeScreenViewController& home, const PackPtr& pack) = 0;

    /// After a social account is connected: the store, when it shows, is built again for the new player.
    virtual void ReloadStoreIfShown(QLProfileViewController& profile) = 0;

    /// As the hub closes the set-up popup, which keeps the choices that it shows.
    virtual void SetUpPopupClosing(QLMainMenuHudController& hub) = 0;
};

/// Empty until the services are built, and again once the game is torn down.
inline Static<std::shared_ptr<MenuNeighbours>> registeredMenuNeighbours;

/// The registered neighbours. Throws when there are none.
MenuNeighbours& NeighboursOfMenus();

}  // namespace quillory
