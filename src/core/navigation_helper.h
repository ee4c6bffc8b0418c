/// Tells which screen the player is on, so that an opened push notification can find its way to a pack.
#pragma once

#include "core/singleton.h"

namespace quillory {

class NavigationHelper : public Singleton<NavigationHelper> {
public:
    static constexpr const char* NAME = "NavigationHelper";

    /// Set each time the home screen is shown.
    bool HomeShowed = false;

    bool IsHomeScreen() const;
    bool IsGamePlay() const;
    /// The pack detail view.
    bool IsCollection() const;
    /// The collection screen.
    bool IsMyCollection() const;
    bool IsMainShop() const;
    bool IsProfilePanel() const;
    bool IsGamePause() const;
};

}  // namespace quillory
