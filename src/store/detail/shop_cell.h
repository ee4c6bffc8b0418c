/// One thumbnail of the detail view, from the pack's cache or the content host.
#pragma once

#include <string>

#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "net/picture_fetch.h"

namespace quillory {

class ShopCell : public Component {
public:
    /// Fills the image "texure", and shows the spinner meanwhile.
    Ref<PictureFetch> picture;
    /// The gift wrapping, which starts inactive.
    Ref<Object> freePack;

    /// `imageId` is the picture's place in the pack.
    void LoadImage(int imageId, PackPtr pack, bool isLoadFromServer);

private:
    std::string CachePath(const QLSubCategoryModel& pack) const;
    Task UpdateImage(PackPtr pack);
    void DownloadImage(const QLSubCategoryModel& pack);

    int ImageId = 0;
};

}  // namespace quillory
