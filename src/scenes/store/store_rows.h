/// The templates of the store's rows, and of what they hold besides tiles.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

inline constexpr float PAGE_DOT = 20;

void BuildPackRow(Object& object);
void BuildFreeHeader(Object& object);
void BuildNoResults(Object& object);
void BuildRateUsRow(Object& object);

void BuildBannerRow(Object& object);
void BuildBanner(Object& object);
void BuildPageDot(Object& object);

}  // namespace quillory
