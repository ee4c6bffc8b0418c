/// How long a built-in sound lasts, found without a sound card.
#pragma once

#include <string>

namespace platform {

/// In seconds; 0 with a logged error for a missing or damaged sound. It reads the file each time.
float SoundLength(const std::string& sound);

}  // namespace platform
