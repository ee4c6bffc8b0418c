/// The piece masks of every board, in the built-in archive of its device class.
#pragma once

#include "bake/oven/job.h"

namespace bake {

void PlanMasks(Plan& plan);

}  // namespace bake
