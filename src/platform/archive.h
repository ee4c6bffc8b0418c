/// Zip archives and LZMA streams.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Writes every file entry below `folder`, in archive order, each replacing its file whole. Folder entries
/// are skipped and nothing becomes a link. Throws FileError at a damaged entry or one that leads outside.
void ExtractZip(const std::string& archivePath, const std::string& folder, const std::string& password = {});

/// The same in steps, for an archive that is too large for one frame.
class ZipExtraction {
public:
    ZipExtraction(const std::string& archivePath, const std::string& folder,
                  const std::string& password = {});
    ~ZipExtraction();

    /// Writes entries until `bytes` have been written. False when none is left.
    bool Advance(std::size_t bytes);

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The LZMA-alone format: five bytes of properties, the length in eight bytes, the stream.
std::string LzmaCompress(std::string_view bytes);
/// None when the stream is damaged, cut short or grows beyond `limit` bytes.
std::optional<std::string> LzmaDecompress(std::string_view stream, std::size_t limit);

}  // namespace platform
