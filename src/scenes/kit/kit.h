/// The kit of themed parts that every scene is built from. A part takes its parent, its name and its spot,
/// and answers the component that a controller will want.
#pragma once

#include "engine/scene/scenes.h"
#include "scenes/kit/card.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/lettering.h"
#include "scenes/kit/spot.h"
#include "scenes/kit/surfaces.h"
#include "scenes/theme.h"
