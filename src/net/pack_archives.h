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

/// An empty file in the pack's folder while an attempt at the pack lasts.
inline constexpr const char* PACK_ATTEMPT_MARK = ".download";

/// Marks the pack's folder, before an attempt writes there, as one that the game downloads into. The mark
/// stays until what the attempt leaves has gone, so that a launch after a kill knows the folder for the
/// game's own, even where the catalogue no longer names its pack.
void MarkPackAttempt(const std::string& packFolder);
/// Removes what an attempt has left in the pack's folder, its drafts among them, and then its mark.
void DiscardPackArchives(const std::string& packFolder);
/// At a launch, when no attempt runs: the same for every pack that the stored or built-in catalogue names and
/// every folder that bears the mark, and then the drafts that a kill left of the game's other files. Nothing
/// else in the data folder is touched.
void DiscardAbandonedFiles();

}  // namespace quillory
