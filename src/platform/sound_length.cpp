/*
 * Loads the whole resource and asks a Vorbis reader for its length. An unreadable resource becomes
 * empty bytes, so one validity check reports both missing and damaged sounds.
 */
#include "platform/sound_length.h"

#include "platform/device.h"
#include "platform/log.h"
#include "platform/vorbis_reader.h"

namespace platform {

float SoundLength(const std::string& sound) {
    const std::string bytes = Device::Current().ReadResource(sound).value_or("");
    const VorbisReader reader(bytes);
    if (!reader.IsValid()) LogError("The sound {} is missing or damaged", sound);
    return reader.Seconds();
}

}  // namespace platform
