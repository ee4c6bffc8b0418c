/// What nearly every controller needs of the engine. Controls, input and sound have headers of their own.
#pragma once

#include "engine/event.h"
#include "engine/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/statics.h"
#include "engine/system.h"
