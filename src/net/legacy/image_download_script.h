/// Fills a button's picture from an address, and enables the button once it shows.
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class ImageDownloadScript : public Component {
public:
    std::string imageURL;

    void Download() { StartTask(&ImageDownloadScript::DownloadImage); }

private:
    Task DownloadImage();
};

}  // namespace quillory
