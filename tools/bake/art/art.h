/// The game's own drawings: every SVG in assets/art becomes a picture of the size that it states.
#pragma once

#include "bake/oven/job.h"

namespace bake {

void PlanArt(Plan& plan);

}  // namespace bake
