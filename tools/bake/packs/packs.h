/// Everything that is made from the photographs, and the documents that describe it.
#pragma once

#include "bake/oven/job.h"

namespace bake {

struct PackList;

/// Plans the packs, the scenery, the catalogues and the configuration.
void PlanPacks(Plan& plan);

/// The pictures that are not puzzles: banners, the home slideshow and the recommended row's backdrops.
void PlanScenery(Plan& plan, const PackList& list);

}  // namespace bake
