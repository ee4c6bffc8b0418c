/// Shows the photo of the player's social account, which is fetched once and kept in the data folder.
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace quillory {

/// Put it on an object that stays active, so that hiding the picture does not end its transfer.
class QLAvatarHandler : public Component {
public:
    Ref<Object> _indicator;
    Ref<Image> _image;

    void UpdateAvatar();
    void SetFBImage(const std::string& imageName, const std::string& url);

private:
    Task SaveFacebookImageToDirectory(std::string imageName, std::string url);
    void Show(const std::string& imageName);

    TaskHandle transfer;
};

}  // namespace quillory
