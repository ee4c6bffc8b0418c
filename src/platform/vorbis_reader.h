/// Decodes an Ogg Vorbis file that is held in memory, a little at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;

namespace platform {

class VorbisReader {
public:
    /// The bytes must outlive the reader. Damaged ones read as a sound of no length.
    explicit VorbisReader(std::string_view bytes);
    ~VorbisReader();
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    bool IsValid() const { return file != nullptr; }
    float Seconds() const;
    int Channels() const;
    int Rate() const;

    /// Fills some of `samples`, channels interleaved, and answers how many; 0 at the end.
    std::size_t Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    static std::size_t ReadBytes(void* into, std::size_t size, std::size_t count, void* self);
    static int SeekBytes(void* self, std::int64_t offset, int whence);

    std::string_view bytes;
    std::size_t position = 0;
    std::unique_ptr<OggVorbis_File> file;
};

}  // namespace platform
