/// The two archives that a pack comes in, and their way into the pack's folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/scene/task.h"
#include "platform/archive.h"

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

/// Room left for the player's own files, whatever a pack takes: while its archives come, and once they are
/// unpacked.
inline constexpr std::uint64_t PACK_SPARE_BYTES = 64 << 20;

inline constexpr PackArchive IMAGES_ARCHIVE{"images", "temp.zip"};
inline constexpr PackArchive THUMBNAILS_ARCHIVE{"thumb_c", "temp1.zip"};

/// The files that the archives hold: a picture and a thumbnail for each picture of the catalogue's pack.
std::vector<std::string> ArchivedPictures(const QLSubCategoryModel& pack);
/// What one archive of a pack that holds these may unpack to, and how many entries it may have.
platform::ZipLimits PackArchiveLimits(const std::vector<std::string>& pictures);

/// Unpacks both on a thread of the platform, writing only `pictures`, and moves them into place only when
/// both archives are out whole and each of them decodes whole: until then the pack does not count as
/// downloaded, and an earlier copy is untouched. Every one must be there but in the dated packs, whose
/// pictures come one at a time. Throws FileError, which counts as a full disk when there is no room for them.
Task UnpackPackArchives(std::string packFolder, std::vector<std::string> pictures);

/// Removes what an attempt has left in the pack's folder.
void DiscardPackArchives(const std::string& packFolder);
/// The same for every pack, at a launch, when no attempt runs.
void DiscardAllPackArchives();

}  // namespace quillory
