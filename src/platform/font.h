/// Typefaces installed on the system. Sizes are the em size.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace platform {

class Font {
public:
    /// Finds a font by its file name, such as "Quicksand-Bold.ttf"; throws when it is not installed.
    /// Characters that it lacks come from a fallback font.
    static std::shared_ptr<Font> Open(const std::string& fileName);
    virtual ~Font() = default;

    /// The width of one line of UTF-8 text at size 1; it scales with the size.
    virtual float Width(std::string_view line) = 0;
    /// The height of a line at size 1.
    virtual float LineHeight() const = 0;

    /// One line, white, with coverage in alpha, as high as a line. Empty for an empty line.
    virtual Bitmap Render(std::string_view line, int pixelSize) = 0;
};

}  // namespace platform
