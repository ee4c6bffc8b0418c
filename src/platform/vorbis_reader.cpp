/*
 * Feeds Vorbisfile from a view of bytes in memory and hands out 16-bit samples. The library is
 * given the reader's own address, through which the callbacks reach the bytes and the position, so
 * the reader must stay where it is while the file is open. A null `file` marks a failed opening,
 * and the other calls then answer zero or do nothing.
 */
#include "platform/vorbis_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace platform {

VorbisReader::VorbisReader(std::string_view bytes) : bytes(bytes), file(std::make_unique<OggVorbis_File>()) {
    const auto tell = [](void* self) {
        return static_cast<long>(static_cast<VorbisReader*>(self)->position);
    };
    // There is no close callback, as the bytes are not the reader's to release.
    if (ov_open_callbacks(this, file.get(), nullptr, 0, {ReadBytes, SeekBytes, nullptr, tell}) != 0)
        file.reset();
}

VorbisReader::~VorbisReader() {
    if (file) ov_clear(file.get());
}

float VorbisReader::Seconds() const {
    return file ? static_cast<float>(ov_time_total(file.get(), -1)) : 0;
}

int VorbisReader::Channels() const {
    return file ? ov_info(file.get(), -1)->channels : 0;
}

int VorbisReader::Rate() const {
    return file ? static_cast<int>(ov_info(file.get(), -1)->rate) : 0;
}

std::size_t VorbisReader::Read(std::span<std::int16_t> samples) {
    if (!file) return 0;
    constexpr bool IS_BIG_ENDIAN = std::endian::native == std::endian::big, IS_SIGNED = true;
    const long count =
        ov_read(file.get(), reinterpret_cast<char*>(samples.data()), static_cast<int>(samples.size_bytes()),
                IS_BIG_ENDIAN, sizeof(std::int16_t), IS_SIGNED, nullptr);
    // The library counts in bytes: 4096 of them are 2048 samples, or 1024 for each channel in
    // stereo. Its negative error codes answer 0, like the end.
    return count > 0 ? count / sizeof(std::int16_t) : 0;
}

void VorbisReader::Rewind() {
    if (file) ov_pcm_seek(file.get(), 0);
}

std::size_t VorbisReader::ReadBytes(void* into, std::size_t size, std::size_t count, void* self) {
    auto& reader = *static_cast<VorbisReader*>(self);
    // Copies no more than what is left. `copy` throws if the position lies beyond the end, which
    // SeekBytes never lets happen.
    const std::size_t copied = reader.bytes.copy(static_cast<char*>(into), size * count, reader.position);
    reader.position += copied;
    return copied / size;
}

int VorbisReader::SeekBytes(void* self, std::int64_t offset, int whence) {
    auto& reader = *static_cast<VorbisReader*>(self);
    const std::size_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? reader.position
                                                  : reader.bytes.size();
    // A negative offset works by unsigned wrap-around: 10 and -4 give 6, while 0 and -1 give a
    // huge number that the next test refuses. The end itself is a valid target.
    const std::size_t target = base + offset;
    if (target > reader.bytes.size()) return -1;
    reader.position = target;
    return 0;
}

}  // namespace platform
