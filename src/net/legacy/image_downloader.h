/// The older pack downloader: one pack at a time, straight from cloud storage. A failure is only logged.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/manager_slots.h"
#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class QLImageDownloader : public Component {
public:
    void DownloadSubcategory(const PackPtr& pack);
    bool IsQueued(const PackPtr& pack) const;
    /// Of both archives of the pack being downloaded, from 0 to 1.
    float Progress() const { return (images.progress + thumbnails.progress) / 2; }

private:
    struct Archive {
        const char* errorPrefix;
        float progress = 0;
        TaskHandle download;
    };

    Task DownloadInTurn(PackPtr pack);
    /// Writes only the pack's `pictures` of it.
    Task DownloadArchive(Archive& archive, std::string key, std::string folder,
                         std::vector<std::string> pictures);
    Task DownloadCollectionThumbnail(PackPtr pack);

    /// The head is being downloaded.
    std::deque<PackPtr> queue;
    Archive images{"Error images: "}, thumbnails{"Error thumbnail images: "};
};

template <>
struct ManagerSlot<Slot::ImageDownloader> {
    using type = QLImageDownloader;
};

}  // namespace quillory
