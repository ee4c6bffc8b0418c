/// Where a part goes in its parent. Every part of the kit takes one.
#pragma once

#include <functional>
#include <string>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace quillory::kit {

using Spot = std::function<void(Object&)>;

/// The part's own `place` (an `anchor::` constant) lies `offset` from that place of the parent; y is up.
Spot At(Vec2 place, Vec2 offset, Vec2 size);
Spot Centred(Vec2 size, Vec2 offset = {0, 0});
/// The whole parent, less the insets.
Spot Whole(Insets insets = {});
/// A band along one edge of the parent, moved in and shortened by the insets.
Spot Top(float height, Insets insets = {});
Spot Bottom(float height, Insets insets = {});
Spot Left(float width, Insets insets = {});
Spot Right(float width, Insets insets = {});

/// An object with no looks of its own.
Object& Group(Object& parent, std::string name, const Spot& spot = Whole());

}  // namespace quillory::kit
