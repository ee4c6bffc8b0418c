/// What screens are laid on: canvases, fills, rounded shapes, shadows and pictures.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "scenes/kit/spot.h"
#include "scenes/theme.h"

namespace quillory::kit {

/// A canvas as large as the screen. Without a camera it is drawn over all that have one.
Object& Screen(Object& root, std::string name, int sortingOrder = 0, Ref<Camera> camera = nullptr);

Image& Fill(Object& parent, std::string name, const Spot& spot, Color color);
/// A fill that stops touches, also when it is clear.
Image& Blocker(Object& parent, std::string name, const Spot& spot = Whole(), Color color = CLEAR);
/// A radius of half the height makes a pill or a disc.
Image& Rounded(Object& parent, std::string name, const Spot& spot, Color color, float radius = theme::CORNER);
Image& Outline(Object& parent, std::string name, const Spot& spot, Color color, float thickness,
               float radius = theme::CORNER);
/// Full `color` along one edge (an `anchor::` side), fading to nothing at the opposite one.
Image& Gradient(Object& parent, std::string name, const Spot& spot, Color color, Vec2 fromEdge);

/// The one soft shadow, round and a little below `parent`. Add it before what casts it.
Image& SoftShadow(Object& parent);
/// A rounded shape over its shadow, which stops touches. Its children are "Shadow" and "Face".
Object& Panel(Object& parent, std::string name, const Spot& spot, Color color = theme::PAPER,
              float radius = theme::CORNER);

/// Fills its spot without being stretched, and shows nothing until it has a texture.
Image& Picture(Object& parent, std::string name, const Spot& spot, TexturePtr texture = nullptr);
/// A drawing from assets/art/ by its name, whole and centred in its spot.
Image& Art(Object& parent, const std::string& drawing, const Spot& spot, Color tint = WHITE);
TexturePtr ArtTexture(const std::string& drawing);

}  // namespace quillory::kit
