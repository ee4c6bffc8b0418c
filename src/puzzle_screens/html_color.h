/// Colours as the web writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/color.h"

namespace quillory {

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of the sixteen basic names, in any letter case.
std::optional<engine::Color> ParseHtmlColor(std::string_view text);
/// Like "#FF8000"; the alpha is left out.
std::string ToHtmlColor(engine::Color color);

}  // namespace quillory
