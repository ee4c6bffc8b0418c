/// The fourteen tables that a board can lie on, and their thumbnails for the chooser.
#pragma once

#include "bake/oven/job.h"

namespace bake {

void PlanBackgrounds(Plan& plan);

}  // namespace bake
