/// Music and cues: every score in assets/sounds is played on sampled instruments, mixed as its comment
/// lines ask (see the README there) and encoded as Ogg Vorbis.
#pragma once

#include "bake/oven/job.h"

namespace bake {

void PlanSounds(Plan& plan);

/// Writes "builtin/sounds/NAME.ogg" from the score at that path. Throws when the score has a mistake.
void BakeSound(const std::string& name, const std::string& score, const Workspace& out);

}  // namespace bake
