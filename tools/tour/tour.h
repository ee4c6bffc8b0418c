/// The tour plays through every screen and photographs it. Each file beside this one adds a leg.
#pragma once

#include <string>

#include "support/player.h"

namespace tour {

/// Takes the pictures of one leg on one device.
struct Album {
    platform::Screen screen;
    /// Everything of a picture's path but its name.
    std::string prefix;

    void Shoot(support::Player& player, const std::string& name) const {
        player->Shot(prefix + name + ".png");
    }
};

/// A static of this type adds a leg, which is walked once on each device.
struct Leg {
    Leg(const char* name, void (*walk)(const Album&));
};

}  // namespace tour
