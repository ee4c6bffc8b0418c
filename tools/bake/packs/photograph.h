/// Cutting and shading photographs.
#pragma once

#include <string>

#include "bake/packs/pack_list.h"
#include "platform/bitmap.h"

namespace bake {

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// Throws when the file is missing or no picture.
platform::Bitmap LoadPhotograph(const std::string& path);

/// The window that `crop` picks, scaled to `size`.
platform::Bitmap Cut(const platform::Bitmap& photograph, const Crop& crop, PictureSize size);

/// Mixes in the theme's ink, so that light text can stand on the picture. The amount, from 0 to 1, eases
/// from `left` at the left edge to `right` in the middle, and stays so.
void Shade(platform::Bitmap& picture, double left, double right);

std::string ToJpeg(const platform::Bitmap& picture, PictureSize size);

}  // namespace bake
