/// How a screen hears that the pack whose download bar it shows has arrived.
#pragma once

namespace quillory::QLNetworkPlugin {

/// A pack's `Progress` is a fraction while it downloads, and this once it is complete.
inline constexpr int DOWNLOAD_COMPLETE = 100;

class SubcategoryDownloadProgressDelegate {
public:
    virtual ~SubcategoryDownloadProgressDelegate() = default;

    virtual void OnDownloadComplete(int status) = 0;
};

}  // namespace quillory::QLNetworkPlugin
