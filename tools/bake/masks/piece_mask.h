/// Draws one piece's mask: its outline in alpha, and its bevel as greys that shade the picture.
#pragma once

#include "bake/masks/die.h"
#include "platform/bitmap.h"

namespace bake {

/// `outline` is as the die gives it. Mid grey leaves the picture as it is.
platform::Bitmap DrawPieceMask(const Polyline& outline, const quillory::BoardDimensions& board);

}  // namespace bake
