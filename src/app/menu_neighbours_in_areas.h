/// The menus' neighbours as the store's screens and the puzzle set-up popup.
#pragma once

#include "menus/menu_neighbours.h"

namespace quillory {

// Holds no fields: every operation but the hidden position is given the screen it works for, and
// reaches the store through that screen. One object can therefore serve all the menus.
class MenuNeighboursInAreas : public MenuNeighbours {
public:
    Object& DetailViewPanel(QLMyCollectionMenu& collection) override;
    Vec2 DetailViewHiddenPosition() const override;
    void ShowPackInDetailView(QLMyCollectionMenu& collection, const PackPtr& pack) override;
    void ReturnToStore(QLMyCollectionMenu& collection) override;
    void DetailViewBackPressed(QLMyCollectionMenu& collection) override;
    void StoreBackPressed(QLMyCollectionMenu& collection) override;

    Object& StorePanel(HomeScreenViewController& home) override;
    void BuildStore(HomeScreenViewController& home) override;
    void StoreShown(HomeScreenViewController& home) override;
    // Overloaded on the type of screen, as is ShowPackInDetailView: the argument decides whose
    // detail view is meant, the collection menu's or the home screen's.
    Object& DetailViewPanel(HomeScreenViewController& home) override;
    void ShowPackInDetailView(HomeScreenViewController& home, const PackPtr& pack) override;

    void ReloadStoreIfShown(QLProfileViewController& profile) override;

    void SetUpPopupClosing(QLMainMenuHudController& hub) override;
};

}  // namespace quillory
