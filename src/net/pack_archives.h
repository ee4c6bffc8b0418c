/// The two archives that a pack comes in, and their way into the pack's folder.
#pragma once

#include <string>

#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/scene/task.h"

namespace quillory {

struct PackArchive {
    /// The folder that it holds, which is also its name on the content host.
    const char* folder;
    const char* temporaryName;

    /// For this class of device.
    std::string HostPath(const QLSubCategoryModel& pack) const;
    /// The full path at which it waits to be unpacked.
    std::string TemporaryFile(const std::string& packFolder) const;
};

inline constexpr PackArchive IMAGES_ARCHIVE{"images", "temp.zip"};
inline constexpr PackArchive THUMBNAILS_ARCHIVE{"thumb_c", "temp1.zip"};

/// Unpacks both, a little each frame, and moves their files into place only when both are out whole: until
/// then the pack does not count as downloaded, and an earlier copy is untouched. Throws FileError.
Task UnpackPackArchives(std::string packFolder);

/// Removes what an attempt that was given up has left in the pack's folder.
void DiscardPackArchives(const std::string& packFolder);

}  // namespace quillory
