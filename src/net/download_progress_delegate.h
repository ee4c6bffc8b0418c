/// How a screen hears that the pack whose download bar it shows has arrived, and the bar that the download
/// manager starts.
#pragma once

#include "core/model/fwd.h"
#include "engine/ref.h"

namespace quillory::QLNetworkPlugin {

/// A pack's `Progress` is a fraction while it downloads, and this once it is complete.
inline constexpr int DOWNLOAD_COMPLETE = 100;

class SubcategoryDownloadProgressDelegate {
public:
    virtual ~SubcategoryDownloadProgressDelegate() = default;

    virtual void OnDownloadComplete(int status) = 0;
};

/// A bar that follows one pack's download. The menus' bar implements it; the scene's wiring gives the
/// download manager its own.
class PackProgressBar {
public:
    virtual ~PackProgressBar() = default;

    virtual void StartProgress(PackPtr model,
                               engine::Ref<SubcategoryDownloadProgressDelegate> progressDelegate) = 0;
};

}  // namespace quillory::QLNetworkPlugin
